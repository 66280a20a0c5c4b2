/*
 * Keeps the player's saved capsule sets and moves capsules between a set and the party member on
 * the current tab. Saving only copies the numbers from the window's member data, while loading and
 * stripping change the game state through CommonFunction and then bring the window's copy in the
 * members array into step. Loading and the isHave checks look at the owned lists, because a saved
 * set reserves nothing. The strip, delete and extend dialogs share createConfirmWindow and one
 * child tag, and their yes callbacks change the data first and refresh the list afterwards.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/list_view.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/game_state_access.h"
#include "game/core/window.h"
#include "game/status/status_window.h"
#include "game/status/status_window_capsule_halves.h"

namespace game {

namespace {

// Upper bound for the whole list, including the locked entry at its end.
constexpr int kMySetLimit = 30;
constexpr int kMoneyLimit = 999999999;
constexpr engine::Color3B kYellow{254, 219, 24};

// A number of 0 marks an empty slot, so one non-zero top or bottom is enough for the set to count
// as filled.
bool holdsCapsule(const STRUCT_MYSET_DATA& set) {
    for (int i = 0; i < 4; ++i) {
        if (set.equip_skill_top[i].no != 0 || set.equip_skill_bottom[i].no != 0) {
            return true;
        }
    }
    return false;
}

// Looks only at the first entry with this number. An entry whose qty is 0 counts as not free, the
// same as a number that isn't in the list.
template <typename List>
bool hasFreeCopy(const List& owned, int number) {
    auto it = std::find_if(owned.begin(), owned.end(),
                           [number](const auto& e) { return e.no == number; });
    return it != owned.end() && it->qty > 0;
}

engine::Label* addCentredLabel(engine::Node* parent, const std::string& text,
                               const engine::Vec2& position, int tag) {
    engine::Label* label = CommonFunction::createLabel(text, 16);
    // The label may come back null; then nothing is added and the caller gets that null.
    if (label != nullptr) {
        label->setPosition(position);
        parent->addChild(label, 1, tag);
    }
    return label;
}

}  // namespace

bool StatusWindow::isExistMySetData(int index) const {
    const auto& list = app->current_game_set.myset_list;
    // The sign test must stay ahead of the cast to size_t, which would turn -1 into a huge index.
    // An index outside the list reads as an empty set.
    return index >= 0 && index < static_cast<int>(list.size()) &&
           holdsCapsule(list[static_cast<size_t>(index)]);
}

// True when a free copy is in stock or this member already has the top in one of its slots. Copies
// held by other members are not looked at. With a member outside 0 to 3 only the stock decides.
bool StatusWindow::isHaveTop(int number, int member) const {
    if (hasFreeCopy(app->current_game_set.skill_top_list, number)) {
        return true;
    }
    if (member < 0 || member > 3) {
        return false;
    }
    const auto& tops = members[static_cast<size_t>(member)].tops;
    return std::any_of(tops.begin(), tops.end(),
                       [number](const auto& t) { return t.no == number; });
}

bool StatusWindow::isHaveBottom(int number, int member) const {
    if (hasFreeCopy(app->current_game_set.skill_bottom_list, number)) {
        return true;
    }
    if (member < 0 || member > 3) {
        return false;
    }
    const auto& bottoms = members[static_cast<size_t>(member)].bottoms;
    return std::any_of(bottoms.begin(), bottoms.end(),
                       [number](const auto& b) { return b.no == number; });
}

// Overwrites all four slots of the set, empty ones included, so nothing of the earlier contents
// stays mixed in. Stock and equipment are not touched.
void StatusWindow::saveToMySet(int index) {
    auto& list = app->current_game_set.myset_list;
    const int member = currentTab;
    if (index < 0 || member < 0 || member > 3 || index >= static_cast<int>(list.size())) {
        return;
    }
    STRUCT_MYSET_DATA& set = list[static_cast<size_t>(index)];
    const STATUS_DATA& copy = members[static_cast<size_t>(member)];
    for (size_t slot = 0; slot < 4; ++slot) {
        capsule_halves::copyTop(copy.tops[slot], set.equip_skill_top[slot]);
        capsule_halves::copyBottom(copy.bottoms[slot], set.equip_skill_bottom[slot]);
    }
}

// Works in two passes: first release what the member has, then equip from the set whatever is in
// stock. Capsules that can't be supplied are skipped and their slots stay as the first pass left
// them, so a load may be partial.
void StatusWindow::loadFromMySet(int index) {
    auto& game = app->current_game_set;
    const int member = currentTab;
    if (index < 0 || member < 0 || member > 3 ||
        index >= static_cast<int>(game.myset_list.size())) {
        return;
    }
    // Taken by value, so the set being read stays the same whatever the release and equip calls
    // below do to the game state.
    const STRUCT_MYSET_DATA set = game.myset_list[static_cast<size_t>(index)];
    STATUS_DATA& copy = members[static_cast<size_t>(member)];
    const bool hero = copy.no == 0;

    for (int slot = 0; slot < 4; ++slot) {
        // Top slot 0 is special. For a member whose no isn't 0 it is never released; for the hero
        // it is released only if the set's first top can be had, from stock or from the hero's own
        // slots. Otherwise the present top stays in place.
        if (slot > 0 || (hero && isHaveTop(set.equip_skill_top[0].no, member))) {
            CommonFunction::setReleaseEquipSkill(member, slot, true);
            capsule_halves::resetTop(copy.tops[static_cast<size_t>(slot)]);
        }
        CommonFunction::setReleaseEquipSkill(member, slot, false);
        capsule_halves::resetBottom(copy.bottoms[static_cast<size_t>(slot)]);
    }
    // Stock is looked up afresh for each slot, after the release pass and after earlier equips. If
    // a set names the same top twice, the second lookup therefore sees the list as the first equip
    // left it.
    for (int slot = 0; slot < 4; ++slot) {
        const int no = set.equip_skill_top[static_cast<size_t>(slot)].no;
        if ((slot == 0 && !hero) || no == 0 || !hasFreeCopy(game.skill_top_list, no)) {
            continue;
        }
        CommonFunction::setEquipSkill(member, slot, no, true);
        capsule_halves::copyTop(set.equip_skill_top[static_cast<size_t>(slot)],
                                copy.tops[static_cast<size_t>(slot)]);
    }
    for (int slot = 0; slot < 4; ++slot) {
        const int no = set.equip_skill_bottom[static_cast<size_t>(slot)].no;
        if (no == 0 || !hasFreeCopy(game.skill_bottom_list, no)) {
            continue;
        }
        CommonFunction::setEquipSkill(member, slot, no, false);
        capsule_halves::copyBottom(set.equip_skill_bottom[static_cast<size_t>(slot)],
                                   copy.bottoms[static_cast<size_t>(slot)]);
    }
}

// Clears all four bottoms but only tops 1 to 3; top slot 0 stays equipped for every member, the
// hero too.
void StatusWindow::stripMySetMember() {
    const int member = currentTab;
    if (member < 0 || member > 3) {
        return;
    }
    STATUS_DATA& copy = members[static_cast<size_t>(member)];
    for (int slot = 0; slot < 4; ++slot) {
        if (slot > 0) {
            CommonFunction::setReleaseEquipSkill(member, slot, true);
            capsule_halves::resetTop(copy.tops[static_cast<size_t>(slot)]);
        }
        CommonFunction::setReleaseEquipSkill(member, slot, false);
        capsule_halves::resetBottom(copy.bottoms[static_cast<size_t>(slot)]);
    }
}

// Resets the entry in place instead of erasing it, so later sets keep their index and their
// displayed number.
void StatusWindow::deleteMySet(int index) {
    auto& list = app->current_game_set.myset_list;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return;
    }
    list[static_cast<size_t>(index)].reset();
}

// Unlocks the last entry and, while there is room, appends a new locked one behind it. Returns
// true only if an entry was appended, which tells the caller to add a cell. With 29 entries,
// number 29 is unlocked and a 30th is added; with 30, the last is unlocked and the result is false
// although the extension took place.
bool StatusWindow::extendMySet() {
    auto& game = app->current_game_set;
    if (game.myset_list.empty() || game.myset_list.back().is_unlocked) {
        return false;
    }
    game.rare_money = std::clamp(game.rare_money - kMySetPrice, 0, kMoneyLimit);
    // Has to happen before push_back, since back() would afterwards mean the new locked entry.
    game.myset_list.back().is_unlocked = true;
    if (game.myset_list.size() < static_cast<size_t>(kMySetLimit)) {
        STRUCT_MYSET_DATA locked;
        locked.is_unlocked = false;
        game.myset_list.push_back(locked);
        return true;
    }
    return false;
}

// ---- Confirmations ----

void StatusWindow::popUpStripMySetConfirm() {
    CommonFunction::playEffect("decision.m4a");
    showMySetConfirm(createConfirmWindow(
        CommonFunction::sumColor(engine::Color3B::BLACK, 255, 0, 0), "要将装备都扒下来吗？",
        [](engine::MenuItem*) {},
        [this](engine::MenuItem*) {
            CommonFunction::playEffect("equipment_delete.m4a");
            stripMySetMember();
            removeChildByTag(kTagMySetConfirm);
            updateMySetCurrentSkillWindow();
            updateMySetList(mySetCursor);
        },
        [this](engine::MenuItem*) { cancelMySetConfirm(); }, 0));
}

void StatusWindow::popUpDeleteMySetConfirm(engine::MenuItem* sender) {
    if (sender == nullptr) {
        return;
    }
    // The tag carries the zero-based set index; it is passed on as the tag of the answer buttons,
    // and the text shows it plus one, so index 4 appears as 5.
    const int index = sender->getTag();
    CommonFunction::playEffect("decision.m4a");
    showMySetConfirm(createConfirmWindow(
        CommonFunction::sumColor(engine::Color3B::BLACK, 255, 0, 0),
        "我的组合" + CommonFunction::convertItoEm(index + 1) + "将被初始化，可以吗？",
        [](engine::MenuItem*) {},
        [this](engine::MenuItem* item) {
            CommonFunction::playEffect("myset_delete.m4a");
            // Read before the dialog is removed, because this item belongs to the dialog.
            const int i = item->getTag();
            deleteMySet(i);
            removeChildByTag(kTagMySetConfirm);
            updateMySetCell(i);
            updateMySetList(mySetCursor);
        },
        [this](engine::MenuItem*) { cancelMySetConfirm(); }, index));
}

void StatusWindow::popUpExtendMySetConfirm() {
    CommonFunction::playEffect("decision.m4a");
    // The text passed here is a placeholder: createConfirmWindow takes a single string, and its
    // label is replaced below by six separately coloured lines.
    engine::Node* dialog = createConfirmWindow(
        engine::Color3B::BLACK, "　", [](engine::MenuItem*) {},
        [this](engine::MenuItem*) {
            CommonFunction::playEffect("myset_extension.m4a");
            // The index of the entry about to be unlocked must be taken before extendMySet, which
            // may lengthen the list. With 5 entries it is 4, and that cell is redrawn even when no
            // cell was appended.
            const int unlocked = static_cast<int>(app->current_game_set.myset_list.size()) - 1;
            const bool appended = extendMySet();
            if (appended) {
                appendMySetCell();
            }
            removeChildByTag(kTagMySetConfirm);
            updateHeaderLayer();
            updateMySetCell(unlocked);
            updateMySetList(mySetCursor);
        },
        [this](engine::MenuItem*) { cancelMySetConfirm(); }, 0);
    auto* message = dynamic_cast<Window*>(dialog->getChildByTag(kTagConfirmMessage));
    if (message != nullptr) {
        message->getContentNode()->removeChildByTag(kTagConfirmText);
        const std::string count =
            CommonFunction::convertItoEm(static_cast<int>(app->current_game_set.myset_list.size()));
        const std::vector<std::string> lines = {
            "即将消费【　" + CommonFunction::convertItoEm(kMySetPrice) + "个　】",
            "dure",
            "开启【　我的组合" + count + "　】",
            "",
            "　",
            "可以吗？",
        };
        const engine::Size size = message->getContentSize();
        for (size_t i = 0; i < lines.size(); ++i) {
            engine::Label* label = CommonFunction::createLabel(lines[i], 16);
            if (label == nullptr) {
                continue;
            }
            const float lineHeight = label->getContentSize().height;
            // Lines run downwards from three steps above the middle. With a label height of 16 a
            // step is 20, giving offsets of 60, 40, 20, 0, -20 and -40. The position depends on i
            // alone, so a label that couldn't be created leaves a gap without shifting the others.
            label->setPosition(size.width / 2,
                               size.height / 2 + (3.0f - static_cast<float>(i)) * (lineHeight + 4));
            if (i % 2 == 0) {
                label->setColor(kYellow);
            }
            message->getContentNode()->addChild(label, 1,
                                                kTagConfirmLineBase + static_cast<int>(i));
        }
    }
    showMySetConfirm(dialog);
}

void StatusWindow::showMySetConfirm(engine::Node* dialog) {
    // Removing the previous dialog first leaves a single one under this tag, so the later removal
    // by tag hits the one on screen.
    removeChildByTag(kTagMySetConfirm);
    addChild(dialog, 101, kTagMySetConfirm);
}

void StatusWindow::cancelMySetConfirm() {
    CommonFunction::playEffect("cancel.m4a");
    removeChildByTag(kTagMySetConfirm);
}

// Builds the dialog without attaching it; the caller passes it to showMySetConfirm. With both
// answer callbacks empty there is no answer bar, with one there is a single full-width button, and
// with two there are yes and no halves.
engine::Node* StatusWindow::createConfirmWindow(const engine::Color3B& color,
                                                const std::string& text,
                                                const engine::MenuItem::Callback& onBackground,
                                                const engine::MenuItem::Callback& onYes,
                                                const engine::MenuItem::Callback& onNo, int tag) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    engine::Node* dialog = engine::Node::create();
    dialog->setPosition(0, 0);

    // Covers the whole visible area at half opacity and carries its own callback, which is wrapped
    // so that an empty one is tolerated.
    engine::MenuItem* dimmer = CommonFunction::createMenuItemNone(visible);
    if (engine::Node* image = dimmer->getNormalImage()) {
        image->setOpacity(128);
    }
    dimmer->setPosition(visible.width / 2, visible.height / 2);
    dimmer->setTag(1);
    dimmer->setCallback([onBackground](engine::MenuItem* item) {
        if (onBackground) {
            onBackground(item);
        }
    });
    engine::Menu* dimmerMenu = engine::Menu::create(std::vector<engine::MenuItem*>{dimmer});
    dimmerMenu->setPosition(0, 0);
    dialog->addChild(dimmerMenu, 0, kTagConfirmDimmer);

    Window* message = Window::create(engine::Color3B::BLACK, 220, visible.width, 200);
    message->getBackLayer()->setColor(color);
    message->getBackLayer()->setOpacity(250);
    message->setPosition(0, 72);
    addCentredLabel(message->getContentNode(), text, engine::Vec2(visible.width / 2, 100 + 11),
                    kTagConfirmText);
    dialog->addChild(message, 1, kTagConfirmMessage);
    if (!onYes && !onNo) {
        return dialog;
    }

    const float barWidth = visible.width - 32;
    const float barHeight = 44;
    Window* bar = Window::create(engine::Color3B::BLACK, 220, barWidth, barHeight);
    bar->getBackLayer()->setOpacity(250);
    bar->setPosition(visible.width / 2 - barWidth / 2, 50);
    std::vector<engine::MenuItem*> items;
    auto addAnswer = [&](const std::string& label, float x, float width,
                         const engine::MenuItem::Callback& callback) {
        addCentredLabel(bar->getContentNode(), label, engine::Vec2(x, barHeight / 2), -1);
        engine::MenuItem* item = CommonFunction::createMenuItemMenu(engine::Size(width, barHeight));
        item->setPosition(x, barHeight / 2);
        // Each answer gets the caller's tag, which is how the delete callback finds its set index.
        item->setTag(tag);
        item->setCallback(callback);
        items.push_back(item);
    };
    if (onYes && onNo) {
        // Each button is centred in its half. With a visible width of 320 the bar is 288 wide, so
        // the buttons are 144 wide and centred at 72 and 216.
        addAnswer("是", barWidth / 4, barWidth / 2, onYes);
        addAnswer("否", barWidth * 3 / 4, barWidth / 2, onNo);
    } else {
        addAnswer("ＯＫ", barWidth / 2, barWidth, onYes ? onYes : onNo);
    }
    engine::Menu* answers = engine::Menu::create(items);
    answers->setPosition(0, 0);
    bar->getContentNode()->addChild(answers, 1, 1);
    // Starts flat and unfolds to full height in 0.07 seconds.
    bar->setScaleY(0);
    bar->runAction(engine::ScaleTo::create(0.07f, 1.0f));
    dialog->addChild(bar, 2, kTagConfirmAnswers);
    return dialog;
}

}  // namespace game
