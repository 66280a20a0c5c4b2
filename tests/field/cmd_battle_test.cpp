/*
 * Runs a scripted battle command and follows it through the hand-over record, the flash and the
 * scene change into the battle, then back into the field script. The fixture boots one event with
 * four commands and starts it at the second. Field and battle exchange their data through the
 * app's current_battle_status, which is back at its default values once the field has resumed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director/scene_transition.h"
#include "engine/platform/random.h"
#include "engine/scene/layer_color.h"
#include "game/battle/battle.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"

namespace {

using game::Battle;
using game::Dungeon;
using scripttest::FixtureEvent;

class BattleCommand : public scripttest::ScriptTest {
  protected:
    // Event 7 talks, fights with the command text and raises a flag afterwards.
    void bootWith(const std::string& battle) {
        // Command indexes are 0 message, 1 battle, 2 flag "won", 3 flag "lost". The script text
        // counts from one, so "負け:4" becomes lose_command_index 3.
        boot({FixtureEvent(
            7, 3, 4, {"#メッセージ:\n来吧！", battle, "#フラグ:won\n値:1", "#フラグ:lost\n値:1"})});
        enterMap();
        game().current_bgm = "town";
    }

    // Runs event 7 from its battle command, as the dispatcher reaches it after the message.
    void startFight() {
        // runEvent takes no arguments, so the running event and its command index have to be set
        // first; index 1 passes over the message.
        Dungeon* d = dungeon();
        d->setRunningEvent(d->getEvent(7));
        d->getEvent(7)->setCommandIndex(1);
        d->runEvent();
    }

    // Returns a reference, so each call reads the live record, including what the field or the
    // battle has changed since.
    game::STRUCT_CURRENT_BATTLE_STATUS& handOver() const {
        return host_->app().current_battle_status;
    }

    // Null while no battle scene is found; the resume test also uses that as a sign that the field
    // is back.
    Battle* battle() const { return host_->findByType<Battle>(); }

    // Steps until the battle scene runs.
    Battle* waitForBattle() {
        // Once the limit of 400 is used up the result is null, which is why callers assert on it.
        host_->stepUntil([this] { return battle() != nullptr; }, 400);
        return battle();
    }
};

TEST_F(BattleCommand, WritesTheHandOverAndFlashesIntoTheBattle) {
    bootWith("#戦闘:10\n戦闘演出:2\n負け:4");
    startFight();
    Dungeon* d = dungeon();
    EXPECT_TRUE(d->isBattlePending());
    const auto& h = handOver();
    EXPECT_TRUE(h.is_event_battle);
    EXPECT_EQ(h.enemy_group_no, 10);
    EXPECT_EQ(h.battle_staging_no, 2);
    EXPECT_EQ(h.resume_event_no, 7);
    EXPECT_EQ(h.resume_command_index, 2);
    EXPECT_EQ(h.lose_command_index, 3);
    EXPECT_EQ(h.return_bgm, "town");
    EXPECT_EQ(Dungeon::encountSteps, 0);
    // Staging 2: "encount_boss" sounds, the music stops, 1.5 s less the flash's 0.3 s.
    const auto effects = host_->audio().effectPaths();
    ASSERT_FALSE(effects.empty());
    EXPECT_NE(effects.back().find("encount_boss"), std::string::npos);
    engine::Node* flash = nullptr;
    // The flash must match in z order and in type; a child that merely shares the z order is
    // passed over.
    for (engine::Node* child : d->getChildren()) {
        if (child->getLocalZOrder() == Dungeon::kTagBattleFlash &&
            dynamic_cast<engine::LayerColor*>(child)) {
            flash = child;
        }
    }
    ASSERT_NE(flash, nullptr);
    // Just past the 0.3 s flash, so the scene change has begun and the director has a transition
    // to report.
    host_->stepSeconds(0.35);
    const engine::SceneTransition* t = host_->director().getTransition();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->spec().kind, engine::Transition::Kind::SplitRows);
    EXPECT_NEAR(t->spec().duration, 1.2f, 1e-5);
    // A second hand-over in the same moment is ignored.
    d->readyBattle("1");
    EXPECT_EQ(handOver().enemy_group_no, 10);
    ASSERT_NE(waitForBattle(), nullptr);
    EXPECT_EQ(battle()->enemyGroupNo, 10);
}

TEST_F(BattleCommand, WithoutDefeatBranchOrGroupsTheDefaultsHold) {
    bootWith("#戦闘:\n戦闘演出:3");
    startFight();
    EXPECT_EQ(handOver().lose_command_index, -1);
    EXPECT_EQ(handOver().enemy_group_no, 1) << "an empty list fights group 1";
    host_->stepSeconds(0.35);
    // 0.2 s less 0.3 s is clamped to an immediate change.
    EXPECT_FLOAT_EQ(game().transition_duration, 0);
    ASSERT_NE(waitForBattle(), nullptr);
}

TEST_F(BattleCommand, OneGroupOfTheListIsPickedAtRandom) {
    bootWith("#戦闘:1,2,3\n戦闘演出:3");
    // Fixes the draw before startFight, which makes the pick: 7 % 3 = 1 is the list index, and the
    // entry there is group 2.
    engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{7}));
    startFight();
    EXPECT_EQ(handOver().enemy_group_no, 2) << "7 mod 3 picks the second";
    // The random source is global, so the fixed sequence is replaced here to keep later draws from
    // using it.
    engine::setRandomSource(std::make_unique<engine::SeededRandom>(1));
}

TEST_F(BattleCommand, TheScriptResumesAfterTheBattleAtTheRightCommand) {
    struct Case {
        bool win;
        const char* flagSet;
    };
    for (const Case& c : {Case{true, "won"}, Case{false, "lost"}}) {
        bootWith("#戦闘:1\n戦闘演出:3\n負け:4");
        startFight();
        Battle* b = waitForBattle();
        ASSERT_NE(b, nullptr);
        // The fight is not played out: the outcome is written into isWin first, then
        // setFeedbackData takes the place of the battle's end.
        b->isWin = c.win;
        b->setFeedbackData();
        host_->stepUntil([this] { return dungeon() != nullptr && !battle(); }, 200);
        host_->stepSeconds(1.5);
        EXPECT_EQ(flag(c.flagSet), "1") << c.flagSet;
        // A victory resumes at index 2 and runs on through index 3, raising both flags; a defeat
        // enters at index 3, so "won" is never written.
        EXPECT_EQ(flag(c.win ? "lost" : "won"), c.win ? "1" : "<none>")
            << "after a victory the script goes on through both flags";
        EXPECT_EQ(handOver(), game::STRUCT_CURRENT_BATTLE_STATUS{});
        // Called by hand so that the second case can boot anew. GoogleTest calls TearDown again
        // after the test, so it has to tolerate a repeated call.
        TearDown();
    }
}

}  // namespace
