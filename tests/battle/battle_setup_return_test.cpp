/*
 * Sets a battle's outcome by hand, triggers the return and checks what it leaves behind: the party
 * records, the rows in the working save, and the transition to the next field. setFeedbackData
 * writes the results back and starts the return, while goBackDungeon is the return on its own. A
 * battle with neither isWin nor isEscape set counts as lost.
 */
#include <string>
#include <vector>

#include "engine/director/scene_transition.h"
#include "engine/director/transition.h"
#include "game/field/dungeon.h"
#include "tests/battle/battle_fixture.h"

namespace battletest {
namespace {

using game::Battle;

class BattleReturnTest : public BattleTest {
  protected:
    // The transition the return started, after a frame.
    const engine::SceneTransition* returnTransition() {
        host.stepFrames(1);
        return host.director().getTransition();
    }

    // Whether the save's table_character has a row for the character, and its flag.
    std::vector<std::string> saveRow(int no) {
        const auto rows = host.queryWorkingSave(
            "SELECT is_possible_party FROM table_character WHERE no = " + std::to_string(no));
        // An empty vector means no row; a found row gives one element, the flag as text, so a
        // cleared flag can't be mistaken for a missing row.
        return rows.empty() ? std::vector<std::string>{} : rows[0];
    }
};

TEST_F(BattleReturnTest, PartyRecordsTakeTheLastingStateAndBaseValues) {
    addMember(1);
    Battle* b = startBattle(1);
    Battle::CHARACTER_DATA& hero = b->characters[size_t(indexOf(false, 1))];
    Battle::CHARACTER_DATA& lina = b->characters[size_t(indexOf(false, 2))];
    hero.current_hp = 4;
    hero.current_mp = 2;
    // Of these, 2 alone survives the battle. In the second member's list 6 is dropped and 1, 3 and
    // 5 stay, so the lasting states seen here are 1, 2, 3 and 5.
    hero.current_status = {4, 2, 7};  // confused, poisoned, charmed
    hero.exp = 8;
    hero.lv = 2;
    hero.atk = 7;
    hero.battle_atk = 30;  // a raise ends with the battle
    lina.current_hp = 0;
    lina.current_status = {1, 3, 5, 6};
    // The list may be in any order.
    std::swap(b->characters.front(), b->characters.back());
    // The swap exchanged the contents under the references `hero` and `lina`, so they now name the
    // wrong characters; the checks go through the party records instead.
    b->isWin = true;
    b->setFeedbackData();

    const auto& p = game().party;
    EXPECT_EQ(p[0].current_hp, 4);
    EXPECT_EQ(p[0].current_mp, 2);
    EXPECT_EQ(p[0].current_status, std::vector<int>{2});
    EXPECT_EQ(p[0].exp, 8);
    EXPECT_EQ(p[0].lv, 2);
    EXPECT_EQ(p[0].atk, 7);
    EXPECT_EQ(p[1].no, 1);
    EXPECT_EQ(p[1].current_hp, 0);
    EXPECT_EQ(p[1].current_status, (std::vector<int>{1, 3, 5}));
}

TEST_F(BattleReturnTest, BeatenEnemiesAreRegisteredButNotThoseThatRanAway) {
    Battle* b = startBattle(3);  // slime, goblin, mushroom, slime
    b->characters[size_t(indexOf(true, 3))].is_ran_away = true;
    b->isWin = true;
    b->setFeedbackData();
    EXPECT_FALSE(saveRow(10).empty());
    EXPECT_EQ(saveRow(12), std::vector<std::string>{"1"});
    EXPECT_TRUE(saveRow(13).empty()) << "the mushroom ran away";

    // Known again, with its row marked otherwise: beating it makes it recruitable again.
    game::CommonFunction::setIsPossibleParty(12, false);
    // The first return's transition takes a second; it is left to finish before the next battle
    // replaces the scene.
    host.stepSeconds(1.5);
    b = startBattle(3);
    // The row written by the first victory marks this enemy as known when the second battle is
    // built.
    EXPECT_TRUE(b->characters[size_t(indexOf(true, 2))].is_save_data);
    b->isWin = true;
    b->setFeedbackData();
    EXPECT_EQ(saveRow(12), std::vector<std::string>{"1"});
}

// No outcome flag is set, so the return treats the battle as a defeat.
TEST_F(BattleReturnTest, LostBattleRegistersNothing) {
    Battle* b = startBattle(1);
    b->setFeedbackData();
    EXPECT_TRUE(saveRow(10).empty());
}

TEST_F(BattleReturnTest, VictoryAndEscapeFadeThroughBlackToTheSameMap) {
    for (bool escape : {false, true}) {
        // Both rounds start from an empty record, so the escape inherits nothing from the victory.
        handOver() = {};
        Battle* b = startBattle(1);
        (escape ? b->isEscape : b->isWin) = true;
        // Set to a value other than the expected 1.0, so that the check below shows the return
        // wrote it.
        game().transition_duration = 0.2f;
        b->setFeedbackData();
        const engine::SceneTransition* t = returnTransition();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->spec().kind, engine::Transition::Kind::Fade);
        EXPECT_EQ(t->spec().color, engine::Color3B::BLACK);
        EXPECT_FLOAT_EQ(t->spec().duration, 1.0f);
        EXPECT_FLOAT_EQ(game().transition_duration, 1.0f);
        EXPECT_EQ(game().map_name, "北方洞窟:一层");
        host.stepSeconds(1.2);
        EXPECT_NE(host.findByType<game::Dungeon>(), nullptr);
    }
}

TEST_F(BattleReturnTest, DefeatWithoutBranchSendsThePartyToTheNearestFacility) {
    struct Case {
        bool noEscape;
        bool facilityInDungeon;
        bool gateCleared;
    };
    // The dungeon gate is forgotten when both flags are false; either flag alone keeps it, and the
    // no-encounter setting with it.
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        // Set again in each round because the return overwrites the map and may clear the gate.
        game().dungeon_gate_map_name = "银冠镇";
        game().dungeon_gate_pos = engine::Vec2(3, 3);
        game().dungeon_no_encount = true;
        game().dungeon_no_escape = c.noEscape;
        game().nearest_facility_in_dungeon = c.facilityInDungeon;
        game().map_name = "北方洞窟:一层";
        game().map_direction = 2;
        game().transition_duration = 0.3f;
        Battle* b = startBattle(10, 2, true);
        // A place to resume is given but no lose_command_index, so the defeat has no branch and
        // the script isn't continued. The record must come out empty all the same.
        handOver().resume_event_no = 40;
        handOver().resume_command_index = 4;
        b->setFeedbackData();
        const engine::SceneTransition* t = returnTransition();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->spec().color, engine::Color3B::WHITE);
        EXPECT_EQ(handOver(), game::STRUCT_CURRENT_BATTLE_STATUS{});
        EXPECT_EQ(game().map_name, "银冠镇");
        // This is the nearest facility that newGame wrote into the save, 银冠镇 at (2, 4).
        EXPECT_EQ(game().map_pos, engine::Vec2(2, 4));
        EXPECT_EQ(game().map_direction, 0);
        EXPECT_EQ(game().dungeon_gate_map_name.empty(), c.gateCleared);
        EXPECT_EQ(game().dungeon_no_encount, !c.gateCleared);
        host.stepSeconds(1.2);
    }
}

TEST_F(BattleReturnTest, DefeatWithBranchResumesTheScriptThereOnTheSameMap) {
    game().map_name = "北方洞窟:深处";
    game().map_pos = engine::Vec2(5, 4);
    Battle* b = startBattle(10, 2, true);
    handOver().resume_event_no = 40;
    handOver().resume_command_index = 4;
    // The script counts commands from 1 and the index from 0, hence 13 - 1 = 12.
    handOver().lose_command_index = 12;  // "負け:13"
    b->setFeedbackData();
    const engine::SceneTransition* t = returnTransition();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->spec().color, engine::Color3B::BLACK);
    EXPECT_EQ(game().map_name, "北方洞窟:深处");
    // The new field read the record, cleared it and runs the defeat branch's message.
    EXPECT_EQ(handOver(), game::STRUCT_CURRENT_BATTLE_STATUS{});
    host.stepSeconds(4);
    EXPECT_NE(host.findLabel("太弱了", true), nullptr);
}

TEST_F(BattleReturnTest, SecondReturnReplacesNothing) {
    Battle* b = startBattle(1);
    b->isWin = true;
    b->goBackDungeon();
    const engine::SceneTransition* t = returnTransition();
    ASSERT_NE(t, nullptr);
    // The incoming scene's address identifies the first return; a second transition would bring
    // another scene.
    engine::Scene* incoming = t->incoming();
    // The map and the outcome are changed in between, so that a return that did run again would
    // differ in both scene and colour.
    game().map_name = "银冠镇";
    b->isWin = false;
    b->goBackDungeon();  // a defeat's return would go to the nearest facility in white
    host.stepFrames(1);
    ASSERT_NE(host.director().getTransition(), nullptr);
    EXPECT_EQ(host.director().getTransition()->incoming(), incoming);
    EXPECT_EQ(host.director().getTransition()->spec().color, engine::Color3B::BLACK);
    EXPECT_TRUE(b->isGoBackDungeon);
    EXPECT_FALSE(b->onTouchBegan(nullptr)) << "taps are ignored while leaving";
}

}  // namespace
}  // namespace battletest
