// The battle's message window: pages of up to three lines queued in `messages`.
#include <string>

#include "engine/scene/label.h"
#include "game/battle/battle.h"
#include "game/core/common_function.h"
#include "game/core/window.h"

namespace game {

namespace {

constexpr float kWindowHeight = 90;
// The lines of a page use the tags 5, 6 and 7, which is how they are found again for removal and
// for reading back.
constexpr int kFirstLineTag = 5;
constexpr int kLineCount = 3;

// Strips spaces, tabs and carriage returns from both ends; text made only of these becomes empty.
// For " ab " the first kept index is 1 and the last is 2, so two characters are taken.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

// Replaces a window that is already open. The new one is empty until updateMessageWindow puts a
// page in it.
void Battle::popUpMessageWindow(bool wait) {
    isMessageWindowOpen = false;
    isInputWaitMessageWindow = false;
    removeChildByTag(kTagMessageWindow);
    isMessageWindowOpen = true;
    Window* window = Window::create(engine::Color3B::BLACK, 220, winSize.width, kWindowHeight);
    window->setPosition(0, winSize.height - kWindowHeight);
    addChild(window, 100, kTagMessageWindow);
    setIsInputWaitMessageWindow(wait);
}

void Battle::addMessage(const std::string& text) {
    messages.push_back(text);
}

// Shows the next page and drops it from the queue. Without a window or a page it returns false and
// leaves the queue as it was.
bool Battle::updateMessageWindow() {
    auto* window = getChildByTag<Window>(kTagMessageWindow);
    if (!window || messages.empty()) {
        return false;
    }
    engine::Node* content = window->getContentNode();
    for (int k = 0; k < kLineCount; ++k) {
        content->removeChildByTag(kFirstLineTag + k);
    }
    // A copy, because the erase below destroys the queued string.
    const std::string page = messages.front();
    messages.erase(messages.begin());
    size_t start = 0;
    // A page ending in a line break leaves start equal to its size, which still yields an empty
    // line and ends the loop. An empty line ends the page early, and text after the third line
    // isn't shown.
    for (int k = 0; k < kLineCount && start <= page.size(); ++k) {
        const size_t end = page.find('\n', start);
        const std::string line =
            trimmed(page.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (line.empty()) {
            break;
        }
        engine::Label* label = CommonFunction::createLabel(line, 16);
        label->setAnchorPoint({0, 1});
        // Lines hang from their top edge: with labels 20 high the tops are at 75, 51 and 27.
        label->setPosition(15,
                           kWindowHeight - 15 - float(k) * (label->getContentSize().height + 4));
        content->addChild(label, 0, kFirstLineTag + k);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

void Battle::popDownMessageWindow() {
    isMessageWindowOpen = false;
    isInputWaitMessageWindow = false;
    removeChildByTag(kTagMessageWindow);
}

// Rebuilds the text from the labels on screen, so it returns the trimmed lines, each followed by a
// line break.
std::string Battle::getMessageWindowMessage() {
    auto* window = getChildByTag<Window>(kTagMessageWindow);
    if (!window) {
        return "";
    }
    std::string text;
    for (int k = 0; k < kLineCount; ++k) {
        if (auto* label =
                window->getContentNode()->getChildByTag<engine::Label>(kFirstLineTag + k)) {
            text += label->getString() + "\n";
        }
    }
    return text;
}

}  // namespace game
