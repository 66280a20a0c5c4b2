/*
 * Checks the gacha command from its text to its effects. The parser cases turn command text into
 * rows of rarity and weight and need no running game. The command cases boot event 900 and look
 * whether the machine opened with its price and flag block or the script went on, and the flow
 * cases then draw, pay and leave through the window's own methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/shops/gacha_window.h"
#include "tests/field/script_fixture.h"

namespace {

using game::Dungeon;
using game::GachaWindow;
using scripttest::FixtureEvent;
using Table = std::vector<std::vector<float>>;

// One command text with the rows expected from it. The name becomes part of the test name, so it
// may hold only letters, digits and underscores and must be unique in the suite.
struct TableCase {
    const char* name;
    std::string text;
    Table table;
};

class GachaTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(GachaTable, RowsAreTheRarityWeightLinesBeforeTheFlagBlock) {
    // Compared as exact floats, which works because fractions such as 12.5 and 6.25 have an exact
    // binary form.
    EXPECT_EQ(Dungeon::parseGachaTable(GetParam().text), GetParam().table);
}

// The keyword line never gives a row. In the second case ":3" has no rarity, "4:" no weight and
// "x" no colon, so only 7 and 8 remain. "2:3:4" splits into "2" and "3:4", of which the 3 is read
// as the weight.
INSTANTIATE_TEST_SUITE_P(
    Lines, GachaTable,
    ::testing::Values(TableCase{"SampleMachine",
                                "#ガチャ:100\n1:70\n2:25\n3:5\n#フラグ:\ngacha_used:1",
                                {{1, 70}, {2, 25}, {3, 5}}},
                      TableCase{"FractionsAndIncompleteLines",
                                "#ガチャ:5\n7:12.5\n:3\n4:\nx\n8:6.25",
                                {{7, 12.5f}, {8, 6.25f}}},
                      TableCase{"SplitAtTheFirstColon", "#ガチャ:5\n2:3:4", {{2, 3}}},
                      TableCase{"KeywordLineOnly", "#ガチャ:5", {}},
                      TableCase{"NothingAfterTheFlagBlockCounts", "#ガチャ:5\n#フラグ:\n1:2", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Placed behind the gacha command: it stays unset while the machine holds the script and becomes
// "1" when the script goes on.
constexpr const char* kAfter = "#フラグ:after\n値:1";

// price and flagBlock are compared only when a machine opened, so the cases with opens = false
// just carry 0 and an empty text.
struct OpenCase {
    const char* name;
    std::string command;
    bool opens;
    int price;
    std::string flagBlock;
};

// ScriptTest already derives from GoogleTest's Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class GachaCommand : public scripttest::ScriptTest,
                     public ::testing::WithParamInterface<OpenCase> {};

TEST_P(GachaCommand, OpensTheMachineAtTag8OrGoesOnWhenPriceOrTableIsUnusable) {
    const OpenCase& c = GetParam();
    boot({FixtureEvent(900, 3, 4, {c.command, kAfter})});
    enterMap();
    start(900);
    host_->stepFrames(1);
    auto* machine = dungeon()->getChildByTag<GachaWindow>(Dungeon::kTagFacilityWindow);
    EXPECT_EQ(machine != nullptr, c.opens);
    EXPECT_EQ(flag("after"), c.opens ? "<none>" : "1");
    if (machine != nullptr) {
        EXPECT_EQ(machine->getLocalZOrder(), 100);
        EXPECT_FALSE(machine->isPremium());
        EXPECT_EQ(machine->getPrice(), c.price);
        // The window's name carries the flag block as one text, keyword line included, and is
        // empty when the command has no block.
        EXPECT_EQ(machine->getName(), c.flagBlock);
        EXPECT_TRUE(dungeon()->isEventRunning());
    }
}

// An empty price, a missing table and a price of 0 are each enough on their own to keep the
// machine shut.
INSTANTIATE_TEST_SUITE_P(
    Commands, GachaCommand,
    ::testing::Values(OpenCase{"WithFlagBlock", "#ガチャ:100\n1:70\n2:30\n#フラグ:\ngacha_used:1",
                               true, 100, "#フラグ:\ngacha_used:1"},
                      OpenCase{"WithoutFlagBlock", "#ガチャ:30\n1:100", true, 30, ""},
                      OpenCase{"EmptyPrice", "#ガチャ:\n1:100", false, 0, ""},
                      OpenCase{"NoRows", "#ガチャ:100", false, 0, ""},
                      OpenCase{"PriceZero", "#ガチャ:0\n1:100", false, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class GachaCommandFlow : public scripttest::ScriptTest {
  protected:
    GachaWindow* machine() const {
        return dungeon()->getChildByTag<GachaWindow>(Dungeon::kTagFacilityWindow);
    }
    // One draw confirmed and the show played out.
    void drawOnce() {
        // A bare node with a tag takes the place of the pressed menu item, so no tap is needed;
        // the confirm window has to be up before runGachaWrapper is called.
        engine::Node* sender = engine::Node::create();
        sender->setTag(1);
        machine()->popUpConfirmWindow(sender);
        machine()->runGachaWrapper();
        host_->stepSeconds(4);
    }
};

TEST_F(GachaCommandFlow, TheFlagBlockIsRaisedAtTheFirstDrawOnlyAndLeavingGoesOn) {
    boot({FixtureEvent(900, 3, 4,
                       {"#ガチャ:100\n1:100\n#フラグ:\ngacha_used:1\nsecond:2", kAfter})});
    enterMap();
    game().money = 300;
    start(900);
    ASSERT_NE(machine(), nullptr);
    EXPECT_EQ(flag("gacha_used"), "<none>");
    drawOnce();
    EXPECT_EQ(flag("gacha_used"), "1");
    EXPECT_EQ(flag("second"), "2");
    EXPECT_EQ(game().money, 200);
    EXPECT_TRUE(machine()->isFieldFlagRaised());

    // Lowered by hand so that a second raise would show: the next draw must leave the "0" alone
    // while still taking its 100.
    game::CommonFunction::setFlag("gacha_used", "0");
    drawOnce();
    EXPECT_EQ(flag("gacha_used"), "0");
    EXPECT_EQ(game().money, 100);

    // Drawing does not let the script go on; the command behind the machine runs only after this
    // exit.
    machine()->exitGachaWindow();
    host_->stepFrames(1);
    EXPECT_EQ(machine(), nullptr);
    EXPECT_EQ(flag("after"), "1");
    EXPECT_FALSE(dungeon()->isEventRunning());
}

TEST_F(GachaCommandFlow, WithoutAFlagBlockTheFirstDrawSetsNoFlag) {
    boot({FixtureEvent(900, 3, 4, {"#ガチャ:100\n1:100"})});
    enterMap();
    // Exactly the price of one draw: the machine still opens and the draw may take the money down
    // to 0.
    game().money = 100;
    start(900);
    // Comparing the number of rows notices a new flag whatever its name, even an empty one.
    const auto before = host_->queryWorkingSave("SELECT COUNT(*) FROM table_flag");
    drawOnce();
    EXPECT_EQ(host_->queryWorkingSave("SELECT COUNT(*) FROM table_flag"), before);
    EXPECT_EQ(game().money, 0);
}

}  // namespace
