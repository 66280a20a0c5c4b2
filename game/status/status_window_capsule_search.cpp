/*
 * Runs the search and sort pop-ups of the capsule lists. Both are opened by openCapsulePopUp,
 * filled by addCapsuleOptions with labels and buttons that share an index, and closed by
 * closeCapsulePopUp. A tap reaches searchCustomSkill or sortCustomSkill, which change the filter
 * or sort members, refresh the list and repaint the open pop-up. These members outlive the pop-up,
 * so reopening shows the last choice. capsuleMode picks the set in use throughout: tops when true,
 * bottoms when false.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/status/status_window.h"
#include "game/status/status_window_capsule_parts.h"
#include "game/status/status_window_capsule_rules.h"

namespace game {

namespace {

// An active choice has this colour; the one below marks the second state of an option, which is
// special in the search window and reversed order in the sort window.
constexpr engine::Color3B kActive{254, 219, 24};
constexpr engine::Color3B kReverse{152, 184, 228};
constexpr float kPopUpHeight = 158;
constexpr float kBarHeight = 50;
// These two are positions in the lists of searchOptions, and the positions also serve as button
// tags and filter codes. Moving a text there means changing them here.
constexpr int kOptionReset = 7;
constexpr int kOptionCategory = 6;

// The two empty texts keep the reset option at position 7 in both lists; addCapsuleOptions draws
// nothing for them.
std::vector<std::string> searchOptions(bool top) {
    if (top) {
        return {GameConfig::ELEMENT_NAME("0"),
                GameConfig::ELEMENT_NAME("1"),
                GameConfig::ELEMENT_NAME("2"),
                GameConfig::ELEMENT_NAME("3"),
                GameConfig::ELEMENT_NAME("4"),
                "",
                "",
                "初始化"};
    }
    return {"攻击", "能力值提升", "回复",       "能力值下降",
            "全体", "能力值异常", "物理／特殊", "初始化"};
}

bool holds(const std::vector<int>& list, int code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// Only labels sit directly in the content node under these tags. The buttons with the same numbers
// are inside the option menu, so the lookup does not meet them.
void paint(Window* window, int tag, const engine::Color3B& color) {
    if (window == nullptr) {
        return;
    }
    if (engine::Node* label = window->getContentNode()->getChildByTag(tag)) {
        label->setColor(color);
    }
}

}  // namespace

// Builds the frame shared by both pop-ups and returns it for the caller to fill. A pop-up still
// open under the same tag is removed first, so there is one at a time. The bar picture stays
// tinted until closeCapsulePopUp turns it white again.
Window* StatusWindow::openCapsulePopUp(int tag, int pictureTag, float width,
                                       const engine::MenuItem::Callback& close) {
    removeChildByTag(tag);
    if (engine::Node* picture = bottomBar->getContentNode()->getChildByTag(pictureTag)) {
        picture->setColor(kActive);
    }
    CommonFunction::playEffect("decision.m4a");
    Window* window = Window::create(engine::Color3B::BLACK, 220, width, kPopUpHeight);
    window->setPosition(getContentSize().width / 2 - width / 2, kBarHeight);
    addChild(window, 100, tag);

    const engine::Size screen = getContentSize();
    // The backdrop covers the whole status window, but its position counts from the pop-up's
    // corner, hence the subtraction. On a 320 x 480 screen a pop-up 280 wide stands at (20, 50),
    // and the backdrop's centre becomes (140, 190).
    engine::MenuItem* backdrop = capsule_parts::button(
        screen,
        engine::Vec2(screen.width / 2 - window->getPositionX(), screen.height / 2 - kBarHeight),
        ButtonLook{96, {0, 0, 0}}, ButtonLook{96, {0, 0, 0}}, close);
    // The cover lies over the pop-up's own area and does nothing when tapped, so a tap between the
    // options is not taken for one on the backdrop, which would close the window.
    engine::MenuItem* cover = capsule_parts::button(
        engine::Size(width, kPopUpHeight), engine::Vec2(width / 2, kPopUpHeight / 2),
        ButtonLook{0, {255, 255, 255}}, ButtonLook{0, {255, 255, 255}}, [](engine::MenuItem*) {});
    engine::Menu* guards = engine::Menu::create({backdrop, cover});
    guards->setPosition(0, 0);
    window->addChild(guards, 0, kTagPopUpGuards);
    capsule_parts::addCloseBox(window, engine::Vec2(width - 50, kPopUpHeight - 6), close);
    return window;
}

// Lays the texts out in two columns, even positions left and odd ones right. The position in the
// list becomes the tag of both label and button, and a skipped text leaves its place free instead
// of moving the later ones up.
void StatusWindow::addCapsuleOptions(Window* window, const std::vector<std::string>& texts,
                                     bool shiftOdd, const engine::MenuItem::Callback& action) {
    const engine::Size size = window->getContentSize();
    std::vector<engine::MenuItem*> buttons;
    for (size_t n = 0; n < texts.size(); ++n) {
        if (texts[n].empty()) {
            continue;
        }
        engine::Label* label = CommonFunction::createLabel(texts[n], 16);
        if (label == nullptr) {
            continue;
        }
        label->setLineHeight(18);
        const float h = label->getContentSize().height;
        const int i = static_cast<int>(n);
        const bool even = i % 2 == 0;
        // Both halves of a row get the same height, and rows are 2 * h apart, just the height of a
        // button, so the buttons touch without overlapping. With a window height of 158 and h =
        // 18, the rows lie at 134, 98, 62 and 26.
        engine::Vec2 at(size.width * (even ? 0.25f : 0.75f),
                        size.height - 6 - static_cast<float>(even ? i + 1 : i) * h);
        if (!even && shiftOdd) {
            at.x -= 6;
        }
        label->setPosition(at);
        window->getContentNode()->addChild(label, 1, i);
        engine::MenuItem* item = capsule_parts::button(engine::Size(size.width * 0.5f, 2 * h), at,
                                                       ButtonLook{0, {255, 255, 255}},
                                                       ButtonLook{128, {255, 255, 255}}, action);
        // Label and button are placed at the same point, so they cover each other only if their
        // anchors agree.
        item->setAnchorPoint(label->getAnchorPoint());
        // The callbacks learn from this tag alone which option was tapped.
        item->setTag(i);
        buttons.push_back(item);
    }
    engine::Menu* menu = engine::Menu::create(buttons);
    menu->setPosition(0, 0);
    window->getContentNode()->addChild(menu, 2, kTagOptionMenu);
}

void StatusWindow::popUpSearchCustomSkillWindow() {
    const float width = capsuleMode ? getContentSize().width - 40 : getContentSize().width;
    Window* window =
        openCapsulePopUp(kTagSearchWindow, kTagSearchPicture, width,
                         [this](engine::MenuItem*) { popDownSearchCustomSkillWindow(); });
    addCapsuleOptions(window, searchOptions(capsuleMode), !capsuleMode,
                      [this](engine::MenuItem* item) { searchCustomSkill(item); });
    const std::vector<int>& filter = capsuleMode ? topFilter : bottomFilter;
    for (int code : filter) {
        // Codes 6 and -6 are left out because they share one label, whose text changes as well;
        // the category update below draws it.
        if (code >= 0 && code <= 5) {
            paint(window, code, kActive);
        }
    }
    updateSearchCustomSkillWindowItemCategory(window);
}

// For tops at most one element is active, and tapping it again clears it. For bottoms each option
// switches on its own, so several can apply together. The new filter must be complete before the
// category label and the list are updated at the end.
void StatusWindow::searchCustomSkill(engine::MenuItem* sender) {
    if (sender == nullptr || sender->getTag() == -1) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    auto* window = dynamic_cast<Window*>(getChildByTag(kTagSearchWindow));
    if (window == nullptr) {
        return;
    }
    const int tag = sender->getTag();
    if (capsuleMode) {
        const bool wasOn = holds(topFilter, tag);
        for (int code : topFilter) {
            paint(window, code, engine::Color3B::WHITE);
        }
        topFilter.clear();
        if (!wasOn) {
            topFilter.push_back(tag);
            paint(window, tag, kActive);
        }
    } else if (tag == kOptionCategory) {
        // The category option steps through three states: none, 6 for physical, -6 for special,
        // then none again. The two codes are never held together, as no bottom half could pass
        // both.
        if (holds(bottomFilter, 6)) {
            std::replace(bottomFilter.begin(), bottomFilter.end(), 6, -6);
        } else if (holds(bottomFilter, -6)) {
            bottomFilter.erase(std::remove(bottomFilter.begin(), bottomFilter.end(), -6),
                               bottomFilter.end());
        } else {
            bottomFilter.push_back(6);
        }
    } else if (holds(bottomFilter, tag)) {
        bottomFilter.erase(std::remove(bottomFilter.begin(), bottomFilter.end(), tag),
                           bottomFilter.end());
        paint(window, tag, engine::Color3B::WHITE);
    } else {
        bottomFilter.push_back(tag);
        paint(window, tag, kActive);
    }
    // The branches above have treated reset like an ordinary option, storing 7 and colouring its
    // label. That is why the loop includes position 7 and the filter is cleared only here.
    if (tag == kOptionReset) {
        for (int i = 0; i <= kOptionReset; ++i) {
            paint(window, i, engine::Color3B::WHITE);
        }
        (capsuleMode ? topFilter : bottomFilter).clear();
    }
    updateSearchCustomSkillWindowItemCategory(window);
    updateCustomSkillTableView(capsuleMode, true);
}

// Shows the state of the category option in its text as well as its colour. The top list has no
// such option, so nothing is done in that mode.
void StatusWindow::updateSearchCustomSkillWindowItemCategory(Window* window) {
    if (capsuleMode || window == nullptr) {
        return;
    }
    auto* label = window->getContentNode()->getChildByTag<engine::Label>(kOptionCategory);
    if (label == nullptr) {
        return;
    }
    if (holds(bottomFilter, 6)) {
        label->setString("物理");
        label->setColor(kActive);
    } else if (holds(bottomFilter, -6)) {
        label->setString("特殊");
        label->setColor(kReverse);
    } else {
        label->setString("物理／特殊");
        label->setColor(engine::Color3B::WHITE);
    }
}

void StatusWindow::closeCapsulePopUp(int tag, int pictureTag) {
    CommonFunction::playEffect("cancel.m4a");
    if (engine::Node* picture = bottomBar->getContentNode()->getChildByTag(pictureTag)) {
        picture->setColor(engine::Color3B::WHITE);
    }
    removeChildByTag(tag);
}

void StatusWindow::popDownSearchCustomSkillWindow() {
    closeCapsulePopUp(kTagSearchWindow, kTagSearchPicture);
}

void StatusWindow::popDownSortCustomSkillWindow() {
    closeCapsulePopUp(kTagSortWindow, kTagSortPicture);
}

void StatusWindow::popUpSortCustomSkillWindow() {
    Window* window =
        openCapsulePopUp(kTagSortWindow, kTagSortPicture, getContentSize().width - 40,
                         [this](engine::MenuItem*) { popDownSortCustomSkillWindow(); });
    const std::vector<std::string>& labels = capsuleMode ? topSortLabels : bottomSortLabels;
    addCapsuleOptions(window, labels, false,
                      [this](engine::MenuItem* item) { sortCustomSkill(item); });
    // The labels of the sort window are tagged after the buttons.
    const int count = static_cast<int>(labels.size());
    // The labels move out of the way of the button numbers: with 6 labels the buttons keep 0 to 5,
    // the labels become 6 to 11 and the arrow gets 12. Going upwards is fine, since a new tag is
    // never below count and cannot be met again by the loop.
    engine::Node* content = window->getContentNode();
    for (int m = 0; m < count; ++m) {
        if (engine::Node* label = content->getChildByTag(m)) {
            label->setTag(count + m);
        }
    }
    engine::Sprite* arrow = capsule_parts::frameSprite("menu_sort_arrow.png");
    content->addChild(arrow, 3, 2 * count);
    // Painting finds labels and arrow by their new tags, so it has to come after both steps above.
    paintSortWindow();
}

void StatusWindow::paintSortWindow() {
    auto* window = dynamic_cast<Window*>(getChildByTag(kTagSortWindow));
    if (window == nullptr) {
        return;
    }
    const std::vector<std::string>& labels = capsuleMode ? topSortLabels : bottomSortLabels;
    const std::string& key = capsuleMode ? topSortKey : bottomSortKey;
    const bool reverse = capsuleMode ? topReverse : bottomReverse;
    const int count = static_cast<int>(labels.size());
    engine::Node* content = window->getContentNode();
    auto* arrow = content->getChildByTag<engine::Sprite>(2 * count);
    const float w = window->getContentSize().width;
    // The arrow is hidden first and shown again only beside the label that equals the key; if no
    // label does, it stays hidden.
    if (arrow != nullptr) {
        arrow->setVisible(false);
    }
    for (int m = 0; m < count; ++m) {
        engine::Node* label = content->getChildByTag(count + m);
        if (label == nullptr) {
            continue;
        }
        const bool isKey = labels[static_cast<size_t>(m)] == key;
        const engine::Color3B color = !isKey    ? engine::Color3B::WHITE
                                      : reverse ? kReverse
                                                : kActive;
        label->setColor(color);
        if (isKey && arrow != nullptr) {
            // Labels stand at a quarter or three quarters of the width, so taking off w / 4 gives
            // the left edge of their column. For w = 280, a right-hand label at 210 and an arrow
            // 12 wide, x is 210 + 6 - 70 + 4 = 150.
            arrow->setPosition(
                label->getPositionX() + arrow->getContentSize().width / 2 - w / 4 + 4,
                label->getPositionY() + 2);
            arrow->setFlippedY(reverse);
            arrow->setColor(color);
            arrow->setVisible(true);
        }
    }
}

// Tapping the current key turns the direction round, while a new key takes over the direction in
// force: after a reversed first key, the second starts reversed too.
void StatusWindow::sortCustomSkill(engine::MenuItem* sender) {
    if (sender == nullptr || sender->getTag() == -1) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    const std::vector<std::string>& labels = capsuleMode ? topSortLabels : bottomSortLabels;
    const int m = sender->getTag();
    if (m < 0 || m >= static_cast<int>(labels.size())) {
        return;
    }
    std::string& key = capsuleMode ? topSortKey : bottomSortKey;
    bool& reverse = capsuleMode ? topReverse : bottomReverse;
    if (labels[static_cast<size_t>(m)] == key) {
        reverse = !reverse;
    } else {
        key = labels[static_cast<size_t>(m)];
    }
    // Both lists go into the stored condition, whichever was changed, because it is one string for
    // the two.
    app->current_game_set.status_sort_skill_condition =
        capsule_rules::formatSortCondition(topSortKey, topReverse, bottomSortKey, bottomReverse);
    updateCustomSkillTableView(capsuleMode, true);
    paintSortWindow();
}

}  // namespace game
