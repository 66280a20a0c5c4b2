/*
 * Plays a second playthrough from its first start to its ending. Each test writes slot 1 from a
 * list of SQL changes, continues it from the title and drives the field by taps and talks. The
 * results are read both from the live game state and from the save tables, because the two could
 * differ. What happens turns on how the count of endings stands to the count of new games, so the
 * fixtures set both numbers before the slot is loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace {

using e2e::Vec2;
using Rows = testing_support::TestHost::Rows;

// A cleared game: the hero at level 40 with stats 200, the key and the proof of the last
// battle, and Lina's row at level 5 from the first playthrough, out of the party.
const std::vector<std::string> kClearedGame = {
    "UPDATE table_save SET ending_count = 1, new_game_count = 0",
    "UPDATE table_character SET lv = 40, exp = 500000, atk = 200, def = 200, matk = 200, "
    "mdef = 200, agi = 200, current_hp = 100 WHERE no = 0",
    "INSERT INTO table_character SELECT 1, 1, 30, 30, current_status, 400, lv_up_bonus, 5, 8, "
    "9, 15, 13, 11, 3, 3, 0, 0, 0, 0, 0, 0, 1, 0 FROM table_character WHERE no = 0",
    "INSERT OR REPLACE INTO table_item (no, qty) VALUES (11, 1), (12, 1)",
    "INSERT OR REPLACE INTO table_flag (flag_name, flag_value) VALUES ('inherited', '0'), "
    "('quest', '1'), ('boss', '1'), ('lina_joined', '1')",
};

// Adds two views of a character: member() looks in the party held in memory, characterRow() in the
// working save. A character out of the party can still have a row, as Lina has in the first test.
class SecondPlaythrough : public e2e::PlayTest {
  protected:
    // The pointer leads into the live party, so look the member up again after a step that may
    // change the party. Null means that the character is not in it.
    const game::STRUCT_STATUS_DATA* member(int no) {
        for (const auto& m : game().party) {
            if (m.no == no) {
                return &m;
            }
        }
        return nullptr;
    }
    // Values come back as strings in the order of the SELECT: index 0 is lv and index 9 is
    // is_possible_party. An unknown number gives no row, so check the size before indexing when
    // the row may be missing.
    Rows characterRow(int no) const {
        return host.queryWorkingSave(
            "SELECT lv, atk, def, matk, mdef, agi, current_hp, current_mp, exp, "
            "is_possible_party FROM table_character WHERE no = " +
            std::to_string(no));
    }
};

TEST_F(SecondPlaythrough, AClearedSlotInheritsOnTheNextStartAndReplaysAShortOpening) {
    writeFixtureSlot(1, "开篇", {5, 5}, kClearedGame);
    continueFromTitle(1);
    EXPECT_EQ(game().map_name, "开篇");
    // Continuing the slot is enough to start the event; the test has not tapped anything on the
    // map.
    EXPECT_TRUE(field()->isEventRunning());
    choose("防御型");
    tapUntilTheEventEnds(30);

    EXPECT_EQ(game().new_game_count, 1);
    EXPECT_EQ(game().ending_count, 1);
    // The whole table is compared, so quest, boss and lina_joined from the fixture must be gone,
    // not just switched off.
    EXPECT_EQ(host.queryWorkingSave("SELECT flag_name, flag_value FROM table_flag ORDER BY 1"),
              (Rows{{"inherited", "1"}, {"opening", "1"}}));
    EXPECT_EQ(itemQty(11), 0) << "the key item is taken";
    EXPECT_EQ(itemQty(12), 1);
    EXPECT_EQ(itemQty(1), 3);
    EXPECT_EQ(game().money, 600);
    EXPECT_EQ(game().player_growth_type, 2);
    const auto* hero = member(0);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->lv, 40);
    EXPECT_EQ(hero->atk, 200);
    EXPECT_EQ(hero->agi, 200);
    // Lina's row stays, no longer recruitable until she is asked again.
    const Rows lina = characterRow(1);
    ASSERT_EQ(lina.size(), 1u);
    EXPECT_EQ(lina[0][0], "5");
    EXPECT_EQ(lina[0][9], "0");
}

TEST_F(SecondPlaythrough, TheLandladyJoinsAtLevelOneHundredAndLinaRejoinsAtHerOwnLevel) {
    std::vector<std::string> inherited = kClearedGame;
    // These go behind the cleared state and build on it: new_game_count turns from 0 to 1, and the
    // DELETE has to come before the INSERT to leave just the two flags.
    inherited.insert(
        inherited.end(),
        {"UPDATE table_save SET new_game_count = 1",
         "UPDATE table_character SET is_possible_party = 0 WHERE no = 1", "DELETE FROM table_flag",
         "INSERT INTO table_flag VALUES ('inherited', '1'), ('opening', '1')"});
    writeFixtureSlot(1, "银冠镇", {1, 4}, inherited);
    continueFromTitle(1);
    // Both must be present at first, or their absence further down would prove nothing.
    ASSERT_FALSE(isAbsent(15)) << "the landlady comes with the second playthrough";
    ASSERT_FALSE(isAbsent(14)) << "Lina is back: her flag went with the inheritance";

    talkTo({1, 2});
    tapUntilTheEventEnds();
    EXPECT_EQ(characterRow(2),
              (Rows{{"100", "255", "255", "255", "255", "255", "610", "610", "1000000", "1"}}));
    EXPECT_EQ(flag("landlady"), "1");

    // The guild lists her for the party, although the hero is only level 40.
    const Vec2 back = heroTile();
    game().map_pos = Vec2(17, 3);
    enterField();
    talkTo({17, 2});
    choose("编组队伍");
    host.stepSeconds(0.5);
    EXPECT_NE(host.findLabel("房东"), nullptr) << "not listed at the guild";
    game().map_pos = back;
    enterField();
    EXPECT_TRUE(isAbsent(15)) << "her flag keeps her away";

    tapTile({3, 6});
    walkToEnd();
    talkTo({2, 6});
    choose("一起走吧");
    tapUntilTheEventEnds();
    const auto* lina = member(1);
    ASSERT_NE(lina, nullptr) << "Lina is not in the party";
    // Level 5 comes from the fixture's row, so rejoining did not reset her.
    EXPECT_EQ(lina->lv, 5);
    EXPECT_EQ(characterRow(1)[0][9], "1");
    EXPECT_TRUE(isAbsent(14));
}

TEST_F(SecondPlaythrough, OneEndingCountsOncePerPlaythrough) {
    // The ending adds one while ending_count is not above new_game_count: 1 against 0 stays 1, 1
    // against 1 becomes 2.
    const struct {
        int endings;
        int newGames;
        int expected;
    } cases[] = {
        {1, 0, 1},  // this playthrough's ending was counted already
        {1, 1, 2},  // the second playthrough's first ending
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newGames);
        // Both cases share one test body, so the menu windows of the case before are cleared
        // first.
        game::FieldMenuWindows::clear();
        writeFixtureSlot(1, "虚无之间", {5, 4},
                         {"UPDATE table_save SET ending_count = " + std::to_string(c.endings) +
                          ", new_game_count = " + std::to_string(c.newGames)});
        continueFromTitle(1);
        // Where the won last battle hands back: event 51 from command 10.
        game::CEvent* shadow = field()->getEvent(51);
        ASSERT_NE(shadow, nullptr);
        // The index counts from 0, so 9 is the tenth command. It has to be set before the event
        // runs.
        shadow->setCommandIndex(9);
        field()->setRunningEvent(shadow);
        field()->runEvent();
        // The limit of ten taps turns an event that never changes the map into a failed check
        // instead of an endless loop.
        for (int i = 0; i < 10 && game().map_name != "开篇"; ++i) {
            tapMessage();
        }
        host.stepFrames(2);
        EXPECT_EQ(game().ending_count, c.expected);
        // The new count must have reached the slot's file as well as memory.
        EXPECT_EQ(host.querySlot(1, "SELECT ending_count FROM table_save"),
                  (Rows{{std::to_string(c.expected)}}));
        EXPECT_EQ(itemQty(12), 1);
        EXPECT_EQ(flag("inherited"), "0");
    }
}

}  // namespace
