/*
 * Runs the command that ends the sample story and checks both of its halves: the next start,
 * healing, counting and saving, then the timed show up to the title screen. The fixture first puts
 * in values that the ending has to overwrite, so a field that was left alone shows up in a
 * comparison. The command is started either through its event, as in play, or directly with a text
 * that varies one parameter. The show is followed by stepping the host's clock, so the times
 * within one test add up and the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/host_bridge_recorder.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/title/title.h"
#include "tests/field/field_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::Dungeon;

// The last event of the sample game, 负面感情 on 虚无之间, whose command 15 is the ending:
// "#エンディング:开篇", x 5, y 5, "ダンジョン:いいえ".
class Ending : public fieldtest::FieldTest {
  protected:
    // HP 3 and a gate in 银冠镇 at (19, 5) differ from what the ending writes, so healing and a
    // cleared or kept gate can be told apart. The gate test also calls this again to start each of
    // its cases from the same state.
    void SetUp() override {
        enterMap("虚无之间", engine::Vec2(5, 4));
        game().party[0].name = "ａｂｃ";
        game().party[0].current_hp = 3;
        game().dungeon_gate_map_type = "dungeon";
        game().dungeon_gate_map_name = "银冠镇";
        game().dungeon_gate_pos = engine::Vec2(19, 5);
    }
    // Calls the command directly with its own text. The running event still has to be set first,
    // because ダンジョン:はい takes the gate position from that event's tile.
    void run(const std::string& text) {
        Dungeon* d = field();
        d->setRunningEvent(d->getEvent(51));
        d->runEventEnding(text);
    }
    // Goes through runEvent, so the command text comes from the map's own event. The command index
    // counts from 0, which makes command 15 index 14.
    void runTheLastCommand() {
        Dungeon* d = field();
        d->setRunningEvent(d->getEvent(51));
        d->getEvent(51)->setCommandIndex(14);
        d->runEvent();
    }
    engine::Node* layer() const { return field()->getChildByTag(Dungeon::kTagEndingLayer); }
    // Looked up anew on each call and null while no show is up, since the tests remove the layer
    // themselves.
    engine::Node* lowerBand() const {
        return layer() ? layer()->getChildByTag(Dungeon::kTagEndingLowerBand) : nullptr;
    }
    // Returns a marker instead of following a null pointer, so a missing band or label fails as a
    // readable text comparison.
    std::string staffName() const {
        auto* band = lowerBand();
        auto* label = band ? band->getChildByTag<engine::Label>(Dungeon::kTagStaffName) : nullptr;
        return label ? label->getString() : "<none>";
    }
};

TEST_F(Ending, StoresTheNextStartHealsCountsAndSaves) {
    runTheLastCommand();
    const auto& g = game();
    EXPECT_EQ(g.map_type, "dungeon");
    EXPECT_EQ(g.map_name, "开篇");
    EXPECT_EQ(g.map_pos, engine::Vec2(5, 5));
    EXPECT_EQ(g.map_direction, 0);
    EXPECT_EQ(g.nearest_facility_map_name, "开篇");
    EXPECT_EQ(g.nearest_facility_map_pos, engine::Vec2(5, 5));
    // SetUp had put 银冠镇 here; ダンジョン:いいえ empties it.
    EXPECT_EQ(g.dungeon_gate_map_name, "");
    EXPECT_FALSE(g.nearest_facility_in_dungeon);
    EXPECT_EQ(g.party[0].current_hp, 11);
    EXPECT_EQ(g.party[0].current_mp, 11);
    EXPECT_EQ(g.party[0].current_status, std::vector<int>{0});
    EXPECT_EQ(g.ending_count, 1);
    EXPECT_TRUE(field()->isEventRunning());  // the ending never ends its event

    // The saved music is still "home" while the game already holds the main theme below. The save
    // therefore has to come before the show changes the music, or a reload would bring back the
    // theme.
    const auto saved = host.querySlot(
        1, "SELECT map_name, map_pos_x, map_pos_y, current_bgm, ending_count FROM table_save");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], (std::vector<std::string>{"开篇", "5", "5", "home", "1"}));
    // The show then plays the title theme once.
    EXPECT_EQ(g.current_bgm, "main_theme.m4a");
    EXPECT_EQ(host.audio().currentMusic(), "sound/bgm/main_theme.m4a");
    EXPECT_FALSE(host.audio().musicLooping());
}

// The third word is neither yes nor no and leaves the gate from SetUp in place. In these cases the
// nearest facility counts as in a dungeon exactly when the gate map is not empty, and its tmp
// copies equal the gate after the command.
TEST_F(Ending, TheDungeonKeyDecidesTheGateAndTheNearestFacilityFollowsIt) {
    const struct {
        const char* dungeon;
        std::string gateMap;
        engine::Vec2 gatePos;
        bool inDungeon;
    } cases[] = {
        {"いいえ", "", {0, 0}, false},
        {"はい", "虚无之间", {5, 3}, true},  // the running event's tile
        {"也许", "银冠镇", {19, 5}, true},
    };
    for (const auto& c : cases) {
        // Without this the third case would start from the gate that はい has just stored, (5, 3) in
        // 虚无之间, instead of (19, 5) in 银冠镇.
        SetUp();
        run(std::string("#エンディング:开篇\nx:5\ny:5\nダンジョン:") + c.dungeon);
        const auto& g = game();
        EXPECT_EQ(g.dungeon_gate_map_name, c.gateMap) << c.dungeon;
        EXPECT_EQ(g.dungeon_gate_pos, c.gatePos) << c.dungeon;
        EXPECT_EQ(g.nearest_facility_in_dungeon, c.inDungeon) << c.dungeon;
        EXPECT_EQ(g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name, c.gateMap) << c.dungeon;
        EXPECT_EQ(g.nearest_facility_in_dungeon_tmp_dungeon_gate_pos, c.gatePos) << c.dungeon;
        field()->removeChildByTag(Dungeon::kTagEndingLayer);
    }
}

TEST_F(Ending, OneEndingCountsOncePerPlaythrough) {
    // The count goes up when it is not yet above new_game_count. With 1 ending and 0 new games it
    // stays 1, with 1 and 1 it becomes 2, and with 3 and 1 it stays 3.
    const struct {
        int endings;
        int newGames;
        int after;
    } cases[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 2}, {3, 1, 3}};
    for (const auto& c : cases) {
        game().ending_count = c.endings;
        game().new_game_count = c.newGames;
        run("#エンディング:开篇\nx:5\ny:5");
        EXPECT_EQ(game().ending_count, c.after) << c.endings << "/" << c.newGames;
        // The same field serves all the cases here, so the layer of this show has to go before the
        // next one is added.
        field()->removeChildByTag(Dungeon::kTagEndingLayer);
    }
}

TEST_F(Ending, WithoutAPlaceNothingIsChangedOrSavedButTheShowPlays) {
    // The y is left out, so the place is incomplete and the map, count, healing and save are all
    // skipped together.
    run("#エンディング:开篇\nx:5");
    EXPECT_EQ(game().map_name, "虚无之间");
    EXPECT_EQ(game().ending_count, 0);
    EXPECT_EQ(game().party[0].current_hp, 3);
    EXPECT_FALSE(host.dataExists(".save/1"));
    EXPECT_NE(layer(), nullptr);
}

TEST_F(Ending, TheShowRollsTheStaffShowsTheEndAndLeadsToTheTitle) {
    runTheLastCommand();
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getLocalZOrder(), 105);
    host.stepSeconds(5.05);
    EXPECT_EQ(layer()->getOpacity(), 255);
    host.stepSeconds(31);  // 36 s: the bands are open and the roll begins
    EXPECT_EQ(staffName(), "ＳＴＡＦＦ");
    host.stepSeconds(1.5);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "ending_staff_roll", {"ＳＴＡＦＦ"}));
    EXPECT_FLOAT_EQ(lowerBand()->getScaleY(), 1);
    const std::vector<std::string> roll = {"ＴＯＬＶＡＮＥ", "　ＡＮＤ...", "ＹＯＵ"};
    host.stepSeconds(23);  // 60.5 s: the fifth entry
    EXPECT_EQ(staffName(), roll[0]);
    host.stepSeconds(6);
    EXPECT_EQ(staffName(), roll[1]);
    host.stepSeconds(4.3);
    EXPECT_EQ(staffName(), roll[2]);
    EXPECT_EQ(lowerBand()->getChildByTag(Dungeon::kTagStaffName)->getColor(),
              engine::Color3B(255, 236, 23));
    host.stepSeconds(6);  // 76.8 s: the final screen
    EXPECT_NE(host.findLabel("ＴＨＥ　ＥＮＤ"), nullptr);
    // A fresh game: the hero's own capsule halves (1 of 10 tops, 1 of 20 bottoms) and his
    // row among the four recruitable characters.
    EXPECT_NEAR(field()->getCompletion(), (5.0f + 10.0f + 25.0f) / 3, 1e-4);
    // The total is the plain mean of the three shares: (5 + 10 + 25) / 3 is 13.33, shown as a
    // whole 13. The digits and the percent sign on the labels are full width, so a half-width
    // search would find nothing.
    EXPECT_NE(host.findLabel("そうごう　：１３％"), nullptr);
    EXPECT_NE(host.findLabel("ガチャした：５％"), nullptr);
    EXPECT_NE(host.findLabel("ガチャうえ：１０％"), nullptr);
    EXPECT_NE(host.findLabel("じんぶつ　：２５％"), nullptr);
    EXPECT_EQ(field()->getEndingSnsMessage(), "▽正义的银冠旅团：ａｂｃ、、、【完成度：13％】");
    host.stepSeconds(6);
    EXPECT_TRUE(testing_support::keepPictureShowing(
        host, "ending_final", {"ＴＨＥ　ＥＮＤ", "そうごう　：１３％", "终"}));

    // 82.85 is the sum of the steps so far: 5.05 + 31 + 1.5 + 23 + 6 + 4.3 + 6 + 6. A changed step
    // above has to be carried into this number.
    host.stepSeconds(123.2 - 82.85);  // the town music and the last picture
    EXPECT_EQ(host.audio().currentMusic(), "sound/bgm/atali_town.m4a");
    EXPECT_TRUE(host.audio().musicLooping());

    ASSERT_TRUE(host.tapLabel("终"));
    host.stepFrames(2);
    // The name of the current music is cleared right after the tap, before the wait for the title
    // scene.
    EXPECT_EQ(game().current_bgm, "");
    host.stepSeconds(2.6);
    EXPECT_TRUE(host.stepUntil([this] { return host.findByType<game::Title>() != nullptr; }));
}

TEST_F(Ending, TheFinalScreenSharesTheResultAndAsksForAReview) {
    engine::HostCallRecorder calls;
    // The links are reached through a static function and outlive the fixture, hence the reset at
    // the end of the test.
    game::AppPlatform::links().review = "https://review.test/crownband";
    runTheLastCommand();
    host.stepSeconds(36.1);  // the bands are open
    // Jumps straight to the final screen instead of waiting for the whole staff roll.
    field()->theEnd();
    host.stepSeconds(6);
    // The share buttons are picked out by their scale of 0.35 among the menu items. The table
    // below relies on the order in which they are found.
    const auto shareIcons = host.findAll([](const engine::Node* n) {
        return dynamic_cast<const engine::MenuItem*>(n) && n->getScaleX() == 0.35f;
    });
    ASSERT_EQ(shareIcons.size(), 2u);
    const struct {
        const engine::Node* node;
        const char* method;
        const char* text;
    } cases[] = {
        {shareIcons[0], "openTwitter", "▽正义的银冠旅团：ａｂｃ、、、【完成度：13％】\n#"},
        {shareIcons[1], "openTwitter", "▽正义的银冠旅团：ａｂｃ、、、【完成度：13％】\n【"},
        {host.findLabel("评价"), "openUrl", "https://review.test/crownband"},
    };
    for (const auto& c : cases) {
        // Emptied before each tap, so that a size of 1 means this tap made exactly one call.
        calls.clear();
        ASSERT_TRUE(host.tapNode(c.node)) << c.method;
        host.stepFrames(4);  // a share waits a frame for its picture
        ASSERT_EQ(calls.calls().size(), 1u) << c.text;
        EXPECT_EQ(calls.calls()[0].method, c.method);
        const auto* text = std::get_if<std::string>(&calls.calls()[0].args.at(0));
        ASSERT_NE(text, nullptr);
        // rfind with position 0 can match only at the start, so this is a prefix test. For the
        // shares, the text after "#" or "【" is left unchecked.
        EXPECT_EQ(text->rfind(c.text, 0), 0u) << *text;
    }
    game::AppPlatform::resetLinks();
}

// Slots two and four are the party indexes 1 and 3. The x position follows the order among the
// companions and not the slot: index 3 stands at 160 as the second face.
TEST_F(Ending, CompanionsInSlotsTwoAndFourAreTheFirstAndSecondFaces) {
    for (int slot : {1, 3}) {
        game().party[slot] = game().party[0];
        game().party[slot].no = slot;
        game().party[slot].file_source = "charas/lina.png";
    }
    // No place is given, so the show plays without storing a new start.
    run("#エンディング:");
    engine::Node* content = layer()->getChildByTag(Dungeon::kTagEndingContent);
    std::vector<engine::Node*> faces;
    for (engine::Node* child : content->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The hero's gold picture is shown from the start; the faces fade in.
        if (sprite && sprite->getOpacity() == 0 &&
            sprite->getTextureRect() == engine::Rect(0, 0, 18, 18)) {
            faces.push_back(sprite);
        }
    }
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_FLOAT_EQ(faces[0]->getPositionX(), 80);
    EXPECT_FLOAT_EQ(faces[1]->getPositionX(), 160);
    EXPECT_EQ(faces[0]->getScale(), 2.0f);
    // The faces fade in one after the other: at 7.5 s the first has begun and the second has not,
    // and at 11 s the first is fully shown while the second is on its way.
    host.stepSeconds(7.5);
    EXPECT_GT(faces[0]->getOpacity(), 0);
    EXPECT_EQ(faces[1]->getOpacity(), 0);
    host.stepSeconds(3.5);
    EXPECT_EQ(faces[0]->getOpacity(), 255);
    EXPECT_GT(faces[1]->getOpacity(), 0);
}

}  // namespace
