#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/texture_cache.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using engine::Vec2;
using scripttest::FixtureEvent;

// The fixture map is drawn with opening.tmx: walls round the border, a bed at (2, 2), a shelf
// at (6, 1), a plant at (1, 7); the hero starts at (5, 5) facing down.
constexpr int kDown = 0, kUp = 1, kLeft = 2, kRight = 3;

// How fast a scripted move goes: the hero moves `dx` tiles right with "時間:" `seconds`,
// then walks back to (5, 5).
struct StepCase {
    int no;
    const char* seconds;  // "" for no "時間:" line
    int dx;
    float step;  // points per tick
};
const StepCase kStepCases[] = {
    {9420, "", 2, 4.0f},     // the walking speed
    {9421, "1", 2, 0.5f},    // 3 tiles in 1 s: 0.96 points per tick is below 1
    {9422, "3", 2, 0.5f},    // slower than the slowest step is cut to it
    {9423, "0.3", 1, 1.0f},  // 2.13 points per tick: 2, halved
    {9424, "0.1", 1, 2.0f},  // 6.4: 4, halved
    {9425, "0.05", 1, 4.0f},
    {9426, "0.01", 1, 16.0f},  // under one tick per tile: a whole tile, halved
    {9427, "0.5", 0, 16.0f},   // no distance: no time
};

std::string heroMove(int dx, const std::string& seconds) {
    std::string text = "#移動:相対\n誰:PLAYER\nx:" + std::to_string(dx) + "\ny:0";
    return seconds.empty() ? text : text + "\n時間:" + seconds;
}

class MoveCommands : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        std::vector<FixtureEvent> events = {
            {9401, 1, 4, {heroMove(2, ""), "#フラグ:m\n値:1"}},
            {9402, 1, 5, {heroMove(2, "1"), "#フラグ:m\n値:1"}},
            // Moved sprites: a blocker walking, a passer walking, a placed one, a slider.
            {9403, 3, 3, {"#移動:相対\nx:3\ny:0", "#フラグ:m\n値:1"}},
            {9404, 3, 7, {"#移動:相対\n誰:\nx:3\ny:0", "#フラグ:m\n値:1"}},
            {9405, 8, 7, {"#移動:絶対\nx:8\ny:3\n時間:0", "#フラグ:m\n値:1"}},
            {9406, 2, 3, {"#移動:相対\nx:0\ny:-2\nマップ無視:する", "#フラグ:m\n値:1"}},
            {9407, 8, 4, {"#移動:絶対\nx:PLAYER\ny:4", "#フラグ:m\n値:1"}},
            // Nothing moves: a wall as the goal, a sprite the map does not have.
            {9408, 1, 6, {"#移動:絶対\n誰:PLAYER\nx:0\ny:0", "#フラグ:m\n値:1"}},
            {9409, 4, 1, {"#移動:相対\n誰:9999\nx:1\ny:0", "#フラグ:m\n値:1"}},
            {9410, 7, 1, {heroMove(-1, "") + "\n向き:しない\n歩く:しない", "#フラグ:m\n値:1"}},
            {9411,
             8,
             1,
             {"#移動:相対\n誰:PLAYER\nx:3\ny:0\nマップ無視:する\n時間:0.5", "#フラグ:h\n値:1"}},
        };
        events[3].collision = 0;  // 9404 passes: visible, so it blocks only where it stood
        for (const StepCase& c : kStepCases) {
            events.push_back({c.no,
                              1 + (c.no - 9420),
                              8,
                              {heroMove(c.dx, c.seconds), "#移動:絶対\n誰:PLAYER\nx:5\ny:5"}});
        }
        boot(events);
        enterMap();
        host_->stepFrames(3);  // the field's tick has begun its count
    }

    game::CEvent* hero() const { return dungeon()->getHero(); }
    game::CEvent* event(int no) const { return dungeon()->getEvent(no); }
    int cell(int x, int y) const { return dungeon()->getCollisionAt(Vec2(x, y)); }
    Vec2 centreOf(int x, int y) const {
        return dungeon()->getMapPositionFromTilePos(Vec2(float(x), float(y)));
    }
    bool goneOn() const { return flag("m") == "1"; }
    void finish() {
        ASSERT_TRUE(host_->stepUntil([this] { return !dungeon()->isEventRunning(); }, 600));
    }
};

TEST_F(MoveCommands, TheHeroWalksAtTheWalkingSpeedTurningAndTheScriptGoesOnAfterwards) {
    start(9401);
    EXPECT_TRUE(dungeon()->isEventMoving());
    EXPECT_EQ(dungeon()->getEventMoveStep(), 4.0f);
    host_->stepSeconds(0.1);
    EXPECT_FALSE(goneOn());
    EXPECT_EQ(hero()->getDirection(), kRight);
    EXPECT_EQ(hero()->getTilePos(), Vec2(6, 5));
    // Two tiles of 8 ticks, the start reached at once, then one tick to find the route used up.
    host_->stepSeconds(0.1);
    EXPECT_TRUE(goneOn());
    EXPECT_FALSE(dungeon()->isEventMoving());
    EXPECT_EQ(hero()->getTilePos(), Vec2(7, 5));
    EXPECT_EQ(hero()->getPosition(), centreOf(7, 5));
    EXPECT_EQ(game().map_pos, Vec2(7, 5));
    EXPECT_EQ(game().map_direction, kRight);
    EXPECT_EQ(cell(7, 5), 0);  // the hero never blocks
}

TEST_F(MoveCommands, AGivenTimeSlowsTheStepSoThatTheMoveTakesAboutThatLong) {
    start(9402);
    EXPECT_EQ(dungeon()->getEventMoveStep(), 0.5f);
    host_->stepSeconds(1.2);
    EXPECT_FALSE(goneOn());
    EXPECT_EQ(hero()->getTilePos(), Vec2(6, 5));
    host_->stepSeconds(0.15);  // 64 ticks a tile: 1.28 s and the tick that ends the move
    EXPECT_TRUE(goneOn());
    EXPECT_EQ(hero()->getTilePos(), Vec2(7, 5));
}

TEST_F(MoveCommands, TheStepIsAWholeFractionOfATileChosenFromTheTimeAndTheRoute) {
    for (const StepCase& c : kStepCases) {
        start(c.no);
        EXPECT_EQ(dungeon()->getEventMoveStep(), c.step) << "時間:" << c.seconds;
        finish();
        EXPECT_EQ(hero()->getTilePos(), Vec2(5, 5)) << c.no;
    }
}

TEST_F(MoveCommands, AWalkingSpriteCarriesItsBlockingWithItOnlyWhenItBlocks) {
    ASSERT_EQ(cell(3, 3), 9403);
    start(9403);
    host_->stepSeconds(0.1);
    EXPECT_EQ(event(9403)->getTilePos(), Vec2(4, 3));
    EXPECT_EQ(cell(3, 3), 0);
    EXPECT_EQ(cell(4, 3), 9403);
    finish();
    EXPECT_EQ(event(9403)->getTilePos(), Vec2(6, 3));
    EXPECT_EQ(cell(4, 3), 0);
    EXPECT_EQ(cell(6, 3), 9403);
    EXPECT_EQ(event(9403)->getDirection(), kRight);

    ASSERT_EQ(cell(3, 7), 9404);  // visible, so it blocked its first tile
    start(9404);
    finish();
    EXPECT_EQ(event(9404)->getTilePos(), Vec2(6, 7));
    for (int x = 3; x <= 6; ++x) {
        EXPECT_EQ(cell(x, 7), 0) << x;
    }
}

TEST_F(MoveCommands, NoTimePlacesTheSpriteAtOnceAndTheWalkerConfirmsItOnTheNextTicks) {
    start(9405);
    EXPECT_EQ(event(9405)->getTilePos(), Vec2(8, 3));
    EXPECT_EQ(event(9405)->getPosition(), centreOf(8, 3));
    EXPECT_EQ(cell(8, 7), 0);
    EXPECT_EQ(cell(8, 3), 9405);
    EXPECT_FALSE(goneOn());
    host_->stepBy(0.0101);  // one tick: the arrival
    EXPECT_FALSE(goneOn());
    host_->stepBy(0.0101);  // the next: the route is used up
    EXPECT_TRUE(goneOn());
}

TEST_F(MoveCommands, ASlideGoesStraightThroughWallsAtItsOwnPace) {
    ASSERT_GT(cell(2, 2), 0);  // the bed
    start(9406);
    // The tile changes at once; the picture follows in 0.08 s per tile of distance.
    EXPECT_EQ(event(9406)->getTilePos(), Vec2(2, 1));
    EXPECT_EQ(cell(2, 3), 0);
    EXPECT_EQ(cell(2, 1), 9406);
    EXPECT_FALSE(dungeon()->isEventMoving());
    host_->stepSeconds(0.1);
    const float y = event(9406)->getPositionY();
    EXPECT_GT(y, centreOf(2, 3).y);
    EXPECT_LT(y, centreOf(2, 1).y);
    EXPECT_FALSE(goneOn());
    host_->stepSeconds(0.15);
    EXPECT_TRUE(goneOn());
    EXPECT_EQ(event(9406)->getPosition(), centreOf(2, 1));
    EXPECT_EQ(cell(2, 1), 9406);

    // The hero slides as well, with its position kept by the running game.
    start(9411);
    EXPECT_EQ(hero()->getTilePos(), Vec2(8, 5));
    host_->stepSeconds(0.25);
    EXPECT_GT(hero()->getPositionX(), centreOf(5, 5).x);
    EXPECT_LT(hero()->getPositionX(), centreOf(8, 5).x);
    host_->stepSeconds(0.2);
    EXPECT_EQ(flag("h"), "<none>");
    host_->stepSeconds(0.1);
    EXPECT_EQ(flag("h"), "1");
    EXPECT_EQ(hero()->getPosition(), centreOf(8, 5));
    EXPECT_EQ(game().map_pos, Vec2(8, 5));
}

TEST_F(MoveCommands, PlayerAsACoordinateIsTheHerosTile) {
    start(9407);
    finish();
    EXPECT_EQ(event(9407)->getTilePos(), Vec2(5, 4));
}

TEST_F(MoveCommands, AnUnreachableGoalOrAMissingSpriteMovesNothingAndGoesOnAtOnce) {
    for (int no : {9408, 9409}) {
        start(no);
        EXPECT_FALSE(dungeon()->isEventMoving()) << no;
        EXPECT_FALSE(dungeon()->isEventRunning()) << no;
        EXPECT_EQ(hero()->getTilePos(), Vec2(5, 5));
    }
    EXPECT_TRUE(goneOn());
}

TEST_F(MoveCommands, TurningAndTheStepAnimationCanBeSwitchedOffForOneMove) {
    hero()->setDirection(kDown);
    start(9410);
    EXPECT_FALSE(dungeon()->isEventMoveTurning());
    EXPECT_FALSE(dungeon()->isEventMoveAnimating());
    const float column = hero()->getTextureRect().origin.x;
    finish();
    EXPECT_EQ(hero()->getTilePos(), Vec2(4, 5));
    EXPECT_EQ(hero()->getDirection(), kDown);
    EXPECT_EQ(hero()->getTextureRect().origin.x, column);
    start(9401);  // the next move turns again
    EXPECT_TRUE(dungeon()->isEventMoveTurning());
    EXPECT_TRUE(dungeon()->isEventMoveAnimating());
}

// ---- Turning ----

struct TurnCase {
    const char* command;
    int before;
    int after;
};

class TurnCommand : public scripttest::ScriptTest {
  protected:
    static constexpr TurnCase kCases[] = {
        {"#向き:上\n誰:PLAYER", kDown, kUp},       {"#向き:左\n誰:PLAYER", kDown, kLeft},
        {"#向き:右\n誰:PLAYER", kDown, kRight},    {"#向き:下\n誰:PLAYER", kUp, kDown},
        {"#向き:9501\n誰:PLAYER", kDown, kLeft},  // towards the event at (3, 5)
        {"#向き:9502\n誰:PLAYER", kDown, kUp},    // towards the event at (5, 3)
        {"#向き:9999\n誰:PLAYER", kRight, kRight}, {"#向き:\n誰:PLAYER", kLeft, kLeft},
        {"#向き:上\n誰:9999", kDown, kDown},  // no sprite: nothing turns
    };

    void SetUp() override {
        std::vector<FixtureEvent> events = {
            {9501, 3, 5, {"#向き:PLAYER", "#フラグ:t\n値:1"}},
            {9502, 5, 3, {"#向き:9501\n誰:", "#フラグ:t\n値:1"}},
        };
        int no = 9510;
        for (const TurnCase& c : kCases) {
            events.push_back({no, no - 9509, 8, {c.command}});
            ++no;
        }
        boot(events);
        enterMap();
    }
};

TEST_F(TurnCommand, TheSpriteFacesTheNamedDirectionTheHeroOrAnotherEvent) {
    game::CEvent* hero = dungeon()->getHero();
    int no = 9510;
    for (const TurnCase& c : kCases) {
        hero->setDirection(c.before);
        start(no++);
        EXPECT_EQ(hero->getDirection(), c.after) << c.command;
        EXPECT_EQ(hero->getTextureRect().origin.y, 18.0f * float(c.after)) << c.command;
        EXPECT_FALSE(dungeon()->isEventRunning()) << c.command;
    }

    // An event left of the hero faces right; without "誰:" the running event turns, and a
    // diagonal offset faces sideways.
    start(9501);
    EXPECT_EQ(dungeon()->getEvent(9501)->getDirection(), kRight);
    start(9502);
    EXPECT_EQ(dungeon()->getEvent(9502)->getDirection(), kLeft);
    EXPECT_EQ(flag("t"), "1");
}

// ---- Pictures ----

class GraphicCommand : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        FixtureEvent unseen(9605, 8, 4, {"#グラフィック:charas/dog_happy.png"});
        unseen.graphic = "";  // a figure without a picture until the script gives it one
        boot({
            {9601, 3, 4, {"#グラフィック:charas/dog_happy.png", "#フラグ:g1\n値:1"}},
            {9602, 4, 4, {"#グラフィック:charas/player_sleep.png\n誰:PLAYER"}},
            {9603, 6, 4, {"#グラフィック:PLAYER\n誰:PLAYER"}},
            {9604,
             7,
             4,
             {"#グラフィック:charas/no_such_picture.png\n誰:PLAYER",
              "#グラフィック:charas/dog_happy.png\n誰:9999", "#フラグ:g2\n値:1"}},
            unseen,
        });
        enterMap();
    }

    static engine::Texture* picture(const std::string& file) {
        return engine::TextureCache::instance().addImage(file);
    }
};

TEST_F(GraphicCommand, TheRunningEventTakesTheNewPictureSharpAndKeepsItsFrame) {
    game::CEvent* dog = dungeon()->getEvent(9601);
    dog->setDirection(kLeft);
    const float column = dog->getTextureRect().origin.x;
    start(9601);
    EXPECT_EQ(dog->getTexture(), picture("charas/dog_happy.png"));
    EXPECT_EQ(dog->getTexture()->getFilter(), engine::TextureFilter::Nearest);
    EXPECT_EQ(dog->getTextureRect(), engine::Rect(column, 36, 18, 18));
    EXPECT_EQ(flag("g1"), "1");
}

TEST_F(GraphicCommand, TheHeroSleepsOnASingleFrameAndPlayerGivesItsOwnSheetBack) {
    game::CEvent* hero = dungeon()->getHero();
    hero->setDirection(kRight);
    if (hero->getTextureRect().origin.x == 0) {
        hero->actionStep();  // the second column, which the sleeping picture does not have
    }
    start(9602);
    EXPECT_EQ(hero->getTexture(), picture("charas/player_sleep.png"));
    EXPECT_EQ(hero->getTextureRect(), engine::Rect(0, 0, 18, 18));  // all of an 18 x 18 picture
    host_->stepSeconds(0.2);
    const engine::PixelImage asleep = host_->screenshot();
    testing_support::TestHost::keepPicture(asleep, "hero_asleep.png");
    EXPECT_TRUE(testing_support::drawnAtItsPlace(asleep, hero));

    start(9603);
    EXPECT_EQ(hero->getTexture(), picture(game().player_file_source));
    EXPECT_EQ(hero->getTextureRect(), engine::Rect(0, 54, 18, 18));  // facing right again
}

TEST_F(GraphicCommand, ASpriteTurnsAndStepsWithinASheetOfAnotherSize) {
    const engine::Rect single(0, 0, 18, 18), full(0, 0, 36, 72);
    game::CEvent* hero = dungeon()->getHero();
    ASSERT_EQ(hero->getSheetRect(), full);
    start(9602);  // asleep on one frame: no other row, no other column
    EXPECT_EQ(hero->getSheetRect(), single);
    for (int code : {kUp, kLeft, kRight}) {
        hero->setDirection(code);
        hero->actionStep();
        EXPECT_EQ(hero->getTextureRect(), single) << code;
    }
    EXPECT_EQ(hero->getDirection(), kDown);

    start(9603);  // its own sheet again: every row and both columns
    EXPECT_EQ(hero->getSheetRect(), full);
    hero->setDirection(kLeft);
    EXPECT_EQ(hero->getTextureRect(), engine::Rect(0, 36, 18, 18));
    hero->actionStep();
    EXPECT_EQ(hero->getTextureRect(), engine::Rect(18, 36, 18, 18));

    game::CEvent* unseen = dungeon()->getEvent(9605);
    ASSERT_EQ(unseen->getSheetRect(), engine::Rect());
    start(9605);
    EXPECT_EQ(unseen->getSheetRect(), full);
    EXPECT_EQ(unseen->getTextureRect(), single);
    unseen->setDirection(kRight);
    unseen->actionStep();
    EXPECT_EQ(unseen->getTextureRect(), engine::Rect(18, 54, 18, 18));
}

TEST_F(GraphicCommand, APictureThatCannotBeLoadedOrAMissingSpriteChangesNothing) {
    game::CEvent* hero = dungeon()->getHero();
    engine::Texture* before = hero->getTexture();
    start(9604);
    EXPECT_EQ(hero->getTexture(), before);
    EXPECT_EQ(flag("g2"), "1");
}

}  // namespace

// ---- The hero's scripted moves and the screens of a wider map ----

struct ScreenCase {
    const char* command;
    Vec2 end;
    bool crossed;
};

class TownMoves : public scripttest::ScriptTest {
  protected:
    // 银冠镇 is two screens side by side; (9, 5) and (10, 5) are the passage between them.
    static constexpr ScreenCase kCases[] = {
        {"#移動:絶対\n誰:PLAYER\nx:12\ny:5", {10, 5}, true},  // cut at the border, then across
        {"#移動:絶対\n誰:PLAYER\nx:9\ny:5", {10, 5}, true},   // ends on the border: across
        {"#移動:絶対\n誰:PLAYER\nx:8\ny:5", {8, 5}, false},
    };

    void SetUp() override {
        std::vector<FixtureEvent> events;
        int no = 9901;
        for (const ScreenCase& c : kCases) {
            FixtureEvent e(no, no - 9900, 7, {c.command, "#フラグ:s\n値:" + std::to_string(no)});
            e.map = "银冠镇";
            events.push_back(e);
            ++no;
        }
        // The elder's order to the guard, as the sample's script gives it.
        FixtureEvent order(9910, 8, 7, {"#移動:絶対\n誰:23\nx:18\ny:4\n時間:0.5\n歩く:しない"});
        order.map = "银冠镇";
        events.push_back(order);
        boot(events);
    }
};

TEST_F(TownMoves, TheGuardStepsAsideOneTileSlowlyWithoutItsStepAnimation) {
    enterMap(Vec2(15, 5), "银冠镇");
    host_->stepFrames(3);
    game::CEvent* guard = dungeon()->getEvent(23);
    ASSERT_NE(guard, nullptr);
    ASSERT_EQ(dungeon()->getCollisionAt(Vec2(18, 5)), 23);
    const float column = guard->getTextureRect().origin.x;
    start(9910);
    EXPECT_EQ(dungeon()->getEventMoveStep(), 0.5f);  // 2 tiles in 0.5 s: 1.28 points per tick
    host_->stepSeconds(0.6);
    EXPECT_EQ(guard->getTilePos(), Vec2(18, 5));
    host_->stepSeconds(0.1);  // 64 ticks for the tile
    EXPECT_EQ(guard->getTilePos(), Vec2(18, 4));
    EXPECT_EQ(guard->getDirection(), kUp);
    EXPECT_EQ(guard->getTextureRect().origin.x, column);
    EXPECT_EQ(dungeon()->getCollisionAt(Vec2(18, 5)), 0);
    EXPECT_EQ(dungeon()->getCollisionAt(Vec2(18, 4)), 23);
    ASSERT_TRUE(host_->stepUntil([this] { return !dungeon()->isEventRunning(); }, 60));
}

TEST_F(TownMoves, AMoveIntoAnotherScreenEndsWithTheStepAcrossAndTheCamerasSlide) {
    int no = 9901;
    for (const ScreenCase& c : kCases) {
        enterMap(Vec2(7, 5), "银冠镇");
        host_->stepFrames(3);
        start(no);
        ASSERT_TRUE(host_->stepUntil([this] { return !dungeon()->isEventRunning(); }, 600));
        EXPECT_EQ(dungeon()->getHero()->getTilePos(), c.end) << c.command;
        EXPECT_EQ(flag("s"), std::to_string(no)) << c.command;
        const float cameraX = dungeon()->getMap()->getPositionX();
        EXPECT_EQ(cameraX, c.crossed ? -320.0f : 0.0f) << c.command;
        ++no;
    }
}
