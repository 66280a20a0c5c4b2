/*
 * Runs script commands that change the map or set the switches and places kept for dungeons. A map
 * change writes its target into the game state at once, stops the old field and fades it out, and
 * the new field then opens from that state; the other commands only alter the state and let the
 * script go on. The first fixture boots a few fixed events, the second makes one event from each
 * row of a shared table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer_color.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"

namespace {

using engine::Vec2;
using scripttest::FixtureEvent;

constexpr const char* kTown = "银冠镇";

class MapChangeCommand : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        // Each entry holds the event number, its tile x and y, and its commands. The tile matters:
        // event 9701 stands on (4, 3), which becomes the dungeon gate when it leads away.
        boot({
            {9701,
             4,
             3,
             {"#マップ移動:银冠镇\nx:4\ny:7\n効果音:door\nダンジョン:はい", "#フラグ:after\n値:1"}},
            {9702,
             6,
             3,
             {"#マップ移動:脚本测试\nx:PLAYER\ny:PLAYER\n時間:2\n色:[255,255,255]\nダンジョン:"
              "いいえ"}},
            {9703, 7, 3, {"#マップ移動:银冠镇\nx:4\ny:7"}},
            // Without a tile nothing happens and the script goes on.
            {9704, 8, 3, {"#マップ移動:银冠镇\nx:4", "#マップ移動:\nx:4\ny:7", "#フラグ:on\n値:1"}},
        });
        enterMap();
        host_->stepFrames(3);
    }

    // Uses a map name and a tile that none of the commands write, so a gate that was kept can be
    // told from a new or a cleared one.
    void setGate() {
        game().dungeon_gate_map_type = "dungeon";
        game().dungeon_gate_map_name = "旧地图";
        game().dungeon_gate_pos = Vec2(3, 3);
    }

    // The fade-out's colour layer on the field, or none.
    engine::LayerColor* fadeLayer(game::Dungeon* field) const {
        for (engine::Node* child : field->getChildren()) {
            if (child->getLocalZOrder() == game::Dungeon::kMapChangeFadeZ) {
                // Only the first child at this z order is considered; if it is no colour layer the
                // cast gives null, the same answer as for no fade at all.
                return dynamic_cast<engine::LayerColor*>(child);
            }
        }
        return nullptr;
    }

    // Steps until the running field is another one; the seconds that took.
    double secondsUntilReplaced(game::Dungeon* old) {
        // Measured in the host's stepped time, so the result does not depend on how fast the test
        // runs.
        const double begin = host_->steppedTime();
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(host_->stepUntil([&] { return dungeon() != old && dungeon() != nullptr; }));
        return host_->steppedTime() - begin;
    }
};

TEST_F(MapChangeCommand, TheFieldFadesToBlackAndANewFieldOpensOnTheNamedTile) {
    setGate();
    game::Dungeon* old = dungeon();
    // Turned beforehand so that the direction has to travel through map_direction to the hero of
    // the new field.
    old->getHero()->setDirection(2);
    // Drops the sounds recorded so far, so a door sound found below must come from this command.
    host_->audio().clear();
    start(9701);

    // The gate is the tile of the event that leads away, on the map being left.
    EXPECT_EQ(game().dungeon_gate_map_type, "dungeon");
    EXPECT_EQ(game().dungeon_gate_map_name, scripttest::kFixtureMap);
    EXPECT_EQ(game().dungeon_gate_pos, Vec2(4, 3));
    EXPECT_EQ(game().map_type, "dungeon");
    EXPECT_EQ(game().map_name, kTown);
    EXPECT_EQ(game().map_pos, Vec2(4, 7));
    EXPECT_EQ(game().map_direction, 2);
    // Event 9701 has no "時間" line, so this is the default of one second.
    EXPECT_EQ(game().transition_duration, 1.0f);
    const auto effects = host_->audio().effectPaths();
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [](const std::string& path) {
        return path.find("sound/effect/door") != std::string::npos;
    }));
    // The old field stops ticking but its event stays marked as running, so nothing else starts on
    // it during the fade.
    EXPECT_FALSE(old->isScheduled(&game::Dungeon::tick));
    EXPECT_TRUE(old->isEventRunning());  // waits for its replacement

    engine::LayerColor* layer = fadeLayer(old);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getContentSize(), engine::Size(320, 480));
    host_->stepSeconds(0.25);
    // The fade-out takes half of the 1 s, so 0.25 s is its midpoint: 255 / 2 is about 128, with 8
    // allowed for whole frames.
    EXPECT_NEAR(layer->getOpacity(), 128, 8);

    // Half the time to black, then the new scene comes on through a fade of the other half.
    EXPECT_NEAR(secondsUntilReplaced(old) + 0.25, 0.5, 0.05);
    game::Dungeon* town = dungeon();
    EXPECT_EQ(town->getHero()->getTilePos(), Vec2(4, 7));
    EXPECT_EQ(town->getHero()->getDirection(), 2);
    EXPECT_NE(town->getEvent(19), nullptr);  // the elder lives in town
    host_->stepSeconds(1.5);
    // The script that changed the map is not resumed.
    EXPECT_EQ(flag("after"), "<none>");
    EXPECT_FALSE(town->isEventRunning());
}

TEST_F(MapChangeCommand, ItsTimeColourAndGateSettingsAreHonoured) {
    setGate();
    game::Dungeon* old = dungeon();
    start(9702);
    // "ダンジョン:いいえ" clears type, name and tile together, although setGate had just filled them.
    EXPECT_EQ(game().dungeon_gate_map_type, "");
    EXPECT_EQ(game().dungeon_gate_map_name, "");
    EXPECT_EQ(game().dungeon_gate_pos, Vec2(0, 0));
    EXPECT_EQ(game().map_pos, Vec2(5, 5));  // "PLAYER": where the hero stands
    EXPECT_EQ(game().transition_duration, 2.0f);
    ASSERT_NE(fadeLayer(old), nullptr);
    EXPECT_EQ(fadeLayer(old)->getColor(), engine::Color3B::WHITE);

    host_->stepSeconds(0.5);
    // "時間:2" gives a fade-out of 1 s, so after 0.5 s the layer is half opaque and another 0.5 s
    // remains until the field is replaced.
    EXPECT_NEAR(fadeLayer(old)->getOpacity(), 128, 8);
    testing_support::TestHost::keepPicture(host_->screenshot(), "map_change_half_white.png");
    EXPECT_NEAR(secondsUntilReplaced(old), 0.5, 0.05);
    // At the moment of the swap the picture's centre is still pure white, so the new field appears
    // from under the colour without a visible jump.
    EXPECT_EQ(host_->screenshot().pixelAt(160, 240),
              testing_support::TestHost::rgba(255, 255, 255));

    // The new field waits the whole time before it takes taps.
    game::Dungeon* again = dungeon();
    host_->stepSeconds(1.8);
    // The lock lasts the full 2 s and not just the 1 s of the fade-in: still locked after 1.8 s,
    // free after 2.1 s.
    EXPECT_TRUE(again->isTouchLocked());
    host_->stepSeconds(0.3);
    EXPECT_FALSE(again->isTouchLocked());
}

TEST_F(MapChangeCommand, WithoutADungeonLineTheGateStays) {
    setGate();
    // The third possibility beside yes, which sets the gate, and no, which clears it: without the
    // line it is left as it was.
    start(9703);
    EXPECT_EQ(game().dungeon_gate_map_name, "旧地图");
    EXPECT_EQ(game().dungeon_gate_pos, Vec2(3, 3));
}

TEST_F(MapChangeCommand, WithoutAMapOrATileNothingChangesAndTheScriptGoesOn) {
    game::Dungeon* old = dungeon();
    // The first command lacks y and the second the map name. The flag is the third command, so it
    // is raised only if the script got past both.
    start(9704);
    EXPECT_EQ(flag("on"), "1");
    EXPECT_EQ(game().map_name, scripttest::kFixtureMap);
    EXPECT_EQ(fadeLayer(old), nullptr);
    // A real map change unschedules tick at once, so a tick still scheduled shows that none has
    // begun.
    EXPECT_TRUE(old->isScheduled(&game::Dungeon::tick));
    // Longer than a whole default change of 1 s, so a replacement that came late would be noticed
    // as well.
    host_->stepSeconds(1.2);
    EXPECT_EQ(dungeon(), old);
}

// ---- Switches and places kept for dungeons ----

struct SwitchCase {
    const char* command;
    std::function<void(game::STRUCT_CURRENT_GAME_SET&)> before;
    std::function<bool(const game::STRUCT_CURRENT_GAME_SET&)> after;
    const char* expectation;
};

// Fills the same gate as setGate, but as a free function it can be stored directly in
// SwitchCase::before.
void withGate(game::STRUCT_CURRENT_GAME_SET& g) {
    g.dungeon_gate_map_type = "dungeon";
    g.dungeon_gate_map_name = "旧地图";
    g.dungeon_gate_pos = Vec2(3, 3);
}

// Compares all three parts at once, so a gate that was only partly written or partly cleared does
// not pass.
bool gateIs(const game::STRUCT_CURRENT_GAME_SET& g, const std::string& type,
            const std::string& name, Vec2 pos) {
    return g.dungeon_gate_map_type == type && g.dungeon_gate_map_name == name &&
           g.dungeon_gate_pos == pos;
}

const std::vector<SwitchCase>& switchCases() {
    using G = game::STRUCT_CURRENT_GAME_SET;
    // Static, so SetUp and the test walk the same rows in the same order. For both switches only
    // "する" and "しない" are opposites; an empty value changes nothing, and "はい" counts as not
    // forbidden. For the escape place the reset comes first: with x and y present the new place
    // stands afterwards, with x missing only the clearing remains.
    static const std::vector<SwitchCase> cases = {
        {"#脱出禁止:する", [](G& g) { g.dungeon_no_escape = false; },
         [](const G& g) { return g.dungeon_no_escape; }, "forbidden"},
        {"#脱出禁止:しない", [](G& g) { g.dungeon_no_escape = true; },
         [](const G& g) { return !g.dungeon_no_escape; }, "allowed"},
        {"#脱出禁止:はい", [](G& g) { g.dungeon_no_escape = true; },
         [](const G& g) { return !g.dungeon_no_escape; }, "anything else allows"},
        {"#脱出禁止:", [](G& g) { g.dungeon_no_escape = true; },
         [](const G& g) { return g.dungeon_no_escape; }, "unchanged"},
        {"#エンカウント:しない", [](G& g) { g.dungeon_no_encount = false; },
         [](const G& g) { return g.dungeon_no_encount; }, "encounters off"},
        {"#エンカウント:する", [](G& g) { g.dungeon_no_encount = true; },
         [](const G& g) { return !g.dungeon_no_encount; }, "encounters on"},
        {"#エンカウント:", [](G& g) { g.dungeon_no_encount = true; },
         [](const G& g) { return g.dungeon_no_encount; }, "unchanged"},
        {"#脱出位置:银冠镇\nx:19\ny:5", withGate,
         [](const G& g) { return gateIs(g, "dungeon", kTown, Vec2(19, 5)); }, "set"},
        {"#脱出位置:银冠镇\nx:19", withGate,
         [](const G& g) { return gateIs(g, "dungeon", "旧地图", Vec2(3, 3)); }, "no y: kept"},
        {"#脱出位置:\nリセット:する", withGate,
         [](const G& g) { return gateIs(g, "", "", Vec2(0, 0)); }, "cleared"},
        {"#脱出位置:银冠镇\ny:5\nリセット:する", withGate,
         [](const G& g) { return gateIs(g, "", "", Vec2(0, 0)); }, "cleared, not set"},
        {"#脱出位置:银冠镇\nx:19\ny:5\nリセット:する", withGate,
         [](const G& g) { return gateIs(g, "dungeon", kTown, Vec2(19, 5)); }, "cleared and set"},
        {"#最寄り施設:银冠镇\nx:2\ny:4",
         [](G& g) {
             // The type is empty while the name is filled, so the type alone decides that there is
             // no gate. The copy is filled with old values to make its emptying visible.
             g.dungeon_gate_map_type.clear();
             g.dungeon_gate_map_name = "旧地图";
             g.nearest_facility_in_dungeon = true;
             g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name = "旧地图";
             g.nearest_facility_in_dungeon_tmp_dungeon_gate_pos = Vec2(3, 3);
         },
         [](const G& g) {
             return g.nearest_facility_map_type == "dungeon" &&
                    g.nearest_facility_map_name == kTown &&
                    g.nearest_facility_map_pos == Vec2(2, 4) && !g.nearest_facility_in_dungeon &&
                    g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name.empty() &&
                    g.nearest_facility_in_dungeon_tmp_dungeon_gate_pos == Vec2(0, 0);
         },
         "a gate without a type is no gate: the copy is emptied"},
        {"#最寄り施設:银冠镇\nx:2",
         [](G& g) {
             // Both values differ from what a complete command would leave, so any partial write
             // without y would show.
             g.nearest_facility_map_name = "旧地图";
             g.nearest_facility_in_dungeon = true;
         },
         [](const G& g) {
             return g.nearest_facility_map_name == "旧地图" && g.nearest_facility_in_dungeon;
         },
         "no y: unchanged"},
    };
    return cases;
}

class DungeonSwitches : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        std::vector<FixtureEvent> events;
        int no = 9800;
        for (const SwitchCase& c : switchCases()) {
            // Lays the events out eight to a row from tile (1, 3): row index 8 gets number 9808
            // and tile (1, 4). The 25th entry would land on (1, 6), where event 9890 stands.
            events.push_back({no,
                              1 + (no - 9800) % 8,
                              3 + (no - 9800) / 8,
                              {c.command, "#フラグ:on\n値:" + std::to_string(no)}});
            ++no;
        }
        // Both commands sit in one script because their order is the point: the facility copies
        // the gate before the reset clears it.
        events.push_back(
            {9890, 1, 6, {"#最寄り施設:虚无之间\nx:5\ny:7", "#脱出位置:\nリセット:する"}});
        boot(events);
        enterMap();
    }
};

TEST_F(DungeonSwitches, EachCommandChangesOnlyWhatItsValuesName) {
    int no = 9800;
    for (const SwitchCase& c : switchCases()) {
        // The game state is not reset between rows, so each row has to set up, or have its command
        // write, whatever its after function reads.
        c.before(game());
        start(no);
        EXPECT_TRUE(c.after(game())) << c.command << ": " << c.expectation;
        // The value is the event's own number, so a flag left over from the row before cannot pass
        // for this one.
        EXPECT_EQ(flag("on"), std::to_string(no)) << c.command;  // the script went on
        ++no;
    }
}

TEST_F(DungeonSwitches, TheNearestFacilityInsideADungeonKeepsACopyOfTheGate) {
    withGate(game());
    start(9890);  // sets the facility, then clears the gate
    EXPECT_TRUE(game().nearest_facility_in_dungeon);
    EXPECT_EQ(game().nearest_facility_map_name, "虚无之间");
    EXPECT_EQ(game().nearest_facility_map_pos, Vec2(5, 7));
    EXPECT_EQ(game().nearest_facility_in_dungeon_tmp_dungeon_gate_map_type, "dungeon");
    EXPECT_EQ(game().nearest_facility_in_dungeon_tmp_dungeon_gate_map_name, "旧地图");
    EXPECT_EQ(game().nearest_facility_in_dungeon_tmp_dungeon_gate_pos, Vec2(3, 3));
    // The gate itself is empty by now while the copy above still names the old map, so the copy
    // does not follow later changes of the gate.
    EXPECT_EQ(game().dungeon_gate_map_name, "");
}

}  // namespace
