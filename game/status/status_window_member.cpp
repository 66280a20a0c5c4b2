/*
 * Draws the detail page of one party member: name, gauges, level, five stats, a skill use button
 * and the skill panel. showStatusDetail works from the top of the base layer downwards, and each
 * position is derived from an earlier one, so moving one anchor moves what follows it. The two
 * experience helpers supply the value and range of the next level gauge. Tapping the use button or
 * a skill row hands control to other methods of the window.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_config.h"
#include "game/core/gauge.h"
#include "game/core/window.h"
#include "game/status/status_window.h"

namespace game {

namespace {

constexpr int kLevelCap = 100;
constexpr engine::Color3B kStatOrange{255, 127, 0};

// A bar picture with an invisible 50 x 38 button one point further left.
void addBarButton(Window* bar, engine::Menu* menu, const std::string& frame, float x,
                  engine::MenuItem::Callback callback) {
    if (auto* picture = engine::Sprite::createWithSpriteFrameName(frame)) {
        picture->setPosition(x, 25);
        bar->getContentNode()->addChild(picture);
    }
    engine::MenuItem* button =
        createFieldButton({0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE},
                          engine::Size(50, 38), std::move(callback));
    button->setPosition(x - 1, 25);
    menu->addChild(button);
}

// The label hangs from its top right corner, so longer text grows to the left of the given point.
// It is already added to the parent on return; nullptr means that nothing was added.
engine::Label* outlinedLabel(engine::Node* parent, const std::string& text, float size,
                             const engine::Vec2& at) {
    engine::Label* label = CommonFunction::createLabel(text, size);
    if (!label)
        return nullptr;
    label->setAnchorPoint(engine::Vec2(1, 1));
    label->setPosition(at);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    parent->addChild(label);
    return label;
}

// Maps the single digits 0 to 4 to a picture. Other text, such as 7 or 10, gives nullptr, and the
// caller then keeps its neutral picture. The result points to static text and need not be freed.
const char* elementPicture(const std::string& element) {
    static const char* const kPictures[] = {"menu_element/red.png", "menu_element/green.png",
                                            "menu_element/blue.png", "menu_element/white.png",
                                            "menu_element/black.png"};
    if (element.size() == 1 && element[0] >= '0' && element[0] <= '4') {
        return kPictures[element[0] - '0'];
    }
    return nullptr;
}

}  // namespace

// A level starts at its own cube of total experience, and this is what was gained since. At level
// 10 with 1100 in total it is 1100 - 1000 = 100.
int StatusWindow::nextExpValue(const STATUS_DATA& member) {
    if (member.lv >= kLevelCap)
        return 0;
    return member.exp - member.lv * member.lv * member.lv;
}

// The distance between two neighbouring cubes: from level 10 to 11 it is 1331 - 1000 = 331. At the
// cap both helpers give 0, so the gauge has no range left to fill.
int StatusWindow::nextExpMaximum(const STATUS_DATA& member) {
    if (member.lv >= kLevelCap)
        return 0;
    const int next = member.lv + 1;
    return next * next * next - member.lv * member.lv * member.lv;
}

void StatusWindow::showStatusDetail() {
    // A member number of -1 marks an empty place. Leaving here keeps the previous page, since
    // nothing has been cleared yet.
    if (currentTab < 0 || currentTab > 3 || members[currentTab].no == -1) {
        return;
    }
    const STATUS_DATA& member = members[currentTab];
    const SKILL_DATA_TOP& mainTop = member.tops[0];
    baseLayer->removeAllChildren();
    bottomBar->getContentNode()->removeAllChildren();
    const float bw = baseLayer->getContentSize().width;
    const float bh = baseLayer->getContentSize().height;

    const float barWidth = bottomBar->getContentSize().width;
    auto* menu = engine::Menu::create();
    // With the menu at the origin, its buttons share the coordinates of the pictures placed in the
    // bar's content.
    menu->setPosition(0, 0);
    bottomBar->getContentNode()->addChild(menu, 1, 1);
    addBarButton(bottomBar, menu, "menu_exit.png", 50.0f / 2 + 14,
                 [this](engine::MenuItem*) { exitStatusWindow(); });
    addBarButton(bottomBar, menu, "menu_button_myset.png", barWidth / 2, [this](engine::MenuItem*) {
        CommonFunction::playEffect("decision.m4a");
        popUpMySetWindow();
    });
    addBarButton(bottomBar, menu, "menu_party_sort.png", barWidth - 25 - 14,
                 [this](engine::MenuItem*) { preparationSortParty(); });

    // Start of the chain of positions. For bh 400 the title is at 358, the name at 332, the HP
    // gauge at 293, the SP gauge at 276, the experience gauge at 250 and the stat rows count down
    // from 245.
    engine::Vec2 titleAt(bw - 15, bh - 42);
    if (engine::Label* title = outlinedLabel(baseLayer, mainTop.name, 24, titleAt)) {
        title->setColor(GameConfig::ELEMENT_COLOR_TEXT(mainTop.element));
    }
    const engine::Vec2 nameAt(std::floor(titleAt.x), titleAt.y - 26);
    outlinedLabel(baseLayer, member.name, 16, nameAt);

    const int hpMax = hpMaximum(member);
    const int mpMax = mpMaximum(member);
    // If either maximum needs four digits both gauges widen, so that they stay equally long.
    const float gaugeWidth = (hpMax > 999 || mpMax > 999) ? 98 : 90;
    Gauge* hp =
        Gauge::create(engine::Color3B(0, 255, 0), gaugeWidth, 6, member.current_hp, hpMax, "HP");
    // Worked out even when the gauge could not be created, because the rows below build on it.
    const engine::Vec2 hpAt(85, std::floor(nameAt.y - 38.25f));
    if (hp) {
        hp->setGaugeColor(GameConfig::HP_GAUGE_COLOR(member.current_hp, hpMax));
        hp->setPosition(hpAt);
        baseLayer->addChild(hp, 0, kTagHpGauge);
    }
    const engine::Vec2 spAt(hpAt.x, std::floor(hpAt.y - 17));
    if (Gauge* sp = Gauge::create(engine::Color3B(96, 192, 255), gaugeWidth, 6, member.current_mp,
                                  mpMax, "SP")) {
        sp->setPosition(spAt);
        baseLayer->addChild(sp, 0, kTagSpGauge);
    }

    // Element picture with its band, sex and level.
    engine::Sprite* element = engine::Sprite::createWithSpriteFrameName("menu_element/none.png");
    engine::Vec2 elementAt(std::floor(nameAt.x - 85), std::floor(hpAt.y - 5));
    // Stands in for the picture's size when there is no sprite, so the band, sex and level can
    // still be placed.
    engine::Size elementSize(16, 16);
    if (element) {
        if (const char* picture = elementPicture(mainTop.element)) {
            element->setSpriteFrame(std::string(picture));
        }
        element->setPosition(elementAt);
        elementSize = element->getContentSize();
        baseLayer->addChild(element, 1, kTagElement);
    }
    // The band runs from the middle of the element picture to 6 short of the layer's right edge.
    // For bw 320 it starts at 220 and is 94 wide, ending at 314. Its y is lowered by half its
    // height to centre it on the picture.
    auto* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), bw - elementAt.x - 6,
                                            elementSize.height);
    band->setPosition(elementAt.x, std::floor(elementAt.y - elementSize.height / 2));
    baseLayer->addChild(band);
    engine::Label* sex = CommonFunction::createLabel(member.sex, 16);
    if (sex) {
        sex->setAnchorPoint(engine::Vec2(1, 1));
        sex->setPosition(nameAt.x, std::floor(elementAt.y + elementSize.height / 2 - 3));
        baseLayer->addChild(sex, 2);
    }
    const engine::Vec2 levelAt(nameAt.x, std::floor(elementAt.y - elementSize.height / 2 + 1));
    if (auto* level = CommonFunction::createAlphabetLabel(std::to_string(member.lv), 16)) {
        level->setAnchorPoint(engine::Vec2(1, 0));
        level->setPosition(levelAt);
        baseLayer->addChild(level, 2, kTagLevel);
    }
    if (auto* lv = CommonFunction::createAlphabetLabel("Lv.", 16)) {
        lv->setAnchorPoint(engine::Vec2(1, 0));
        // Ends 30 left of the right-aligned number, which leaves that space for the digits of the
        // level.
        lv->setPosition(levelAt.x - 30, levelAt.y);
        baseLayer->addChild(lv, 2);
    }

    const engine::Vec2 nextAt(hpAt.x, std::floor(spAt.y - 25.25f));
    Gauge* next = Gauge::create(engine::Color3B(255, 255, 0), levelAt.x - hpAt.x, 6,
                                nextExpValue(member), nextExpMaximum(member), "NEXT EXP");
    if (next) {
        // At the cap the value is 0 of 0, so the text takes the gauge's yellow to set the state
        // apart. updateAll comes after the colour change.
        if (member.lv >= kLevelCap) {
            next->setValueColor(engine::Color3B(255, 255, 0));
            next->updateAll();
        }
        next->setPosition(nextAt);
        baseLayer->addChild(next, 0, kTagNextExpGauge);
    }

    struct Stat {
        const char* caption;
        int value;
    };
    const Stat stats[] = {{"攻击", member.atk},
                          {"防御", member.def},
                          {"特攻", member.matk},
                          {"特防", member.mdef},
                          {"敏捷", member.agi}};
    // Starts the stat gauges to the right of the use button. With hpAt.x at 85 they begin at 169,
    // while the button's window covers 86 to 146.
    const float x0 = std::floor(hpAt.x + 84);
    const float y0 = std::floor(nextAt.y - 5);
    float lastStatY = y0;
    for (int k = 1; k <= 5; ++k) {
        const Stat& stat = stats[k - 1];
        // 255 is also the range of the gauge, so green means the bar is full.
        const engine::Color3B color = stat.value >= 255 ? engine::Color3B(0, 255, 0) : kStatOrange;
        Gauge* gauge = Gauge::create(color, engine::Color3B::BLACK, levelAt.x - x0, 6, stat.value,
                                     255, false, stat.caption, "misaki_gothic.ttf", true);
        if (!gauge)
            continue;
        // The row depends on k alone, so a gauge that could not be created leaves a gap instead of
        // moving the others. From y0 245 the rows run from 233 down to 165.
        lastStatY = y0 - 17.0f * float(k) + 5;
        gauge->setPosition(x0, lastStatY);
        gauge->setLabelScale(0.75f);
        gauge->updateAll();
        baseLayer->addChild(gauge, 0, kTagStatGaugeBase + k - 1);
    }

    Window* use = Window::create(engine::Color3B::BLACK, 255, 60, 60);
    use->getBackLayer()->setColor(engine::Color3B(208, 208, 208));
    // Lines up with the last stat gauge that was created, or with y0 if there was none.
    use->setPosition(std::floor(nextAt.x + 1), lastStatY);
    baseLayer->addChild(use, 0, kTagFieldSkillButton);
    if (auto* picture = engine::Sprite::createWithSpriteFrameName("menu_use_skill_capsle.png")) {
        picture->setPosition(30, 30);
        picture->setColor(GameConfig::ELEMENT_COLOR_BACK(mainTop.element));
        use->getContentNode()->addChild(picture);
    }
    engine::MenuItem* button = createFieldButton(
        {0, engine::Color3B::WHITE}, {64, engine::Color3B::BLACK}, engine::Size(48, 48),
        [this](engine::MenuItem*) { popUpUseSkillSingleWindow(); });
    if (auto* disabled = engine::Sprite::create("menus/menu_button_background.png")) {
        disabled->setColor(kDeadTab);
        button->setDisabledImage(disabled);
    }
    button->setPosition(30, 30);
    const auto has = [&](int status) {
        return std::find(member.current_status.begin(), member.current_status.end(), status) !=
               member.current_status.end();
    };
    // Status 1 and status 5 both block the button, but only 5 tints it. When a member has both, 1
    // wins and there is no tint.
    if (has(1)) {
        button->setEnabled(false);
    } else if (has(5)) {
        button->setEnabled(false);
        button->setColor(engine::Color3B(75, 154, 255));
    }
    auto* useMenu = engine::Menu::create(button);
    useMenu->setPosition(0, 0);
    use->getContentNode()->addChild(useMenu, 1, 1);

    // Passing an action turns the rows into buttons and switches off the stock check that the
    // panel makes without one.
    if (Window* skills = createSkillWindowOfCharacter(
            member.tops.data(), member.bottoms.data(),
            [this](engine::MenuItem* row) { popUpSkillConfirmWindow(row); })) {
        skills->setPosition(75, 7);
        baseLayer->addChild(skills, 0, kTagSkillPanel);
    }
}

}  // namespace game
