/*
 * Checks how recovery skills and items are offered and used in the status menu, by tapping real
 * nodes and then reading the game state they change. On the usual path openList shows the skill
 * list, pick scrolls to a row and taps it, the list opens a target panel, and tapTarget presses a
 * member's button there; HP, SP, status, sounds and colours are compared afterwards. Some tests
 * create the panel directly, without a list. A second fixture reaches the same list through the
 * status window, whose cancel and back actions have to keep step with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view.h"
#include "game/app/game_application.h"
#include "game/core/gauge.h"
#include "game/core/window.h"
#include "game/status/status_use_skill_single_window.h"
#include "game/status/status_use_skill_window.h"
#include "game/status/status_window.h"
#include "tests/status/skill_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::StatusUseSkillSingleWindow;
using game::StatusUseSkillWindow;
using skilltest::SkillTest;

// Calls the static check directly, so no scene is involved. Several types in one skill are
// alternatives: with {1, 2} the full HP of 30/30 does not rule the member out, because SP at 10/30
// can still rise. Status 1 marks the dead and shuts out types 1, 2 and 4, whereas type 3 requires
// it.
TEST(UsefulTarget, EachEffectHelpsOnlyWhereItChangesSomething) {
    struct Case {
        std::vector<int> types;
        std::vector<int> status;
        int hp, hpMax, mp, mpMax;
        bool useful;
    };
    const Case cases[] = {
        {{1}, {}, 29, 30, 30, 30, true},     // HP missing
        {{1}, {}, 30, 30, 10, 30, false},    // full HP, SP does not count for an HP heal
        {{1, 2}, {}, 30, 30, 10, 30, true},  // full HP but SP missing
        {{1}, {1}, 0, 30, 0, 30, false},     // the dead are not healed
        {{2}, {1}, 0, 30, 0, 30, false},
        {{3}, {1}, 0, 30, 0, 30, true},  // revival only for the dead
        {{3}, {}, 10, 30, 0, 30, false},
        {{4}, {2}, 30, 30, 30, 30, true},   // a poisoned member is cured
        {{4}, {}, 30, 30, 30, 30, false},   // nothing to cure
        {{4}, {0}, 30, 30, 30, 30, false},  // healthy mark
        {{4}, {1}, 0, 30, 0, 30, false},    // dead: not a cure's target
        {{5}, {}, 0, 30, 0, 30, false},     // "all targets" alone does nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusUseSkillWindow::isUsefulTarget(SkillTest::typesOf(c.types), c.status, c.hp,
                                                       c.hpMax, c.mp, c.mpMax),
                  c.useful)
            << "types " << c.types.front() << " status " << c.status.size() << " hp " << c.hp;
    }
}

// Helpers for tests that put the list or the panel straight into the scene. The void helpers
// contain fatal assertions, which end the helper but not the calling test, so tests check the
// panel pointer themselves before they use it.
class SkillUse : public SkillTest {
  protected:
    // The frame stepped here lets the new list settle before a test taps or measures it. The
    // default member is 0, the hero, whose SP pays for the skill.
    StatusUseSkillSingleWindow* openList(int member = 0) {
        auto* list = StatusUseSkillSingleWindow::create(engine::Size(320, 380), member);
        host.scene()->addChild(list, 100);
        host.stepFrames(1);
        return list;
    }
    // Rows store an index into skill_bottom_list rather than a skill number, so the number has to
    // be looked up through the game state. Gives -1 when the list has no such row, which pick
    // turns into a test failure.
    int rowOf(StatusUseSkillSingleWindow* list, int bottomNo) {
        const auto& rows = list->getRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (game().skill_bottom_list[size_t(rows[i].bottom_index)].no == bottomNo) {
                return int(i);
            }
        }
        return -1;
    }
    // Works for a row anywhere in the list, because it scrolls before it looks up the cell. Rows
    // are 60 high and the last one lies at the bottom of the content: row 2 of 7 gets the offset
    // -(7 - 2 - 1) x 60 = -240, the last row gets 0.
    void pick(StatusUseSkillSingleWindow* list, int bottomNo) {
        const int row = rowOf(list, bottomNo);
        ASSERT_GE(row, 0);
        // Scrolled so that the row rests on the bottom of the view.
        list->getTableView()->setContentOffset(
            engine::Vec2(0, -float(list->getRows().size() - size_t(row) - 1) * 60));
        // The cell is fetched after scrolling, since a row out of view has no cell to tap.
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "row " << row << " not in view";
        ASSERT_TRUE(host.tapNode(cell->getChildByTag(StatusUseSkillSingleWindow::kTagRowBack)));
        host.stepFrames(1);
    }
    // Finds a button by its tag in the panel's back layer. The all-targets button is looked up
    // from that layer itself, while a member's button sits one level deeper, under a node that
    // carries the same slot number as its tag. A panel without a window gives null.
    static engine::MenuItem* target(StatusUseSkillWindow* panel, int slot) {
        game::Window* window = panel ? panel->getWindow() : nullptr;
        if (!window) {
            return nullptr;
        }
        if (slot == StatusUseSkillWindow::kTagAllTargets) {
            return menuItem(window->getBackLayer(), slot);
        }
        return menuItem(window->getBackLayer()->getChildByTag(slot), slot);
    }
    // Requires an enabled button first, so a target that is wrongly greyed fails here and not
    // later as an unexplained HP or SP difference.
    void tapTarget(StatusUseSkillWindow* panel, int slot) {
        engine::MenuItem* button = target(panel, slot);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        ASSERT_TRUE(host.tapNode(button));
        host.stepFrames(1);
    }
    std::string headerText(StatusUseSkillSingleWindow* list, int tag) {
        auto* label = list->getHeader()->getContentNode()->getChildByTag<engine::Label>(tag);
        return label ? label->getString() : "<none>";
    }
};

// Row indexes are translated to skill numbers so that the expected order can be read without
// knowing the positions in skill_bottom_list. The order is compared exactly, so a missing, extra
// or swapped row fails.
TEST_F(SkillUse, ListsFieldBottomsByTypeThenValueThenCost) {
    std::vector<int> nos;
    for (const auto& row : StatusUseSkillSingleWindow::collectRows()) {
        nos.push_back(game().skill_bottom_list[size_t(row.bottom_index)].no);
    }
    // 105 attacks, 107 has no free copy and nobody wears it; 106 has none free but is worn.
    EXPECT_EQ(nos, (std::vector<int>{108, 109, 101, 106, 104, 103, 102}));
}

TEST_F(SkillUse, HealingOneMemberPaysSpAndRefreshesHeaderAndPanel) {
    StatusUseSkillSingleWindow* list = openList();
    EXPECT_EQ(headerText(list, StatusUseSkillSingleWindow::kTagMessage), "用手上的扭蛋进行回复");
    pick(list, 101);
    EXPECT_EQ(headerText(list, StatusUseSkillSingleWindow::kTagMessage), "要对谁使用呢？");
    EXPECT_EQ(headerText(list, StatusUseSkillSingleWindow::kTagSkillName), "火之底101");
    StatusUseSkillWindow* panel = list->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "skill_use_panel",
                                                    {"要对谁使用呢？", "火之底101"}));
    // Opening the panel lifts the table by exactly the panel's height, which makes room for it at
    // the bottom of the list.
    EXPECT_FLOAT_EQ(list->getTableView()->getPositionY(), panel->getPanelSize().height);
    // The hero is full and the dead member cannot be healed: only slot 1 is offered.
    EXPECT_FALSE(target(panel, 0)->isEnabled());
    // Slot 2 is the dead member; a plain heal leaves its button disabled, as in the target table
    // above.
    EXPECT_FALSE(target(panel, 2)->isEnabled());

    tapTarget(panel, 1);
    // (30 + 30 x mdef 10 %) x 1.5 for the main top's own element = 49.
    EXPECT_EQ(game().party[1].current_hp, 20 + 49);
    EXPECT_EQ(game().party[0].current_mp, 30 - 5);
    EXPECT_EQ(effectCount("recovery"), 1);
    EXPECT_TRUE(list->isChanged());
    // The header gauge has to follow the payment without the list being reopened: 30 - 5 = 25.
    auto* gauge = list->getHeader()->getContentNode()->getChildByTag<game::Gauge>(
        StatusUseSkillSingleWindow::kTagGauge);
    EXPECT_EQ(gauge->getCurrentValue(), 25);
    // The same panel object must survive a use. The pointer taken before the first heal is used
    // again for the second tap, and its buttons are read once more after that.
    ASSERT_EQ(list->getPanel(), panel);
    EXPECT_TRUE(target(panel, 1)->isEnabled());

    tapTarget(panel, 1);  // capped at the maximum
    EXPECT_EQ(game().party[1].current_hp, 100);
    EXPECT_EQ(game().party[0].current_mp, 20);
    // Rebuilt at once: a member healed to full has no button any more.
    EXPECT_FALSE(target(panel, 1)->isEnabled());
}

// Opening the panel raises the table, so the scroll offset must be adjusted if rows are to stay
// put. Positions are measured in the list's own coordinates, from the lower edge of the row.
TEST_F(SkillUse, PickedRowStaysInSightAboveThePanel) {
    struct Case {
        int bottomNo;
        float offsetY;  // before the pick; the list is 7 rows in a 228-point view
        float rowBottomAfter;
    };
    // With 7 rows of 60 the top row's lower edge is at 360 in the content; the offset 228 - 420 =
    // -192 puts it at 168, already clear of the panel, so it must not move. The last row starts at
    // 0 and has to end at 108.
    const Case cases[] = {
        // The top row, scrolled to the top: rows keep their place on the screen.
        {108, 228 - 7 * 60, 168},
        // The last row at the bottom of the view would hide under the panel: it rests on it.
        {102, 0, 108},
    };
    for (const Case& c : cases) {
        StatusUseSkillSingleWindow* list = openList();
        engine::TableView* table = list->getTableView();
        // Set by hand instead of through pick, which would bring every row to the bottom of the
        // view and so lose the first case.
        table->setContentOffset(engine::Vec2(0, c.offsetY));
        const int row = rowOf(list, c.bottomNo);
        engine::TableViewCell* cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(host.tapNode(cell->getChildByTag(StatusUseSkillSingleWindow::kTagRowBack)));
        host.stepFrames(1);
        ASSERT_NE(list->getPanel(), nullptr);
        // Looked up again because the table has moved and scrolled since the tap; the earlier cell
        // need not be the one that shows this row now.
        cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << c.bottomNo;
        engine::Vec2 inList;
        // The cell's origin goes through world coordinates, so the result includes both the
        // table's new position and its scroll offset.
        ASSERT_TRUE(list->convertToNodeSpace(cell->convertToWorldSpace(engine::Vec2()), &inList));
        EXPECT_FLOAT_EQ(inList.y, c.rowBottomAfter) << c.bottomNo;
        list->removeFromParent();
        host.stepFrames(1);
    }
}

// One press of the all-targets button must treat the whole party and charge the hero once: 30 - 8
// = 22 SP for skill 102 and 30 - 10 = 20 for skill 103. Revival also replaces the dead mark {1}
// with {0}.
TEST_F(SkillUse, AllTargetEffectsReachEveryOccupiedSlot) {
    struct Case {
        int bottomNo;
        int hp0, hp1, hp2;
        std::vector<int> status2;
        int mpLeft;
        const char* sound;
    };
    const Case cases[] = {
        // HP 20 x 1.1 x 1.5 = 33 for slot 1; the full hero and the dead member get 0.
        {102, 30, 53, 0, {1}, 22, "recovery"},
        // Revival 50 %: 20 x 0.5 + 1 = 11, x 1.5 = 16; the living are untouched.
        {103, 30, 20, 16, {0}, 20, "resuscitation"},
    };
    for (const Case& c : cases) {
        // The previous case has changed HP, SP and status, so the party is set up afresh. The
        // sounds are cleared too, as the count of 1 below is meant for this use alone.
        setUpParty();
        host.audio().clear();
        StatusUseSkillSingleWindow* list = openList();
        pick(list, c.bottomNo);
        StatusUseSkillWindow* panel = list->getPanel();
        ASSERT_NE(panel, nullptr) << c.bottomNo;
        // 108 - 22 = 86 is the height to beat: the window has to be taller than that when it
        // carries the extra heading.
        EXPECT_GT(panel->getWindow()->getContentSize().height, 108 - 22) << "header for 全体";
        tapTarget(panel, StatusUseSkillWindow::kTagAllTargets);
        EXPECT_EQ(game().party[0].current_hp, c.hp0) << c.bottomNo;
        EXPECT_EQ(game().party[1].current_hp, c.hp1) << c.bottomNo;
        EXPECT_EQ(game().party[2].current_hp, c.hp2) << c.bottomNo;
        EXPECT_EQ(game().party[2].current_status, c.status2) << c.bottomNo;
        EXPECT_EQ(game().party[0].current_mp, c.mpLeft) << c.bottomNo;
        EXPECT_EQ(effectCount(c.sound), 1) << c.bottomNo;
        // One number over each occupied slot, 0 included; the empty slot gets none.
        int numbers = 0;
        // Numbers are recognised as sprites placed directly in the list at z-order 100. The
        // condition is a bool, so it adds 1 for a match and 0 otherwise.
        for (engine::Node* child : list->getChildren()) {
            numbers += dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == 100;
        }
        EXPECT_EQ(numbers, 3) << c.bottomNo;
        // Enough frames for the fade to finish; the second count proves that the sprites are
        // removed and not just transparent.
        host.stepFrames(70);
        numbers = 0;
        for (engine::Node* child : list->getChildren()) {
            numbers += dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == 100;
        }
        EXPECT_EQ(numbers, 0) << "the numbers fade and go";
        list->removeFromParent();
        host.stepFrames(1);
    }
}

// The hero has an empty status list, slot 1 has two ailments and slot 2 is dead, so slot 1 alone
// may be offered the cure. The panel is created without a list, with user 0, top 1 and bottom 104.
TEST_F(SkillUse, CureIsOfferedOnlyForRealAilmentsAndClearsThem) {
    game().party[0].current_status = {};
    game().party[1].current_status = {2, 5};
    auto* panel = StatusUseSkillWindow::create(host.scene(), engine::Size(320, 108), 0, 1, 104);
    host.scene()->addChild(panel, 100);
    host.stepFrames(1);
    EXPECT_FALSE(target(panel, 0)->isEnabled());
    EXPECT_TRUE(target(panel, 1)->isEnabled());
    EXPECT_FALSE(target(panel, 2)->isEnabled());
    // In the content node the ailment icons of a member hang under a node tagged with the slot
    // number. Their count is kept before the tap, as the cure marks are compared with it.
    engine::Node* icons = panel->getWindow()->getContentNode()->getChildByTag(1);
    ASSERT_NE(icons, nullptr);
    const size_t iconCount = icons->getChildren().size();
    EXPECT_EQ(iconCount, 2u) << "poison and sleep";
    // Without a list the marks appear in the scene, the node given to create. The panel is at
    // z-order 100 as well, so the sprite test is needed to keep it out of the count.
    auto marks = [this] {
        size_t n = 0;
        for (engine::Node* child : host.scene()->getChildren()) {
            n += dynamic_cast<engine::Sprite*>(child) && child->getLocalZOrder() == 100;
        }
        return n;
    };
    tapTarget(panel, 1);
    // One cure mark over each ailment icon, gone once it has risen and faded.
    EXPECT_EQ(marks(), iconCount);
    host.stepFrames(40);
    EXPECT_EQ(marks(), 0u);
    // Both ailments go at once, and what remains is the single healthy mark 0, not an empty list.
    // That mark counts as nothing to cure, so the button is disabled again.
    EXPECT_EQ(game().party[1].current_status, std::vector<int>{0});
    EXPECT_EQ(effectCount("status_recovery"), 1);
    EXPECT_FALSE(target(panel, 1)->isEnabled());
}

// Skill 101 costs 5 and the hero has 2 SP, so the pick changes the header and the row colour but
// opens nothing, and the table stays at 0.
TEST_F(SkillUse, UnaffordablePickOpensNoPanelAndGreysCostlyRows) {
    game().party[0].current_mp = 2;
    StatusUseSkillSingleWindow* list = openList();
    pick(list, 101);
    EXPECT_EQ(headerText(list, StatusUseSkillSingleWindow::kTagMessage), "ＳＰ不够！");
    EXPECT_EQ(list->getPanel(), nullptr);
    EXPECT_FLOAT_EQ(list->getTableView()->getPositionY(), 0);
    auto colour = [&](int bottomNo) {
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(rowOf(list, bottomNo));
        return cell->getChildByTag(StatusUseSkillSingleWindow::kTagRowBack)->getColor();
    };
    // The pick colour wins over grey even though this row cannot be paid for. Row 109 shows the
    // limit: a cost of 2 with exactly 2 SP left is still affordable.
    EXPECT_EQ(colour(101), engine::Color3B(254, 219, 24));   // the picked one
    EXPECT_EQ(colour(108), engine::Color3B(64, 64, 64));     // costs 9
    EXPECT_EQ(colour(109), engine::Color3B(255, 233, 212));  // costs 2
}

// Three uses of skill 108 cost 3 x 9 = 27 and leave 3 SP. At that point the header, the rows and
// the open panel must all change by themselves, with no new pick.
TEST_F(SkillUse, UsingUntilSpRunsOutGreysTheHeaderRowsAndPanel) {
    game().party[1].lv = 200;  // HP maximum 250: never full within three heals
    StatusUseSkillSingleWindow* list = openList();
    pick(list, 108);
    StatusUseSkillWindow* panel = list->getPanel();
    ASSERT_NE(panel, nullptr);
    // The raised HP maximum matters here: a member healed to full would lose the button, and
    // tapTarget would fail before the SP ran out.
    for (int use = 0; use < 3; ++use) {
        tapTarget(panel, 1);
    }
    EXPECT_EQ(game().party[0].current_mp, 3);
    EXPECT_EQ(headerText(list, StatusUseSkillSingleWindow::kTagMessage), "ＳＰ不够！");
    // Scrolls first, since the rows compared do not all fit in the view at once. The fallback
    // colour (1, 2, 3) equals none of the expected ones, so a missing cell shows up as a failed
    // comparison.
    auto colour = [&](int bottomNo) {
        const int row = rowOf(list, bottomNo);
        list->getTableView()->setContentOffset(
            engine::Vec2(0, -float(list->getRows().size() - size_t(row) - 1) * 60));
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(row);
        return cell ? cell->getChildByTag(StatusUseSkillSingleWindow::kTagRowBack)->getColor()
                    : engine::Color3B(1, 2, 3);
    };
    EXPECT_EQ(colour(108), engine::Color3B(254, 219, 24));   // still the picked one
    EXPECT_EQ(colour(109), engine::Color3B(255, 233, 212));  // 2 SP: still payable
    EXPECT_EQ(colour(101), engine::Color3B(64, 64, 64));     // 5 SP: no longer
    EXPECT_EQ(panel->getWindow()->getBackLayer()->getColor(), engine::Color3B(64, 64, 64));
    EXPECT_FALSE(target(panel, 1)->isEnabled());
}

// Lack of SP is not a look-up failure: the window is still built, but dark, with the slot backs
// fully transparent and without arrows.
TEST_F(SkillUse, UnaffordablePanelIsDarkWithEveryButtonDisabled) {
    game().party[0].current_mp = 0;
    auto* panel = StatusUseSkillWindow::create(host.scene(), engine::Size(320, 108), 0, 1, 101);
    host.scene()->addChild(panel, 100);
    host.stepFrames(1);
    game::Window* window = panel->getWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getBackLayer()->getColor(), engine::Color3B(64, 64, 64));
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(target(panel, slot)->isEnabled()) << slot;
        EXPECT_EQ(window->getBackLayer()->getChildByTag(slot)->getOpacity(), 0) << slot;
        int arrows = 0;
        // Tag and type are both checked, because the content node uses the slot number as a tag
        // for the ailment icons' node as well.
        for (engine::Node* child : window->getContentNode()->getChildren()) {
            arrows += child->getTag() == slot && dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
        }
        EXPECT_EQ(arrows, 0) << "no arrow over " << slot;
    }
}

// Covers the item path, where the panel is created from an item number alone. With value 10 the
// heal is 10.1 cut to 10, times 1.5 = 15, which takes slot 1 from 20 to 35. In the last case two
// values face one type, so neither HP nor quantity changes.
TEST_F(SkillUse, ItemsAreUsedUpUnlessTheirPropertyKeepsThem) {
    struct Case {
        const char* property;
        std::vector<int> values;
        int qtyAfter;
        int hpAfter;
    };
    // (10 + 10 x power 1 %) truncated, x 1.5: items always count as the same element.
    // A value list longer than the types makes the use do nothing at all.
    for (const Case& c : {Case{"", {10}, 1, 35}, Case{"使い放題", {10}, 2, 35},
                          Case{"大事な物", {10}, 2, 35}, Case{"", {10, 10}, 2, 20}}) {
        setUpParty();
        game::STRUCT_ITEM_DATA item;
        item.no = 201;
        item.qty = 2;
        item.type = typesOf({1});
        item.value = c.values;
        item.property = c.property;
        // Replaces the whole list, so index 0 is certain to be this item when the quantity is read
        // back.
        game().item_list = {item};
        auto* panel = StatusUseSkillWindow::create(host.scene(), engine::Size(320, 108), 201);
        host.scene()->addChild(panel, 100);
        host.stepFrames(1);
        tapTarget(panel, 1);
        EXPECT_EQ(game().party[1].current_hp, c.hpAfter) << c.property;
        EXPECT_EQ(game().item_list[0].qty, c.qtyAfter) << c.property;
        EXPECT_EQ(game().party[0].current_mp, 30) << "items cost no SP";
        panel->removeFromParent();
        host.stepFrames(1);
    }
}

// Separates two kinds of failure. A user within 0 to 4 whose skill or item cannot be found still
// yields a panel object, but without a window; a user outside that range yields no panel at all.
// User 4 with -1 for top and bottom stands for an item use.
TEST_F(SkillUse, LookUpFailuresLeaveThePanelEmpty) {
    struct Case {
        int user, top, bottom, item;
    };
    for (const Case& c : {Case{3, 1, 101, -1},      // empty party slot
                          Case{0, 99, 101, -1},     // top not owned
                          Case{0, 1, 999, -1},      // bottom not owned
                          Case{4, -1, -1, 999}}) {  // item not owned
        auto* panel = StatusUseSkillWindow::create(host.scene(), engine::Size(320, 108), c.user,
                                                   c.top, c.bottom, c.item);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getWindow(), nullptr) << c.user << " " << c.bottom << " " << c.item;
    }
    EXPECT_EQ(StatusUseSkillWindow::create(host.scene(), engine::Size(320, 108), -1, 1, 101),
              nullptr);
    EXPECT_EQ(StatusUseSkillWindow::create(host.scene(), engine::Size(320, 108), 5, 1, 101),
              nullptr);
}

}  // namespace

namespace {

// The list opened from the status window, whose bottom bar carries back and cancel.
class SkillUseFromStatus : public skilltest::SkillTest {
  protected:
    // The base set-up has to come first, as it prepares the host and party that the window is
    // created from. Tag 30 and position (0, 50) match what the menu bar gives the window. A fatal
    // failure in here keeps the test body from running.
    void SetUp() override {
        SkillTest::SetUp();
        window = game::StatusWindow::create();
        host.scene()->addChild(window, 100, 30);
        window->setPosition(0, 50);
        host.stepFrames(1);
        window->popUpUseSkillSingleWindow();
        host.stepFrames(1);
        list = window->getBaseLayer()->getChildByTag<StatusUseSkillSingleWindow>(1);
        ASSERT_NE(list, nullptr);
    }
    engine::MenuItem* cancelButton() const {
        return menuItem(window->getBottomBar()->getContentNode(), 1);
    }
    // Same scrolling and tapping as in the other fixture, but on the stored list, and a number
    // without a row is reported by name.
    void pick(int bottomNo) {
        const auto& rows = list->getRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (game().skill_bottom_list[size_t(rows[i].bottom_index)].no != bottomNo) {
                continue;
            }
            list->getTableView()->setContentOffset(
                engine::Vec2(0, -float(rows.size() - i - 1) * 60));
            engine::TableViewCell* cell = list->getTableView()->cellAtIndex(ssize_t(i));
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(host.tapNode(cell->getChildByTag(StatusUseSkillSingleWindow::kTagRowBack)));
            host.stepFrames(1);
            return;
        }
        FAIL() << "no row for " << bottomNo;
    }

    // Plain pointers into the scene. Once the list page has been popped down, list is out of date
    // and must be fetched again from the base layer before further use.
    game::StatusWindow* window = nullptr;
    StatusUseSkillSingleWindow* list = nullptr;
};

// Cancel closes just the panel: the list stays, the table drops back to 0 and the button is
// disabled again. A pick that fails for lack of SP opens no panel, so it must not enable the
// button either.
TEST_F(SkillUseFromStatus, CancelButtonFollowsTheOpenPanel) {
    EXPECT_FALSE(cancelButton()->isEnabled());
    pick(101);
    ASSERT_NE(list->getPanel(), nullptr);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "skill_use_in_status_window",
                                                    {"要对谁使用呢？", "火之底101"}));
    EXPECT_TRUE(cancelButton()->isEnabled());
    ASSERT_TRUE(host.tapNode(cancelButton()));
    host.stepFrames(1);
    EXPECT_EQ(list->getPanel(), nullptr);
    EXPECT_FALSE(cancelButton()->isEnabled());
    EXPECT_FLOAT_EQ(list->getTableView()->getPositionY(), 0);
    EXPECT_EQ(effectCount("cancel"), 1);

    game().party[0].current_mp = 1;
    pick(101);  // too dear now
    EXPECT_EQ(list->getPanel(), nullptr);
    EXPECT_FALSE(cancelButton()->isEnabled());
}

// The window works on its own copy of the party, and going back refreshes it if the list reports a
// use. The value 99 written behind it therefore stays unseen, while the later heal shows as 20 +
// 49 = 69 HP and 30 - 5 = 25 SP.
TEST_F(SkillUseFromStatus, BackReloadsTheMembersOnlyAfterAUse) {
    // Changed behind the window's back: without a use the copy stays as it was.
    game().party[1].current_hp = 99;
    window->popDownUseSkillSingleWindow();
    host.stepFrames(1);
    EXPECT_EQ(window->getMembers()[1].current_hp, 20);

    window->popUpUseSkillSingleWindow();
    host.stepFrames(1);
    list = window->getBaseLayer()->getChildByTag<StatusUseSkillSingleWindow>(1);
    // Put back to 20 so that the heal has its full effect; from 99 it would be capped at 100.
    game().party[1].current_hp = 20;
    pick(101);
    engine::MenuItem* slot1 = nullptr;
    if (game::Window* panel = list->getPanel()->getWindow()) {
        slot1 = menuItem(panel->getBackLayer()->getChildByTag(1), 1);
    }
    ASSERT_NE(slot1, nullptr);
    ASSERT_TRUE(host.tapNode(slot1));
    host.stepFrames(1);
    window->popDownUseSkillSingleWindow();
    host.stepFrames(1);
    EXPECT_EQ(window->getMembers()[1].current_hp, 69);
    EXPECT_EQ(window->getMembers()[0].current_mp, 25);
    // Another page may use tag 1 too, so the check is on the type of that child, not on whether
    // there is one.
    EXPECT_EQ(
        window->getBaseLayer()->getChildByTag(1) != nullptr &&
            dynamic_cast<StatusUseSkillSingleWindow*>(window->getBaseLayer()->getChildByTag(1)),
        false)
        << "the member page is back";
}

}  // namespace
