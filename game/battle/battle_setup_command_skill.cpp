/*
 * Runs the skill command from the skill list to a chosen target, and holds the target window and
 * arrows that the item command uses too. commandSkill lists the completed skills,
 * selectSkillWindow records the tapped slot and opens the target window, and then either doTartget
 * fixes the target at once or offerTargets waits for a tap that comes back through selectTartget.
 * The steps share commandSkillSlot and commandTarget, and find each other's windows by tag in
 * windowLayer. openTargetWindow therefore has to run before prompts, arrows or targets are set.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/battle/battle.h"
#include "game/battle/battle_setup_command_parts.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/window.h"

namespace game {

using battle_parts::addButton;
using battle_parts::kChosenYellow;
using battle_parts::makeButton;
using battle_parts::makeLabel;

namespace {

constexpr float kListX = 82;
constexpr float kListTop = 190;
constexpr float kSkillRow = 35;
constexpr int kTagChosenBar = 50;
constexpr int kTagNameBase = 60;  // + slot: the row's skill name
// Can share the value 1 with kTagArrows because tags are looked up under one parent, and these two
// have different parents.
constexpr int kTagPrompt = 1;
constexpr int kTagArrows = 1;  // the sprite batch in the arrow layer

// Names stay readable on their row: dark on the main skill's fill and on the chosen bar, light on
// the window's black.
engine::Color3B nameColor(int slot, bool chosen) {
    return slot == 0 || chosen ? engine::Color3B::BLACK : engine::Color3B::WHITE;
}

bool holds(const std::vector<kSkillType>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// The bounds are tested before the array is read, so -1 and the group codes of doTartget simply
// give false.
bool Battle::isPartyIndex(int index) const {
    return index >= 0 && index < combatantCount() && !characters[size_t(index)].is_enemy;
}

void Battle::commandSkill() {
    CHARACTER_DATA& actor = characters[size_t(currentCharacterIndex)];
    // Skipped slots leave no gap in the list, so row and slot can differ: with slots 0 and 2
    // complete, the second row stands for slot 2.
    std::vector<int> slots;
    bool affordable = false;
    for (int k = 0; k < 4; ++k) {
        if (actor.skill[size_t(k)].is_complete) {
            slots.push_back(k);
            affordable = affordable || actor.current_mp >= actor.skill[size_t(k)].mp;
        }
    }
    // One affordable skill is enough to show the list; this branch needs none complete or none
    // payable.
    if (slots.empty() || !affordable) {
        // Only the desperate attack is left to confirm.
        showNoticeMessage("没有能用的技能！");
        // Slot 4 lies just past the four listed ones. Slot, target and flag are all set before the
        // confirmation opens, and no target window is shown on this path.
        commandSkillSlot = 4;
        commandTarget = autoChoiceSkillAttackTarget();
        isDesperateOffer_ = true;
        popUpCommandConfirmWindow();
        return;
    }
    // The window grows downwards from a fixed top: three skills give a height of 105 and a bottom
    // edge at 190 - 105 = 85.
    const float width = winSize.width - kListX;
    const float height = kSkillRow * float(slots.size());
    Window* window = Window::create(engine::Color3B::BLACK, 255, width, height);
    const engine::Color3B frame{208, 208, 208};
    window->setFrameColor(frame);
    window->setPosition(kListX, kListTop - height);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (size_t r = 0; r < slots.size(); ++r) {
        const int k = slots[r];
        const SKILL_DATA& skill = actor.skill[size_t(k)];
        const engine::Color3B element = GameConfig::ELEMENT_COLOR_BACK(skill.element);
        // Rows are laid out from the top while y runs upwards: with three rows the bottoms are 70,
        // 35 and 0. The last row's contents sit 2 units higher than its middle.
        const float bottom = height - kSkillRow * float(r + 1);
        const float lift = r + 1 == slots.size() ? 2.0f : 0.0f;
        const float mid = bottom + kSkillRow / 2 + lift;
        engine::Node* content = window->getContentNode();
        // Only slot 0 has its row filled. The fill goes into the back layer beneath the menu, so
        // the pressed tint still shows over it.
        if (k == 0) {
            auto* fill =
                engine::LayerColor::create(engine::Color4B(element, 255), width, kSkillRow);
            fill->setPosition(0, bottom);
            window->getBackLayer()->addChild(fill, 0);
        }
        float textX = 6;
        if (auto* capsule = engine::Sprite::createWithSpriteFrameName("menu_capsle.png")) {
            capsule->setColor(element);
            capsule->setAnchorPoint({0, 0.5f});
            capsule->setPosition(6, mid);
            content->addChild(capsule);
            if (k == 0) {
                auto* lower = engine::Sprite::createWithSpriteFrameName("menu_capsle.png");
                lower->setFlippedY(true);
                lower->setColor(frame);
                lower->setAnchorPoint({0, 0.5f});
                lower->setPosition(6, mid);
                content->addChild(lower);
            }
            // Moves the name past the capsule: one 20 wide gives 6 + 20 + 4 = 30. Without the
            // sprite the name starts at 6.
            textX += capsule->getContentSize().width + 4;
        }
        engine::Label* name =
            makeLabel(skill.top_name + skill.bottom_name, 0.7f, nameColor(k, false), {0, 0.5f});
        name->setPosition(textX, mid);
        content->addChild(name, 1, kTagNameBase + k);

        const bool short_ = actor.current_mp < skill.mp;
        const engine::Color3B costColor =
            short_ ? engine::Color3B{255, 0, 0} : engine::Color3B{96, 192, 255};
        auto* box = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 44, 22);
        box->setPosition(width - 50, mid - 11);
        content->addChild(box, 1);
        engine::Label* sp = makeLabel("SP", 0.65f, costColor, {0, 0});
        sp->setPosition(2, 12);
        box->addChild(sp);
        char cost[16];
        std::snprintf(cost, sizeof cost, "%d", skill.mp);
        if (engine::Sprite* digits = CommonFunction::createNumberLabel(cost, "font_075")) {
            digits->setAnchorPoint({1, 0.5f});
            digits->setPosition(42, 7);
            if (short_) {
                digits->setColor(costColor);
            }
            box->addChild(digits);
        }
        // The shade lies above the name and the cost box. The row can still be tapped, and
        // selectSkillWindow then explains the refusal.
        if (short_) {
            auto* shade =
                engine::LayerColor::create(engine::Color4B(0, 0, 0, 160), width, kSkillRow);
            shade->setPosition(0, bottom);
            content->addChild(shade, 2);
        }
        auto* item = makeButton(
            {width, kSkillRow}, [this](engine::MenuItem* sender) { selectSkillWindow(sender); },
            engine::Color3B::BLACK, 64);
        // The tag carries the slot, not the row, to selectSkillWindow.
        item->setTag(k);
        item->setPosition(width / 2, bottom + kSkillRow / 2);
        menu->addChild(item);
        // The line runs along the top edge of each row but the first, so it falls only between
        // rows.
        if (r > 0) {
            window->addHorizontalLine(width, engine::Vec2(0, bottom + kSkillRow - 1));
        }
    }
    window->getBackLayer()->addChild(menu, 1);
    openWindow(kTagListWindow, window);
}

void Battle::selectSkillWindow(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    auto* window = static_cast<Window*>(windowLayer->getChildByTag(kTagListWindow));
    // Tapping the slot already chosen changes nothing, so its target and confirmation stay as they
    // are.
    if (!item || !window || item->getTag() == commandSkillSlot) {
        return;
    }
    const int slot = item->getTag();
    closeWindow(kTagConfirmWindow);
    commandSkillSlot = slot;
    commandTarget = -1;
    engine::Node* content = window->getContentNode();
    // Removing the former bar first keeps a single row marked.
    if (engine::Node* old = content->getChildByTag(kTagChosenBar)) {
        old->removeFromParent();
    }
    const engine::Size row = item->getContentSize();
    auto* bar =
        engine::LayerColor::create(engine::Color4B(kChosenYellow, 255), row.width, row.height);
    // The button is placed by its centre and the bar by its lower left corner, so half the size is
    // subtracted: (width / 2, bottom + 17.5) becomes (0, bottom).
    bar->setPosition(item->getPosition() - engine::Vec2(row.width / 2, row.height / 2));
    // Under every text of the row, the capsule included.
    content->addChild(bar, -1, kTagChosenBar);
    // Goes through all four names so that the previously chosen one gets its normal colour back.
    // Slots that were not listed have no label and are passed over.
    for (int k = 0; k < 4; ++k) {
        if (engine::Node* name = content->getChildByTag(kTagNameBase + k)) {
            name->setColor(nameColor(k, k == slot));
        }
    }
    CommonFunction::playEffect("decision.m4a");

    const CHARACTER_DATA& actor = characters[size_t(currentCharacterIndex)];
    const SKILL_DATA& skill = actor.skill[size_t(slot)];
    // Must come before the effect label and the prompts below, which look this window up by its
    // tag.
    openTargetWindow(GameConfig::SKILL_CATEGORY_NAME(skill.category) + ":");
    // The effect and its power stand at the right of the lower line.
    if (!skill.type.empty() && !holds(skill.type, -1)) {
        char value[64];
        const std::string name = GameConfig::SKILL_TYPE_NAME(skill.type);
        // Where the value can change, dashes stand in for a number. Otherwise the first value is
        // shown, or 0 if there is none.
        if (CommonFunction::isSkillTypeChangeValue(skill.type)) {
            std::snprintf(value, sizeof value, "%s:---", name.c_str());
        } else {
            std::snprintf(value, sizeof value, "%s:%d", name.c_str(),
                          skill.value.empty() ? 0 : skill.value.front());
        }
        auto* target = static_cast<Window*>(windowLayer->getChildByTag(kTagTargetWindow));
        engine::Label* right = makeLabel(value, 0.75f, engine::Color3B::WHITE, {1, 0.5f});
        right->setPosition(winSize.width - 15, 17);
        target->getContentNode()->addChild(right);
    }
    // The skill stays selected and its description readable, but no target is offered and no
    // confirmation opens.
    if (actor.current_mp < skill.mp) {
        setTargetPrompt("ＳＰ不够！", battle_parts::kGrey, false);
        return;
    }
    const std::vector<kSkillType>& types = skill.type;
    const int n = combatantCount();
    const bool forParty = GameConfig::IS_SKILL_TYPE_USE_PARTY(types);
    if (holds(types, kSkillTypeAll)) {
        // Cancel outranks the party test. With 6 combatants the code is 8 for everyone, 6 for the
        // party and 7 for the living enemies.
        doTartget(holds(types, kSkillTypeCancel) ? n + 2 : forParty ? n : n + 1);
        return;
    }
    std::vector<int> candidates;
    int livingEnemies = 0;
    int partyMembers = 0;
    for (int i = 0; i < n; ++i) {
        const CHARACTER_DATA& c = characters[size_t(i)];
        livingEnemies += c.is_enemy && c.isLiving();
        partyMembers += !c.is_enemy;
        const bool party = !c.is_enemy;
        const bool livingEnemy = c.is_enemy && c.isLiving();
        // Party members qualify whether living or not, enemies only while living. A cancel skill
        // may aim at either side.
        if (holds(types, kSkillTypeCancel) ? (party || livingEnemy)
            : forParty                     ? party
                                           : livingEnemy) {
            candidates.push_back(i);
        }
    }
    // With a single possible target there is nothing to ask, so it is taken at once: one living
    // enemy is aimed at directly. Cancel skills still ask. The check for an empty list protects
    // back().
    if (!holds(types, kSkillTypeCancel) && !candidates.empty() &&
        ((!forParty && livingEnemies <= 1) || (forParty && partyMembers < 2))) {
        doTartget(candidates.back());
        return;
    }
    offerTargets(candidates, true);
}

// Opens the target window with a blinking request to choose, then the layer for arrows and target
// buttons. doTartget does nothing unless both are present.
void Battle::openTargetWindow(const std::string& lowerLine) {
    Window* window = Window::create(engine::Color3B::BLACK, 255, winSize.width, 80);
    window->addHorizontalLine(winSize.width, engine::Vec2(0, 34));
    engine::Node* content = window->getContentNode();
    engine::Label* title = makeLabel("目标", 0.75f, engine::Color3B::WHITE, {0, 1});
    title->setPosition(15, 80 - 6);
    content->addChild(title);
    engine::Label* prompt = makeLabel("请选择", 1, engine::Color3B::WHITE, {0.5f, 0});
    prompt->setPosition(winSize.width / 2, 38);
    content->addChild(prompt, 0, kTagPrompt);
    prompt->runAction(battle_parts::blinkGreyForever());
    engine::Label* lower = makeLabel(lowerLine, 0.75f, engine::Color3B::WHITE, {0, 0.5f});
    lower->setPosition(15, 17);
    content->addChild(lower);
    window->setPosition(0, winSize.height - 80);
    openWindow(kTagTargetWindow, window);

    engine::Layer* arrows = engine::Layer::create();
    // The batch holds only arrows, while buttons go straight into the layer, so doTartget can
    // clear the arrows without losing the buttons. A batch draws from one texture, so its sprites
    // have to come from this image.
    arrows->addChild(engine::SpriteBatch::create("menus/textureatlas/menu1.png", 29), 0,
                     kTagArrows);
    openWindow(kTagArrowLayer, arrows);
}

void Battle::setTargetPrompt(const std::string& text, const engine::Color3B& color, bool blink) {
    auto* window = static_cast<Window*>(windowLayer->getChildByTag(kTagTargetWindow));
    auto* prompt =
        window ? window->getContentNode()->getChildByTag<engine::Label>(kTagPrompt) : nullptr;
    // Without an open target window the call has no effect.
    if (!prompt) {
        return;
    }
    prompt->setString(text);
    // A blink still running would tint over the new colour, so it is stopped first.
    prompt->stopAllActions();
    prompt->setColor(color);
    if (blink) {
        prompt->runAction(battle_parts::blinkGreyForever());
    }
}

void Battle::addTargetArrow(engine::Node* holder, int index) {
    engine::Node* picture = getCombatantNode(characters[size_t(index)]);
    auto* arrow = engine::Sprite::createWithSpriteFrameName("menu_arrow.png");
    if (!picture || !arrow) {
        return;
    }
    arrow->setFlippedY(true);
    // Enemies use the shared enemyPictureHeight instead of their node's own size. For a height of
    // 100 and an arrow 24 high, the arrow sits 50 + 6 = 56 above the picture's position.
    const float height =
        characters[size_t(index)].is_enemy ? enemyPictureHeight : picture->getContentSize().height;
    arrow->setPosition(picture->getPosition() +
                       engine::Vec2(0, height / 2 + arrow->getContentSize().height / 4));
    holder->addChild(arrow);
    arrow->runAction(battle_parts::bobForever());
}

// Gives each candidate that has a picture an arrow and an invisible button; one without a picture
// gets neither. The buttons remain after a choice, so the player can switch targets.
void Battle::offerTargets(const std::vector<int>& candidates, bool forSkill) {
    engine::Node* layer = windowLayer->getChildByTag(kTagArrowLayer);
    engine::Node* holder = layer ? layer->getChildByTag(kTagArrows) : nullptr;
    if (!holder) {
        return;
    }
    for (int index : candidates) {
        engine::Node* picture = getCombatantNode(characters[size_t(index)]);
        if (!picture) {
            continue;
        }
        addTargetArrow(holder, index);
        // Items use the picture's bounding box as the tap area. Skills use a quarter of the screen
        // width and twice the picture height for enemies, and the unscaled content size for party
        // members.
        engine::Size size = picture->getBoundingBox().size;
        if (forSkill && characters[size_t(index)].is_enemy) {
            size = engine::Size(winSize.width / 4, enemyPictureHeight * 2);
        } else if (forSkill) {
            size = picture->getContentSize();
        }
        auto* item = makeButton(size, [this](engine::MenuItem* sender) { selectTartget(sender); });
        item->setTag(index);
        addButton(layer, item, picture->getPosition());
    }
}

void Battle::selectTartget(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    // A second tap on the current target is ignored, so the sound and the confirmation are not
    // repeated.
    if (!item || item->getTag() == commandTarget) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    doTartget(item->getTag());
}

// Takes one code for every kind of target: below n it is a combatant's index, n is the party, n +
// 1 the living enemies and n + 2 both. With n = 6, code 2 is one combatant and code 7 all living
// enemies.
void Battle::doTartget(int code) {
    engine::Node* layer = windowLayer->getChildByTag(kTagArrowLayer);
    engine::Node* holder = layer ? layer->getChildByTag(kTagArrows) : nullptr;
    if (!holder || !windowLayer->getChildByTag(kTagTargetWindow)) {
        return;
    }
    const int n = combatantCount();
    // A code outside 0 to n + 2 takes the confirmation down and leaves before the arrows and
    // commandTarget are changed here.
    if (code > n + 2 || code < 0) {
        popDownCommandConfirmWindow();
        return;
    }
    // Clears the offered or earlier arrows, so that only the targets marked below keep one.
    holder->removeAllChildren();
    std::string prompt;
    for (int i = 0; i < n; ++i) {
        const CHARACTER_DATA& c = characters[size_t(i)];
        // Group codes include party members who are not living but leave out such enemies. A
        // single index is marked without that test.
        const bool marked = code == i || (code == n && !c.is_enemy) ||
                            (code == n + 1 && c.is_enemy && c.isLiving()) ||
                            (code == n + 2 && (!c.is_enemy || c.isLiving()));
        if (marked) {
            addTargetArrow(holder, i);
        }
    }
    if (code == n) {
        prompt = "全体同伴";
    } else if (code == n + 1) {
        prompt = "全体敌人";
    } else if (code == n + 2) {
        prompt = "全体";
    } else {
        const CHARACTER_DATA& c = characters[size_t(code)];
        // The name is prefixed with the top name of the first skill, except for enemies in the
        // last battle.
        prompt = (isLastBattle && c.is_enemy) ? c.name : c.skill[0].top_name + c.name;
    }
    // Yellow tells a settled target from the offered ones, whose arrows keep their own colour.
    for (engine::Node* arrow : holder->getChildren()) {
        arrow->setColor(kChosenYellow);
    }
    setTargetPrompt(prompt, kChosenYellow, false);
    // Stored before the confirmation opens, the same order commandSkill uses for its automatic
    // target.
    commandTarget = code;
    popUpCommandConfirmWindow();
}

}  // namespace game
