/*
 * Drives the capsule change window on the fixture's party and lists: sorting, filtering,
 * equipping, releasing and the look of the rows. Each test opens it with openChange(tab, slot),
 * where tab is the party index, then calls the window's operations directly or through tapTagged,
 * which hands over a sender with the wanted tag. Results are read both from the running game and
 * from the window's own entries. listedNumbers joins top and bottom entries, so an expected list
 * of one kind also shows that the other kind is empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "engine/ui/table_view.h"
#include "game/core/window.h"
#include "tests/status/capsule_fixture.h"
#include "tests/support/picture_checks.h"

namespace capsuletest {
namespace {

using Numbers = std::vector<int>;

// One condition string and the capsule numbers it must list. The string holds the order of the
// tops before ##:## and that of the bottoms after it, each as key:direction, where 0 sorts upwards
// and 1 downwards.
struct SortCase {
    std::string condition;
    bool top;
    Numbers expected;
};

// Top 3 is left out because it has no spare copy and the open slot does not wear it. Bottom 105
// has none either but is listed, as the hero wears it in this slot. Ties go to the smaller number
// in both directions: with 个数:0 tops 2 and 5 hold one copy each, 1 two and 4 three, which gives 2,
// 5, 1, 4.
TEST_F(CapsuleTest, SortOrdersOfBothLists) {
    const std::vector<SortCase> cases = {
        {"", true, {1, 2, 4, 5}},
        {"稀有度:0##:##:0", true, {2, 4, 1, 5}},
        {"稀有度:1##:##:0", true, {1, 5, 4, 2}},  // equal rarity: smaller number first
        {"首字母:0##:##:0", true, {1, 4, 5, 2}},
        {"获得顺序:0##:##:0", true, {5, 2, 1, 4}},
        {"获得顺序:1##:##:0", true, {4, 1, 2, 5}},
        {"个数:1##:##:0", true, {4, 1, 2, 5}},
        {"个数:0##:##:0", true, {2, 5, 1, 4}},
        {"属性:1##:##:0", true, {5, 4, 2, 1}},
        {"不存在:0##:##:0", true, {1, 2, 4, 5}},
        {"稀有度:1", true, {1, 2, 4, 5}},  // without the separator nothing is read
        {":0##:##威力:1", false, {103, 101, 102, 105, 104}},
        {":0##:##效果:0", false, {101, 102, 103, 104, 105}},
        {":0##:##效果:1", false, {105, 104, 103, 101, 102}},
        {":0##:##分类:1", false, {103, 104, 105, 101, 102}},
        {":0##:##消费ＳＰ:0", false, {103, 101, 104, 102, 105}},
        {":0##:##个数:1", false, {101, 102, 103, 104, 105}},
        {":0##:##稀有度:1", false, {105, 102, 101, 104, 103}},
    };
    openChange(0, 0);
    for (const SortCase& c : cases) {
        // The condition must be in the running game before the data is read and the list rebuilt,
        // or the order of the case before would still show.
        game().status_sort_skill_condition = c.condition;
        window->setALLDbData();
        window->updateCustomSkillTableView(c.top, true);
        EXPECT_EQ(listedNumbers(), c.expected) << c.condition;
    }
}

// The taps are menu tags pressed in turn in the search window. A tag means something different for
// tops and for bottoms, so the list named by top has to be on show first.
struct FilterCase {
    bool top;
    std::vector<int> taps;
    Numbers expected;
};

// A second element replaces the first for tops, while choices for bottoms narrow together: taps 0
// and 4 leave only 102, with types 0 and 5, since 101 has just type 0. Tag 6 steps through 物理, 特殊
// and both.
TEST_F(CapsuleTest, SearchOptionsFilterTheList) {
    const std::vector<FilterCase> cases = {
        {true, {}, {1, 2, 4, 5}},
        {true, {2}, {4}},     // the blue top without spare copies stays out
        {true, {2, 1}, {2}},  // one element at a time
        {true, {1, 1}, {1, 2, 4, 5}},
        {false, {}, {101, 102, 103, 104, 105}},  // the worn bottom is listed at qty 0
        {false, {0}, {101, 102}},
        {false, {0, 4}, {102}},
        {false, {0, 4, 0}, {102}},
        {false, {1}, {104}},
        {false, {3}, {104}},  // type 18 counts as raising and lowering
        {false, {2}, {103}},
        {false, {5}, {105}},
        {false, {6}, {101, 102}},
        {false, {6, 6}, {103, 104, 105}},
        {false, {6, 6, 6}, {101, 102, 103, 104, 105}},
        {false, {0, 6, 7}, {101, 102, 103, 104, 105}},
    };
    openChange(0, 0);
    for (const FilterCase& c : cases) {
        window->updateCustomSkillTableView(c.top, true);
        window->popUpSearchCustomSkillWindow();
        // Tag 7 clears the filter of the list on show. Closing the search window does not, so
        // without this tap the choices of the case before would still narrow the list.
        tapTagged(7, [this](engine::MenuItem* i) { window->searchCustomSkill(i); });
        for (int tap : c.taps) {
            tapTagged(tap, [this](engine::MenuItem* i) { window->searchCustomSkill(i); });
        }
        EXPECT_EQ(listedNumbers(), c.expected)
            << (c.top ? "top" : "bottom") << " taps " << c.taps.size();
        window->popDownSearchCustomSkillWindow();
    }
}

// The top filter is set before the window turns to bottoms, so that a reset made there can be seen
// to leave the other list's filter alone.
TEST_F(CapsuleTest, CategoryOptionCyclesAndResetKeepsTheOtherMode) {
    openChange(0, 0);
    window->popUpSearchCustomSkillWindow();
    tapTagged(2, [this](engine::MenuItem* i) { window->searchCustomSkill(i); });
    window->popDownSearchCustomSkillWindow();
    window->updateCustomSkillTableView(false, true);
    window->popUpSearchCustomSkillWindow();
    auto* search =
        dynamic_cast<game::Window*>(window->getChildByTag(StatusWindow::kTagSearchWindow));
    ASSERT_NE(search, nullptr);
    auto label6 = [&] { return search->getContentNode()->getChildByTag<engine::Label>(6); };
    ASSERT_NE(label6(), nullptr);
    const std::vector<std::pair<std::string, engine::Color3B>> cycle = {
        {"物理", {254, 219, 24}}, {"特殊", {152, 184, 228}}, {"物理／特殊", {255, 255, 255}}};
    for (const auto& [text, color] : cycle) {
        tapTagged(6, [this](engine::MenuItem* i) { window->searchCustomSkill(i); });
        EXPECT_EQ(label6()->getString(), text);
        EXPECT_EQ(label6()->getColor(), color) << text;
    }
    tapTagged(0, [this](engine::MenuItem* i) { window->searchCustomSkill(i); });
    EXPECT_TRUE(testing_support::keepPictureShowing(
        host, "capsule_search_bottoms", {"攻击", "回复", "全体", "物理／特殊", "初始化"}));
    tapTagged(7, [this](engine::MenuItem* i) { window->searchCustomSkill(i); });
    EXPECT_TRUE(window->getBottomFilter().empty());
    EXPECT_EQ(window->getTopFilter(), (std::vector<int>{2}));
}

// A tap on the key already chosen turns its 0 into 1, while the step from 稀有度 to 个数 keeps the 1.
// The half for the bottoms stays as it is, because the window is showing tops.
TEST_F(CapsuleTest, SortWindowFlipsTheKeyAndWritesTheCondition) {
    openChange(0, 0);
    window->popUpSortCustomSkillWindow();
    auto sortTap = [this](int tag) {
        tapTagged(tag, [this](engine::MenuItem* i) { window->sortCustomSkill(i); });
    };
    sortTap(0);
    EXPECT_EQ(game().status_sort_skill_condition, "稀有度:0##:##:0");
    EXPECT_EQ(listedNumbers(), (Numbers{2, 4, 1, 5}));
    sortTap(0);
    EXPECT_EQ(game().status_sort_skill_condition, "稀有度:1##:##:0");
    sortTap(3);  // another key keeps the direction
    EXPECT_EQ(game().status_sort_skill_condition, "个数:1##:##:0");
    auto* sort = dynamic_cast<game::Window*>(window->getChildByTag(StatusWindow::kTagSortWindow));
    ASSERT_NE(sort, nullptr);
    // Key labels carry tag 5 plus the index of their key, so 个数, tapped with tag 3, has label 8.
    // The chosen key is picked out by its colour.
    auto* keyLabel = sort->getContentNode()->getChildByTag(5 + 3);
    ASSERT_NE(keyLabel, nullptr);
    EXPECT_EQ(keyLabel->getColor(), engine::Color3B(152, 184, 228));
    engine::Node* arrow = sort->getContentNode()->getChildByTag(10);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_TRUE(testing_support::keepPictureShowing(
        host, "capsule_sort_tops", {"稀有度", "首字母", "获得顺序", "个数", "属性"}));
    window->popDownSortCustomSkillWindow();
    EXPECT_EQ(window->getChildByTag(StatusWindow::kTagSortWindow), nullptr);

    // A new status window reads the order back from the running game.
    window->removeFromParent();
    open(0);
    EXPECT_EQ(window->getTopSortKey(), "个数");
    EXPECT_TRUE(window->isTopReverse());
}

// selectCustomSkill takes a row of the list, not a capsule number: row 2 of 1, 2, 4, 5 is Ice,
// number 4. Slot 1 starts empty, so equipping takes one copy, from three to two, and gives none
// back.
TEST_F(CapsuleTest, EquipAndReleaseThroughTheList) {
    openChange(0, 1);
    ASSERT_TRUE(window->isCapsuleMode());
    EXPECT_EQ(listedNumbers(), (Numbers{1, 2, 4, 5}));
    window->selectCustomSkill(2);  // Ice
    EXPECT_EQ(game().party[0].equip_skill_top[1].no, 4);
    EXPECT_EQ(window->getMembers()[0].tops[1].name, "Ice");
    EXPECT_EQ(topQty(4), 2);
    // Choosing the worn entry again changes no count.
    window->selectCustomSkill(2);
    EXPECT_EQ(topQty(4), 2);

    tapTagged(0, [this](engine::MenuItem* i) { window->selectCustomSkillTopBottom(i); });
    ASSERT_FALSE(window->isCapsuleMode());
    window->selectCustomSkill(2);  // Heal, the last copy
    EXPECT_EQ(game().party[0].equip_skill_bottom[1].no, 103);
    EXPECT_EQ(bottomQty(103), 0);
    // Venom is missing here though the hero wears it, because it sits in slot 0. An entry without
    // spare copies is listed only for the slot that wears it.
    EXPECT_EQ(listedNumbers(), (Numbers{101, 102, 103, 104}));  // still listed while worn

    window->unsetCustomSkill();
    EXPECT_EQ(game().party[0].equip_skill_bottom[1].no, 0);
    EXPECT_EQ(bottomQty(103), 1);
    EXPECT_TRUE(window->getMembers()[0].bottoms[1].name.empty());
    EXPECT_EQ(game().party[0].equip_skill_top[1].no, 4);  // an imperfect skill stays
}

// The count is raised before the window opens, so that the entry is built with it; the row then
// shows no more than 999. Row 0 is Fire, worn in this slot, and has its own background colour,
// while row 1 keeps the plain one.
TEST_F(CapsuleTest, ListRowsShowTheWornEntryAndTheCount) {
    game().skill_top_list[0].qty = 1500;
    openChange(0, 0);
    auto* list = dynamic_cast<engine::TableView*>(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagCapsuleList));
    ASSERT_NE(list, nullptr);
    engine::TableViewCell* worn = list->cellAtIndex(0);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getChildByTag(StatusWindow::kTagCellBack)->getColor(),
              engine::Color3B(254, 219, 24));
    EXPECT_EQ(worn->getChildByTag<engine::Label>(StatusWindow::kTagCellQty)->getString(), "x999");
    EXPECT_EQ(list->cellAtIndex(1)->getChildByTag(StatusWindow::kTagCellBack)->getColor(),
              engine::Color3B(255, 233, 212));

    // The same cell reused for a bottom shows the picture untinted and the SP box.
    const engine::Color3B fireTint = worn->getChildByTag(StatusWindow::kTagCellPicture)->getColor();
    EXPECT_NE(fireTint, engine::Color3B::WHITE);
    window->updateCustomSkillTableView(false, true);
    engine::TableViewCell* cut = list->cellAtIndex(0);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getChildByTag<engine::Label>(StatusWindow::kTagCellQty)->getString(), "x2");
    EXPECT_EQ(cut->getChildByTag(StatusWindow::kTagCellPicture)->getColor(),
              engine::Color3B::WHITE);
    EXPECT_TRUE(cut->getChildByTag(StatusWindow::kTagCellSpBox)->isVisible());
    EXPECT_TRUE(cut->getChildByTag(StatusWindow::kTagCellEffect)->isVisible());
    EXPECT_EQ(window->getBottomEntries().back().qty, 0);  // the worn Venom
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "capsule_change_bottoms",
                                                    {"Cut", "Sweep", "x2", "类型: 物理"}));
}

// A recruit's main top is fixed, so slot 0 offers bottoms alone. The release item follows what is
// worn: enabled while bottom 101 is there, disabled once it is gone.
TEST_F(CapsuleTest, MainSlotOfARecruitOpensOnBottomsWithTheSwitchLocked) {
    openChange(1, 0);
    EXPECT_FALSE(window->isCapsuleMode());
    engine::Node* menu =
        window->getBottomBar()->getContentNode()->getChildByTag(StatusWindow::kTagBarMenu);
    ASSERT_NE(menu, nullptr);
    const auto& items = menu->getChildren();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(items[1])->isEnabled());  // top/bottom
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(items[2])->isEnabled());   // release
    window->unsetCustomSkill();
    EXPECT_EQ(game().party[1].equip_skill_bottom[0].no, 0);
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(window->getBottomBar()
                                                     ->getContentNode()
                                                     ->getChildByTag(StatusWindow::kTagBarMenu)
                                                     ->getChildren()[2])
                     ->isEnabled());
}

// Light goes straight into the slot and the worn Fire returns to the stock, so Fire's count rises
// from two to three.
TEST_F(CapsuleTest, HeroMainTopCanBeExchangedButNotReleased) {
    openChange(0, 0);
    EXPECT_TRUE(window->isCapsuleMode());
    engine::Node* menu =
        window->getBottomBar()->getContentNode()->getChildByTag(StatusWindow::kTagBarMenu);
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(menu->getChildren()[2])->isEnabled());
    window->selectCustomSkill(3);  // Light
    EXPECT_EQ(game().party[0].equip_skill_top[0].no, 5);
    EXPECT_EQ(topQty(1), 3);
}

}  // namespace
}  // namespace capsuletest

namespace capsuletest {
namespace {

// Equipping and releasing must leave the list where the player scrolled it, while a switch between
// tops and bottoms starts at the first row again.
TEST_F(CapsuleTest, AnEquipKeepsTheScrollAndTheDescriptionShowsThePresentHalves) {
    openChange(0, 1);
    auto* list = dynamic_cast<engine::TableView*>(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagCapsuleList));
    ASSERT_NE(list, nullptr);
    // The offset places the lower edge of the content, so view height minus four rows of 60 shows
    // the first row and 0 shows the last. A view 180 high would start at -60.
    const float topOffset = list->getViewSize().height - 60 * 4;
    EXPECT_FLOAT_EQ(list->getContentOffset().y, topOffset);
    list->setContentOffset(engine::Vec2(0, 0));
    window->selectCustomSkill(3);  // Light
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);

    auto* description = dynamic_cast<game::Window*>(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagDescriptionWindow));
    ASSERT_NE(description, nullptr);
    auto line1 = [&] {
        return description->getContentNode()->getChildByTag<engine::Label>(1)->getString();
    };
    EXPECT_EQ(line1(), "Light top");  // an imperfect skill shows its half's text
    window->unsetCustomSkill();
    EXPECT_NE(line1().find("没有装备技能"), std::string::npos);

    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    // Switching shows the top of the other list (four spare bottoms).
    tapTagged(0, [this](engine::MenuItem* i) { window->selectCustomSkillTopBottom(i); });
    EXPECT_FLOAT_EQ(list->getContentOffset().y, list->getViewSize().height - 60 * 4);
}

}  // namespace
}  // namespace capsuletest
