/*
 * Enters the field by each route, namely a new game, a direct placement, a continued save and a
 * return from battle, and checks what the arrival does to music, saves, banner, taps and
 * animation. The game state is set before the scene is created, because the arrival acts on it.
 * The fixture's enterField returns only when taps are accepted, so most tests look at a finished
 * arrival; the tap test replaces the scene itself to act during the transition. Saves are checked
 * in the working save, slot 0 and the numbered slot separately.
 */
#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "tests/field/field_fixture.h"

namespace {

using engine::Vec2;

class FieldArrival : public fieldtest::FieldTest {
  protected:
    // Gives the first column of the first row, or an empty string when the query finds no row.
    std::string slotValue(int slot, const std::string& sql) {
        auto rows = host.querySlot(slot, sql);
        return rows.empty() || rows[0].empty() ? "" : rows[0][0];
    }
};

TEST_F(FieldArrival, ANewGameOpensTheHouseWithItsMusicAndNoSave) {
    newGame(1);
    enterField();
    game::Dungeon* d = field();
    EXPECT_EQ(game().map_name, "开篇");
    EXPECT_EQ(heroTile(), Vec2(5, 5));
    EXPECT_EQ(d->getMapMusic(), "home");
    host.stepSeconds(0.1);
    EXPECT_NE(host.audio().currentMusic().find("sound/bgm/home"), std::string::npos);
    EXPECT_TRUE(host.audio().musicLooping());
    EXPECT_EQ(game().current_bgm, "home");
    // The opening runs by itself on arrival, so the arrival does not save.
    EXPECT_EQ(slotValue(0, "SELECT count(*) FROM table_save WHERE map_name IS NOT NULL"), "0");
    // newGame(1) only selects slot 1; arriving does not create its file.
    EXPECT_FALSE(host.dataExists(".save/1"));
    // The mother blocks her tile; the auto events stand nowhere.
    EXPECT_EQ(d->getCollisionAt({7, 4}), 3);
    EXPECT_EQ(d->getCollisionAt({0, 0}), 9);
}

TEST_F(FieldArrival, AnArrivalWithoutAnAutoEventSavesTheWorkingSaveAndSlotZero) {
    enterMap("银冠镇", {4, 7}, 0);
    const auto rows =
        host.queryWorkingSave("SELECT map_name, map_pos_x, map_pos_y FROM table_save");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"银冠镇", "4", "7"}));
    EXPECT_EQ(slotValue(0, "SELECT map_name FROM table_save"), "银冠镇");
    // Slot 1 is the selected game here too, yet the arrival's save leaves it unwritten.
    EXPECT_FALSE(host.dataExists(".save/1"));
}

TEST_F(FieldArrival, AContinuedGamePlaysItsSavedMusicAndDoesNotSave) {
    newGame(1);
    game().map_name = "银冠镇";
    game().map_pos = {4, 7};
    // Differs from the map's own "town", so the later checks can tell the saved music from the
    // map's.
    game().current_bgm = "battle";
    ASSERT_TRUE(game::CommonFunction::saveGame());
    continueGame(1);
    game().money = 777;  // would reach the working save if the arrival saved
    enterField();
    host.stepSeconds(0.1);
    // The arrival uses up the loaded mark that continueGame set.
    EXPECT_FALSE(game().is_game_loaded);
    EXPECT_NE(host.audio().currentMusic().find("sound/bgm/battle"), std::string::npos);
    // The map keeps its own music name although the saved track is playing.
    EXPECT_EQ(field()->getMapMusic(), "town");
    EXPECT_NE(host.queryWorkingSave("SELECT money FROM table_save")[0][0], "777");
}

TEST_F(FieldArrival, ABattleReturnRestoresTheFieldMusic) {
    newGame(1);
    game().map_name = "北方洞窟:一层";
    game().map_pos = {5, 18};
    // The track left over from the fight; return_bgm must win over it.
    game().current_bgm = "battle";
    app().current_battle_status.enemy_group_no = 2;
    app().current_battle_status.return_bgm = "cave";
    enterField();
    host.stepSeconds(0.1);
    EXPECT_NE(host.audio().currentMusic().find("sound/bgm/cave"), std::string::npos);
    // The status is back to its defaults, so the return is handled once and leaves nothing for a
    // later arrival.
    EXPECT_EQ(app().current_battle_status, game::STRUCT_CURRENT_BATTLE_STATUS{});
}

TEST_F(FieldArrival, TheBannerShowsTheNameUpToItsFirstColonAndFadesIn) {
    const struct {
        const char* map;
        Vec2 tile;
        const char* shown;
    } cases[] = {{"北方洞窟:一层", {5, 18}, "北方洞窟"}, {"银冠镇", {4, 7}, "银冠镇"}};
    for (const auto& c : cases) {
        enterMap(c.map, c.tile);
        engine::Node* banner = field()->getChildByTag(game::Dungeon::kTagMapBanner);
        ASSERT_NE(banner, nullptr);
        engine::Node* label = banner->getChildByTag(game::Dungeon::kTagBannerLabel);
        ASSERT_NE(label, nullptr) << c.map;
        EXPECT_EQ(dynamic_cast<engine::Label*>(label)->getString(), c.shown);
        // Long enough for the fade-in to end, so full opacity can be compared exactly.
        host.stepSeconds(1.6);
        EXPECT_EQ(label->getOpacity(), 255) << c.map;
    }
}

TEST_F(FieldArrival, TapsDuringTheIncomingTransitionAreIgnored) {
    newGame(1);
    game().map_name = "银冠镇";
    game().map_pos = {5, 5};
    // enterField would wait until the lock is gone, so the scene is replaced directly here.
    engine::Director::getInstance().replaceScene(game::Dungeon::scene(),
                                                 engine::Transition::fade(1.0f));
    host.stepFrames(2);
    ASSERT_TRUE(field()->isTouchLocked());
    tapTile({7, 5});
    host.stepSeconds(0.5);
    EXPECT_FALSE(field()->isWalking());
    // Together with the steps before, this passes the one-second transition. The hero still stands
    // on (5, 5), so the tap was dropped and not kept for later.
    host.stepSeconds(0.6);
    EXPECT_FALSE(field()->isTouchLocked());
    EXPECT_EQ(heroTile(), Vec2(5, 5));
}

TEST_F(FieldArrival, TheStepAnimationFlipsEveryFiftyOneTicks) {
    enterMap("银冠镇", {5, 5});
    game::CEvent* elder = field()->getEvent(19);
    const float column = elder->getTextureRect().origin.x;
    // Count the flips over two seconds: 200 ticks give 3 flips at 51-tick spacing.
    int flips = 0;
    float last = column;
    // 120 frames are two seconds at 60 frames per second; 200 / 51 leaves 3 whole intervals.
    for (int i = 0; i < 120; ++i) {
        host.stepFrames(1);
        if (elder->getTextureRect().origin.x != last) {
            last = elder->getTextureRect().origin.x;
            ++flips;
        }
    }
    EXPECT_EQ(flips, 3);
    // From one flip to the next, calling the tick itself: frames could run it twice.
    auto ticksToFlip = [&] {
        const float from = elder->getTextureRect().origin.x;
        int ticks = 0;
        // The bound ends the loop if the picture never changes; the result would then be 100 and
        // the comparison fails.
        while (elder->getTextureRect().origin.x == from && ticks < 100) {
            field()->tick(game::Dungeon::kTickInterval);
            ++ticks;
        }
        return ticks;
    };
    // The counter may be anywhere in its interval at this point. This first call runs up to a
    // flip, so that the next one measures a whole interval.
    ticksToFlip();
    EXPECT_EQ(ticksToFlip(), 51);
}

}  // namespace
