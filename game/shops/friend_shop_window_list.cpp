/*
 * Builds the rows of the character list and runs the two pop-up panels that change them. Rows
 * start as roster records, take the live values of party members, pass the element filter and are
 * then sorted into the vector the table shows. A tap in the search panel changes the filter and
 * rebuilds the rows from the roster; a tap in the sort panel only reorders the present rows and
 * stores the condition. Both handlers reload the table last, once the rows are final. The panels
 * share one frame and are found again by tag, so handlers keep no pointer to them.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/shops/friend_shop_window.h"
#include "game/shops/friend_shop_window_parts.h"

namespace game {

namespace {

// Marks the chosen entry and the bar icon of an open panel; in the sort panel it also means
// ascending, while kReversed means descending.
constexpr engine::Color3B kChosen{254, 219, 24};
constexpr engine::Color3B kReversed{152, 184, 228};
// Four rows of entries, each two label heights tall, have to fit: with 18 high labels they take
// 144, which with the margin of 6 leaves 8 at the bottom.
constexpr float kPanelHeight = 158;
constexpr float kEntryLineHeight = 18;
// Bounds the index into sortKeyLabels_, which has eight elements, and must stay above kFilterReset
// so that the search loop reaches that entry.
constexpr int kEntryCount = 8;
constexpr int kLabelZ = 3;

using Record = STRUCT_STATUS_DATA;
using Before = std::function<bool(const Record&, const Record&)>;

// Ascending or descending by one number; equal numbers keep the smaller `no` first.
Before byNumber(int Record::*field, bool descending) {
    // The tie-break gives one fixed result although std::sort is not stable, and it ignores the
    // direction: descending by lv, (no 3, lv 5), (no 1, lv 5), (no 2, lv 9) come out as no 2, 1,
    // 3.
    return [field, descending](const Record& a, const Record& b) {
        if (a.*field != b.*field) {
            return descending ? a.*field > b.*field : a.*field < b.*field;
        }
        return a.no < b.no;
    };
}

// Byte order of the UTF-8 names (std::string compares as unsigned bytes, a prefix first).
Before byName(bool descending) {
    return [descending](const Record& a, const Record& b) {
        if (a.name != b.name) {
            return descending ? b.name < a.name : a.name < b.name;
        }
        return a.no < b.no;
    };
}

// Entry i of a two-column panel: even entries left, odd ones right, rows two lines apart.
engine::Vec2 entryPosition(int i, const engine::Size& panel, float margin, float labelHeight) {
    // Both entries of a row get the same odd number: 0 and 1 give 1, 6 and 7 give 7. In a panel
    // 158 high with margin 6 and labels 18 high, entry 0 lies at y 134 and entry 7 at y 26.
    const float rowsDown = static_cast<float>(i % 2 == 0 ? i + 1 : i);
    return engine::Vec2(i % 2 == 0 ? panel.width / 4 : 3 * panel.width / 4,
                        panel.height - margin - rowsDown * labelHeight);
}

}  // namespace

// The ":" put in front gives the key a delimiter on both sides, so "K:1" is searched as ":K:1".
// atoi yields 0 for text that does not start with a number, so a missing or unreadable flag means
// ascending.
void FriendShopWindow::readSortCondition(const std::string& condition, std::string* key,
                                         bool* descending) {
    *descending = std::atoi(CommonFunction::getTagValue(condition, ":").c_str()) != 0;
    *key = CommonFunction::getTagValue(":" + condition, ":", ":");
}

// Rebuilds the whole roster copy on each call, so changes made directly to rosterRecords_ do not
// last. A party member whose number is not in the roster list is not added.
void FriendShopWindow::setCharacterRecordData() {
    rosterRecords_.clear();
    rosterRecords_ = CommonFunction::getStatusData(app_->current_game_set.character_list);
    // Party members are shown with their live values, not the saved ones.
    for (const Record& member : app_->current_game_set.party) {
        // -1 marks a slot without a member.
        if (member.no == -1) {
            continue;
        }
        for (Record& record : rosterRecords_) {
            if (record.no == member.no) {
                record = member;
                break;
            }
        }
    }
}

// Call this after any change to elementFilter_ or the roster; it refreshes the records, the rows,
// the count and the order together, but leaves the table to the caller.
void FriendShopWindow::setCellData() {
    // The filter is compared as text: a chosen entry 2 becomes "2" and keeps only records whose
    // first top skill has exactly that element string. With no entry chosen the string is empty
    // and the element is not looked at.
    const std::string filter = elementFilter_.empty() ? "" : std::to_string(elementFilter_.back());
    setCharacterRecordData();
    rows_.clear();
    for (const Record& record : rosterRecords_) {
        if (!record.is_possible_party) {
            continue;
        }
        if (filter.empty() || filter == record.equip_skill_top[0].element) {
            rows_.push_back(record);
        }
    }
    rowCount_ = static_cast<int>(rows_.size());
    sortCellData();
}

// Maps the key's label text to its index. A key that equals none of the labels leaves -1 and the
// rows are ordered by no, still in the current direction.
void FriendShopWindow::sortCellData() {
    int key = -1;
    for (int i = 0; i < kEntryCount; ++i) {
        if (sortKey_ == sortKeyLabels_[static_cast<size_t>(i)]) {
            key = i;
        }
    }
    // The order must match sortKeyLabels_, entries 0 to 6. Entry 7 has no number field, so it has
    // to be caught by the name comparison before this table is indexed.
    static constexpr int Record::*kFields[] = {&Record::no,  &Record::lv,   &Record::atk,
                                               &Record::def, &Record::matk, &Record::mdef,
                                               &Record::agi};
    const Before before = key == 7 ? byName(descending_)
                                   : byNumber(key < 0 ? &Record::no : kFields[key], descending_);
    std::sort(rows_.begin(), rows_.end(), before);
}

// ---- The panels' shared frame ----

Window* FriendShopWindow::popUpCustomPanel(int tag, void (FriendShopWindow::*close)()) {
    // Leaves 20 on either side: a window 320 wide gets a panel 280 wide at x 20, standing on the
    // top edge of the bar.
    const float w = winSize_.width - 40;
    const float h = kPanelHeight;
    Window* panel = Window::create(engine::Color3B::BLACK, 220, w, h);
    const engine::Vec2 origin(winSize_.width / 2 - w / 2,
                              bar_->getPositionY() + bar_->getContentSize().height);
    panel->setPosition(origin);
    addChild(panel, 100, tag);
    // Veil and close box run the same close method, so each panel's own icon reset and removal
    // happen whichever one is tapped.
    auto closing = [this, close](engine::MenuItem*) { (this->*close)(); };

    // The veil over the whole window closes the panel; it lies behind the panel's drawing.
    const ButtonLook veil{96, engine::Color3B::BLACK};
    // The button is a child of the panel but covers the window, so the panel's origin is
    // subtracted from the window's centre: at width 320, x is 160 - 20 = 140.
    engine::MenuItem* veilButton =
        friendshop::createButton(getContentSize(), veil, veil, nullptr, closing);
    veilButton->setPosition(getContentSize().width / 2 - origin.x,
                            getContentSize().height / 2 - origin.y);
    const ButtonLook none{0, engine::Color3B::WHITE};
    // As large as the panel and without an action, it takes taps that miss the entries; otherwise
    // they would reach the veil and close the panel.
    engine::MenuItem* cover = friendshop::createButton(engine::Size(w, h), none, none, nullptr, {});
    cover->setPosition(w / 2, h / 2);
    engine::Menu* veilMenu = engine::Menu::create(veilButton, cover);
    veilMenu->setPosition(0, 0);
    panel->addChild(veilMenu, -1);

    Window* closeBox = Window::create(engine::Color3B::BLACK, 220, 50, 36);
    closeBox->getBackLayer()->setColor(engine::Color3B(255, 0, 0));
    // Sits at the right end of the panel and overlaps its top edge by the margin, the rest
    // standing above it.
    closeBox->setPosition(w - 50, h - margin_);
    panel->addChild(closeBox, kLabelZ);
    if (engine::Label* cross = CommonFunction::createLabel("×", 16)) {
        cross->setPosition(25, 18 - 1);
        closeBox->addChild(cross, kLabelZ);
    }
    engine::MenuItem* closeButton = friendshop::createButton(
        engine::Size(50, 36), none, ButtonLook{64, engine::Color3B::BLACK}, nullptr, closing);
    closeButton->setPosition(25, 18);
    engine::Menu* closeMenu = engine::Menu::create(closeButton);
    closeMenu->setPosition(0, 0);
    closeBox->addChild(closeMenu, kLabelZ + 1);
    return panel;
}

// ---- Element search ----

void FriendShopWindow::popUpSearchCustomWindow() {
    CommonFunction::playEffect("decision.m4a");
    // Drops a panel that is still open, so that two never share the tag by which searchCustom
    // finds its labels.
    removeChildByTag(kTagSearchPanel);
    bar_->getContentNode()->getChildByTag(kTagBarSearchIcon)->setColor(kChosen);
    updateDescriptionLayer();
    clearSelection();
    showTitle();
    popDownPartyWindow();
    CommonFunction::playEffect("decision.m4a");

    Window* panel = popUpCustomPanel(kTagSearchPanel, &FriendShopWindow::popDownSearchCustomWindow);
    const engine::Size size = panel->getContentSize();
    std::vector<engine::MenuItem*> buttons;
    for (int i = 0; i < kEntryCount; ++i) {
        // Entries 0 to 4 are elements and 7 is the reset; 5 and 6 have no text and are skipped,
        // which leaves their places in the grid empty.
        const std::string text = i < 5 ? GameConfig::ELEMENT_NAME(std::to_string(i))
                                       : (i == kFilterReset ? "初始化" : "");
        if (text.empty()) {
            continue;
        }
        engine::Label* label = CommonFunction::createLabel(text, 16);
        if (label == nullptr) {
            continue;
        }
        label->setLineHeight(kEntryLineHeight);
        const float labelHeight = label->getContentSize().height;
        const engine::Vec2 at = entryPosition(i, size, margin_, labelHeight);
        label->setPosition(at);
        // The filter outlives the panel, so a reopened panel has to show the entry that is still
        // in force.
        const bool chosen =
            std::find(elementFilter_.begin(), elementFilter_.end(), i) != elementFilter_.end();
        label->setColor(chosen ? kChosen : engine::Color3B::WHITE);
        panel->getContentNode()->addChild(label, kLabelZ, i);
        // Half the panel wide and two label heights tall, which is exactly the grid's step, so
        // neighbouring buttons meet without overlapping.
        engine::MenuItem* button = friendshop::createTransparentButton(
            engine::Size(size.width / 2, 2 * labelHeight),
            [this](engine::MenuItem* sender) { searchCustom(sender); });
        button->setAnchorPoint(label->getAnchorPoint());
        button->setPosition(at);
        // Label and button carry the same index under different parents; searchCustom uses the
        // button's tag to find the label.
        button->setTag(i);
        buttons.push_back(button);
    }
    engine::Menu* menu = engine::Menu::create(buttons);
    menu->setPosition(0, 0);
    panel->getContentNode()->addChild(menu, kLabelZ + 1);
}

// Leaves at most one element in the filter. With 2 chosen, tapping 3 gives {3}, and tapping 3
// again gives an empty filter, which shows all elements. The panel stays open for further taps.
void FriendShopWindow::searchCustom(engine::MenuItem* sender) {
    CommonFunction::playEffect("decision.m4a");
    auto* panel = getChildByTag<Window>(kTagSearchPanel);
    if (panel == nullptr || sender == nullptr) {
        return;
    }
    engine::Node* content = panel->getContentNode();
    auto tint = [content](int tag, const engine::Color3B& colour) {
        // Indexes without a label, such as 5 and 6, are passed over here.
        if (engine::Node* label = content->getChildByTag(tag)) {
            label->setColor(colour);
        }
    };
    const int t = sender->getTag();
    bool wasChosen = false;
    // Has to run before the clear below, since it needs the old entries to whiten their labels and
    // to notice a second tap.
    for (int chosen : elementFilter_) {
        tint(chosen, engine::Color3B::WHITE);
        wasChosen = wasChosen || chosen == t;
    }
    elementFilter_.clear();
    if (wasChosen) {
        tint(t, engine::Color3B::WHITE);  // a second tap switches the filter off
    } else {
        elementFilter_.push_back(t);
        tint(t, kChosen);
    }
    // The reset entry was just added and tinted like an element; both are undone here, so 7 never
    // reaches setCellData as a filter.
    if (t == kFilterReset) {
        for (int i = 0; i < kEntryCount; ++i) {
            tint(i, engine::Color3B::WHITE);
        }
        elementFilter_.clear();
    }
    setCellData();
    if (engine::TableView* table = getTableView()) {
        table->reloadData();
    }
}

// Closes the panel only; the chosen filter and the filtered rows stay.
void FriendShopWindow::popDownSearchCustomWindow() {
    CommonFunction::playEffect("cancel.m4a");
    bar_->getContentNode()->getChildByTag(kTagBarSearchIcon)->setColor(engine::Color3B::WHITE);
    removeChildByTag(kTagSearchPanel);
}

// ---- Sort ----

void FriendShopWindow::popUpSortCustomWindow() {
    removeChildByTag(kTagSortPanel);
    bar_->getContentNode()->getChildByTag(kTagBarSortIcon)->setColor(kChosen);
    updateDescriptionLayer();
    clearSelection();
    showTitle();
    popDownPartyWindow();
    CommonFunction::playEffect("decision.m4a");

    Window* panel = popUpCustomPanel(kTagSortPanel, &FriendShopWindow::popDownSortCustomWindow);
    const engine::Size size = panel->getContentSize();
    engine::Node* content = panel->getContentNode();
    engine::Node* current = nullptr;
    std::vector<engine::MenuItem*> buttons;
    for (int u = 0; u < kEntryCount; ++u) {
        engine::Label* label =
            CommonFunction::createLabel(sortKeyLabels_[static_cast<size_t>(u)], 16);
        if (label == nullptr) {
            continue;
        }
        label->setLineHeight(kEntryLineHeight);
        const float labelHeight = label->getContentSize().height;
        const engine::Vec2 at = entryPosition(u, size, margin_, labelHeight);
        label->setPosition(at);
        const bool isKey = sortKey_ == sortKeyLabels_[static_cast<size_t>(u)];
        label->setColor(!isKey ? engine::Color3B::WHITE : descending_ ? kReversed : kChosen);
        // Labels take tags 8 to 15, just below the arrow's 16 in the same parent; the buttons sit
        // in the menu and keep the plain index.
        content->addChild(label, kLabelZ, u + kTagSortLabelOffset);
        current = isKey ? label : current;
        engine::MenuItem* button = friendshop::createTransparentButton(
            engine::Size(size.width / 2, 2 * labelHeight),
            [this](engine::MenuItem* sender) { sortCustom(sender); });
        button->setAnchorPoint(label->getAnchorPoint());
        button->setPosition(at);
        button->setTag(u);
        buttons.push_back(button);
    }
    engine::Menu* menu = engine::Menu::create(buttons);
    menu->setPosition(0, 0);
    content->addChild(menu, kLabelZ + 1);
    engine::Sprite* arrow = friendshop::createPicture("menu_sort_arrow.png");
    // The arrow must be in the panel before placeSortArrow, which looks it up by tag. It stays
    // hidden while the sort key matches no label.
    content->addChild(arrow, kLabelZ, kTagSortArrow);
    arrow->setVisible(false);
    if (current != nullptr) {
        placeSortArrow(current);
    }
}

// The arrow sits just inside the left edge of the key's column, pointing by the direction.
void FriendShopWindow::placeSortArrow(engine::Node* label) {
    auto* panel = getChildByTag<Window>(kTagSortPanel);
    auto* arrow = panel != nullptr
                      ? panel->getContentNode()->getChildByTag<engine::Sprite>(kTagSortArrow)
                      : nullptr;
    if (arrow == nullptr) {
        return;
    }
    // Labels are placed at the middle of their column, so taking off a quarter of the width gives
    // its left edge: in a panel 280 wide the right column has 210 - 70 = 140, and the arrow starts
    // 4 further in.
    const float quarter = panel->getContentSize().width / 4;
    arrow->setPosition(label->getPositionX() + arrow->getContentSize().width / 2 - quarter + 4,
                       label->getPositionY() + 2);
    arrow->setFlippedY(descending_);
    // Copies the label's colour, so the label must be coloured before this is called.
    arrow->setColor(label->getColor());
    arrow->setVisible(true);
}

// Tapping the current key turns the direction round; tapping another keeps it. From A descending,
// a tap on B gives B descending, and a second tap B ascending.
void FriendShopWindow::sortCustom(engine::MenuItem* sender) {
    CommonFunction::playEffect("decision.m4a");
    if (sender == nullptr || sender->getTag() < 0 || sender->getTag() >= kEntryCount) {
        return;
    }
    const int u = sender->getTag();
    const std::string& label = sortKeyLabels_[static_cast<size_t>(u)];
    if (sortKey_ == label) {
        descending_ = !descending_;
    } else {
        sortKey_ = label;
    }
    // Stored as label text and flag, the form readSortCondition takes apart, for example "K:1" for
    // descending. A label must therefore contain no ":", and a stored key whose label text changes
    // no longer matches.
    app_->current_game_set.friend_sort_condition = sortKey_ + ":" + (descending_ ? "1" : "0");
    // Sorting alone is enough, because the key does not affect which records pass the filter.
    sortCellData();
    if (engine::TableView* table = getTableView()) {
        table->reloadData();
    }
    auto* panel = getChildByTag<Window>(kTagSortPanel);
    if (panel == nullptr) {
        return;
    }
    for (int i = 0; i < kEntryCount; ++i) {
        if (engine::Node* entry = panel->getContentNode()->getChildByTag(i + kTagSortLabelOffset)) {
            entry->setColor(i != u ? engine::Color3B::WHITE : descending_ ? kReversed : kChosen);
        }
    }
    // Comes after the loop above so that the arrow picks up the new colour, and also shows an
    // arrow that was hidden until now.
    if (engine::Node* chosen = panel->getContentNode()->getChildByTag(u + kTagSortLabelOffset)) {
        placeSortArrow(chosen);
    }
}

// Only the icon and the panel change; key and direction were already applied and stored at each
// tap.
void FriendShopWindow::popDownSortCustomWindow() {
    CommonFunction::playEffect("cancel.m4a");
    bar_->getContentNode()->getChildByTag(kTagBarSortIcon)->setColor(engine::Color3B::WHITE);
    removeChildByTag(kTagSortPanel);
}

}  // namespace game
