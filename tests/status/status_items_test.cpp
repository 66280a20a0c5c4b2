/*
 * Drives the item page of the status window in a running game, from the tap on a row to the
 * changed game state, the message or the warp that follows. A test gives the items first, opens
 * the page, picks a row and taps its use control, then compares the game's fields with what the
 * window shows. Warps are followed further, until a new field has replaced the old one. Game state
 * changes directly on the tap, while fades and sliding parts need the host to be stepped before
 * they can be read.
 */
#include <memory>
#include <string>

#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/ui/table_view.h"
#include "game/status/status_use_skill_window.h"
#include "tests/status/status_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using engine::Vec2;
using game::StatusWindow;

constexpr int kRope = 6;     // 脱出之绳, type 27
constexpr int kStone = 7;    // 传送石, type 28
constexpr int kIncense = 8;  // 驱魔香, type 29 value 30
constexpr int kHerb = 1;     // 药草, type 1
constexpr int kOldKey = 11;  // 古老的钥匙, no field use

// selectItem, useButton and titleText look inside an open status window, so openItems has to run
// before them. An ASSERT that fails in one of these helpers leaves that helper and not the test
// that called it.
class StatusItems : public statustest::StatusTest {
  protected:
    // The first floor of the cave as entered from the town's gate.
    void enterCave() {
        // The flag and the map fields come before enterField, so that the field starts on the
        // cave's first floor with the hero at (5, 18).
        newGame();
        game::CommonFunction::setFlag("cave_intro", "1");
        game().map_name = "北方洞窟:一层";
        game().map_pos = Vec2(5, 18);
        game().map_menu_on = {1, 5};
        enterField();
        host.stepFrames(3);
        // Gate and facility are written after the field is up, so they hold exactly these values
        // whatever entering the field did to them. Both lie in the same town, and the tile tells
        // the warps apart: (19, 5) is the gate, (2, 4) the facility.
        game().dungeon_gate_map_type = "dungeon";
        game().dungeon_gate_map_name = "银冠镇";
        game().dungeon_gate_pos = Vec2(19, 5);
        game().nearest_facility_map_type = "dungeon";
        game().nearest_facility_map_name = "银冠镇";
        game().nearest_facility_map_pos = Vec2(2, 4);
        game().nearest_facility_in_dungeon = false;
    }

    void openItems() {
        openStatus();
        tapItem(tabButton(StatusWindow::kItemTab));
        ASSERT_EQ(status()->getCurrentTab(), StatusWindow::kItemTab);
        ASSERT_NE(itemList(), nullptr);
    }

    // Taps the listed row of the item, as the player would.
    void selectItem(int no) {
        game::StatusItemTableView* list = itemList();
        engine::TableView* table = list->getTable();
        // A row's entry is an index into item_list, not an item number, so the number has to be
        // read through the list. The row can differ from the index, because items with no copies
        // left get no row.
        for (ssize_t i = 0; i < table->numberOfCells(); ++i) {
            const int index = list->getEntries()[size_t(i)];
            if (game().item_list[size_t(index)].no != no)
                continue;
            engine::TableViewCell* cell = table->cellAtIndex(i);
            ASSERT_NE(cell, nullptr) << no;
            tapItem(cell->getChildByTag(game::StatusItemTableView::kTagBackground));
            return;
        }
        FAIL() << "item " << no << " not listed";
    }

    // Walks from the use control's window to the menu tagged 1 and takes its first button. Gives
    // null when no control is open or its menu is empty, which is how an item without a field use
    // shows itself.
    engine::MenuItem* useButton() const {
        auto* use =
            dynamic_cast<game::Window*>(status()->getChildByTag(StatusWindow::kTagUseControl));
        engine::Node* menu = use ? use->getContentNode()->getChildByTag(1) : nullptr;
        return menu && !menu->getChildren().empty()
                   ? dynamic_cast<engine::MenuItem*>(menu->getChildren().front())
                   : nullptr;
    }

    // An absent title bar, an empty one and one whose first child is no label all read as "", so a
    // test that expects "" accepts each of these.
    std::string titleText() const {
        auto* title = dynamic_cast<game::Window*>(
            status()->getBaseLayer()->getChildByTag(StatusWindow::kTagTitleBar));
        if (!title || title->getContentNode()->getChildrenCount() == 0)
            return "";
        auto* label = dynamic_cast<engine::Label*>(title->getContentNode()->getChildren().front());
        return label ? label->getString() : "";
    }

    // Waits for the white fade of a warp to hand over to the new field.
    void waitForNewField(game::Dungeon* old) {
        // The old field is compared by address and never dereferenced, since the warp may have
        // destroyed it by then. A new field counts once its touch lock is off. The outcome of the
        // wait is not returned, so callers check the field or the hero's tile themselves.
        host.stepUntil([&] { return field() && field() != old && !field()->isTouchLocked(); }, 400);
    }
};

TEST_F(StatusItems, ListShowsOwnedItemsWithQuantitiesAndTheNoticeWhenNone) {
    enterMap("银冠镇", {5, 5});
    giveItem(kHerb, 3);
    giveItem(kRope, 1);
    giveItem(kStone, 1);
    // setItemQty adds its second argument to the quantity: 1 + (-1) = 0. The stone has been owned
    // but must get no row, hence two entries for three items given.
    game::CommonFunction::setItemQty(kStone, -1);  // owned once, none left
    openItems();
    game::StatusItemTableView* list = itemList();
    ASSERT_EQ(list->getEntryCount(), 2);
    engine::TableViewCell* first = list->getTable()->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getChildByTag<engine::Label>(game::StatusItemTableView::kTagName)->getString(),
              "药草");
    EXPECT_EQ(
        first->getChildByTag<engine::Label>(game::StatusItemTableView::kTagQuantity)->getString(),
        "x3");
    EXPECT_FALSE(
        status()->getBaseLayer()->getChildByTag(StatusWindow::kTagNoItemText)->isVisible());
    EXPECT_NE(host.findLabel("道具一览"), nullptr);

    // The window is left before the list is emptied, so that the second openItems builds its page
    // from an empty list.
    status()->exitStatusWindow();
    host.stepFrames(2);
    game().item_list.clear();
    openItems();
    EXPECT_EQ(itemList()->getEntryCount(), 0);
    EXPECT_TRUE(status()->getBaseLayer()->getChildByTag(StatusWindow::kTagNoItemText)->isVisible());
    EXPECT_NE(host.findLabel("没有道具！"), nullptr);
}

TEST_F(StatusItems, DetailShowsTheDescriptionTheSelectedRowAndBackRestoresThePage) {
    enterMap("银冠镇", {5, 5});
    giveItem(kOldKey, 1);
    giveItem(kRope, 2);
    openItems();
    selectItem(kRope);
    EXPECT_EQ(itemList()->getSelectedItem(), kRope);
    EXPECT_EQ(titleText(), "从迷宫中脱出，回到入口。");
    ASSERT_NE(useButton(), nullptr);
    // Gives the page time to settle before the picture is taken and the tab bar is read at -70,
    // its place while an item's detail is open.
    host.stepSeconds(0.2);
    EXPECT_TRUE(testing_support::keepPictureShowing(
        host, "status_item_detail.png", {"从迷宫中脱出，回到入口。", "脱出之绳", "x2"}));
    EXPECT_EQ(status()->getTabBar()->getPositionX(), -70);
    engine::TableViewCell* row = itemList()->getTable()->cellAtIndex(itemList()->getSelectedCell());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getChildByTag(game::StatusItemTableView::kTagBackground)->getColor(),
              engine::Color3B(254, 219, 24));

    // A key item offers only back: no use control, cancel disabled.
    selectItem(kOldKey);
    // The rope's control was open until now, so this also proves that choosing another row removes
    // the control of the row before.
    EXPECT_EQ(status()->getChildByTag(StatusWindow::kTagUseControl), nullptr);
    engine::Node* barMenu = status()->getBottomBar()->getContentNode()->getChildByTag(1);
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(barMenu->getChildByTag(1))->isEnabled());

    // The button is found by its x in the bottom bar, 25 + 14 = 39 from the left edge.
    ASSERT_TRUE(tapItem(barButtonAt(25 + 14)));  // back
    host.stepSeconds(0.2);
    EXPECT_EQ(status()->getTabBar()->getPositionX(), 0);
    EXPECT_EQ(status()->getCurrentTab(), StatusWindow::kItemTab);
    // -1 stands for no selection.
    EXPECT_EQ(itemList()->getSelectedItem(), -1);
    EXPECT_EQ(titleText(), "道具一览");
}

TEST_F(StatusItems, RopeOnTheFirstFloorReturnsToTheGateThroughWhite) {
    enterCave();
    giveItem(kRope, 2);
    openItems();
    selectItem(kRope);
    // Kept before the tap, because field() gives a different object once the warp is through.
    game::Dungeon* cave = field();
    ASSERT_TRUE(tapItem(useButton()));
    EXPECT_EQ(itemQty(kRope), 1);
    // The game's fields already name the destination while the fade is still running; the new
    // field is built from them later.
    EXPECT_EQ(game().map_name, "银冠镇");
    EXPECT_EQ(game().map_pos, Vec2(19, 5));
    EXPECT_EQ(game().map_direction, 0);
    // Leaving through the gate uses it up: name, type and position are all cleared, so a second
    // rope would find no gate to return to.
    EXPECT_TRUE(game().dungeon_gate_map_name.empty());
    EXPECT_TRUE(game().dungeon_gate_map_type.empty());
    EXPECT_EQ(game().dungeon_gate_pos, Vec2(0, 0));
    const auto effects = host.audio().effectPaths();
    ASSERT_FALSE(effects.empty());
    EXPECT_NE(effects.back().find("warp"), std::string::npos);
    // The white fade takes two seconds, not the field's usual one.
    host.stepSeconds(1.2);
    EXPECT_TRUE(host.director().getRunningScene() != nullptr);
    EXPECT_FALSE(field() && field() != cave && !field()->isTouchLocked());
    waitForNewField(cave);
    ASSERT_NE(field(), nullptr);
    EXPECT_NE(field(), cave);
    EXPECT_EQ(heroTile(), Vec2(19, 5));
    EXPECT_EQ(status(), nullptr);
}

TEST_F(StatusItems, EscapeAndTeleportOutsideTheirConditionsKeepTheItem) {
    // Each case breaks one condition of an otherwise usable cave, so a refusal can be traced to
    // that condition alone. The names go into the failure messages.
    const struct {
        const char* name;
        int item;
        void (*setUp)(game::STRUCT_CURRENT_GAME_SET&);
    } cases[] = {
        {"rope where escape is forbidden", kRope,
         [](game::STRUCT_CURRENT_GAME_SET& g) { g.dungeon_no_escape = true; }},
        {"rope without a gate", kRope,
         [](game::STRUCT_CURRENT_GAME_SET& g) { g.dungeon_gate_map_name.clear(); }},
        {"stone where escape is forbidden", kStone,
         [](game::STRUCT_CURRENT_GAME_SET& g) { g.dungeon_no_escape = true; }},
        {"stone without a facility", kStone,
         [](game::STRUCT_CURRENT_GAME_SET& g) { g.nearest_facility_map_name.clear(); }},
    };
    enterCave();
    giveItem(kRope, 1);
    giveItem(kStone, 1);
    for (const auto& c : cases) {
        // The whole game set is copied before the case alters it and put back at the end of the
        // round; otherwise the forbidden escape of the first case would also decide the later
        // ones.
        game::STRUCT_CURRENT_GAME_SET saved = game();
        c.setUp(game());
        openItems();
        selectItem(c.item);
        ASSERT_TRUE(tapItem(useButton())) << c.name;
        EXPECT_EQ(itemQty(c.item), 1) << c.name;
        // A warp would have replaced the scene and taken the window with it.
        ASSERT_EQ(game().map_name, "北方洞窟:一层") << c.name;
        ASSERT_NE(status(), nullptr) << c.name;
        EXPECT_EQ(messageText(), "这里无法使用！") << c.name;
        // The use control closes and the selection clears; the message waits for a tap.
        EXPECT_EQ(status()->getChildByTag(StatusWindow::kTagUseControl), nullptr) << c.name;
        EXPECT_EQ(itemList()->getSelectedItem(), -1) << c.name;
        // The tap on the base layer dismisses the message, after which messageText reads as empty.
        tapItem(status()->getBaseLayer());
        EXPECT_EQ(messageText(), "") << c.name;
        status()->exitStatusWindow();
        host.stepFrames(2);
        game() = saved;
    }
}

TEST_F(StatusItems, StoneCarriesToTheNearestFacilityAndSwitchesEncountersBackOn) {
    enterCave();
    // Switched on beforehand, so that the false read after the warp must come from using the
    // stone.
    game().dungeon_no_encount = true;
    giveItem(kStone, 1);
    openItems();
    selectItem(kStone);
    game::Dungeon* cave = field();
    ASSERT_TRUE(tapItem(useButton()));
    EXPECT_EQ(game().map_name, "银冠镇");
    EXPECT_EQ(game().map_pos, Vec2(2, 4));
    EXPECT_FALSE(game().dungeon_no_encount);
    EXPECT_TRUE(game().dungeon_gate_map_name.empty());
    EXPECT_EQ(itemQty(kStone), 0);
    waitForNewField(cave);
    EXPECT_EQ(heroTile(), Vec2(2, 4));
}

TEST_F(StatusItems, StoneToAFacilityInsideADungeonRestoresItsKeptGate) {
    enterCave();
    // A facility inside a dungeon needs a gate for the way out, so the kept gate has to be put
    // back rather than cleared. The kept one, (3, 3) in another map, differs from the town gate at
    // (19, 5) set by enterCave; neither an untouched nor a cleared gate would pass. The
    // destination is the map the hero is already on, which leaves the gate fields to show that the
    // warp ran.
    game().nearest_facility_in_dungeon = true;
    game().nearest_facility_map_name = "北方洞窟:一层";
    game().nearest_facility_map_pos = Vec2(5, 18);
    game().nearest_facility_in_dungeon_tmp_dungeon_gate_map_type = "dungeon";
    game().nearest_facility_in_dungeon_tmp_dungeon_gate_map_name = "开篇";
    game().nearest_facility_in_dungeon_tmp_dungeon_gate_pos = Vec2(3, 3);
    giveItem(kStone, 1);
    openItems();
    selectItem(kStone);
    ASSERT_TRUE(tapItem(useButton()));
    EXPECT_EQ(game().dungeon_gate_map_name, "开篇");
    EXPECT_EQ(game().dungeon_gate_pos, Vec2(3, 3));
    EXPECT_EQ(game().map_name, "北方洞窟:一层");
}

TEST_F(StatusItems, IncenseSetsTheEncounterChangeCountAndUsesOneCopy) {
    enterCave();
    giveItem(kIncense, 1);
    openItems();
    selectItem(kIncense);
    ASSERT_TRUE(tapItem(useButton()));
    // The count is the item's own value, 30, taken over as it is.
    EXPECT_EQ(game().dungeon_encount_change_count, 30);
    EXPECT_EQ(messageText(), "附近的氛围改变了！");
    EXPECT_EQ(itemQty(kIncense), 0);
    // The last copy leaves the list; the page shows the notice again.
    EXPECT_EQ(itemList()->getEntryCount(), 0);
    engine::Node* notice = status()->getBaseLayer()->getChildByTag(StatusWindow::kTagNoItemText);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(testing_support::TestHost::isEffectivelyVisible(notice));
    // The visible flag does not tell whether something covers the notice, so its pixels are
    // examined as well.
    const engine::PixelImage shot = host.screenshot();
    testing_support::TestHost::keepPicture(shot, "status_items_empty.png");
    const engine::Rect box = testing_support::TestHost::worldBoundingBox(notice);
    int yellow = 0;
    for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
        for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
            // Yellow, dimmed by the message's cover.
            const uint32_t p = shot.pixelAt(x, y);
            // Red is in the top byte, then green, then blue. A pixel counts when red and green
            // both exceed blue by more than 60: (100, 95, 20) passes with 100 > 80 and 95 > 80,
            // while white fails with 255 > 315. Comparing the channels with each other lets the
            // dimmed yellow still count.
            const int r = int(p >> 24), g = int(p >> 16 & 0xFF), b = int(p >> 8 & 0xFF);
            yellow += r > b + 60 && g > b + 60;
        }
    }
    EXPECT_GT(yellow, 20) << "the notice's letters are on screen";
    EXPECT_EQ(game().map_name, "北方洞窟:一层");
}

TEST_F(StatusItems, ItemsThatAreNeverUsedUpKeepTheirQuantity) {
    for (const char* property : {"使い放題", "大事な物"}) {
        // Every round begins a new game, so the single copy expected at the end is the one given
        // in this round and not a leftover.
        enterCave();
        giveItem(kIncense, 1);
        // The property is changed in the game's list before the page opens, so the page works with
        // the altered item.
        for (game::STRUCT_ITEM_DATA& item : game().item_list) {
            if (item.no == kIncense)
                item.property = property;
        }
        openItems();
        selectItem(kIncense);
        ASSERT_TRUE(tapItem(useButton())) << property;
        EXPECT_EQ(itemQty(kIncense), 1) << property;
        // The effect still has to happen; it is just the copy that is not taken away.
        EXPECT_EQ(game().dungeon_encount_change_count, 30) << property;
        status()->exitStatusWindow();
        host.stepFrames(2);
    }
}

TEST_F(StatusItems, EscapeIsTriedFirstForAnItemOfBothKinds) {
    enterCave();
    giveItem(kRope, 1);
    for (game::STRUCT_ITEM_DATA& item : game().item_list) {
        if (item.no == kRope)
            item.type = {game::kSkillType(28), game::kSkillType(27)};
    }
    game().dungeon_no_escape = false;
    game().dungeon_gate_map_name.clear();  // escape not usable: no teleport either
    openItems();
    selectItem(kRope);
    ASSERT_TRUE(tapItem(useButton()));
    EXPECT_EQ(messageText(), "这里无法使用！");
    EXPECT_EQ(game().map_name, "北方洞窟:一层");
}

TEST_F(StatusItems, RecoveryItemOpensTheTargetPanelAndLiftsTheList) {
    enterMap("银冠镇", {5, 5});
    giveItem(kHerb, 2);
    game().party[0].current_hp = 1;
    openItems();
    selectItem(kHerb);
    auto* panel = dynamic_cast<game::StatusUseSkillWindow*>(
        status()->getChildByTag(StatusWindow::kTagUseControl));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), Vec2(0, 50));
    // The list moves up by the panel's height less 6, leaving an overlap of 6; a panel 100 high
    // would lift it by 94. The saved offset and the table's real position must agree.
    EXPECT_FLOAT_EQ(itemList()->getSavedOffset(), panel->getPanelSize().height - 6);
    EXPECT_FLOAT_EQ(itemList()->getTable()->getPositionY(), panel->getPanelSize().height - 6);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "status_item_target_panel.png",
                                                    {"回复少量ＨＰ。", "药草", "x2"}));

    // A use reported back reloads the copies and keeps the row while copies are left.
    game::CommonFunction::setItemQty(kHerb, -1);
    // The test stands in for the panel here: it takes the copy away itself and then reports a
    // successful use. The quantity has to change before the report, since the report is what makes
    // the window read the list again.
    status()->feedBackStatusUseSkillWindow(true);
    EXPECT_EQ(itemList()->getEntryCount(), 1);
    EXPECT_EQ(itemList()->getSelectedItem(), kHerb);
    // The last copy: its row leaves, the description goes and the notice returns.
    game::CommonFunction::setItemQty(kHerb, -1);
    status()->feedBackStatusUseSkillWindow(true);
    EXPECT_EQ(itemList()->getEntryCount(), 0);
    EXPECT_EQ(titleText(), "");
    engine::Node* notice = status()->getBaseLayer()->getChildByTag(StatusWindow::kTagNoItemText);
    EXPECT_TRUE(notice->isVisible());
    // The notice is centred across the base layer, also when it comes back after the list was
    // lifted.
    EXPECT_EQ(notice->getPositionX(), status()->getBaseLayer()->getContentSize().width / 2);
}

TEST_F(StatusItems, TheTargetPanelKeepsTheSelectedRowInSightAndALastCopyScrollsOneRow) {
    enterMap("银冠镇", {5, 5});
    // Numbers 1 to 12 are given in order, so item no sits in row no - 1.
    for (int no = 1; no <= 12; ++no) {
        giveItem(no, 1);  // twelve rows, more than the list shows
    }
    openItems();
    engine::TableView* table = itemList()->getTable();
    // A row is in sight when its lower edge, cell position plus scroll offset, is at least 0 and
    // its upper edge, 46 higher, is within the view. A missing cell yields -1 and counts as out of
    // sight. The view size is read at each call, because opening the panel may change it.
    const auto rowShown = [&](int no) {
        engine::TableViewCell* cell = table->cellAtIndex(no - 1);
        const float y = cell ? cell->getPositionY() + table->getContentOffset().y : -1;
        return y >= 0 && y + 46 <= table->getViewSize().height;
    };
    // The last row, at the foot of the list: the panel would cover it.
    table->setContentOffset(Vec2(0, 0));
    host.stepFrames(1);
    selectItem(12);
    ASSERT_GT(table->getPositionY(), 0);
    EXPECT_TRUE(rowShown(12));

    ASSERT_TRUE(tapItem(barButtonAt(25 + 14)));  // back
    // The table is fetched again after going back, so the pointer does not have to outlive the
    // change of page.
    table = itemList()->getTable();
    // The opposite end of the scroll range from offset 0, with the first rows in view.
    table->setContentOffset(table->minContainerOffset());
    host.stepFrames(1);
    selectItem(5);
    EXPECT_TRUE(rowShown(5));
    const float before = table->getContentOffset().y;
    game::CommonFunction::setItemQty(5, -1);
    status()->feedBackStatusUseSkillWindow(true);
    EXPECT_EQ(itemList()->getEntryCount(), 11);
    // Rows are placed from the bottom up, so with one row fewer the rows above the gap lie 46
    // lower in the container. Adding 46 to the offset cancels that: the first row at 11 * 46 = 506
    // with offset -200 shows at 306, and afterwards 460 - 154 = 306 again.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, before + 46);
}

TEST_F(StatusItems, IncenseFromTheMenuKeepsThirtyCountedStepsFreeOfBattles) {
    enterCave();
    giveItem(kIncense, 1);
    openItems();
    selectItem(kIncense);
    ASSERT_TRUE(tapItem(useButton()));
    // The order matters: the message takes the first tap, then back leaves the item's detail, and
    // back once more closes the window.
    tapItem(status()->getBaseLayer());           // the message goes
    ASSERT_TRUE(tapItem(barButtonAt(25 + 14)));  // back to the page
    ASSERT_TRUE(tapItem(barButtonAt(25 + 14)));  // exit
    ASSERT_EQ(status(), nullptr);

    // Every roll would meet enemies; the changed rate holds them off for 30 steps.
    engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{0}));
    // The counter is shared by all fields, so it is reset for the count to begin at this point.
    game::Dungeon::encountSteps = 0;
    // Steps 1 to 29 must stay free. The call after the loop is the thirtieth: it reports true and
    // brings the remaining count to 0.
    for (int step = 1; step < 30; ++step) {
        ASSERT_FALSE(field()->countEncountStep()) << step;
    }
    EXPECT_TRUE(field()->countEncountStep());
    EXPECT_EQ(game().dungeon_encount_change_count, 0);
    host.stepSeconds(2);
    EXPECT_NE(host.findLabel("ふんいきが", true), nullptr);
}

}  // namespace
