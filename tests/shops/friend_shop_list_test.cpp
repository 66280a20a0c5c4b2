/*
 * Tests the list of the party-formation window: which characters it holds, in what order, and
 * which value each row shows. The sort condition is a text of key and direction kept in the game
 * state; it is read when the window opens and rewritten by taps in the sort panel. The element
 * filter belongs to the window, so a newly opened one starts without it. Most tests share four
 * characters whose stats give a different order for different keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shops/friend_shop_fixture.h"

namespace {

using friendshoptest::FriendShopTest;
using game::CommonFunction;
using game::FriendShopWindow;

// Marks an active entry: an ascending sort, a chosen element or the lit search icon.
constexpr engine::Color3B kChosen{254, 219, 24};
// Marks the sort entry in use while the direction is descending.
constexpr engine::Color3B kReversed{152, 184, 228};

TEST(FriendShopSortCondition, KeyBeforeTheFirstColonAndAnyNonZeroDirectionReadsDescending) {
    struct Case {
        const char* condition;
        const char* key;
        bool descending;
    };
    // Spaces around both parts are dropped. The direction is read as a number: 7 is not zero and
    // means descending, while "abc" gives no number and means ascending, like a missing colon.
    const Case cases[] = {
        {"", "", false},
        {"等级:1", "等级", true},
        {"名字:0", "名字", false},
        {"名字", "名字", false},
        {" 攻击 : 1 ", "攻击", true},
        {"x:7", "x", true},
        {"速度:abc", "速度", false},
        {":1", "", true},
    };
    for (const Case& c : cases) {
        // Both outputs start with wrong values, so a case passes only if the function writes them,
        // even for an empty condition.
        std::string key = "unchanged";
        bool descending = !c.descending;
        FriendShopWindow::readSortCondition(c.condition, &key, &descending);
        EXPECT_EQ(key, c.key) << c.condition;
        EXPECT_EQ(descending, c.descending) << c.condition;
    }
}

// Hero (0), Lina (1), the landlady (2) and the goblin (12), all recruited, with stats set so
// that each key gives its own order and the levels hold a tie.
class FriendShopList : public FriendShopTest {
  protected:
    void SetUp() override {
        FriendShopTest::SetUp();
        for (int no : {1, 2, 12}) {
            recruit(no);
        }
        // The hero is in the party, so his stats are set on the live member. The other three are
        // not, and theirs go into save rows.
        auto& hero = game().party[0];
        hero.name = "莉娜二";
        hero.lv = 3;
        hero.atk = 9;
        hero.def = 1;
        hero.agi = 40;
        setSaveRow(1, "lv = 3, atk = 2, def = 8, agi = 30");
        setSaveRow(2, "lv = 100, atk = 255, def = 255, agi = 10");
        setSaveRow(12, "lv = 7, atk = 5, def = 3, agi = 20");
    }
};

TEST_F(FriendShopList, StoredConditionOrdersTheRowsWithTheSmallerNumberFirstOnTies) {
    struct Case {
        const char* condition;
        std::vector<int> order;
    };
    // For "攻击:1" the attacks 255, 9, 5 and 2 give 2, 0, 12, 1. The tie on level 3 keeps the hero
    // before Lina in both directions, so descending is not simply ascending turned round. An
    // unknown key sorts by number, and its direction still counts.
    const Case cases[] = {
        {"", {0, 1, 2, 12}},
        {"号码:1", {12, 2, 1, 0}},
        {"等级:0", {0, 1, 12, 2}},
        {"等级:1", {2, 12, 0, 1}},  // hero and Lina share level 3
        {"攻击:1", {2, 0, 12, 1}},
        {"防御:0", {0, 12, 1, 2}},
        {"速度:0", {2, 12, 1, 0}},
        // Bytes: 小 E5 < 房 E6 < 莉 E8, and "莉娜" before "莉娜二".
        {"名字:0", {12, 2, 1, 0}},
        {"名字:1", {0, 1, 2, 12}},
        {"未知:0", {0, 1, 2, 12}},
        {"未知:1", {12, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        // Has to be set before the window opens, because the opening reads it.
        game().friend_sort_condition = c.condition;
        FriendShopWindow* w = openWindow();
        EXPECT_EQ(rowNumbers(w), c.order) << c.condition;
        w->removeFromParent();
    }
}

TEST_F(FriendShopList, RowsShowTheSortedStatUnderItsKeyAndTheLevelOtherwise) {
    struct Case {
        const char* condition;
        std::string value;  // of the first row, the landlady
        bool levelCaption;
        std::string keyCaption;
    };
    // A sort by name has no stat to show, so the row falls back to the level: the hero comes first
    // with 3.
    const Case cases[] = {
        {"等级:1", "100", true, ""},
        {"速度:1", "40", false, "速度"},  // the hero is fastest
        {"攻击:1", "255", false, "攻击"},
        {"名字:1", "3", true, ""},  // the hero first, level 3
    };
    for (const Case& c : cases) {
        game().friend_sort_condition = c.condition;
        FriendShopWindow* w = openWindow();
        engine::Node* first = cell(w, 0);
        EXPECT_EQ(text(first, FriendShopWindow::kTagRowValue), c.value) << c.condition;
        EXPECT_EQ(first->getChildByTag(FriendShopWindow::kTagRowLvCaption)->isVisible(),
                  c.levelCaption)
            << c.condition;
        engine::Label* key = label(first, FriendShopWindow::kTagRowKeyCaption);
        EXPECT_EQ(key->isVisible(), !c.levelCaption) << c.condition;
        // The caption's text and size matter only while it is visible.
        if (!c.levelCaption) {
            EXPECT_EQ(key->getString(), c.keyCaption);
            EXPECT_EQ(key->getFontSize(), 8);
        }
        w->removeFromParent();
    }
}

TEST_F(FriendShopList, NameTapTurnsDescendingToAscendingAndAStatTapKeepsTheDirection) {
    game().friend_sort_condition = "名字:1";
    FriendShopWindow* w = openWindow();
    tapItem(barButton(w, 3));
    ASSERT_NE(panel(w, FriendShopWindow::kTagSortPanel), nullptr);
    engine::Node* content = panel(w, FriendShopWindow::kTagSortPanel)->getContentNode();
    // An entry's text is a separate node, tagged with the entry's number plus an offset. Entry 7
    // is the name.
    const int nameLabel = 7 + FriendShopWindow::kTagSortLabelOffset;
    EXPECT_EQ(content->getChildByTag(nameLabel)->getColor(), kReversed);
    auto* arrow = content->getChildByTag<engine::Sprite>(FriendShopWindow::kTagSortArrow);
    EXPECT_TRUE(arrow->isVisible());
    // The flipped arrow means descending, in step with the reversed colour.
    EXPECT_TRUE(arrow->isFlippedY());

    // The name is already the key, so the tap turns the direction: "名字:1" becomes "名字:0", and
    // rows, colour and arrow follow at once.
    tapItem(panelEntry(w, FriendShopWindow::kTagSortPanel, 7));
    EXPECT_EQ(game().friend_sort_condition, "名字:0");
    EXPECT_EQ(rowNumbers(w), (std::vector<int>{12, 2, 1, 0}));
    EXPECT_EQ(content->getChildByTag(nameLabel)->getColor(), kChosen);
    EXPECT_FALSE(arrow->isFlippedY());

    // Brings the name back to descending, so the tap on the attack entry can show that a new key
    // takes over the direction: "名字:1" becomes "攻击:1".
    tapItem(panelEntry(w, FriendShopWindow::kTagSortPanel, 7));
    tapItem(panelEntry(w, FriendShopWindow::kTagSortPanel, 2));  // 攻击 while descending
    EXPECT_EQ(game().friend_sort_condition, "攻击:1");
    EXPECT_EQ(rowNumbers(w), (std::vector<int>{2, 0, 12, 1}));
    // The second row is the hero with attack 9; his level, 3, would show if the row had not
    // changed to the new key.
    EXPECT_EQ(text(cell(w, 1), FriendShopWindow::kTagRowValue), "9");
    EXPECT_EQ(text(cell(w, 1), FriendShopWindow::kTagRowKeyCaption), "攻击");
    EXPECT_EQ(content->getChildByTag(2 + FriendShopWindow::kTagSortLabelOffset)->getColor(),
              kReversed);
    EXPECT_EQ(content->getChildByTag(nameLabel)->getColor(), engine::Color3B::WHITE);
    // The arrow stands just inside the left column, beside "攻击".
    engine::Node* attack = content->getChildByTag(2 + FriendShopWindow::kTagSortLabelOffset);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), attack->getPositionY() + 2);
    EXPECT_LT(arrow->getPositionX(), attack->getPositionX());
}

TEST_F(FriendShopList, AnUnknownStoredKeyHighlightsNoSortEntryAndHidesTheArrow) {
    game().friend_sort_condition = "未知:1";
    FriendShopWindow* w = openWindow();
    tapItem(barButton(w, 3));
    engine::Node* content = panel(w, FriendShopWindow::kTagSortPanel)->getContentNode();
    // All eight entries stay white. The stored condition is descending, so a direction alone
    // lights nothing.
    for (int u = 0; u < 8; ++u) {
        EXPECT_EQ(content->getChildByTag(u + FriendShopWindow::kTagSortLabelOffset)->getColor(),
                  engine::Color3B::WHITE)
            << u;
    }
    EXPECT_FALSE(content->getChildByTag(FriendShopWindow::kTagSortArrow)->isVisible());
}

TEST_F(FriendShopList, ElementEntriesFilterByTheMainSkillTopAndASecondTapOrResetShowsAll) {
    // Elements: hero 火焰 "0", Lina 流水 "2", landlady 疾风王 "1", goblin 火焰 "0".
    struct Case {
        const char* name;
        std::vector<int> taps;
        std::vector<int> rows;
        std::vector<int> filter;
    };
    // A tap replaces the element chosen before, so red then green leaves only green. The same
    // element again, or entry 7, empties the filter and shows everyone. An element nobody has
    // gives an empty list and does not fall back to all.
    const Case cases[] = {
        {"blue", {2}, {1}, {2}},
        {"blue twice", {2, 2}, {0, 1, 2, 12}, {}},
        {"red then green", {0, 1}, {2}, {1}},
        {"red", {0}, {0, 12}, {0}},
        {"white, nobody", {3}, {}, {3}},
        {"red then reset", {0, 7}, {0, 1, 2, 12}, {}},
    };
    for (const Case& c : cases) {
        FriendShopWindow* w = openWindow();
        tapItem(barButton(w, 2));
        ASSERT_NE(panel(w, FriendShopWindow::kTagSearchPanel), nullptr) << c.name;
        for (int t : c.taps) {
            tapItem(panelEntry(w, FriendShopWindow::kTagSearchPanel, t));
        }
        EXPECT_EQ(rowNumbers(w), c.rows) << c.name;
        EXPECT_EQ(w->getElementFilter(), c.filter) << c.name;
        // The table counts its own cells, so this shows that it was reloaded and not only the rows
        // behind it.
        EXPECT_EQ(w->getTableView()->numberOfCells(), static_cast<ssize_t>(c.rows.size()));
        engine::Node* content = panel(w, FriendShopWindow::kTagSearchPanel)->getContentNode();
        for (int i : {0, 1, 2, 3, 4, 7}) {
            // Only an element in the filter lights its entry. Entry 7 empties the filter and so
            // stays white even when it was the last one tapped.
            const bool chosen = !c.filter.empty() && c.filter.back() == i;
            EXPECT_EQ(content->getChildByTag(i)->getColor(),
                      chosen ? kChosen : engine::Color3B::WHITE)
                << c.name << " entry " << i;
        }
        w->removeFromParent();
    }
}

TEST_F(FriendShopList, SearchIconLightsWhileThePanelIsOpenAndTheVeilClosesIt) {
    FriendShopWindow* w = openWindow();
    tapItem(barButton(w, 2));
    EXPECT_EQ(barIcon(w, FriendShopWindow::kTagBarSearchIcon)->getColor(), kChosen);
    // Taken once the panel is open, so the difference below is the sound of closing it.
    const int cancels = plays("cancel");
    host.tap(160, 400);  // above the panel, on the veil
    host.stepFrames(1);
    EXPECT_EQ(panel(w, FriendShopWindow::kTagSearchPanel), nullptr);
    EXPECT_EQ(barIcon(w, FriendShopWindow::kTagBarSearchIcon)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(plays("cancel"), cancels + 1);
}

TEST_F(FriendShopList, OnlyRecruitedCharactersAreListedWhateverTheFilter) {
    // The goblin keeps his save row and loses only the right to join.
    CommonFunction::setIsPossibleParty(12, false);
    FriendShopWindow* w = openWindow();
    EXPECT_EQ(rowNumbers(w), (std::vector<int>{0, 1, 2}));
    tapItem(barButton(w, 2));
    // The goblin has this element too, so he would appear here if the filter were applied without
    // regard to the right to join.
    tapItem(panelEntry(w, FriendShopWindow::kTagSearchPanel, 0));
    EXPECT_EQ(rowNumbers(w), (std::vector<int>{0}));
    // The roster still holds all four; he is left out only when the rows are chosen from it.
    EXPECT_EQ(w->getRosterRecords().size(), 4u);
}

TEST_F(FriendShopList, PartyMembersAreListedWithTheirLiveValues) {
    // Lina joins as the second member, behind the hero. Her save row says level 3 and attack 2, so
    // the 42 and 77 set on the member can only come from the live party.
    CommonFunction::setEntryParty(1);
    game().party[1].lv = 42;
    game().party[1].atk = 77;
    FriendShopWindow* w = openWindow();
    const auto& lina = w->getRows().at(static_cast<size_t>(rowOf(w, 1)));
    EXPECT_EQ(lina.lv, 42);
    EXPECT_EQ(lina.atk, 77);
    EXPECT_EQ(text(cell(w, rowOf(w, 1)), FriendShopWindow::kTagRowValue), "42");
}

}  // namespace
