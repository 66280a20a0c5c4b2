/*
 * Builds the skill description panel once and then fills it piece by piece.
 * popUpSkillDescriptionWindow creates the labels, capsules and bands under fixed tags with blank
 * contents, and the updateD methods find them by tag and set text, colour and visibility, so the
 * panel must exist before they have an effect. The updates accept a null window, and a piece that
 * couldn't be created is skipped. updateDCustomMode turns the same panel into the editing view,
 * where the two halves of a skill can be chosen separately.
 */
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/window.h"
#include "game/status/status_use_skill_parts.h"
#include "game/status/status_window.h"
#include "game/status/status_window_skill_tags.h"

namespace game {

namespace {

using namespace skillconfirm;

// Does nothing when no label has this tag, which covers labels that failed to be created.
void setText(engine::Node* content, int tag, const std::string& text) {
    if (auto* label = content->getChildByTag<engine::Label>(tag)) {
        label->setString(text);
    }
}

void show(engine::Node* parent, int tag, bool visible) {
    if (engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr) {
        node->setVisible(visible);
    }
}

}  // namespace

// An empty top adds no leading line break. A top without a bottom leaves a trailing one, so a
// notice appended later begins on a new line.
std::string StatusWindow::getSkillDescription(const std::string& top, const std::string& bottom) {
    return top.empty() ? bottom : top + "\n" + bottom;
}

void StatusWindow::popUpSkillDescriptionWindow() {
    // Removing the previous panel first keeps the tag unique, since every later lookup goes by it.
    baseLayer->removeChildByTag(kTagDescription);
    const float width = baseLayer->getContentSize().width;
    const float height = kDescriptionHeight;
    const float m = margin;
    Window* window = Window::create(engine::Color3B::BLACK, 255, width, height);
    // Aligns the panel with the top of the base layer.
    window->setPosition(0, baseLayer->getContentSize().height - height);
    baseLayer->addChild(window, 0, kTagDescription);
    window->getBackLayer()->setColor(engine::Color3B::BLACK);
    // The lines split the panel into a name band from 0 to 40, an information band above it and
    // the description text from 70 up.
    window->addHorizontalLine(width, engine::Vec2(0, 40));
    window->addHorizontalLine(width, engine::Vec2(0, 70));
    engine::Node* content = window->getContentNode();

    // Lines are stacked downwards from their top edges. The placeholder is a wide space rather
    // than an empty string, because the label's height sets the next position: a height of 20
    // moves y down by 24.
    float y = height - 15;
    for (int i = 1; i <= 3; ++i) {
        engine::Label* line = usedskill::addLabel(content, "　", 16, engine::Vec2(0, 1),
                                                  engine::Vec2(14, y), engine::Color3B::WHITE);
        if (!line) {
            break;
        }
        // Tags 1 to 3 are the line numbers that updateDDescription writes to.
        line->setTag(i);
        y -= line->getContentSize().height + 4;
    }

    auto* band = engine::LayerColor::create(engine::Color4B(208, 208, 208, 255), width, 40);
    band->setPosition(0, 0);
    window->getBackLayer()->addChild(band, 0, kTagDGreyBand);
    // In the normal view the whole name band is one button leading to the custom skill window.
    // updateDCustomMode later covers it with two half-width buttons.
    engine::MenuItem* bandButton =
        usedskill::createButton(engine::Size(width, 40), {0, engine::Color3B::WHITE},
                                {64, engine::Color3B::BLACK}, nullptr, [this](engine::MenuItem*) {
                                    if (openCustomSkillWindow) {
                                        openCustomSkillWindow();
                                    }
                                });
    bandButton->setPosition(width / 2, 20);
    engine::Menu* bandMenu = engine::Menu::create(bandButton);
    bandMenu->setPosition(0, 0);
    band->addChild(bandMenu);

    // Without a capsule the name starts at the margin. With one 20 wide and a margin of 6 it
    // starts at 6 + 24 + 3 = 33, the 24 being the scaled width.
    float nameX = m;
    if (engine::Sprite* capsule = engine::Sprite::createWithSpriteFrameName("menu_capsle.png")) {
        capsule->setAnchorPoint(engine::Vec2(0, 0.5f));
        capsule->setPosition(m, 23);
        capsule->setScale(1.2f);
        content->addChild(capsule, 0, kTagDCapsule);
        nameX = m + capsule->getContentSize().width * 1.2f + m / 2;
    }
    if (engine::Label* name =
            usedskill::addLabel(content, "　", 16, engine::Vec2(0, 0.5f), engine::Vec2(nameX, 20),
                                engine::Color3B::BLACK)) {
        name->setScale(0.9f);
        name->setTag(kTagDName);
    }
    // Mirrors the layout above for the right half: with a panel 320 wide, a margin of 6 and an
    // image 20 wide, the second name starts at 163 + 24 + 3 = 190.
    float secondX = width / 2 + m / 2;
    if (engine::Sprite* half =
            engine::Sprite::createWithSpriteFrameName("menu_capsle_half_bottom.png")) {
        half->setAnchorPoint(engine::Vec2(0, 0.5f));
        half->setPosition(width / 2 + m / 2, 23);
        half->setScale(1.2f);
        content->addChild(half, 0, kTagDHalfBottom);
        secondX += half->getContentSize().width * 1.2f + m / 2;
    }
    if (engine::Label* second =
            usedskill::addLabel(content, "　", 16, engine::Vec2(0, 0.5f), engine::Vec2(secondX, 20),
                                engine::Color3B::BLACK)) {
        second->setScale(0.9f);
        second->setTag(kTagDSecondName);
    }
    // A black strip one margin wide, centred between the halves, with a thin white line inside.
    // The line is its child, so hiding the strip hides both.
    auto* separator = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), m, 40 - m + 1);
    separator->setPosition(width / 2 - m / 2, m - 2);
    content->addChild(separator, 0, kTagDSeparator);
    auto* line = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 2, 40 - m + 1);
    line->setPosition(2, 0);
    separator->addChild(line);

    // The cost of -1 is a placeholder that updateDMp replaces.
    usedskill::addSpCostBox(content, width, m, kTagDSpBox, kTagDCost, -1);

    auto* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), width, 29);
    black->setPosition(0, 40);
    window->getBackLayer()->addChild(black, 2, kTagDBand);
    const float bandY = 40 + 29.0f / 2;
    struct Slot {
        int tag;
        engine::Vec2 anchor;
        engine::Vec2 at;
        bool alphabet;
    };
    // Type and value are separate labels that meet near the right edge: for a width of 320 the
    // type ends at 281 and the value starts at 287, so a longer type name grows to the left
    // without moving the number.
    for (const Slot& s : {Slot{kTagDCategory, {0, 0.5f}, {15, bandY}, false},
                          Slot{kTagDType, {1, 0.5f}, {width - 39, bandY}, false},
                          Slot{kTagDValue, {0, 0.5f}, {width - 33, bandY + 1}, true}}) {
        if (engine::Label* label = usedskill::addLabel(content, "", 16, s.anchor, s.at,
                                                       engine::Color3B::WHITE, s.alphabet)) {
            label->setScale(0.75f);
            label->setTag(s.tag);
        }
    }
}

// Notices are added to the end of the text without a line break of their own. With only a top half
// set, the text already ends in a break and the notice for an incomplete skill gets its own line.
void StatusWindow::updateDDescription(Window* window, bool complete, const std::string& name,
                                      const std::string& description) {
    if (!window) {
        return;
    }
    std::string text = description;
    if (!complete) {
        text += "技能未完成。";
    }
    if (name.empty()) {
        text += "没有装备技能";
    }
    const std::vector<std::string> lines =
        CommonFunction::convertStringToVectorStringFromNewLine(text);
    // All three labels are written, so lines left from a longer description are blanked. Text
    // beyond the third line isn't shown.
    for (int i = 1; i <= 3; ++i) {
        setText(window->getContentNode(), i,
                size_t(i - 1) < lines.size() ? lines[size_t(i - 1)] : std::string());
    }
}

void StatusWindow::updateDCapsle(Window* window, bool complete, const std::string& element,
                                 const std::string& name) {
    auto* capsule =
        window ? window->getContentNode()->getChildByTag<engine::Sprite>(kTagDCapsule) : nullptr;
    if (!capsule) {
        return;
    }
    // The panel is reused between slots, and the slot before may have hidden the capsule.
    capsule->setVisible(true);
    if (complete) {
        capsule->setColor(GameConfig::ELEMENT_COLOR_BACK(element));
        capsule->setSpriteFrame("menu_capsle.png");
    } else {
        capsule->setColor(engine::Color3B::WHITE);
        capsule->setSpriteFrame("menu_capsle_imperfect.png");
        // An unfinished skill shows the plain imperfect capsule, while a slot with no name at all
        // shows none.
        capsule->setVisible(!name.empty());
    }
}

void StatusWindow::updateDSkillName(Window* window, bool second, const std::string& text) {
    if (window) {
        setText(window->getContentNode(), second ? kTagDSecondName : kTagDName, text);
    }
}

void StatusWindow::updateDMp(Window* window, bool visible, int cost) {
    if (!window) {
        return;
    }
    engine::Node* content = window->getContentNode();
    // The number is a sprite that gets replaced, so visibility has to be applied to the new one
    // each time as well as to the box.
    if (engine::Sprite* number = usedskill::replaceNumber(content, kTagDCost, std::to_string(cost),
                                                          engine::Color3B::WHITE)) {
        number->setVisible(visible);
    }
    show(content, kTagDSpBox, visible);
}

void StatusWindow::updateDType(Window* window, const std::vector<kSkillType>& types, int value) {
    if (!window) {
        return;
    }
    engine::Node* content = window->getContentNode();
    // One type of -1 is enough to hide the line: {2, -1} is hidden, and so is an empty list. The
    // texts are still written, but stay invisible.
    bool shown = !types.empty();
    for (kSkillType type : types) {
        shown = shown && type != -1;
    }
    setText(content, kTagDType, GameConfig::SKILL_TYPE_NAME(types) + ":");
    setText(
        content, kTagDValue,
        CommonFunction::isSkillTypeChangeValue(types) ? std::string("---") : std::to_string(value));
    show(content, kTagDType, shown);
    show(content, kTagDValue, shown);
}

void StatusWindow::updateDCategory(Window* window, const std::string& category) {
    if (!window) {
        return;
    }
    const std::string name = GameConfig::SKILL_CATEGORY_NAME(category);
    // The colon is added when there is a name to precede it; an unknown category leaves the label
    // blank.
    setText(window->getContentNode(), kTagDCategory, name.empty() ? std::string() : name + ":");
}

// With custom false it hides the editing parts and stops. With true it rewrites the description
// and puts a button over each half of the name band.
void StatusWindow::updateDCustomMode(Window* window, bool custom) {
    if (!window || currentTab < 0 || currentTab > 3) {
        return;
    }
    engine::Node* content = window->getContentNode();
    show(content, kTagDHalfBottom, custom);
    show(content, kTagDSeparator, custom);
    if (!custom) {
        return;
    }
    const STATUS_DATA& member = members[size_t(currentTab)];
    // An out-of-range slot falls back to the main skill, which keeps the lookups below within
    // bounds.
    const int slot = currentSkillSlot >= 0 && currentSkillSlot <= 3 ? currentSkillSlot : 0;
    const SKILL_DATA_TOP& top = member.tops[size_t(slot)];
    const SKILL_DATA_BOTTOM& bottom = member.bottoms[size_t(slot)];
    // Passing true for completeness leaves out the unfinished notice while the player is still
    // choosing halves.
    updateDDescription(window, true, top.name + bottom.name,
                       getSkillDescription(top.description, bottom.description));
    if (paintCustomMpBottom) {
        paintCustomMpBottom(window);
    }
    engine::Node* back = window->getBackLayer();
    // Repeated calls would otherwise stack another pair of buttons on the old one.
    back->removeChildByTag(kTagDHalfButtons);
    const float width = window->getContentSize().width;
    const engine::Size half(width / 2, 40);
    // The main skill's top is fixed for everyone but the hero.
    const bool topLocked = slot == 0 && member.no != 0;
    // The window pointer is held without ownership. The buttons using it live in that window's
    // back layer.
    auto pick = [this, window](engine::MenuItem* sender) {
        if (selectCustomHalf) {
            selectCustomHalf(window, sender);
        }
    };
    // Used for both states, so a locked half looks shaded and shows no change when pressed.
    const usedskill::Look locked{128, engine::Color3B::BLACK};
    engine::MenuItem* left =
        topLocked ? usedskill::createButton(half, locked, locked, nullptr, {})
                  : usedskill::createButton(half, {0, engine::Color3B::WHITE},
                                            {64, engine::Color3B::BLACK}, nullptr, pick);
    // The tag tells selectCustomHalf which half was tapped: 1 for the top on the left, 0 for the
    // bottom on the right.
    left->setTag(1);
    left->setPosition(width / 4, 20);
    engine::MenuItem* right = usedskill::createButton(half, {0, engine::Color3B::WHITE},
                                                      {64, engine::Color3B::BLACK}, nullptr, pick);
    right->setTag(0);
    right->setPosition(width * 3 / 4, 20);
    engine::Menu* menu = engine::Menu::create(left, right);
    menu->setPosition(0, 0);
    // Order 3 puts the buttons above the grey band at 0 and the black one at 2.
    back->addChild(menu, 3, kTagDHalfButtons);
}

}  // namespace game
