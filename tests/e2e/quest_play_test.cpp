/*
 * Plays the sample game's quests by taps and checks what they leave in flags, items, party and
 * saves. A test first calls arrive(), which writes the running game's state and only then builds
 * the field from it, and goes on with talks, choices and walks. The flags, the hero's tile and
 * slot 0 carry over from step to step, so a later check depends on the earlier talks and the steps
 * can't be reordered. Reading slot 0 shows whether an arrival saved, while flag() reads the
 * working save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace {

using e2e::Vec2;
using Rows = testing_support::TestHost::Rows;

class QuestPlay : public e2e::PlayTest {
  protected:
    static constexpr int kTagShopWindow = 8;  // the shops' window on the field

    // A new game standing on the map, with the flags and, when asked, Lina in slot 2.
    void arrive(const std::string& map, Vec2 tile, const std::vector<std::string>& flags,
                bool withLina = false) {
        newGame(1);
        game().player_name = "ａｂｃ";
        // Set before enterField(), because the events' appear conditions are judged against these
        // flags.
        for (const std::string& name : flags) {
            game::CommonFunction::setFlag(name, "1");
        }
        if (withLina) {
            ASSERT_EQ(game::CommonFunction::setDefaultStatus(1), 1);
            game::CommonFunction::setEntryParty(1);
        }
        game().map_name = map;
        game().map_pos = tile;
        game().map_menu_on = {1, 5};
        enterField();
        host.stepFrames(3);
    }
    // The field built again from the running game, as the next load of the map does.
    void reload() {
        // The new field puts the hero where map_pos says, so the tile he has walked to is copied
        // there first.
        game().map_pos = heroTile();
        enterField();
        host.stepFrames(3);
    }
    // Looks through the recorded effects for one whole path, so `effect` is the bare name without
    // folder or extension. Clear the audio before the step under test, or an earlier sound may
    // answer.
    bool played(const std::string& effect) const {
        for (const std::string& path : host.audio().effectPaths()) {
            if (path == "sound/effect/" + effect + ".m4a") {
                return true;
            }
        }
        return false;
    }
};

TEST_F(QuestPlay, TheEldersQuestMovesTheGuardAsideAndTheGateOpensTheCaveWithItsIntroOnce) {
    arrive("银冠镇", {17, 5}, {});
    talkTo({18, 5});
    tapUntilTheEventEnds();
    // Before the quest the talk at (18, 5) sends the hero one tile back, from x 17 to 16.
    EXPECT_EQ(heroTile(), Vec2(16, 5));

    // "不愿意" ends the talk with the elder's command 8 and sets nothing.
    talkTo({13, 6});
    choose("不愿意");
    host.stepSeconds(0.2);
    EXPECT_TRUE(messageShows("是吗……改变主意了再来找我。"));
    tapUntilTheEventEnds();
    EXPECT_EQ(flag("quest"), "<none>");

    // "跳过" during the first message goes straight to the question; "愿意" accepts.
    talkTo({13, 6});
    host.stepSeconds(0.5);
    ASSERT_TRUE(host.tapLabel("跳过"));
    host.stepSeconds(0.3);
    EXPECT_TRUE(messageShows("你愿意去北方洞窟调查一下吗？"));
    choose("愿意");
    tapUntilTheEventEnds(30);
    EXPECT_EQ(flag("quest"), "1");
    // This flag's value is its own name, not "1" as for the others.
    EXPECT_EQ(flag("talk_elder"), "talk_elder");
    game::CEvent* guard = field()->getEvent(23);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->getTilePos(), Vec2(18, 4));
    // With collision and start method both 0 he neither blocks the way nor starts a talk.
    EXPECT_EQ(guard->getCollision(), 0);
    EXPECT_EQ(guard->getStartMethod(), 0);
    // The elder's gift. A missing row would read as -1, not 0.
    EXPECT_EQ(topQty(1), 1);
    EXPECT_EQ(bottomQty(2), 1);

    // The cave's first entry: the intro runs and this arrival does not save.
    host.audio().clear();
    tapAndArrive({19, 5});
    EXPECT_EQ(game().map_name, "北方洞窟:一层");
    EXPECT_EQ(heroTile(), Vec2(5, 18));
    EXPECT_EQ(banner(), "北方洞窟");
    // No tap here: the intro has to start by itself.
    ASSERT_TRUE(host.stepUntil([this] { return field()->isEventRunning(); }, 120));
    host.stepSeconds(1.0);
    EXPECT_TRUE(played("quake"));
    EXPECT_TRUE(messageShows("洞窟深处传来了低沉的吼声……"));
    tapUntilTheEventEnds();
    EXPECT_EQ(flag("cave_intro"), "1");
    // The gate keeps the town and the tile that was tapped to leave it.
    EXPECT_EQ(game().dungeon_gate_map_name, "银冠镇");
    EXPECT_EQ(game().dungeon_gate_pos, Vec2(19, 5));
    EXPECT_EQ(host.querySlot(0, "SELECT map_name FROM table_save"), (Rows{{"银冠镇"}}));

    // Out and in again: no intro, and the arrival saves.
    tapAndArrive({5, 19});
    EXPECT_EQ(game().map_name, "银冠镇");
    tapAndArrive({19, 5});
    host.stepFrames(3);
    EXPECT_FALSE(field()->isEventRunning());
    EXPECT_TRUE(isAbsent(30));
    // Slot 0 named the town after the first entry; now it holds the cave and the arrival tile.
    EXPECT_EQ(host.querySlot(0, "SELECT map_name, map_pos_x, map_pos_y FROM table_save"),
              (Rows{{"北方洞窟:一层", "5", "18"}}));
}

TEST_F(QuestPlay, TheChestTheTrapAndTheSpringAndTheTrapIsSetAgainBelowIt) {
    arrive("北方洞窟:一层", {8, 11}, {"cave_intro"}, true);
    // The trap takes the hero from 11 to 8; Lina has only 2, so she shows the floor of 1.
    game().party[0].current_hp = 11;
    game().party[1].current_hp = 2;

    talkTo({8, 12});
    tapUntilTheEventEnds();
    EXPECT_EQ(itemQty(6), 1);
    EXPECT_EQ(flag("chest1"), "1");
    game::CEvent* chest = field()->getEvent(33);
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->isVisible());
    EXPECT_EQ(field()->getCollisionAt({8, 12}), 0) << "the opened chest still blocks";

    // itemQty() gives -1 when there is no row. Raised to 0, one cure gained makes 1; without the
    // max the check would expect -1 + 1 = 0.
    const int cures = std::max(0, itemQty(4));
    // The walk is finished first, so the 300 frames talkTo() waits at most aren't spent on it.
    tapTile({1, 11});
    walkToEnd();
    talkTo({1, 12});
    tapUntilTheEventEnds();
    for (int slot : {0, 1}) {
        EXPECT_EQ(game().party[slot].current_status, (std::vector<int>{2})) << slot;
    }
    EXPECT_EQ(game().party[0].current_hp, 8);
    EXPECT_EQ(game().party[1].current_hp, 1) << "the trap never takes the last HP";
    EXPECT_EQ(itemQty(4), cures + 1);
    EXPECT_EQ(flag("trap1"), "1");

    // So far the events changed in place; the rebuilt field has to leave both chests out by their
    // flags alone.
    reload();
    EXPECT_TRUE(isAbsent(33));
    EXPECT_TRUE(isAbsent(34));

    // The spring on the lower floor.
    game().map_name = "北方洞窟:深处";
    game().map_pos = Vec2(1, 5);
    // Low enough to tell the two heals apart: the hero's 1 + 20 is cut to 11, while Lina must end
    // between 1 and 11.
    game().party[0].current_hp = 1;
    game().party[0].current_mp = 1;
    game().party[1].current_hp = 1;
    game().party[1].current_mp = 1;
    enterField();
    host.stepFrames(3);
    talkTo({1, 6});
    tapUntilTheEventEnds();
    EXPECT_EQ(game().party[0].current_hp, 11);  // +20, up to the maximum
    EXPECT_EQ(game().party[0].current_mp, 11);
    EXPECT_GT(game().party[1].current_hp, 1);
    EXPECT_LT(game().party[1].current_hp, 11) << "half of her maximum, not all of it";
    // The spring sets the flag to "0" and keeps its row, which the query below finds as the single
    // trap flag.
    EXPECT_EQ(flag("trap1"), "0");
    EXPECT_EQ(host.queryWorkingSave("SELECT flag_name FROM table_flag WHERE flag_name LIKE "
                                    "'trap%'"),
              (Rows{{"trap1"}}));

    game().map_name = "北方洞窟:一层";
    game().map_pos = Vec2(5, 2);
    enterField();
    host.stepFrames(3);
    // Event 34 follows trap1, now "0"; event 33 stays away because chest1 is still "1".
    EXPECT_FALSE(isAbsent(34)) << "the trap chest is back";
    EXPECT_TRUE(isAbsent(33));
}

TEST_F(QuestPlay, TheEldersGiftLetsTheCapsuleMerchantSkipHisIntro) {
    arrive("银冠镇", {13, 5}, {});
    talkTo({13, 6});
    host.stepSeconds(0.5);
    ASSERT_TRUE(host.tapLabel("跳过"));
    choose("愿意");
    tapUntilTheEventEnds(30);
    // The merchant's shortcut rests on this gift, so the test stops here without it.
    ASSERT_EQ(topQty(1), 1);

    tapTile({12, 4});
    walkToEnd();
    talkTo({12, 2});
    host.stepSeconds(0.5);
    // messageShows() waits for the typing to end, so a false doesn't come from text still being
    // typed.
    EXPECT_FALSE(messageShows("这里是胶囊专卖店。"));
    EXPECT_NE(field()->getChildByTag(kTagShopWindow), nullptr) << "the shop opens at once";
}

TEST_F(QuestPlay, ThePortalOpensWithTheKeyIntoTheVoidWhoseMusicOnlyArrivalSaves) {
    for (const bool withKey : {false, true}) {
        SCOPED_TRACE(withKey);
        game::FieldMenuWindows::clear();
        arrive("北方洞窟:深处", {5, 2}, {"boss"});
        if (withKey) {
            game::CommonFunction::setItemQty(11, 1);
        }
        ASSERT_FALSE(isAbsent(42)) << "the portal shows once the boss is beaten";
        host.audio().clear();
        tapTile({5, 1});
        if (!withKey) {
            ASSERT_TRUE(host.stepUntil([this] { return field()->isEventRunning(); }, 300));
            EXPECT_TRUE(messageShows("一股力量把你挡了回来。"));
            tapUntilTheEventEnds();
            // The push may outlast the event, so the tile is compared once the hero stands still.
            walkToEnd();
            EXPECT_EQ(heroTile(), Vec2(5, 2)) << "pushed back down";
            EXPECT_EQ(field()->getHero()->getDirection(), game::CEvent::kUp) << "without turning";
            continue;
        }
        game::Dungeon* cave = field();
        // Ends as soon as the field is another one, since a further tap on the new map could walk
        // the hero off (5, 7).
        for (int i = 0; i < 20 && field() == cave; ++i) {
            tapMessage();
        }
        ASSERT_TRUE(host.stepUntil([this] { return !field()->isTouchLocked(); }, 600));
        EXPECT_EQ(game().map_name, "虚无之间");
        EXPECT_EQ(heroTile(), Vec2(5, 7));
        host.stepSeconds(0.5);
        EXPECT_TRUE(musicIs("last_field")) << host.audio().currentMusic();
        EXPECT_EQ(host.querySlot(0, "SELECT map_name, map_pos_x, map_pos_y FROM table_save"),
                  (Rows{{"虚无之间", "5", "7"}}));
    }
}

}  // namespace
