/*
 * Checks the item shop and capsule shop commands at two levels: the parsers that turn a command's
 * text into numbers or pairs are called directly, and whole scripts are run on the field. In a
 * script the shop command is followed by one that sets a flag, so the flag shows whether the
 * script is still held by the window or has gone on. The parsed numbers reach the item window as
 * its item list and the parsed pairs reach the capsule window as its stock. Either window sits on
 * the dungeon under tag 8, and leaving it resumes the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/field/dungeon.h"
#include "game/shops/item_shop_window.h"
#include "game/shops/skill_shop_window.h"
#include "tests/field/script_fixture.h"

namespace {

using game::Dungeon;
using game::ItemShopWindow;
using game::SkillShopWindow;
using scripttest::FixtureEvent;
using Numbers = std::vector<int>;
using Stock = std::vector<std::vector<int>>;

// The result is ascending whatever the order written: "5,3-4,3" gives 5, then 3 and 4, then a
// repeated 3, and ends as 3, 4, 5. A backward range, a range lacking either end and an empty entry
// add nothing, while the entries after them still count. A plain entry that is not a number reads
// as 0 and is kept.
TEST(ShopCommandLists, ItemNumbersExpandRangesSortAndDropRepeats) {
    const struct {
        const char* value;
        Numbers numbers;
    } cases[] = {
        {"5,3-4,3", {3, 4, 5}},
        {"10,1-4,8,6-7,9", {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {"7-5", {}},
        {"3,2,,3", {2, 3}},
        {"2-2, 9", {2, 9}},
        {"-3,4", {4}},
        {"1-,4", {4}},
        {"x", {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dungeon::parseItemShopNumbers(c.value), c.numbers) << c.value;
    }
}

// The limit cuts ranges only. With 12 as the highest, "11-214748364" ends at 12 and "13-20" starts
// too late to add anything, yet a plain 40 stays in the list. Ends near or beyond the largest int
// must neither wrap round nor make the parser count through billions of numbers.
TEST(ShopCommandLists, RangesStopAtTheLastItemNumber) {
    const struct {
        const char* value;
        int highest;
        Numbers numbers;
    } cases[] = {
        {"2147483647-2147483647", 12, {}},
        {"11-214748364", 12, {11, 12}},
        {"99999999999-3,2", 12, {2}},  // both ends held within int
        {"10-99999999999,3-4,3-4,4-11", 12, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"13-20,40", 12, {40}},  // a plain number is the shop's to look up
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dungeon::parseItemShopNumbers(c.value, c.highest), c.numbers) << c.value;
    }
    // Without a given highest number the cap bounds the range, so the list has exactly that many
    // entries.
    EXPECT_EQ(Dungeon::parseItemShopNumbers("1-2147483647").size(),
              size_t(Dungeon::kItemShopNumberCap));
}

// Unlike item numbers, pairs keep their written order, and reading stops at the first bad one
// instead of skipping it: in "[1,1],[2,],[3,3]" the pair 3, 3 is lost too. Spaces inside the
// brackets do no harm, and the last pair may lack its closing bracket.
TEST(ShopCommandLists, CapsulePairsAreReadUntilTheFirstIncompleteOne) {
    const struct {
        const char* value;
        Stock stock;
    } cases[] = {
        {"[1,5],[2,5]", {{1, 5}, {2, 5}}},
        {"[1,1],[2,2],[3,3],[1,3],[4,8],[3,5]", {{1, 1}, {2, 2}, {3, 3}, {1, 3}, {4, 8}, {3, 5}}},
        {"[ 2 , 7 ]", {{2, 7}}},
        {"[1,1],[2,],[3,3]", {{1, 1}}},
        {"[,4]", {}},
        {"[1]", {}},
        {"[1,1],[2,2", {{1, 1}, {2, 2}}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dungeon::parseSkillShopStock(c.value), c.stock) << c.value;
    }
}

// Each script opens a shop in command 1 and sets a flag in command 2.
class ShopCommands : public scripttest::ScriptTest {
  protected:
    // Hides the base class's boot, which it calls with one event per command, numbered from kFirst
    // in the order given. The events share a tile, since the tests start them by number. The flag
    // name carries the event number, so the scripts of one test cannot be mistaken for each other.
    void boot(const std::vector<std::string>& commands) {
        std::vector<FixtureEvent> events;
        for (size_t i = 0; i < commands.size(); ++i) {
            const int no = kFirst + static_cast<int>(i);
            events.emplace_back(no, 1, 3,
                                std::vector<std::string>{
                                    commands[i], "#フラグ:went" + std::to_string(no) + "\n値:1"});
        }
        ScriptTest::boot(events);
        enterMap();
    }
    engine::Node* shop() const { return dungeon()->getChildByTag(8); }
    // Takes the position in the list given to boot, not the event number: went(1) reads the flag
    // "went9401".
    std::string went(size_t i) const { return flag("went" + std::to_string(kFirst + i)); }

    static constexpr int kFirst = 9400;
};

TEST_F(ShopCommands, AnItemShopOpensOverTheFieldAndTheScriptWaitsUntilItIsLeft) {
    boot({"#アイテム屋:5,3-4,3"});
    start(kFirst);
    auto* window = dynamic_cast<ItemShopWindow*>(shop());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getLocalZOrder(), 100);
    EXPECT_EQ(window->getItemNumbers(), (Numbers{3, 4, 5}));
    EXPECT_TRUE(dungeon()->isEventRunning());
    EXPECT_EQ(went(0), "<none>");

    host_->stepFrames(2);
    // Leaving runs the rest of the script within this call: the flag is set and the event is over
    // before another frame passes.
    window->exitItemShopWindow();
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(went(0), "1");
    EXPECT_FALSE(dungeon()->isEventRunning());
    host_->stepFrames(2);  // the window lived to the end of its frame
}

TEST_F(ShopCommands, ACapsuleShopOpensWithItsPairsAndHandsTheScriptBack) {
    boot({"#スキル屋:[1,5],[2,5]", "#スキル屋:[,1]"});
    start(kFirst);
    auto* window = dynamic_cast<SkillShopWindow*>(shop());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getStock(), (Stock{{1, 5}, {2, 5}}));
    // Leaves by a tap on the bar's first button, where the item shop test calls the window's exit
    // method.
    host_->tapNode(window->getBar()
                       ->getContentNode()
                       ->getChildByTag(SkillShopWindow::kTagBarMenu)
                       ->getChildren()
                       .at(0));
    host_->stepFrames(1);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(went(0), "1");

    start(kFirst + 1);  // a value without a whole pair still opens an empty shop
    window = dynamic_cast<SkillShopWindow*>(shop());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getRowCount(), 0);
}

// The counterpart of the empty capsule shop: a blank value, or an item list that comes to nothing
// such as "7-5", opens no window, and the script runs to its end within start(). In the last
// script the item line holds only spaces, and the capsule line below it in the same command opens
// no shop either.
TEST_F(ShopCommands, AnEmptyOrUnusableListOpensNothingAndTheScriptGoesOn) {
    const std::vector<std::string> commands = {"#アイテム屋:", "#アイテム屋:7-5",
                                               "#スキル屋:", "#アイテム屋:  \n#スキル屋:[1,1]"};
    boot(commands);
    for (size_t i = 0; i < commands.size(); ++i) {
        start(kFirst + static_cast<int>(i));
        EXPECT_EQ(shop(), nullptr) << commands[i];
        EXPECT_EQ(went(i), "1") << commands[i];
        EXPECT_FALSE(dungeon()->isEventRunning());
    }
}

TEST_F(ShopCommands, AnEndlessRangeOpensTheShopWithTheMastersItemsAndSaysWhatWasCut) {
    boot({"#アイテム屋:1-214748364", "#アイテム屋:2147483647-2147483647,3"});
    start(kFirst);
    auto* window = dynamic_cast<ItemShopWindow*>(shop());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getItemNumbers(), (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(window->getRows().size(), 12u);
    bool logged = false;
    // The whole log is searched, because other lines may come before or after the one about the
    // cut.
    for (const auto& line : host_->logs()) {
        logged |= line.text == "item shop range 1-214748364 cut at the last item number 12";
    }
    EXPECT_TRUE(logged);
    window->exitItemShopWindow();
    host_->stepFrames(1);

    // The range lies wholly beyond item 12 and adds nothing, but the plain 3 is enough to open a
    // shop.
    start(kFirst + 1);
    window = dynamic_cast<ItemShopWindow*>(shop());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getItemNumbers(), (Numbers{3}));
}

TEST_F(ShopCommands, AFacilityWindowThatCannotBeMadeLetsTheScriptGoOn) {
    boot({"#仲間屋:"});
    // The event is made the running one without being run, so its index is still at the shop
    // command. Going on from there reaches the flag command, which shows that the failed window
    // did not leave the script waiting.
    dungeon()->setRunningEvent(dungeon()->getEvent(kFirst));
    // What the shop and party-formation commands do when their window's create fails.
    EXPECT_FALSE(dungeon()->openFacilityWindow(nullptr, "party-formation window"));
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(went(0), "1");
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_EQ(host_->logs().back().text,
              "the party-formation window could not be opened; the script goes on");
}

TEST_F(ShopCommands, ANewShopReplacesTheWindowAtTagEight) {
    boot({"#アイテム屋:1", "#スキル屋:[1,1]"});
    // A plain node takes the tag first. Looking up the tag yields a single child, so the children
    // are counted as well to show that the old node is gone and not merely covered.
    dungeon()->addChild(engine::Node::create(), 100, 8);
    start(kFirst);
    EXPECT_NE(dynamic_cast<ItemShopWindow*>(shop()), nullptr);
    int eights = 0;
    for (engine::Node* child : dungeon()->getChildren()) {
        eights += child->getTag() == 8 ? 1 : 0;
    }
    EXPECT_EQ(eights, 1);
}

}  // namespace
