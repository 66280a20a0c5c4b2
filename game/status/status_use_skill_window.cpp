/*
 * Builds the four-column target picker and draws the floating effects that belong to it. create
 * runs init, which stores the skill or item numbers and calls popUpUseSkillWindow; that looks the
 * numbers up in the current game set, makes a new framed window and has buildColumn fill it slot
 * by slot. A tapped button calls useSkill, which changes the party, starts the effect animations
 * and then calls popUpUseSkillWindow again. The animated nodes are attached to the panel's parent,
 * so this rebuild does not cut them short.
 */
#include "game/status/status_use_skill_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/gauge.h"
#include "game/core/window.h"
#include "game/status/status_use_skill_parts.h"

namespace game {

using usedskill::kSpBlue;

namespace {

constexpr engine::Color3B kPanelGrey{208, 208, 208};
constexpr engine::Color3B kUnavailable{64, 64, 64};
constexpr engine::Color3B kDeadColumn{180, 141, 141};
constexpr engine::Color3B kHpGreen{0, 255, 0};
constexpr float kHeaderHeight = 22.0f;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Takes the type as a plain int, since the callers test the bare numbers 1 to 5; the comparison
// relies on kSkillType converting to int.
bool containsType(const std::vector<kSkillType>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The arrow over a useful target nods down and up for as long as the panel stands.
void bounceForever(engine::Node* arrow) {
    // The two moves have zero duration, so the arrow hops rather than glides, and they cancel out
    // (-2, then +2), so repeating them does not make it drift.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::MoveBy::create(0, engine::Vec2(0, -2)),
        engine::DelayTime::create(0.5f), engine::MoveBy::create(0, engine::Vec2(0, 2)))));
}

}  // namespace

// The new panel is deleted by hand when init fails, because it is not yet autoreleased. On success
// the caller gets an autoreleased panel and has to add it to a parent or retain it to keep it.
StatusUseSkillWindow* StatusUseSkillWindow::create(engine::Node* parent, const engine::Size& size,
                                                   int user, int topNo, int bottomNo, int itemNo) {
    auto* panel = new StatusUseSkillWindow();
    if (!panel->init(parent, size, user, topNo, bottomNo, itemNo)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

StatusUseSkillWindow* StatusUseSkillWindow::create(engine::Node* parent, const engine::Size& size,
                                                   int user, int topNo, int bottomNo) {
    return create(parent, size, user, topNo, bottomNo, -1);
}

// Passing kItemUser (4) as the user is what selects item mode, since skillMode tests nothing else.
// The two skill numbers are then unused and stay -1.
StatusUseSkillWindow* StatusUseSkillWindow::create(engine::Node* parent, const engine::Size& size,
                                                   int itemNo) {
    return create(parent, size, kItemUser, -1, -1, itemNo);
}

StatusUseSkillWindow::~StatusUseSkillWindow() {
    engine::stopListening(touchListener);
}

// Accepts users 0 to 4. Success does not mean that a window exists: if the skill or item is not
// found, init still returns true and the panel stays empty.
bool StatusUseSkillWindow::init(engine::Node* parent, const engine::Size& size, int userSlot,
                                int top, int bottom, int item) {
    // Compared unsigned, so that a negative user fails as well.
    if (static_cast<unsigned>(userSlot) > static_cast<unsigned>(kItemUser) ||
        !engine::Layer::init()) {
        return false;
    }
    parentNode = parent;
    requestedSize = size;
    user = userSlot;
    topNo = top;
    bottomNo = bottom;
    itemNo = item;
    touchListener = engine::claimTouches(this, false);

    // app and the fields above must be set before popUpUseSkillWindow, which reads them at once.
    app = GameState::getInstance();
    screenSize = engine::Director::getInstance().getVisibleSize();
    setContentSize(requestedSize);
    popUpUseSkillWindow();
    return true;
}

// Null until popUpUseSkillWindow has found its skill or item, and null again after a rebuild that
// did not find it, so callers must check.
Window* StatusUseSkillWindow::getWindow() const {
    return getChildByTag<Window>(kTagWindow);
}

// Finds the positions of both skill halves in the current lists and returns 1 only if both are
// there. User 4 (item mode) and an empty party slot give 0, with both indexes left at -1.
// popUpUseSkillWindow and useSkill call this before they index the lists, so they don't work with
// positions from an earlier state.
int StatusUseSkillWindow::setSkillData() {
    topIndex = -1;
    bottomIndex = -1;
    if (user < 0 || user > 3 || app->current_game_set.party[user].no == -1) {
        return 0;
    }
    topIndex = usedskill::indexOfNo(app->current_game_set.skill_top_list, topNo);
    bottomIndex = usedskill::indexOfNo(app->current_game_set.skill_bottom_list, bottomNo);
    return topIndex != -1 && bottomIndex != -1 ? 1 : 0;
}

// Item counterpart of setSkillData: itemIndex may be used as a subscript only after this has
// returned 1.
int StatusUseSkillWindow::setItemData() {
    itemIndex = usedskill::indexOfNo(app->current_game_set.item_list, itemNo);
    return itemIndex != -1 ? 1 : 0;
}

// One matching effect type is enough. Type 3 needs a dead member (status 1); type 4 needs a living
// one whose status list is neither empty nor contains 0, the value useSkill writes after a cure;
// types 1 and 2 need a living one below maximum HP or MP. With types {1} and 80 of 100 HP the
// result is true, but with status {1} added it is false, because healing alone does not help the
// dead.
bool StatusUseSkillWindow::isUsefulTarget(const std::vector<kSkillType>& types,
                                          const std::vector<int>& status, int currentHp,
                                          int hpMaximum, int currentMp, int mpMaximum) {
    const bool dead = contains(status, 1);
    return (containsType(types, 3) && dead) ||
           (containsType(types, 4) && !status.empty() && !contains(status, 0) && !dead) ||
           (containsType(types, 1) && !dead && currentHp < hpMaximum) ||
           (containsType(types, 2) && !dead && currentMp < mpMaximum);
}

// Starts from nothing each time, so it can be called after any change to the party, the user or
// the skill numbers. The old window goes first, and if the lookup fails no new one takes its
// place.
void StatusUseSkillWindow::popUpUseSkillWindow() {
    removeChildByTag(kTagWindow);
    const bool found = skillMode() ? setSkillData() == 1 : setItemData() == 1;
    if (!found) {
        return;
    }
    const STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    std::vector<kSkillType> types;
    bool affordable = false;
    if (skillMode()) {
        const STRUCT_SKILL_DATA_BOTTOM& bottom = game.skill_bottom_list[size_t(bottomIndex)];
        types = bottom.type;
        // Having exactly the cost is enough: 12 MP pays for a skill that costs 12.
        affordable = game.party[user].current_mp >= bottom.mp;
    } else {
        const STRUCT_ITEM_DATA& itemData = game.item_list[size_t(itemIndex)];
        types = itemData.type;
        affordable = itemData.qty > 0;
    }
    const bool allTargets = containsType(types, 5);

    const float width = requestedSize.width;
    // Room for the header strip is set aside even when it is not shown. A requested height of 200
    // gives a body of 178; an all-target effect adds the 22 back and fills 200, while other
    // effects leave the window at 178.
    const float body = requestedSize.height - kHeaderHeight;
    const float height = body + (allTargets ? kHeaderHeight : 0);
    Window* window = Window::create(engine::Color3B::BLACK, 255, width, height);
    window->setPosition(0, 0);
    addChild(window, 0, kTagWindow);
    window->getBackLayer()->setColor(kPanelGrey);
    for (float share : {0.25f, 0.5f, 0.75f}) {
        window->addVerticalLine(body, engine::Vec2(width * share, 0));
    }
    // useSkill places the floating numbers from this size, so it has to follow the window that is
    // actually shown.
    panelSize = window->getContentSize();

    // Taps that miss every member land here and do nothing.
    engine::Menu* catcher = engine::Menu::create(
        usedskill::createButton(engine::Size(width, height), {0, engine::Color3B::WHITE},
                                {0, engine::Color3B::WHITE}, nullptr, {}));
    catcher->setPosition(0, 0);
    catcher->getChildren().front()->setPosition(width / 2, height / 2);
    window->getBackLayer()->addChild(catcher);

    // buildColumn sets this to true when a member would benefit and does not set it back, so after
    // the loop it speaks for the whole party.
    bool anyUseful = false;
    for (int slot = 0; slot < 4; ++slot) {
        buildColumn(window, slot, body, affordable, types, anyUseful);
    }

    // For an all-target effect one member who benefits is enough to allow the use, even if the
    // others gain nothing.
    const bool usable = affordable && anyUseful;
    if (allTargets) {
        window->addHorizontalLine(width, engine::Vec2(0, body - 3));
        if (engine::Label* label =
                usedskill::addLabel(window->getContentNode(), "全体", 16, engine::Vec2(0.5f, 0.5f),
                                    engine::Vec2(width / 2, height - 15), engine::Color3B::BLACK)) {
            label->setScale(0.75f);
        }
        // This button spans the whole panel and goes in after the columns at the same order 1. Its
        // tag 4 makes useSkill collect all occupied slots instead of one.
        if (usable) {
            engine::MenuItem* all = usedskill::createTargetButton(
                engine::Size(width, height), [this](engine::MenuItem* s) { useSkill(s); });
            all->setTag(kTagAllTargets);
            all->setPosition(width / 2, height / 2);
            engine::Menu* menu = engine::Menu::create(all);
            menu->setPosition(0, 0);
            window->getBackLayer()->addChild(menu, 1);
        }
    }
    if (!usable) {
        window->getBackLayer()->setColor(kUnavailable);
    }
}

// Fills one quarter of the window: background, gauges, face, ailment icons, button and arrow. The
// tag put on the button is the party slot that useSkill reads back, so slot must stay the index
// into party.
void StatusUseSkillWindow::buildColumn(Window* window, int slot, float body, bool affordable,
                                       const std::vector<kSkillType>& types, bool& anyUseful) {
    const float width = requestedSize.width;
    // Centre of the column: with a width of 320, slots 0 to 3 are centred on 40, 120, 200 and 280,
    // and each column is 74 wide.
    const float columnX = width / 4 * (float(slot) + 0.5f);
    const engine::Size columnSize(width / 4 - 6, body - 12);
    // When the cost can't be paid the column is fully transparent, so the dark colour that
    // popUpUseSkillWindow gives the back layer shows through.
    auto* column = engine::LayerColor::create(engine::Color4B(kPanelGrey, affordable ? 255 : 0),
                                              columnSize.width, columnSize.height);
    column->setPosition(columnX - columnSize.width / 2, body / 2 - columnSize.height / 2);
    window->getBackLayer()->addChild(column, 1, slot);

    const STRUCT_STATUS_DATA& member = app->current_game_set.party[size_t(slot)];
    // An empty slot gets a dark column and nothing else; returning before the button is made means
    // it can't be chosen.
    if (member.no == -1) {
        column->setColor(kUnavailable);
        return;
    }
    engine::Node* content = window->getContentNode();
    // Maxima are derived from other values, not stored: level 10, def 40 and mdef 30 give 80 HP.
    // useSkill repeats the same sums for its limits, so a change here must be made there too.
    const int hpMax = member.lv + member.def + member.mdef;
    const int mpMax = member.lv + member.atk + member.matk;
    const float gaugeWidth = width / 4 - 24;
    const float gaugeHeight = 6;
    const float valueX = gaugeWidth + (slot < 3 ? 9.0f : 8.0f);

    Gauge* sp = Gauge::create(kSpBlue, gaugeWidth, gaugeHeight, member.current_mp, mpMax);
    sp->setPosition(columnX - gaugeWidth / 2, 7);
    // A maximum above 999 has four digits, so the value text is moved to its own position.
    if (mpMax > 999) {
        sp->setValuePositionX(valueX);
    }
    content->addChild(sp, 3);
    Gauge* hp = Gauge::create(kHpGreen, gaugeWidth, gaugeHeight, member.current_hp, hpMax);
    // The gauges stack upwards from y 7: HP sits at 7 + 12 + 1 = 20, and the face is placed from
    // there at 20 + 12 + 16 = 48.
    hp->setPosition(sp->getPositionX(), sp->getPositionY() + 2 * gaugeHeight + 1);
    hp->setGaugeColor(GameConfig::HP_GAUGE_COLOR(member.current_hp, hpMax));
    if (hpMax > 999) {
        hp->setValuePositionX(valueX);
    }
    content->addChild(hp, 2);

    const engine::Vec2 faceAt(std::trunc(columnX),
                              std::trunc(hp->getPositionY() + 2 * gaugeHeight + 16));
    if (engine::Sprite* face = usedskill::createFace(member.file_source)) {
        face->setPosition(faceAt);
        content->addChild(face, 1);
    }
    if (engine::SpriteBatch* icons =
            engine::SpriteBatch::create("menus/textureatlas/menu1.png", 29)) {
        icons->setPosition(0, 0);
        // The slot is used as the tag because effectStatusRecovery finds a member's icons by it.
        content->addChild(icons, 1, slot);
        usedskill::addStatusIcons(icons, member.current_status, faceAt);
    }
    if (!member.current_status.empty() && member.current_status.front() == 1) {
        column->setColor(kDeadColumn);
    }

    engine::MenuItem* button =
        usedskill::createTargetButton(columnSize, [this](engine::MenuItem* s) { useSkill(s); });
    button->setTag(slot);
    button->setPosition(columnSize.width / 2, columnSize.height / 2);
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(0, 0);
    column->addChild(menu);

    // Uses the same maxima as the gauges, so a member whose HP gauge is full is not offered plain
    // HP healing.
    const bool useful = isUsefulTarget(types, member.current_status, member.current_hp, hpMax,
                                       member.current_mp, mpMax);
    anyUseful = anyUseful || useful;
    // The button exists for every occupied slot but reacts only when the use would help this
    // member and can be paid for.
    button->setEnabled(useful && affordable);
    if (useful && affordable) {
        if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("menu_arrow.png")) {
            arrow->setFlippedY(true);
            // The height works out to the top edge of the body: with a body of 178 it is 89 + 83 +
            // 6 = 178. Truncating keeps the arrow on whole coordinates.
            arrow->setPosition(std::trunc(columnX),
                               std::trunc(body / 2 + columnSize.height / 2 + 6));
            content->addChild(arrow, 1, slot);
            bounceForever(arrow);
        }
    }
}

// Revival shares the green of HP recovery, since the number shown is an HP amount.
void StatusUseSkillWindow::effectResuscitation(int member, int amount, const engine::Vec2& position,
                                               int row) {
    effectRecovery(member, amount, position, row, kHpGreen);
}

void StatusUseSkillWindow::effectHpRecovery(int member, int amount, const engine::Vec2& position,
                                            int row) {
    effectRecovery(member, amount, position, row, kHpGreen);
}

void StatusUseSkillWindow::effectMpRecovery(int member, int amount, const engine::Vec2& position,
                                            int row) {
    effectRecovery(member, amount, position, row, kSpBlue);
}

// Shows one floating number, given in the coordinates of the panel's parent. The number is added
// to that parent and not to the window, because useSkill rebuilds the window right after starting
// the effects. Without a parent nothing is shown. The member argument is not used; the position
// already tells the columns apart.
void StatusUseSkillWindow::effectRecovery(int, int amount, const engine::Vec2& position, int row,
                                          const engine::Color3B& color) {
    engine::Node* parent = getParent();
    if (!parent) {
        return;
    }
    engine::Sprite* number = CommonFunction::createNumberLabel(std::to_string(amount), "font_075");
    if (!number) {
        return;
    }
    // Numbers are drawn at double scale, so one row is twice the unscaled height: with a height of
    // 10, row 1 starts 20 higher and clears row 0.
    const float rise = float(row) * 2 * number->getContentSize().height;
    number->setScale(2);
    number->setPosition(position.x, position.y + rise);
    number->setColor(color);
    number->setOpacity(0);
    parent->addChild(number, 100);
    // The rise takes 0.3 seconds and the fading 0.9 in parallel. The last step removes the number,
    // so nobody else has to keep track of it.
    number->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(0, 4)),
                                 engine::MoveBy::create(0.2f, engine::Vec2(0, 2))),
        engine::Sequence::create(
            engine::FadeIn::create(0.1f), engine::DelayTime::create(0.5f),
            engine::FadeOut::create(0.3f),
            engine::CallFuncN::create([](engine::Node* n) { n->removeFromParent(); }))));
}

// Puts a rising mark over each ailment icon the member has now. It reads the icons from the
// present window, so it must run before popUpUseSkillWindow replaces them. A member without icons
// gets no marks.
void StatusUseSkillWindow::effectStatusRecovery(int member) {
    engine::Node* parent = getParent();
    Window* window = getWindow();
    if (member < 0 || member > 3 || !parent || !window) {
        return;
    }
    engine::Node* icons = window->getContentNode()->getChildByTag<engine::SpriteBatch>(member);
    if (!icons) {
        return;
    }
    for (engine::Node* icon : icons->getChildren()) {
        engine::Sprite* mark =
            engine::Sprite::createWithSpriteFrameName("menu_status/recovery.png");
        if (!mark) {
            continue;
        }
        mark->setPosition(
            window->getPositionX() + icons->getPositionX() + icon->getPositionX(),
            window->getPositionY() + icons->getPositionY() + getPositionY() + icon->getPositionY());
        mark->setColor(engine::Color3B(255, 255, 0));
        parent->addChild(mark, 100);
        // Both the move and the tint from yellow to green last 0.4 seconds, with the fade in the
        // second half; the mark then removes itself.
        mark->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveBy::create(0.4f, engine::Vec2(0, 10)),
                                  engine::TintTo::create(0.4f, 0, 255, 0),
                                  engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                           engine::FadeOut::create(0.2f))),
            engine::CallFuncN::create([](engine::Node* n) { n->removeFromParent(); })));
    }
}

// Null is accepted and does nothing.
void StatusUseSkillWindow::removeNode(engine::Node* node) {
    if (node) {
        node->removeFromParentAndCleanup(true);
    }
}

}  // namespace game
