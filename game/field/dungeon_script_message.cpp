/*
 * Shows script messages page by page, typing one character per timer tick onto three line labels.
 * runEventMessage cuts the text into pages and starts the first; effectTextTick types it, and
 * effectTextEnd puts up the arrow. serveMessageTap then completes a page, turns to the next or
 * moves the script on. isEventMessage_ says whether taps count, and isTyping_ whether a page is
 * still being typed. The window is looked up by tag at each step, since it may be removed while
 * the timer runs.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/audio_engine.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/field/message_text.h"

namespace game {

namespace {

constexpr const char* kKeyword = "#メッセージ:";
constexpr float kWindowHeight = 90.0f;
constexpr int kLines = 3;

}  // namespace

Window* Dungeon::popUpMessageWindow() {
    // Only the window is replaced here; unlike popDownMessageWindow, this leaves isEventMessage_
    // alone, and runEventMessage sets it afterwards.
    removeNode(getChildByTag(kTagMessageWindow));
    Window* window = Window::create(engine::Color3B::BLACK, 220, winSize_.width, kWindowHeight);
    window->setPosition(0, winSize_.height - kWindowHeight);
    addChild(window, 100, kTagMessageWindow);
    return window;
}

void Dungeon::popDownMessageWindow() {
    if (engine::Node* window = getChildByTag(kTagMessageWindow)) {
        removeNode(window);
        // A message without its window can no longer be tapped past: left accepting taps, it
        // would move a later, waiting command on.
        isEventMessage_ = false;
    }
}

void Dungeon::runEventMessage(const std::string& text) {
    if (text.empty()) {
        runNextEvent();
        return;
    }
    Window* window = popUpMessageWindow();
    pendingMessage_.clear();
    messagePages_.clear();
    messagePageIndex_ = 0;

    const std::string value = getEventTagValue(text, kKeyword);
    const double delay = std::atof(value.c_str());
    // The value after the keyword is a time in seconds during which taps are ignored: "1.5" locks
    // the message for 1.5 seconds. No value reads as 0 and gives an ordinary message.
    isTimedMessage_ = delay > 0;
    if (isTimedMessage_) {
        isEventMessage_ = false;
        // On the window, so that a message removed early never unlocks a later one.
        window->runAction(
            engine::Sequence::create(engine::DelayTime::create(static_cast<float>(delay)),
                                     engine::CallFunc::create([this] { enableIsEventMessage(); })));
    } else {
        // Taps count from the start, so one made during typing completes the page.
        enableIsEventMessage();
    }

    const std::string name = GameState::getInstance()->current_game_set.player_name;
    // The player's name goes in before the pages are cut, so the cut is made on the text that will
    // be shown.
    const std::string body = CommonFunction::replaceString(
        message_text::removeHeader(text, kKeyword, value), "%PLAYER%", name);
    messagePages_ = message_text::cutPages(body);
    if (messagePages_.empty()) {
        isEventMessage_ = false;  // nothing to tap past; the empty window stays
        runNextEvent();
        return;
    }
    effectText(messagePages_[0]);
    // Holds the page to show next, not the one on screen.
    messagePageIndex_ = 1;
}

void Dungeon::effectText(const std::string& page) {
    auto* window = getChildByTag<Window>(kTagMessageWindow);
    if (window == nullptr) {
        return;
    }
    engine::Node* content = window->getContentNode();
    // Removing the old lines also removes the arrow, which is a child of the same content node.
    content->removeAllChildren();
    isTyping_ = true;
    isSkipping_ = false;
    typingChars_.clear();
    typingNext_ = 0;
    typingLine_ = 0;
    for (int i = 0; i < kLines; ++i) {
        // The full-width space gives the label a height to measure; it is cleared once the line
        // has been placed.
        engine::Label* line = CommonFunction::createLabel("　", message_text::kFontSize);
        const float height = line->getContentSize().height;
        line->setAnchorPoint(engine::Vec2(0, 1));
        line->setAlignment(engine::TextAlignment::Left);
        line->setDimensions(engine::Size(message_text::kWindowWidth, height));
        line->setContentSize(engine::Size(message_text::kWindowWidth, height));
        line->setColor(engine::Color3B::WHITE);
        // The anchor is the top left corner, so y is the line's upper edge: at a height of 16, the
        // three lines start 15, 35 and 55 below the top of the content.
        line->setPosition(message_text::kLineLeft,
                          content->getContentSize().height - 15 - i * (height + 4));
        // The consecutive tags let the typing code find a line by its number, typingLine_.
        content->addChild(line, 0, kTagMessageLine + i);
        line->setString("");
    }
    typingChars_ = message_text::splitCharacters(page);
    schedule(&Dungeon::effectTextTick, typingInterval_);
}

void Dungeon::effectTextTick(float /*dt*/) {
    auto* window = getChildByTag<Window>(kTagMessageWindow);
    if (window == nullptr) {
        unschedule(&Dungeon::effectTextTick);
        effectTextEnd();
        return;
    }
    // Timed messages are typed without sound.
    if (!isSkipping_ && !isTimedMessage_) {
        // One typing sound at a time.
        engine::audioEngine().stopEffect(messageSoundId_);
        messageSoundId_ = CommonFunction::playEffect("message.m4a");
    }
    auto* line =
        window->getContentNode()->getChildByTag<engine::Label>(kTagMessageLine + typingLine_);
    // A break after the third line leads to a tag with no label; typing ends there and the rest of
    // the page is not shown.
    if (line == nullptr || typingNext_ >= typingChars_.size()) {
        unschedule(&Dungeon::effectTextTick);
        effectTextEnd();
        return;
    }
    const std::string& character = typingChars_[typingNext_++];
    line->setString(line->getString() + character);
    // The break is added to the line it ends, and the following characters go to the next label:
    // "ab\ncd" puts "cd" on the second line.
    if (character == "\n" || character == "\r") {
        ++typingLine_;
    }
    // Ending on the tick of the last character brings the arrow up without another interval.
    if (typingNext_ >= typingChars_.size()) {
        unschedule(&Dungeon::effectTextTick);
        effectTextEnd();
    }
}

void Dungeon::effectTextEnd() {
    isTyping_ = false;
    typingChars_.clear();
    typingNext_ = 0;
    if (getChildByTag(kTagMessageWindow) != nullptr) {
        setIsInputWaitMessageWindow(true);
    }
}

void Dungeon::effectTextSkip() {
    // Stopped first, because the rest of the page is written below and the timer has nothing left
    // to do.
    unschedule(&Dungeon::effectTextTick);
    isSkipping_ = true;
    auto* window = getChildByTag<Window>(kTagMessageWindow);
    // The rest of the page goes onto each line in one step: typed letter by letter, every
    // letter would lay its whole line out again.
    engine::Node* content = window ? window->getContentNode() : nullptr;
    while (content != nullptr && typingNext_ < typingChars_.size()) {
        auto* line = content->getChildByTag<engine::Label>(kTagMessageLine + typingLine_);
        if (line == nullptr) {
            break;
        }
        // Gathers the characters up to and including the next break, so each label is set once and
        // continues from what was already typed.
        std::string rest;
        while (typingNext_ < typingChars_.size()) {
            const std::string& character = typingChars_[typingNext_++];
            rest += character;
            if (character == "\n" || character == "\r") {
                ++typingLine_;
                break;
            }
        }
        line->setString(line->getString() + rest);
    }
    effectTextEnd();
}

void Dungeon::enableIsEventMessage() {
    isEventMessage_ = true;
}

void Dungeon::setIsInputWaitMessageWindow(bool on) {
    auto* window = getChildByTag<Window>(kTagMessageWindow);
    if (window == nullptr) {
        return;
    }
    engine::Node* content = window->getContentNode();
    // Removed in both cases, so switching on twice still leaves one arrow.
    content->removeChildByTag(kTagMessageArrow);
    if (!on) {
        return;
    }
    engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("menu_message_next.png");
    if (arrow == nullptr) {
        return;
    }
    arrow->setPosition(window->getContentSize().width * 0.5f, 6);
    content->addChild(arrow, 0, kTagMessageArrow);
    // One unit down and one back up add up to zero, so the arrow does not drift however often it
    // repeats.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0, engine::Vec2(0, -1)), engine::DelayTime::create(0.2f),
        engine::MoveBy::create(0, engine::Vec2(0, 1)), engine::DelayTime::create(0.2f))));
}

// Returns true when the tap was used. Two pages, each tapped while still typing, take four taps:
// complete the first, show the second, complete it, move on.
bool Dungeon::serveMessageTap() {
    if (!isEventMessage_) {
        return false;
    }
    if (isTyping_) {
        effectTextSkip();
        return true;
    }
    CommonFunction::playEffect("decision.m4a");
    if (messagePageIndex_ < static_cast<int>(messagePages_.size())) {
        effectText(messagePages_[messagePageIndex_++]);
        return true;
    }
    // Cleared before moving on, since the next command may be a message that enables taps again.
    isEventMessage_ = false;
    // Follow-up calls take the place of runNextEvent here, so carrying the script on is left to
    // them.
    if (nextFuncs_.empty()) {
        runNextEvent();
    } else {
        runNextFuncs();
    }
    return true;
}

void Dungeon::runNextFuncs() {
    std::vector<engine::Action*> calls;
    for (FollowUp call : nextFuncs_) {
        calls.push_back(engine::CallFunc::create([this, call] { (this->*call)(); }));
    }
    // The calls are already copied into actions, so the list can be emptied for the next message
    // without losing them.
    nextFuncs_.clear();
    if (!calls.empty()) {
        runAction(engine::Sequence::create(calls));
    }
}

void Dungeon::runEventMessageWrapper() {
    // Moved into a local because runEventMessage clears pendingMessage_ before it has finished
    // reading its text.
    const std::string text = std::move(pendingMessage_);
    pendingMessage_.clear();
    if (std::string_view(text).starts_with(kKeyword)) {
        runEventMessage(text);
    } else {
        runNextEvent();
    }
}

std::string Dungeon::convertMessageFormat(const std::string& text) {
    // Nothing follows the keyword on its line, so the message is untimed and accepts taps at once.
    return std::string(kKeyword) + "\n" + text;
}

std::string Dungeon::convertMessageFormat(const std::string& a, const std::string& b,
                                          const std::string& c) {
    return std::string(kKeyword) + "\n" + a + "\n" + b + "\n" + c;
}

// Returns what the labels hold now, so a page still being typed gives only the part typed so far.
// Without a window the result is empty.
std::vector<std::string> Dungeon::getMessageTextVector() const {
    std::vector<std::string> lines;
    auto* window = getChildByTag<Window>(kTagMessageWindow);
    if (window == nullptr) {
        return lines;
    }
    for (int i = 0; i < kLines; ++i) {
        if (auto* line =
                window->getContentNode()->getChildByTag<engine::Label>(kTagMessageLine + i)) {
            lines.push_back(line->getString());
        }
    }
    return lines;
}

std::string Dungeon::getMessageText() const {
    std::string text;
    for (const std::string& line : getMessageTextVector()) {
        text += line + "\n";
    }
    return text;
}

}  // namespace game
