/*
 * Checks the commands that change a sprite, the view or the whole screen, mostly by how long the
 * script waits and what the scene looks like afterwards. Hidden events in the town each hold one
 * command followed by a flag, and 9500 stands there as the sprite that several of them act on.
 * `runFor` starts an event and brackets its waiting time, while tests that need a look in between
 * step the host themselves. Effects last beyond their event, so later starts in a test see what
 * earlier ones left, as with a kept flash or a zoom.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/layer_color.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using engine::Vec2;
using game::Dungeon;
using scripttest::FixtureEvent;

constexpr const char* kTown = "银冠镇";  // two screens side by side

// The events are written without a map, so this places each one in the town. It works on a copy,
// which the caller has to store back.
FixtureEvent onTown(FixtureEvent event) {
    event.map = kTown;
    return event;
}

// Scripts that end with a flag, so that the end of the waiting command shows.
std::vector<std::string> thenFlag(int no, std::vector<std::string> commands) {
    commands.push_back("#フラグ:done" + std::to_string(no) + "\n値:1");
    return commands;
}

class ScreenCommands : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        // Each event isolates one command or one mix of keys. 9504 names an event that does not
        // exist, 9528 gives no keys at all, and 9500 has no script because it is just acted on.
        std::vector<FixtureEvent> events = {
            {9501, 16, 6, thenFlag(9501, {"#エフェクト:\nサイズ:2\n時間:0.5"})},
            {9502, 16, 6,
             thenFlag(9502, {"#エフェクト:\n誰:9500\n透明:300\n色:[255,0,0]\n時間:0.2"})},
            {9503, 16, 6, thenFlag(9503, {"#エフェクト:\n誰:9500\nデフォルト:する\n時間:0.2"})},
            {9504, 16, 6, thenFlag(9504, {"#エフェクト:\n誰:9999\nサイズ:3\n時間:5"})},
            {9505, 16, 6,
             thenFlag(9505, {"#エフェクト:\n誰:PLAYER\n跳躍:2\nサイズ横:2\n時間:0.5"})},
            {9511, 16, 6, thenFlag(9511, {"#画面移動:\nx:2\ny:2\n時間:0.5"})},
            {9512, 16, 6, thenFlag(9512, {"#画面移動:元の位置\n時間:0.5"})},
            {9521, 16, 6, thenFlag(9521, {"#画面エフェクト:\nフラッシュ:[255,255,255]\n時間:0.4"})},
            {9522, 16, 6,
             thenFlag(9522,
                      {"#画面エフェクト:\nフラッシュ:[255,0,0]\nフラッシュ継続:する\n時間:0.4"})},
            {9523, 16, 6,
             thenFlag(9523,
                      {"#画面エフェクト:\nフラッシュ:[0,0,255]\nフラッシュ継続:する\n時間:0.4"})},
            {9524, 16, 6, thenFlag(9524, {"#画面エフェクト:\nフラッシュ:消去\n時間:0.4"})},
            {9525, 16, 6, thenFlag(9525, {"#画面エフェクト:\n揺らす:2\n時間:0.6"})},
            {9526, 16, 6, thenFlag(9526, {"#画面エフェクト:\n画面倍率:1.5\n時間:1"})},
            {9527, 16, 6, thenFlag(9527, {"#画面エフェクト:\n画面倍率:デフォルト\n時間:1"})},
            {9528, 16, 6, thenFlag(9528, {"#画面エフェクト:"})},
            {9506, 16, 6, thenFlag(9506, {"#エフェクト:\n誰:9500\n点滅:2\n時間:0.4"})},
            {9507, 16, 6,
             thenFlag(9507, {"#エフェクト:\n誰:9500\n点滅:2\nデフォルト:する\n時間:0.4"})},
            {9500, 17, 7, {}},
        };
        for (FixtureEvent& event : events) {
            // The script holders share tile (16, 6), so they are hidden and let the hero pass;
            // 9500 must stay visible for the effects to show.
            if (event.no != 9500) {
                event.visible = 0;
                event.collision = 0;
                event.graphic = "";
            }
            event = onTown(event);
        }
        // Undoes the hiding for 9501, which is reached by position and so has to stay first in the
        // list.
        events[0].visible = 1;  // 9501 changes its own sprite
        events[0].graphic = "charas/dog.png";
        events[0].x = 15;
        events[0].y = 6;
        events[0].start = 0;
        boot(events);
        // Tile x 16 lies on the eastern screen, which the view move test relies on as its starting
        // view.
        enterMap(Vec2(16, 7), kTown);
    }

    bool done(int no) const { return flag("done" + std::to_string(no)) == "1"; }

    // Starts the event and checks that it waits about `seconds` before going on.
    void runFor(int no, double seconds) {
        start(no);
        // For 0.5 s the flag must be unset at 0.45 s and set at 0.55 s, so a wait may be off by at
        // most 0.05 s either way.
        host_->stepSeconds(seconds - 0.05);
        EXPECT_FALSE(done(no)) << no << " went on too early";
        host_->stepSeconds(0.1);
        EXPECT_TRUE(done(no)) << no << " did not go on";
    }

    engine::Node* flash() const { return dungeon()->getChildByTag(Dungeon::kTagFlashLayer); }
};

TEST_F(ScreenCommands, ASpriteEffectScalesRelativelyAndTheDefaultRestoresTheNormalLook) {
    game::CEvent* self = dungeon()->getEvent(9501);
    ASSERT_FLOAT_EQ(self->getScaleX(), 2.0f);
    runFor(9501, 0.5);
    // The size multiplies the present scale: 2 x 2 = 4. Picture effects instead set the scale
    // outright.
    EXPECT_FLOAT_EQ(self->getScaleX(), 4.0f);
    EXPECT_FLOAT_EQ(self->getScaleY(), 4.0f);

    game::CEvent* other = dungeon()->getEvent(9500);
    runFor(9502, 0.2);
    // 300 does not fit the opacity's range of 0 to 255 and wraps round to 44 instead of stopping
    // at 255.
    EXPECT_EQ(other->getOpacity(), 300 % 256);
    EXPECT_EQ(other->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(other->getScaleX(), 2.0f) << "no size keys: the scale stays";

    // Puts the scale off on purpose, so that 2 afterwards proves a restore and not just an
    // untouched value.
    other->setScale(5);
    runFor(9503, 0.2);
    EXPECT_EQ(other->getOpacity(), 255);
    EXPECT_EQ(other->getColor(), engine::Color3B::WHITE);
    EXPECT_FLOAT_EQ(other->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(other->getScaleY(), 2.0f);
}

TEST_F(ScreenCommands, AnEffectOnNoEventGoesOnAtOnceAndAJumpComesBackToItsPlace) {
    // The effect asks for 5 s, but with no event 9999 to act on, the script goes on without any
    // step of the clock.
    start(9504);
    EXPECT_TRUE(done(9504));

    game::CEvent* hero = dungeon()->getHero();
    const Vec2 from = hero->getPosition();
    start(9505);
    // Two jumps in 0.5 s take 0.25 s each, so the first peaks at about 0.125 s.
    host_->stepSeconds(0.12);  // the top of the first of two jumps
    EXPECT_GT(hero->getPositionY(), from.y + 20);
    host_->stepSeconds(0.45);
    EXPECT_TRUE(done(9505));
    EXPECT_EQ(hero->getPosition(), from);
    // Just サイズ横 is given, so X doubles from 2 to 4 and Y keeps 2.
    EXPECT_FLOAT_EQ(hero->getScaleX(), 4.0f);
    EXPECT_FLOAT_EQ(hero->getScaleY(), 2.0f);
}

TEST_F(ScreenCommands, ABlinkHidesTheSpriteOnAndOffUnlessTheDefaultLookIsAsked) {
    game::CEvent* other = dungeon()->getEvent(9500);
    // Both events ask for two blinks; 9507 also asks for the default look, and then the sprite
    // must not vanish at any frame.
    for (const auto& [no, blinks] : {std::pair{9506, true}, std::pair{9507, false}}) {
        start(no);
        bool hidden = false;
        // Looks at every frame, since the sprite is visible again at the end and a single late
        // check would miss the blink. The cap of 26 keeps a script that never ends from hanging
        // the test.
        for (int i = 0; i < 26 && !done(no); ++i) {
            host_->stepFrames(1);
            hidden |= !other->isVisible();
        }
        EXPECT_EQ(hidden, blinks) << no;
        EXPECT_TRUE(done(no)) << no;
        EXPECT_TRUE(other->isVisible()) << no;
    }
}

TEST_F(ScreenCommands, AViewMoveShowsTheScreenOfTheTileUntilAMoveBackToTheHero) {
    engine::Node* map = dungeon()->getMap();
    const Vec2 east = map->getPosition();
    ASSERT_EQ(east, Vec2(-320, 100));
    runFor(9511, 0.5);
    // Tile (2, 2) is on the western screen, so the map moves a full screen of 320 to the right.
    EXPECT_EQ(map->getPosition(), Vec2(0, 100));
    host_->stepSeconds(1.0);
    EXPECT_EQ(map->getPosition(), Vec2(0, 100)) << "nothing undoes a view move by itself";
    runFor(9512, 0.5);
    EXPECT_EQ(map->getPosition(), east);
}

TEST_F(ScreenCommands, AFlashLastsItsTimeAndAKeptFlashStaysUntilErased) {
    start(9521);
    // Halfway through the 0.4 s the flash is near its strongest; 0.25 s later, at 0.45 s, its
    // layer must be gone.
    host_->stepSeconds(0.2);
    ASSERT_NE(flash(), nullptr);
    EXPECT_GT(flash()->getOpacity(), 200);
    EXPECT_EQ(flash()->getLocalZOrder(), 100);
    host_->stepSeconds(0.25);
    EXPECT_EQ(flash(), nullptr);
    EXPECT_TRUE(done(9521));

    runFor(9522, 0.4);
    ASSERT_NE(flash(), nullptr);
    EXPECT_EQ(flash()->getOpacity(), 255);
    EXPECT_EQ(flash()->getColor(), engine::Color3B(255, 0, 0));
    // Well past the 0.4 s of the command, so a layer that is still there was truly kept.
    host_->stepSeconds(2);
    ASSERT_NE(flash(), nullptr);
    runFor(9523, 0.4);
    EXPECT_EQ(flash()->getColor(), engine::Color3B(0, 0, 255)) << "the kept layer is retinted";
    runFor(9524, 0.4);
    EXPECT_EQ(flash(), nullptr);
}

TEST_F(ScreenCommands, AShakeMovesTheMapAndBringsItBack) {
    engine::Node* map = dungeon()->getMap();
    const Vec2 from = map->getPosition();
    start(9525);
    std::vector<Vec2> seen;
    // The sixth sample falls where the map is returning, so the loop below compares just the first
    // five.
    for (int i = 0; i < 6; ++i) {
        host_->stepSeconds(0.1);
        seen.push_back(map->getPosition());
    }
    // d = 3 x 2: the five steps of 0.1 s each, then back.
    const Vec2 expected[] = {{-6, 6}, {-6, 0}, {6, 6}, {-6, -6}, {-6, 6}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(seen[i].x, from.x + expected[i].x, 0.5f) << "step " << i;
        EXPECT_NEAR(seen[i].y, from.y + expected[i].y, 0.5f) << "step " << i;
    }
    // Brings the total to 0.65 s, past the 0.6 s of the shake, so the map must be back exactly.
    host_->stepSeconds(0.05);
    EXPECT_EQ(map->getPosition(), from);
    EXPECT_TRUE(done(9525));
}

TEST_F(ScreenCommands, AZoomScalesTheFieldBehindAMaskThatTheDefaultRemoves) {
    runFor(9526, 1.0);
    EXPECT_FLOAT_EQ(dungeon()->getScale(), 1.5f);
    engine::Node* mask = dungeon()->getChildByTag(Dungeon::kTagZoomMask);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getPosition(), Vec2(0, 100));
    EXPECT_EQ(mask->getLocalZOrder(), 100);
    // Four bands frame the zoomed middle, and the field that grows past it would show without
    // them.
    EXPECT_EQ(mask->getChildren().size(), 4u);
    // Taken while the zoom is still on, as the pixel checks below need the bands in the picture.
    const engine::PixelImage zoomed = host_->screenshot();
    testing_support::TestHost::keepPicture(zoomed, "cmd_world_zoom");
    // The bands that reach the screen hide the field outside the zoomed middle.
    int shown = 0;
    for (const engine::Node* band : mask->getChildren()) {
        const engine::Rect box = testing_support::EngineHarness::worldBoundingBox(band);
        // A band wholly outside the 320 x 480 screen has no pixels to test and is skipped.
        if (box.intersectsRect(engine::Rect(0, 0, 320, 480))) {
            ++shown;
            EXPECT_TRUE(
                testing_support::filledWith(zoomed, box, testing_support::TestHost::rgba(0, 0, 0)));
        }
    }
    // Makes sure that the loop tested at least one band; with none on the screen it would pass
    // without checking anything.
    EXPECT_GT(shown, 0);

    runFor(9527, 1.0);
    EXPECT_FLOAT_EQ(dungeon()->getScale(), 1.0f);
    EXPECT_EQ(dungeon()->getChildByTag(Dungeon::kTagZoomMask), nullptr);
}

TEST_F(ScreenCommands, AScreenEffectWithoutKeysWaitsOneUpdate) {
    start(9528);
    // Even with nothing to do, the command holds the script until the next frame, unlike the
    // effect on a missing event, which goes on within the start itself.
    EXPECT_FALSE(done(9528));
    host_->stepFrames(1);
    EXPECT_TRUE(done(9528));
}

}  // namespace
