/*
 * Shows the two kinds of buttons by which the player steers a story script. A choice command lays
 * its options out in rows of two and holds the script until one is tapped; selectChoiceRow() then
 * closes the rows and jumps to the target, or goes on with the next command if there is none. A
 * jump button instead slides in at the right edge while the script runs on, and a tap moves the
 * running event to the button's command number. The buttons carry their destinations themselves,
 * in the name for choices and in the tag for jump buttons.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/field/story_text.h"

namespace game {

namespace {

constexpr int kWindowZ = 100;
constexpr float kRowHeight = 44.0f;
constexpr float kUnfold = 0.07f;

// A button in its own menu at (0, 0) on the window's background layer.
void addButtonMenu(Window* window, engine::MenuItem* button) {
    engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{button});
    menu->setPosition(0, 0);
    window->getBackLayer()->addChild(menu);
}

}  // namespace

void Dungeon::runEventChoice(const std::string& text) {
    const std::vector<story_text::Choice> choices = story_text::readChoices(text);
    if (choices.empty()) {
        runNextEvent();
        return;
    }
    std::vector<Window*> rows;
    // Rounds up: 5 choices give (5 + 1) / 2 = 3 rows.
    for (size_t r = 0; r < (choices.size() + 1) / 2; ++r) {
        Window* row = popUpChoiceWindow();
        // Rows are all created at the same height, so row 2 has to be shifted by 2 × 44 = 88
        // points.
        row->setPositionY(row->getPositionY() + static_cast<float>(r) * kRowHeight);
        rows.push_back(row);
    }
    for (size_t k = 0; k < choices.size(); ++k) {
        Window* row = rows[k / 2];
        engine::Node* content = row->getContentNode();
        const engine::Size size = content->getContentSize();
        // Only the last choice of an odd count is alone; it gets the middle and the full width.
        // Otherwise the centres lie at a quarter and three quarters, 75 and 225 in a content 300
        // wide, and the int casts drop fractions to give whole points.
        const bool alone = k % 2 == 0 && k + 1 == choices.size();
        const float x = alone ? size.width * 0.5f
                              : static_cast<float>(static_cast<int>(
                                    (static_cast<float>(k % 2) * 0.5f + 0.25f) * size.width));
        const engine::Vec2 at(x, static_cast<float>(static_cast<int>(size.height * 0.5f)));

        engine::Label* label = CommonFunction::createLabel(choices[k].label, 16);
        label->setColor(engine::Color3B::WHITE);
        label->setPosition(at);
        content->addChild(label);

        engine::MenuItem* button =
            createFieldButton({0, engine::Color3B::WHITE}, {127, engine::Color3B::WHITE},
                              engine::Size(alone ? size.width : size.width / 2, size.height - 4),
                              [this](engine::MenuItem* sender) { selectChoiceRow(sender); });
        button->setPosition(at);
        button->setTag(static_cast<int>(k));
        // selectChoiceRow() receives the button, so the jump target travels as its name; an empty
        // one means going on with the next command.
        button->setName(choices[k].target);
        addButtonMenu(row, button);
    }
    // The script waits for a choice; the message kept by the dispatcher stays above.
}

Window* Dungeon::popUpChoiceWindow() {
    Window* row = Window::create(engine::Color3B::BLACK, 220, winSize_.width - 32, kRowHeight);
    row->setPosition((winSize_.width - row->getContentSize().width) / 2, menuBarTop());
    addChild(row, kWindowZ, kTagChoiceRow);
    // Flat at first, so that the scale action unfolds the row vertically.
    row->setScaleY(0);
    row->runAction(engine::ScaleTo::create(kUnfold, 1, 1));
    return row;
}

void Dungeon::selectChoiceRow(engine::Node* sender) {
    if (sender == nullptr || sender->getName().empty()) {
        popDownChoiceWindow();
        runNextEvent();
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // The target must be read before the rows are closed, since the button belongs to one of them
    // and may go with it.
    const story_text::JumpTarget target = story_text::readJumpTarget(sender->getName());
    popDownChoiceWindow();
    jumpTo(target.commandNumber, target.selector);
}

void Dungeon::runEventJumpButton(const std::string& text) {
    const std::string keyword = "#ジャンプボタン:\n";
    // The label is the text after the line break up to the colon, and it then serves as the tag
    // for the number: a line Run:12 below the keyword gives the label Run and command 12.
    const std::string label = getEventTagValue(text, keyword, ":");
    const std::string number = label.empty() ? "" : getEventTagValue(text, label + ":");
    if (!label.empty() && !number.empty()) {
        popUpJumpButtonWindow(label, std::atoi(number.c_str()));
    }
    // Unlike a choice, this does not wait for the tap.
    runNextEvent();
}

Window* Dungeon::popUpJumpButtonWindow(const std::string& label, int commandNo) {
    // A new jump button takes the place of the one already on screen.
    removeNode(getChildByTag(kTagJumpButtonWindow));
    engine::Label* caption = CommonFunction::createLabel(label, 16);
    const engine::Size size(caption->getContentSize().width + 36, kRowHeight);
    Window* window = Window::create(engine::Color3B::BLACK, 220, size.width, size.height);
    addChild(window, kWindowZ, kTagJumpButtonWindow);
    caption->setPosition(size.width / 2, size.height / 2);
    window->getContentNode()->addChild(caption);

    engine::MenuItem* button =
        createFieldButton({0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE}, size,
                          [this](engine::MenuItem* sender) { selectJumpButton(sender); });
    button->setPosition(size.width / 2, size.height / 2);
    // -1 is not usable as a command number, as selectJumpButton() takes that tag to mean there is
    // none.
    button->setTag(commandNo);
    addButtonMenu(window, button);

    // A caption 64 wide makes a 100-point window. On a 320-point screen it starts at x = 319 with
    // one point showing and stops at 320 - 100 + 6 = 226, so its last 6 points stay beyond the
    // edge.
    jumpButtonShownX_ = winSize_.width - size.width + 6;
    jumpButtonHiddenX_ = winSize_.width;
    window->setPosition(winSize_.width - 1, menuBarTop());
    window->runAction(
        engine::MoveTo::create(kUnfold, engine::Vec2(jumpButtonShownX_, menuBarTop())));
    return window;
}

void Dungeon::selectJumpButton(engine::Node* sender) {
    if (sender == nullptr || sender->getTag() == -1) {
        popDownJumpButtonWindow();
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // Kept in a local because closing the window may destroy the sender.
    const int commandNo = sender->getTag();
    popDownJumpButtonWindow();
    // The message that was showing is over: no more typing, taps or pages.
    unschedule(&Dungeon::effectTextTick);
    isTyping_ = false;
    isEventMessage_ = false;
    messagePages_.clear();
    messagePageIndex_ = 0;
    if (runningEvent_) {
        // Command numbers start at 1 and the index at 0, so command 12 becomes index 11, and
        // runEvent() below starts from there.
        runningEvent_->setCommandIndex(commandNo - 1);
    }
    runEvent();
}

}  // namespace game
