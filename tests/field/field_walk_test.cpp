#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/menu.h"
#include "game/core/window.h"
#include "tests/field/field_fixture.h"

namespace {

using engine::Vec2;

class FieldWalk : public fieldtest::FieldTest {
  protected:
    // The tiles the hero steps onto, in order, until the walk ends.
    std::vector<Vec2> walkAndRecord() {
        std::vector<Vec2> visited;
        Vec2 last = heroTile();
        host.stepFrames(1);
        host.stepUntil(
            [&] {
                if (heroTile() != last) {
                    last = heroTile();
                    visited.push_back(last);
                }
                return !field()->isWalking() && !field()->isScreenChanging();
            },
            600);
        return visited;
    }
};

TEST_F(FieldWalk, ATapWalksTheShortestRouteTileByTile) {
    enterMap("银冠镇", {5, 5});
    tapTile({7, 7});
    // Equal estimates go to the smaller x first, so the hero goes down before right.
    EXPECT_EQ(walkAndRecord(), (std::vector<Vec2>{{5, 6}, {5, 7}, {6, 7}, {7, 7}}));
    EXPECT_EQ(game().map_pos, Vec2(7, 7));
    EXPECT_EQ(game().map_direction, game::CEvent::kRight);
    EXPECT_EQ(field()->getHero()->getPosition(), field()->getMapPositionFromTilePos({7, 7}));
    engine::Node* cursor = field()->getMap()->getChildByTag(game::Dungeon::kTagCursor);
    EXPECT_EQ(cursor->getOpacity(), 0);
}

TEST_F(FieldWalk, ATileTakesEightTicksAndALongFrameCatchesUp) {
    enterMap("银冠镇", {5, 5});
    tapTile({8, 5});
    host.stepFrames(1);  // the tap
    const double start = host.steppedTime();
    host.stepUntil([this] { return heroTile() == Vec2(6, 5); });
    const Vec2 before = field()->getHero()->getPosition();
    // A frame 0.03 s long runs the 0.01 s tick three times: 12 points.
    host.stepBy(0.03);
    EXPECT_FLOAT_EQ(field()->getHero()->getPosition().x - before.x, 12.0f);
    host.stepUntil([this] { return heroTile() == Vec2(8, 5); });
    // Three tiles of 0.08 s each.
    EXPECT_NEAR(host.steppedTime() - start, 0.24, 0.035);
}

TEST_F(FieldWalk, AnEventInTheWayIsWalkedRound) {
    enterMap("银冠镇", {2, 7});
    tapTile({2, 5});
    const std::vector<Vec2> visited = walkAndRecord();
    EXPECT_EQ(visited.size(), 4u);  // round Lina at (2, 6)
    EXPECT_EQ(std::count(visited.begin(), visited.end(), Vec2(2, 6)), 0);
    EXPECT_EQ(heroTile(), Vec2(2, 5));
}

TEST_F(FieldWalk, ATappedWallIsFacedFromItsNearestFreeNeighbour) {
    // The inner wall at (9, 7); beyond it is the other screen, so only (8, 7) is reachable.
    // Coming from below, the hero walks up and must still turn to the wall.
    for (const Vec2 start : {Vec2(6, 7), Vec2(8, 8)}) {
        enterMap("银冠镇", start);
        tapTile({9, 7});
        walkToEnd();
        EXPECT_EQ(heroTile(), Vec2(8, 7)) << start.x << "," << start.y;
        EXPECT_EQ(field()->getHero()->getDirection(), game::CEvent::kRight)
            << start.x << "," << start.y;
        EXPECT_EQ(field()->getRunningEvent(), nullptr);
        EXPECT_FALSE(field()->isEventRunning());
    }
}

TEST_F(FieldWalk, AKeeperBehindACounterIsTalkedToFromTwoTilesAway) {
    enterMap("银冠镇", {5, 5});
    game::CEvent* innkeeper = field()->getEvent(11);
    tapTile({2, 2});
    host.stepFrames(2);
    EXPECT_EQ(field()->getRunningEvent(), innkeeper);  // held while the hero walks
    EXPECT_FALSE(field()->isEventRunning());
    // The walk hands over to the talk, which waits on the inn's greeting; the walker rests
    // until the talk is over.
    ASSERT_TRUE(host.stepUntil([this] { return field()->isEventRunning(); }, 600));
    EXPECT_EQ(heroTile(), Vec2(2, 4));
    EXPECT_EQ(field()->getHero()->getDirection(), game::CEvent::kUp);
    EXPECT_EQ(innkeeper->getDirection(), game::CEvent::kDown);
    EXPECT_EQ(game().map_direction, game::CEvent::kUp);
    host.tap(160, 260);  // the greeting typed out at once
    host.stepFrames(1);
    const std::vector<std::string> lines = field()->getMessageTextVector();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "＊「欢迎光临银冠旅店！");
}

TEST_F(FieldWalk, APassableEventIsWalkedOntoAndStartsThere) {
    // The house as after the opening, which would otherwise run on arrival and hold the taps.
    newGame();
    game::CommonFunction::setFlag("opening", "1");
    game().map_name = "开篇";
    game().map_pos = Vec2(5, 6);
    enterField();
    game::Dungeon* house = field();
    tapTile({5, 8});  // the door: invisible, passable, started by stepping on it
    host.stepFrames(2);
    ASSERT_FALSE(house->getWalkingRoute().empty());
    EXPECT_EQ(house->getWalkingRoute().front(), Vec2(5, 8));
    host.stepUntil([house] { return house->isEventRunning(); }, 600);
    EXPECT_EQ(house->getRunningEvent(), house->getEvent(4));
    EXPECT_EQ(house->getHero()->getTilePos(), Vec2(5, 8));
    EXPECT_EQ(house->getHero()->getDirection(), game::CEvent::kDown);
}

TEST_F(FieldWalk, AWalkStartingOnAStepOnEventDoesNotStartItAgain) {
    newGame();
    game::CommonFunction::setFlag("opening", "1");
    game().map_name = "开篇";
    game().map_pos = Vec2(5, 8);  // on the door, which starts when stepped on
    enterField();
    tapTile({5, 6});
    walkToEnd();
    EXPECT_EQ(heroTile(), Vec2(5, 6));
    EXPECT_FALSE(field()->isEventRunning());
    EXPECT_EQ(field()->getRunningEvent(), nullptr);
}

TEST_F(FieldWalk, AWalkEndingOnAPassageCrossesAndTheCameraSlides) {
    enterMap("银冠镇", {7, 5});
    EXPECT_EQ(field()->getMap()->getPosition(), Vec2(0, 100));
    tapTile({9, 5});
    host.stepUntil([this] { return field()->isScreenChanging(); });
    // Across the edge at once; taps and the menu bar wait for the slide.
    EXPECT_EQ(heroTile(), Vec2(10, 5));
    EXPECT_EQ(game().map_pos, Vec2(10, 5));
    auto* menu = dynamic_cast<engine::Menu*>(
        field()->getMenuWindow()->getContentNode()->getChildByTag(game::Dungeon::kTagMenuButtons));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    // The banner dims but keeps its name during the slide.
    engine::Node* banner = field()->getChildByTag(game::Dungeon::kTagMapBanner);
    engine::Node* line = banner->getChildByTag(game::Dungeon::kTagBannerLine);
    engine::Node* name = banner->getChildByTag(game::Dungeon::kTagBannerLabel);
    const engine::Color3B grey(127, 127, 127);
    EXPECT_EQ(line->getColor(), grey);
    EXPECT_EQ(name->getColor(), grey);
    EXPECT_TRUE(name->isVisible());
    tapTile({12, 5});
    walkToEnd();
    EXPECT_EQ(field()->getMap()->getPosition(), Vec2(-320, 100));
    EXPECT_EQ(field()->getHero()->getPosition(), field()->getMapPositionFromTilePos({10, 5}));
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(line->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(name->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(heroTile(), Vec2(10, 5));  // the tap during the slide was ignored
}

TEST_F(FieldWalk, ATapOnTheHerosOwnPassageTileCrossesBack) {
    enterMap("银冠镇", {10, 5});
    tapTile({10, 5});
    walkToEnd();
    EXPECT_EQ(heroTile(), Vec2(9, 5));
    EXPECT_EQ(field()->getMap()->getPosition(), Vec2(0, 100));
    EXPECT_EQ(field()->getHero()->getDirection(), game::CEvent::kLeft);
}

TEST_F(FieldWalk, ASecondTapDuringAWalkTakesOverAtTheNextTile) {
    enterMap("银冠镇", {5, 5});
    tapTile({5, 8});
    host.stepFrames(6);
    tapTile({8, 5});
    walkToEnd();
    EXPECT_EQ(heroTile(), Vec2(8, 5));
}

TEST_F(FieldWalk, NoRouteShowsTheCursorAndLeavesTheHero) {
    enterMap("银冠镇", {5, 5});
    tapTile({2, 1});  // inside the inn's closed alcove, no event there
    host.stepFrames(2);
    EXPECT_FALSE(field()->isWalking());
    EXPECT_EQ(heroTile(), Vec2(5, 5));
    engine::Node* cursor = field()->getMap()->getChildByTag(game::Dungeon::kTagCursor);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->getOpacity(), 255);
    EXPECT_EQ(cursor->getPosition(), field()->getMapPositionFromTilePos({2, 1}));
}

TEST_F(FieldWalk, TapsOutsideTheMapViewDoNothing) {
    enterMap("银冠镇", {5, 5});
    host.tap(160, 440);  // the banner
    host.tap(160, 20);   // below the menu bar
    host.stepFrames(3);
    EXPECT_FALSE(field()->isWalking());
    EXPECT_EQ(heroTile(), Vec2(5, 5));
}

}  // namespace
