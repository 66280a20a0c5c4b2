/*
 * Plays walks and map changes on the sample game by tapping tiles: two doors, a guard, the gate
 * into the cave and a statue that switches encounters. Each test first sets up a new game with
 * chosen flags and a starting tile, because the flags decide how the map's events behave. It then
 * taps, steps the host until a condition holds, and reads the game state, the sounds or the saved
 * position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "tests/field/field_fixture.h"

namespace {

using engine::Vec2;

// Walks and map changes on the sample game, from a new game placed on a map.
class MovePlay : public fieldtest::FieldTest {
  protected:
    void enterWithFlags(const std::string& map, Vec2 tile, const std::vector<std::string>& flags) {
        // The order counts: flags and position are written after newGame, so that it cannot
        // overwrite them, and before enterField, which opens the field with them.
        newGame();
        for (const std::string& name : flags) {
            game::CommonFunction::setFlag(name, "1");
        }
        game().map_name = map;
        game().map_pos = tile;
        game().map_menu_on = {1, 5};
        enterField();
        host.stepFrames(3);
    }

    // Taps a tile and waits until another field has replaced this one and takes taps.
    void tapAndArrive(const Vec2& tile) {
        // Kept for comparison only; once another field has taken over, this pointer must not be
        // dereferenced.
        game::Dungeon* old = field();
        tapTile(tile);
        ASSERT_TRUE(host.stepUntil([&] { return field() != old; }, 600)) << "still on the map";
        // A new field ignores taps for a while after it appears, so without this wait the next tap
        // of a test could be lost.
        ASSERT_TRUE(host.stepUntil([this] { return !field()->isTouchLocked(); }, 300));
    }

    std::string banner() const {
        engine::Node* band = field()->getChildByTag(game::Dungeon::kTagMapBanner);
        auto* label =
            band ? dynamic_cast<engine::Label*>(band->getChildByTag(game::Dungeon::kTagBannerLabel))
                 : nullptr;
        return label ? label->getString() : "<none>";
    }

    std::vector<std::string> savedPosition() const {
        // The values come back as text, so the expected coordinates are turned into strings too;
        // without a saved row the result is empty.
        const auto rows =
            host.queryWorkingSave("SELECT map_name, map_pos_x, map_pos_y FROM table_save");
        return rows.empty() ? std::vector<std::string>{} : rows[0];
    }

    // Taps the message away until the script has ended.
    void tapUntilTheEventEnds() {
        // Ten taps at most; the wait after the loop then gives whatever no longer needs a tap time
        // to finish.
        for (int i = 0; i < 10 && field()->isEventRunning(); ++i) {
            host.tap(160, 260);
            host.stepSeconds(0.3);
        }
        ASSERT_TRUE(host.stepUntil([this] { return !field()->isEventRunning(); }, 300));
    }
};

TEST_F(MovePlay, TheDoorsLeadBetweenTheHouseAndTheTownWithTheirBannerAndMusic) {
    enterWithFlags("开篇", {5, 5}, {"opening"});
    ASSERT_FALSE(field()->isEventRunning());
    const struct {
        Vec2 door;
        const char* map;
        Vec2 arrival;
        const char* music;
    } legs[] = {
        {{5, 8}, "银冠镇", {4, 7}, "town"},  // the house door, 1 s
        {{4, 8}, "开篇", {5, 7}, "home"},    // the town's door, the default time
    };
    // The legs build on each other: the first arrives on (4, 7) in town, next to the door at (4,
    // 8) that the second one taps.
    for (const auto& leg : legs) {
        // Cleared for each leg, otherwise the door sound of the first would also satisfy the check
        // of the second.
        host.audio().clear();
        tapAndArrive(leg.door);
        EXPECT_EQ(game().map_name, leg.map);
        EXPECT_EQ(heroTile(), leg.arrival) << leg.map;
        EXPECT_EQ(banner(), leg.map);
        host.stepSeconds(0.2);
        EXPECT_NE(host.audio().currentMusic().find(std::string("sound/bgm/") + leg.music),
                  std::string::npos)
            << leg.map;
        bool door = false;
        for (const std::string& path : host.audio().effectPaths()) {
            door = door || path.find("sound/effect/door") != std::string::npos;
        }
        EXPECT_TRUE(door) << leg.map;
        // Nothing runs on arrival, so the arrival saved where the hero stands.
        EXPECT_FALSE(field()->isEventRunning()) << leg.map;
        EXPECT_EQ(savedPosition(),
                  (std::vector<std::string>{leg.map, std::to_string(int(leg.arrival.x)),
                                            std::to_string(int(leg.arrival.y))}));
    }
}

TEST_F(MovePlay, TheGuardPushesTheHeroBackUntilTheQuestIsAccepted) {
    enterWithFlags("银冠镇", {17, 5}, {});
    // The hero on (17, 5) taps the guard's tile right beside him; without the quest flag the event
    // moves him one tile left, to (16, 5).
    tapTile({18, 5});
    ASSERT_TRUE(host.stepUntil([this] { return field()->isEventRunning(); }, 300));
    tapUntilTheEventEnds();
    EXPECT_EQ(heroTile(), Vec2(16, 5));
    EXPECT_EQ(field()->getHero()->getDirection(), game::CEvent::kLeft);
    EXPECT_EQ(game().map_pos, Vec2(16, 5));
    EXPECT_EQ(field()->getEvent(23)->getTilePos(), Vec2(18, 5));  // the guard stays put
}

TEST_F(MovePlay, TheTownGateLeadsIntoTheCaveAndBecomesItsDungeonGate) {
    enterWithFlags("银冠镇", {17, 5}, {"quest"});  // the guard has stepped aside
    tapAndArrive({19, 5});
    EXPECT_EQ(game().map_name, "北方洞窟:一层");
    EXPECT_EQ(heroTile(), Vec2(5, 18));
    // The banner shows only the part of the map name before the colon.
    EXPECT_EQ(banner(), "北方洞窟");
    // The cave's first visit sets the same gate again and switches encounters and escape on.
    host.stepSeconds(1.0);
    EXPECT_EQ(game().dungeon_gate_map_type, "dungeon");
    EXPECT_EQ(game().dungeon_gate_map_name, "银冠镇");
    // The tile of the town's gate, not the tile (5, 18) where the hero arrives in the cave.
    EXPECT_EQ(game().dungeon_gate_pos, Vec2(19, 5));
    EXPECT_FALSE(game().dungeon_no_encount);
    EXPECT_FALSE(game().dungeon_no_escape);
}

TEST_F(MovePlay, PrayingAtTheStatueSwitchesTheCavesEncountersOffAndTheNextPrayerOnAgain) {
    enterWithFlags("北方洞窟:一层", {2, 5}, {"cave_intro"});
    // The counter is static and outlives a field, so steps counted by an earlier test are dropped
    // here.
    game::Dungeon::encountSteps = 0;
    auto pray = [this] {
        tapTile({2, 3});
        ASSERT_TRUE(host.stepUntil([this] { return field()->isEventRunning(); }, 300));
        tapUntilTheEventEnds();
    };
    pray();
    EXPECT_TRUE(game().dungeon_no_encount);
    // A constant draw of 0 together with a high step count would bring on a battle if encounters
    // were allowed, so a hundred calls without one are not luck.
    engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{0}));
    game::Dungeon::encountSteps = 200;  // far past the counter's threshold
    int battles = 0;
    for (int step = 0; step < 100; ++step) {
        battles += field()->isEncount();
    }
    EXPECT_EQ(battles, 0);

    pray();
    EXPECT_FALSE(game().dungeon_no_encount);
    // With the random source still giving 0, a single call now reports a battle, which confirms
    // that the switch alone had held them back.
    EXPECT_EQ(field()->isEncount(), 1);
}

}  // namespace
