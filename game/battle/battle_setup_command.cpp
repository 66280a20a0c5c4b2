/*
 * Builds the command menu, the auto mode switch and the confirm window, and leads the player's
 * choice through them. selectMenuWindow stores the chosen command in commandKind and opens the
 * next step, and confirming closes the windows and calls runCommand. Cancelling goes back by one
 * step, which differs by command. Windows live in windowLayer under a role tag, so opening and
 * closing need only the role. Skill and item choices are started here through commandSkill and
 * commandItem.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/battle/battle.h"
#include "game/battle/battle_setup_command_parts.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/window.h"

namespace game {

using battle_parts::addButton;
using battle_parts::makeButton;
using battle_parts::makeLabel;

namespace {

constexpr float kMenuWidth = 90;
constexpr float kMenuHeight = 140;
constexpr float kAutoWidth = 64;
constexpr float kAutoHeight = 40;
constexpr float kAutoChoicesWidth = 100;
const engine::Color3B kChosenCommand{24, 117, 155};
const char* const kCommandNames[] = {"技能", "防御", "道具", "逃脱"};

void playDecision() {
    CommonFunction::playEffect("decision.m4a");
}

}  // namespace

// The role doubles as the child's tag. Closing the old window first keeps at most one per role, so
// a lookup by tag cannot find a stale one.
void Battle::openWindow(int role, engine::Node* window) {
    closeWindow(role);
    windowLayer->addChild(window, 0, role);
}

// Does nothing when the layer or the window is missing, which lets callers close roles without
// checking whether they are open.
void Battle::closeWindow(int role) {
    if (windowLayer) {
        if (engine::Node* old = windowLayer->getChildByTag(role)) {
            old->removeFromParentAndCleanup(true);
        }
    }
}

// The four rows share the height inside the frame: (140 - 12) / 4 = 32, with centres at 118, 86,
// 54 and 22 from top to bottom.
Window* Battle::buildCommandMenuWindow() {
    Window* window = Window::create(engine::Color3B::BLACK, 255, kMenuWidth, kMenuHeight);
    window->setFrameColor({162, 162, 162});
    const float row = (kMenuHeight - 12) / 4;
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (int i = 0; i < 4; ++i) {
        const float centreY = kMenuHeight - 6 - row * float(i) - row / 2;
        auto* item = makeButton({kMenuWidth - 12, row},
                                [this](engine::MenuItem* sender) { selectMenuWindow(sender); });
        // The chosen command is marked by disabling its button, which shows this coloured image
        // and also stops a second press.
        item->setDisabledImage(
            engine::LayerColor::create(engine::Color4B(kChosenCommand, 255), kMenuWidth - 12, row));
        // The tags 1 to 4 become commandKind, so the order of kCommandNames must match the cases
        // in selectMenuWindow.
        item->setTag(i + 1);
        item->setPosition(kMenuWidth / 2, centreY);
        menu->addChild(item);
        engine::Label* label =
            makeLabel(kCommandNames[i], 0.75f, engine::Color3B::WHITE, engine::Vec2(0, 0.5f));
        label->setPosition(12, centreY);
        window->getContentNode()->addChild(label);
        if (i > 0) {
            // Over the buttons, so that a chosen row's colour stops at it.
            auto* divider =
                engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kMenuWidth - 12, 2);
            // Two units thick and centred on the border between rows: for i = 1 it covers 101 to
            // 103 around 102.
            divider->setPosition(6, centreY + row / 2 - 1);
            window->getContentNode()->addChild(divider);
        }
    }
    // setCommandButtonsEnabled finds the menu through this tag.
    window->getBackLayer()->addChild(menu, 0, 1);
    window->setPosition(-kMenuWidth, 50);
    openWindow(kTagCommandMenu, window);
    // Ends at -6, which leaves the window's left frame just outside the screen.
    window->runAction(engine::MoveTo::create(0.1f, engine::Vec2(-6, 50)));
    return window;
}

// Builds the switch with its list of modes attached as a child, so that both slide together. At
// rest the list lies beyond the right edge of the screen.
Window* Battle::buildAutoSwitchWindow() {
    Window* window = Window::create(engine::Color3B::BLACK, 255, kAutoWidth, kAutoHeight);
    engine::Label* label = makeLabel("自动", 0.75f, engine::Color3B::WHITE, engine::Vec2(0.5f, 1));
    // Half of a height scaled by 0.75 is 0.375 of it, so a label hung from its top edge is centred
    // on 19.
    label->setPosition(kAutoWidth / 2, kAutoHeight - 21 + label->getContentSize().height * 0.375f);
    window->getContentNode()->addChild(label);
    addButton(window->getBackLayer(),
              makeButton({kAutoWidth - 12, kAutoHeight - 12},
                         [this](engine::MenuItem* sender) { popModeAutoWindow(sender); }),
              engine::Vec2(kAutoWidth / 2, kAutoHeight / 2));

    Window* choices = Window::create(engine::Color3B::BLACK, 255, kAutoChoicesWidth, 80);
    const struct {
        const char* name;
        int mode;
        float centreY;
    } kModes[] = {{"节省SP", 2, 60}, {"主技能", 1, 20}};
    for (const auto& mode : kModes) {
        engine::Label* text = makeLabel(mode.name, 0.75f, engine::Color3B::WHITE, {0, 0.5f});
        text->setPosition(12, mode.centreY);
        choices->getContentNode()->addChild(text);
        auto* item = makeButton({kAutoChoicesWidth - 12, 40},
                                [this](engine::MenuItem* sender) { selectModeAuto(sender); });
        item->setTag(mode.mode);
        addButton(choices->getBackLayer(), item, engine::Vec2(kAutoChoicesWidth / 2, mode.centreY));
    }
    choices->addHorizontalLine(kAutoChoicesWidth, engine::Vec2(0, 39));
    // On a width of 320 the switch rests at 262 and the list starts at 262 + 58 = 320, just off
    // screen. The z value of -1 keeps the list behind the switch where they overlap by 6.
    choices->setPosition(58, 0);
    window->addChild(choices, -1);

    window->setPosition(winSize.width, 50);
    openWindow(kTagAutoSwitch, window);
    window->runAction(
        engine::MoveTo::create(0.1f, engine::Vec2(winSize.width - kAutoWidth + 6, 50)));
    return window;
}

// Disables the button whose tag equals disabledKind and enables the others. As tags start at 1,
// passing 0 enables the whole menu.
void Battle::setCommandButtonsEnabled(int disabledKind) {
    engine::Node* window = windowLayer->getChildByTag(kTagCommandMenu);
    auto* back = window ? static_cast<Window*>(window)->getBackLayer() : nullptr;
    engine::Node* menu = back ? back->getChildByTag(1) : nullptr;
    if (!menu) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) {
            item->setEnabled(item->getTag() != disabledKind);
        }
    }
}

// Switching commands drops the previous selection and its windows before the new step opens its
// own. commandKind is set after resetSelection so that the reset cannot affect the new choice.
void Battle::selectMenuWindow(engine::Ref* sender) {
    resetSelection();
    isDesperateOffer_ = false;
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item) {
        return;
    }
    commandKind = item->getTag();
    setCommandButtonsEnabled(commandKind);
    playDecision();
    popDownMessageWindow();
    popDownCommandWindow();
    switch (commandKind) {
        case 1:
            commandSkill();
            break;
        case 2:
            popUpCommandConfirmWindow();
            break;
        case 3:
            commandItem();
            break;
        case 4:
            commandEscape();
            break;
        default:
            commandKind = 0;
    }
}

void Battle::popModeAutoWindow(engine::Ref*) {
    playDecision();
    engine::Node* window = windowLayer->getChildByTag(kTagAutoSwitch);
    if (!window) {
        return;
    }
    const float rest = winSize.width - kAutoWidth + 6;
    // The position tells whether the list is open. Opening moves left by 94, from 262 to 168 on a
    // width of 320, which puts the list at 226. Closing moves to the absolute rest position, so
    // this comparison holds again on the next press.
    if (window->getPosition().x >= rest) {
        window->runAction(engine::MoveBy::create(0.1f, engine::Vec2(-(kAutoChoicesWidth - 6), 0)));
    } else {
        window->runAction(engine::MoveTo::create(0.1f, engine::Vec2(rest, 50)));
    }
}

void Battle::selectModeAuto(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item) {
        return;
    }
    // The sound is picked before setModeAuto runs, while autoMode still tells whether a mode was
    // already active.
    CommonFunction::playEffect(autoMode == 0 ? "decision.m4a" : "cancel.m4a");
    setModeAuto(item->getTag());
}

// Closes the windows of the current command but leaves the command menu and the auto switch open.
// itemTable_ is cleared with them, and popDownCommandConfirmWindow reads null as having no list to
// return to. Names hidden by a notice are shown again.
void Battle::popDownCommandWindow() {
    for (int role : {kTagConfirmWindow, kTagListWindow, kTagTargetWindow, kTagArrowLayer}) {
        closeWindow(role);
    }
    itemTable_ = nullptr;
    setVisibleEnemyName(true);
}

void Battle::popDownMenuWindow() {
    popDownCommandWindow();
    closeWindow(kTagCommandMenu);
    closeWindow(kTagAutoSwitch);
}

void Battle::showNoticeMessage(const std::string& text) {
    setVisibleEnemyName(false);
    popUpMessageWindow(false);
    addMessage(text);
    updateMessageWindow();
}

// Event battles cannot be escaped, so they show a notice and never reach the confirm window.
void Battle::commandEscape() {
    if (app->current_battle_status.is_event_battle) {
        showNoticeMessage("这场战斗无法逃脱！");
        return;
    }
    popUpCommandConfirmWindow();
}

void Battle::popUpCommandConfirmWindow() {
    if (windowLayer->getChildByTag(kTagConfirmWindow)) {
        return;
    }
    Window* window = Window::create(engine::Color3B::BLACK, 220, winSize.width, 42);
    const char* const kNames[] = {"ＯＫ", "取消"};
    for (int i = 0; i < 2; ++i) {
        // The centres lie at a quarter and three quarters of the width, 80 and 240 for 320. Each
        // button is half as wide as the screen, so together they cover the whole strip.
        const engine::Vec2 centre(winSize.width / 4 * float(1 + 2 * i), 21);
        engine::Label* label = makeLabel(kNames[i], 1, engine::Color3B::WHITE, {0.5f, 0.5f});
        label->setPosition(centre);
        window->getContentNode()->addChild(label);
        auto* item = makeButton({winSize.width / 2, 42}, [this](engine::MenuItem* sender) {
            selectCommandConfirmWindow(sender);
        });
        item->setTag(i);
        addButton(window->getBackLayer(), item, centre);
    }
    window->setPosition(0, 190);
    // Starts flat and unfolds to full height with the action below.
    window->setScale(1, 0);
    openWindow(kTagConfirmWindow, window);
    window->runAction(engine::ScaleTo::create(0.07f, 1, 1));
}

void Battle::selectCommandConfirmWindow(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item) {
        return;
    }
    if (item->getTag() == 1) {
        CommonFunction::playEffect("cancel.m4a");
        popDownCommandConfirmWindow();
        return;
    }
    playDecision();
    // All command windows are gone before the command runs, so no button can be pressed while it
    // is carried out.
    popDownMenuWindow();
    runCommand();
}

// Steps back from the confirm window to where the command was being chosen.
void Battle::popDownCommandConfirmWindow() {
    closeWindow(kTagConfirmWindow);
    switch (commandKind) {
        case 1:
            popDownMessageWindow();
            popDownCommandWindow();
            // An offer goes back to the command menu with all buttons enabled. Otherwise a slot
            // other than 4 means that one of the skills 0 to 3 was picked, so the pick is undone
            // and the skill choice opens again.
            if (isDesperateOffer_) {
                isDesperateOffer_ = false;
                setCommandButtonsEnabled(0);
            } else if (commandSkillSlot != 4) {
                commandSkillSlot = 4;
                commandSkill();
            }
            break;
        case 3: {
            commandItemIndex = -1;
            // The list's scroll offset is read before openItemList replaces the list, so the
            // player returns to the same place in it.
            const float offset = itemTable_ ? itemTable_->getContentOffset().y : 0;
            openItemList(offset, itemTable_ != nullptr);
            break;
        }
        // Defending and escaping have no choice before the confirm window, so cancelling clears
        // the command and enables the whole menu.
        case 2:
        case 4:
            commandKind = 0;
            setCommandButtonsEnabled(0);
            break;
        default:
            break;
    }
}

}  // namespace game
