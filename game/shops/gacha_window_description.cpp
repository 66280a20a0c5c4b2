/*
 * Shows one drawn capsule in detail over the result list and shares it as text. Everything is
 * keyed by an index into results_ that travels as the tag of the tapped node: a result row opens
 * the panel, and the panel hands the same index on to its two share buttons. Panel and message
 * both look the halves up in the player's owned lists, so the draw must have run first. The panel
 * hangs under one tagged holder, and closing it means removing that holder.
 */
#include <string>
#include <vector>

#include "engine/actions/motion_actions.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/shops/gacha_window.h"
#include "game/shops/gacha_window_parts.h"

namespace game {

using namespace gacha_parts;

namespace {

constexpr engine::Color3B kPanelBlue{24, 117, 155};
constexpr engine::Color3B kSpColour{96, 192, 255};
constexpr engine::Color3B kPressedGrey{166, 166, 166};

// A share icon at half scale whose pressed image is tinted grey.
engine::MenuItem* shareButton(const std::string& file, const engine::Vec2& at, int tag,
                              engine::MenuItem::Callback callback) {
    engine::Sprite* normal = engine::Sprite::create(file);
    engine::Sprite* pressed = engine::Sprite::create(file);
    if (normal == nullptr || pressed == nullptr) {
        normal = engine::Sprite::create();
        pressed = engine::Sprite::create();
    }
    pressed->setColor(kPressedGrey);
    engine::MenuItem* item = engine::MenuItem::create(normal, pressed, std::move(callback));
    item->setScale(0.5f);
    item->setPosition(at);
    item->setTag(tag);
    return item;
}

// A null sender gives -1, which the index checks in the callers reject like any other negative
// tag.
int tagOf(const engine::Node* sender) {
    return sender != nullptr ? sender->getTag() : -1;
}

}  // namespace

// Lays the panel out downwards from its upper edge H, then puts the close bar over its foot.
// Returns silently when the tag is no valid index or the result lacks one of the three values read
// below.
void GachaWindow::popUpResultDescriptionWindow(engine::Node* sender) {
    const int index = tagOf(sender);
    if (index < 0 || static_cast<size_t>(index) >= results_.size() ||
        results_[static_cast<size_t>(index)].size() < 3) {
        return;
    }
    const Result& result = results_[static_cast<size_t>(index)];
    CommonFunction::playEffect("decision.m4a");
    // An open panel is dropped first, so at most one holder exists. The tag has the same value as
    // kTagButtonBar in this layer; popUpResultWindow empties the layer before it builds the rows,
    // so the two do not meet.
    contentLayer_->removeChildByTag(kTagResultDescription);
    // The halves are copied, and one that is not owned keeps its default-constructed values, so
    // nothing below needs a null check.
    STRUCT_SKILL_DATA_TOP top;
    STRUCT_SKILL_DATA_BOTTOM bottom;
    if (const auto* owned = findTop(result[0])) {
        top = *owned;
    }
    if (const auto* owned = findBottom(result[1])) {
        bottom = *owned;
    }

    const engine::Size size = contentLayer_->getContentSize();
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(size);
    contentLayer_->addChild(holder, 100, kTagResultDescription);
    // Blocks the rows underneath.
    engine::MenuItem* block =
        createFieldButton(ButtonLook{0, engine::Color3B::WHITE},
                          ButtonLook{0, engine::Color3B::WHITE}, size, [](engine::MenuItem*) {});
    block->setPosition(size.width / 2, size.height / 2);
    holder->addChild(menuOf({block}));

    const float pw = size.width;
    // The panel starts 22 above the layer's bottom and the close bar is 44 high, so the bar covers
    // the panel's lowest 22. A layer 392 high gives H = 370.
    const float H = size.height - 22;
    Window* panel = Window::create(engine::Color3B::BLACK, 255, pw, H);
    panel->setPosition(0, 22);
    panel->getBackLayer()->setColor(kPanelBlue);
    holder->addChild(panel);
    for (float y : {H - 50, H - 80, H - 170}) {
        panel->addHorizontalLine(pw, engine::Vec2(0, y));
    }
    engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), pw, 120);
    band->setPosition(0, H - 170);
    panel->getBackLayer()->addChild(band);

    // Head: capsule, name and SP cost.
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_capsle.png");
    if (icon == nullptr) {
        icon = engine::Sprite::create();
    }
    icon->setAnchorPoint(engine::Vec2(0, 0.5f));
    icon->setScale(1.2f);
    icon->setPosition(6, H - 25);
    icon->setColor(GameConfig::ELEMENT_COLOR_BACK(top.element));
    panel->addChild(icon, kLabelZ);
    addLabel(panel, top.name + bottom.name, 16, engine::Vec2(0, 0.5f),
             engine::Vec2(icon->getPositionX() + icon->getContentSize().width * 1.2f + 3,
                          icon->getPositionY() - 2));
    engine::LayerColor* spBox = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 14, 10);
    spBox->setPosition(pw - 20, H - 48);
    panel->addChild(spBox, kLabelZ);
    if (engine::Label* sp =
            addLabel(spBox, "SP", 16, engine::Vec2(0, 0), engine::Vec2(2, -2), true)) {
        sp->setColor(kSpColour);
        sp->setScale(0.75f);
    }
    if (engine::Sprite* cost =
            CommonFunction::createNumberLabel(std::to_string(bottom.mp), "font_075")) {
        // Anchored at its right edge on the left edge of the SP box, so a longer number grows away
        // from the box.
        cost->setAnchorPoint(engine::Vec2(1, 0));
        cost->setPosition(spBox->getPosition());
        panel->addChild(cost, kLabelZ);
    }

    // Data line: category, effect types and the first value.
    const float dataY = H - 65;
    // The type name is anchored at its right end, pw - 39, so the value can start at pw - 33
    // however long the name is.
    const struct {
        std::string text;
        engine::Vec2 anchor;
        engine::Vec2 at;
        bool alphabet;
    } data[] = {
        {GameConfig::SKILL_CATEGORY_NAME(bottom.category) + ":", {0, 0.5f}, {15, dataY}, false},
        {GameConfig::SKILL_TYPE_NAME(bottom.type) + ":", {1, 0.5f}, {pw - 39, dataY}, false},
        {bottom.value.empty() ? "" : std::to_string(bottom.value.front()),
         {0, 0.5f},
         {pw - 33, dataY + 1},
         true},
    };
    for (const auto& d : data) {
        // Only the value can be empty here, as the other two texts end in a colon.
        if (d.text.empty()) {
            continue;
        }
        if (engine::Label* label = addLabel(panel, d.text, 16, d.anchor, d.at, d.alphabet)) {
            label->setScale(0.75f);
        }
    }

    const auto lines = CommonFunction::convertStringToVectorStringFromNewLine(
        top.description + "\n" + bottom.description);
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Label* line = CommonFunction::createLabel(lines[i], 16);
        if (line == nullptr) {
            continue;
        }
        line->setAnchorPoint(engine::Vec2(0, 1));
        line->setPosition(15, H - 95 - static_cast<float>(i) * (line->getContentSize().height + 4));
        panel->addChild(line, kLabelZ);
    }

    if (result[2] != 0) {
        if (engine::Label* mark =
                addLabel(panel, "NEW!", 16, engine::Vec2(0, 1), engine::Vec2(15, H - 176), true)) {
            mark->setColor(kHighlight);
        }
    }
    // H - 170 is the height left under the black band. With H = 370 that is 200, so the caption's
    // top lies at 160 and the share icons at 80.
    const float captionY = 0.8f * (H - 170);
    addLabel(panel, shareCaption(bottom.type), 16, engine::Vec2(0.5f, 1),
             engine::Vec2(pw / 2, captionY));
    panel->addChild(
        menuOf({shareButton("menus/icon_twitter.png", engine::Vec2(pw / 4 + 10, captionY / 2),
                            index, [this](engine::MenuItem* s) { toTwitterSkill(s); }),
                shareButton("menus/icon_line.png", engine::Vec2(pw * 3 / 4 - 10, captionY / 2),
                            index, [this](engine::MenuItem* s) { toLINESkill(s); })}),
        kLabelZ);

    const float cw = size.width - 20;
    Window* close = Window::create(engine::Color3B::BLACK, 255, cw, 44);
    close->setPosition((size.width - cw) / 2, 0);
    close->setScaleY(0);
    holder->addChild(close, 100);
    addLabel(close, "关闭", 16, engine::Vec2(0.5f, 0.5f), engine::Vec2(cw / 2, 22));
    close->addChild(menuOf({transparentButton(
                        engine::Size(cw, 44), engine::Vec2(cw / 2, 22),
                        [this](engine::MenuItem*) { popDownResultDescriptionWindow(); })}),
                    kLabelZ);
    close->runAction(engine::ScaleTo::create(0.07f, 1, 1));
}

void GachaWindow::popDownResultDescriptionWindow() {
    CommonFunction::playEffect("cancel.m4a");
    // The holder carries the blocker, the panel and the close bar, so this one removal also
    // uncovers the rows again.
    contentLayer_->removeChildByTag(kTagResultDescription);
}

// Gives an empty text for a bad index, a half that is not owned, or an empty name or description.
// Both share methods take that as the sign to do nothing, not even play the sound.
std::string GachaWindow::getCurrentSkillMessage(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= results_.size() ||
        results_[static_cast<size_t>(index)].size() < 3) {
        return "";
    }
    const Result& result = results_[static_cast<size_t>(index)];
    const STRUCT_SKILL_DATA_TOP* top = findTop(result[0]);
    const STRUCT_SKILL_DATA_BOTTOM* bottom = findBottom(result[1]);
    if (top == nullptr || bottom == nullptr || top->name.empty() || bottom->name.empty() ||
        top->description.empty() || bottom->description.empty()) {
        return "";
    }
    return CommonFunction::convertSnsMessageFormat(
        app_->current_game_set.player_name, top->name + bottom->name,
        CommonFunction::replaceString(top->description, "\n", "　") + "　" + bottom->description);
}

void GachaWindow::toTwitterSkill(engine::Node* sender) {
    const std::string message = getCurrentSkillMessage(tagOf(sender));
    if (!message.empty()) {
        CommonFunction::playEffect("decision.m4a");
        CommonFunction::openTwitter(message, "");
    }
}

void GachaWindow::toLINESkill(engine::Node* sender) {
    const std::string message = getCurrentSkillMessage(tagOf(sender));
    if (!message.empty()) {
        CommonFunction::playEffect("decision.m4a");
        CommonFunction::openLINE(message);
    }
}

}  // namespace game
