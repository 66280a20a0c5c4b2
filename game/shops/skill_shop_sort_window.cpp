/*
 * Opens, runs and closes the window of sort options for the shop's current half.
 * popUpSortSkillWindow builds a label and a touch button for each key; a touch reaches sortSkill,
 * which stores the key or flips its direction, refreshes the list and has recolourSortOptions
 * repaint the window, which stays open. The parts find each other by tag: a button carries its
 * key's index i and the matching label carries i + n, where n is the number of keys.
 */
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/shops/shop_button.h"
#include "game/shops/skill_shop_window.h"

namespace game {

namespace {

constexpr engine::Color3B kHighlight{254, 219, 24};
constexpr engine::Color3B kReversed{152, 184, 228};
constexpr float kSortWindowHeight = 192;
constexpr int kLabelZ = 3;

engine::Color3B optionColor(bool current, bool reverse) {
    if (!current) {
        return engine::Color3B::WHITE;
    }
    return reverse ? kReversed : kHighlight;
}

}  // namespace

void SkillShopWindow::popUpSortSkillWindow() {
    // The quantity panel is closed first, because picking a sort key drops the selected row that
    // panel trades on.
    popDownQtyWindow();
    if (engine::Node* picture = getBarContent()->getChildByTag(kTagSortPicture)) {
        picture->setColor(kHighlight);
        CommonFunction::playEffect("decision.m4a");
        // Drops a sort window that is already open, so a second press doesn't stack another under
        // the same tag.
        removeChildByTag(kTagSortWindow);
    }
    const float w = getContentSize().width - 40;
    const float h = kSortWindowHeight;
    Window* window = Window::create(engine::Color3B::BLACK, 220, w, h);
    const engine::Vec2 origin(winSize_.width / 2 - w / 2, bar_->getPositionY() + 50);
    window->setPosition(origin);
    addChild(window, 100, kTagSortWindow);

    // The veil under the window closes it; touches on the window itself stop there.
    const ButtonLook veil{96, engine::Color3B::BLACK};
    engine::MenuItem* veilButton = createFieldButton(
        veil, veil, winSize_, [this](engine::MenuItem*) { popDownSortSkillWindow(); });
    // Child positions count from the window's own corner, so subtracting origin centres the veil
    // on the screen. With a screen 320 wide and w = 280, origin.x is 20 and the veil's x is 140.
    veilButton->setPosition(winSize_.width / 2 - origin.x, winSize_.height / 2 - origin.y);
    engine::Menu* veilMenu = engine::Menu::create(veilButton);
    veilMenu->setPosition(0, 0);
    window->addChild(veilMenu, -2);
    const ButtonLook none{0, engine::Color3B::WHITE};
    engine::MenuItem* cover = createFieldButton(none, none, engine::Size(w, h), {});
    cover->setPosition(w / 2, h / 2);
    engine::Menu* coverMenu = engine::Menu::create(cover);
    coverMenu->setPosition(0, 0);
    window->addChild(coverMenu, -1);

    Window* closeBox = Window::create(engine::Color3B::BLACK, 220, 50, 36);
    closeBox->getBackLayer()->setColor(engine::Color3B(255, 0, 0));
    closeBox->setPosition(w - 50, h - margin_);
    window->addChild(closeBox, kLabelZ);
    if (engine::Label* cross = CommonFunction::createLabel("×", 16)) {
        cross->setPosition(25, 18 - 1);
        closeBox->addChild(cross, kLabelZ);
    }
    engine::Menu* closeMenu = engine::Menu::create(createShopButton(
        engine::Size(50, 36), engine::Vec2(25, 18), ButtonLook{64, engine::Color3B::BLACK},
        [this](engine::MenuItem*) { popDownSortSkillWindow(); }));
    closeMenu->setPosition(0, 0);
    closeBox->addChild(closeMenu, kLabelZ + 1);

    const auto& keys = topMode_ ? topSortKeys() : bottomSortKeys();
    const std::string& current = topMode_ ? topSortKey_ : bottomSortKey_;
    const bool reverse = topMode_ ? topSortReverse_ : bottomSortReverse_;
    const int n = static_cast<int>(keys.size());
    std::vector<engine::MenuItem*> options;
    for (int i = 0; i < n; ++i) {
        engine::Label* label = CommonFunction::createLabel(keys[i], 16);
        if (label == nullptr) {
            // A missing label skips its button too, so positions in options may differ from key
            // indexes; the tag set below keeps the true index.
            continue;
        }
        const float lh = label->getContentSize().height;
        // Two keys share a line: 0 and 1 sit at h - margin_ - lh, 2 and 3 at h - margin_ - 3 * lh.
        // With equal label heights the lines are 2 * lh apart, which is also the button height, so
        // touch areas meet without overlapping.
        const engine::Vec2 at = i % 2 == 0 ? engine::Vec2(w / 4, h - margin_ - (i + 1) * lh)
                                           : engine::Vec2(w * 3 / 4, h - margin_ - i * lh);
        label->setPosition(at);
        label->setColor(optionColor(keys[i] == current, reverse));
        window->addChild(label, kLabelZ, i + n);
        engine::MenuItem* option = createShopButton(
            engine::Size(w / 2, 2 * lh), at, ButtonLook{128, engine::Color3B::WHITE},
            [this](engine::MenuItem* sender) { sortSkill(sender); });
        option->setTag(i);
        options.push_back(option);
    }
    engine::Menu* optionMenu = engine::Menu::create(options);
    optionMenu->setPosition(0, 0);
    window->getBackLayer()->addChild(optionMenu, kLabelZ);
}

void SkillShopWindow::sortSkill(engine::MenuItem* sender) {
    if (sender == nullptr || sender->getTag() == -1) {
        return;
    }
    const auto& keys = topMode_ ? topSortKeys() : bottomSortKeys();
    const int index = sender->getTag();
    if (index < 0 || index >= static_cast<int>(keys.size())) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    std::string& current = topMode_ ? topSortKey_ : bottomSortKey_;
    bool& reverse = topMode_ ? topSortReverse_ : bottomSortReverse_;
    // Touching the current key again flips its direction; another key starts in its normal one.
    if (keys[index] == current) {
        reverse = !reverse;
    } else {
        current = keys[index];
        reverse = false;
    }
    // A row number can mean another row once the order changes, so the selection is dropped before
    // the rows and the list are refreshed.
    selectedRow_ = -1;
    setCellData(buyMode_, topMode_);
    simpleReloadDataTableView();
    recolourSortOptions();
}

void SkillShopWindow::recolourSortOptions() {
    engine::Node* window = getChildByTag(kTagSortWindow);
    if (window == nullptr) {
        return;
    }
    const auto& keys = topMode_ ? topSortKeys() : bottomSortKeys();
    const std::string& current = topMode_ ? topSortKey_ : bottomSortKey_;
    const bool reverse = topMode_ ? topSortReverse_ : bottomSortReverse_;
    const int n = static_cast<int>(keys.size());
    for (int i = 0; i < n; ++i) {
        // Label tags start at n, so n must be the same as when the window was built; a label that
        // could not be created is skipped.
        if (engine::Node* label = window->getChildByTag(i + n)) {
            label->setColor(optionColor(keys[i] == current, reverse));
        }
    }
}

void SkillShopWindow::popDownSortSkillWindow() {
    // Mirrors the opening: the picture's tint goes back to white, and removing the window by tag
    // takes its veil, buttons and labels with it.
    if (engine::Node* picture = getBarContent()->getChildByTag(kTagSortPicture)) {
        picture->setColor(engine::Color3B::WHITE);
        removeChildByTag(kTagSortWindow);
        CommonFunction::playEffect("cancel.m4a");
    }
}

}  // namespace game
