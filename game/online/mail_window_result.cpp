/*
 * Credits a received amount to the running game and shows it in a result panel laid over the mail
 * list. popUpConfirmWindow changes the balances, notes the same change as unclaimed and then
 * builds the overlay. popDownConfirmWindow only removes that overlay, so pressing OK neither saves
 * nor takes back anything. Money and premium arrive as separate signed amounts, and the row code
 * passes 0 for the kind a single mail does not give.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/online/mail_window.h"
#include "game/online/mail_window_parts.h"

namespace game {

namespace {

constexpr float kOkBarHeight = 44.0f;
constexpr float kOkBarOpen = 0.07f;

// The result window's lines, lower first. An amount that takes away shows its minus, and
// shows even when the other kind gives something.
std::vector<std::string> resultLines(int money, int premium) {
    const std::string moneyText = mailAmountText(money) + "Ｇ";
    const std::string premiumText = "dure　" + mailAmountText(premium) + "个";
    if (money != 0 && premium != 0) {
        return {premiumText, moneyText};
    }
    // The full-width blank fills the upper of the two lines, so a single amount stands in the
    // lower one.
    if (money != 0) {
        return {moneyText, "　"};
    }
    // Also reached when both amounts are 0: the window then shows a premium line with the amount
    // 0.
    return {premiumText, "　"};
}

}  // namespace

int MailWindow::credited(int current, int amount) {
    // The sum is made in 64 bits because two large ints could overflow before the clamp acts. With
    // 999999990 held, 50 more gives 999999999; with 30 held, -100 gives 0.
    const std::int64_t sum = std::int64_t{current} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMaxAmount));
}

void MailWindow::popUpConfirmWindow(int money, int premium) {
    CommonFunction::playEffect("decision.m4a");
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    // The old balances are kept so that the unclaimed totals grow by what really moved, not by the
    // mail's amount. At 999999990 a gift of 50 adds only 9 to both balance and unclaimed total, so
    // the two stay in step.
    const int moneyBefore = game.money;
    const int premiumBefore = game.rare_money;
    game.money = credited(game.money, money);
    game.rare_money = credited(game.rare_money, premium);
    // Unclaimed until the close saves them with their mail.
    game.unclaimed_money += game.money - moneyBefore;
    game.unclaimed_rare_money += game.rare_money - premiumBefore;

    // A result still open is replaced, so no second overlay carries the tag that
    // popDownConfirmWindow looks up.
    removeChildByTag(kTagResultOverlay, true);
    const engine::Size panelSize = listPanel->getContentSize();
    auto* overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), panelSize.width,
                                               panelSize.height);
    overlay->setPosition(listPanel->getPosition());
    addChild(overlay, 100, kTagResultOverlay);
    // Takes every tap that misses the OK button.
    engine::MenuItem* blocker = createMailButton(
        panelSize, engine::Vec2(panelSize.width / 2, panelSize.height / 2),
        [](engine::MenuItem*) {}, 0);
    engine::Menu* blockerMenu = engine::Menu::create(std::vector<engine::MenuItem*>{blocker});
    blockerMenu->setPosition(0, 0);
    overlay->addChild(blockerMenu);

    const float width = winSize.width;
    const float w = width - 20;
    // With a window 320 wide, w is 300 and h is 320 - 20 - 44 + 6 = 262.
    const float h = width - 20 - kOkBarHeight + margin;
    Window* result = Window::create(engine::Color3B::BLACK, 226, w, h);
    // 22 is half the OK bar's height, so the panel's lower edge runs behind the middle of the bar.
    result->setPosition(width / 2 - w / 2, 22);
    overlay->addChild(result);
    engine::Node* content = result->getContentNode();
    const std::vector<std::string> lines = resultLines(money, premium);
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Label* label = CommonFunction::createLabel(lines[i], 16);
        if (!label) {
            continue;
        }
        const float lineHeight = label->getContentSize().height + 4;
        // The first line sits lowest and the next one a line height above it. With h 262 the first
        // lies at 196 - 40 = 156.
        label->setPosition(w / 2, float(int(h * 0.75f)) - 40 + float(i) * lineHeight);
        label->setColor(kMailYellow);
        content->addChild(label);
    }
    addMailLabel(content, "已收取！", 16, engine::Vec2(0.5f, 0.5f),
                 engine::Vec2(w / 2, float(int(h / 2)) - 20), engine::Color3B::WHITE);

    const float barWidth = w - 20;
    Window* okBar = Window::create(engine::Color3B::BLACK, 255, barWidth, kOkBarHeight);
    okBar->setPosition(panelSize.width / 2 - barWidth / 2, 0);
    overlay->addChild(okBar, 100);
    const engine::Vec2 centre(barWidth / 2, kOkBarHeight / 2);
    addMailLabel(okBar->getContentNode(), "ＯＫ", 16, engine::Vec2(0.5f, 0.5f), centre,
                 engine::Color3B::WHITE);
    engine::MenuItem* ok = createMailButton(engine::Size(barWidth, kOkBarHeight), centre,
                                            [this](engine::MenuItem*) { popDownConfirmWindow(); });
    engine::Menu* okMenu = engine::Menu::create(std::vector<engine::MenuItem*>{ok});
    okMenu->setPosition(0, 0);
    okBar->getContentNode()->addChild(okMenu);
    // The bar starts flat and unfolds to its full height in kOkBarOpen seconds.
    okBar->setScaleY(0);
    okBar->runAction(engine::ScaleTo::create(kOkBarOpen, 1.0f, 1.0f));
}

void MailWindow::popDownConfirmWindow() {
    CommonFunction::playEffect("decision.m4a");
    // The pressed OK button is itself part of the overlay removed here, so code added after this
    // must not touch the overlay's nodes.
    removeChildByTag(kTagResultOverlay, true);
}

}  // namespace game
