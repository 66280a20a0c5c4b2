#include <gtest/gtest.h>

#include "tests/field/field_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

class FieldGeometry : public fieldtest::FieldTest {
  protected:
    void SetUp() override { enterMap("银冠镇", {12, 4}); }
};

TEST_F(FieldGeometry, TileCentreCameraAndScreenOnATwoScreenMap) {
    game::Dungeon* d = field();
    ASSERT_EQ(d->getMapWidth(), 20);
    ASSERT_EQ(d->getMapHeight(), 10);
    EXPECT_EQ(d->getMapPositionFromTilePos({12, 3}), Vec2(400, 208));
    EXPECT_EQ(d->getTileRect({12, 3}), Rect(384, 192, 32, 32));
    EXPECT_EQ(d->getTileMapPositionFromPos({12, 3}), Vec2(-320, 100));
    EXPECT_EQ(d->getTileMapPositionFromPos({9, 9}), Vec2(0, 100));
    // The hero's screen shows from the start.
    EXPECT_EQ(d->getMap()->getPosition(), Vec2(-320, 100));
    EXPECT_EQ(d->getHero()->getPosition(), Vec2(400, 176));
}

TEST_F(FieldGeometry, PointsOnEdgesAndOutsideTheMap) {
    game::Dungeon* d = field();
    const struct {
        Vec2 point;
        Vec2 tile;
    } cases[] = {
        {{32, 310}, {1, 0}},    // the edge between columns 0 and 1: the right-hand one
        {{40, 288}, {1, 0}},    // the edge between rows 0 and 1: the upper one
        {{0, 0}, {0, 9}},       // the map's own corner
        {{640, 320}, {19, 0}},  // the opposite corner
        {{-1, 10}, {-1, -1}},  {{10, 321}, {-1, -1}}, {{641, 10}, {-1, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d->getTilePosFromMapPosition(c.point), c.tile) << c.point.x << "," << c.point.y;
    }
    // Screen positions go through the map node's position.
    EXPECT_EQ(d->getTilePosFromScreenPosition(Vec2(80, 116)), Vec2(12, 9));
}

TEST_F(FieldGeometry, WritesOutsideTheGridChangeNothing) {
    game::Dungeon* d = field();
    const std::vector<int> before = [&] {
        std::vector<int> cells;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                cells.push_back(d->getCollisionAt(Vec2(float(x), float(y))));
        return cells;
    }();
    for (Vec2 outside : {Vec2(-1, 4), Vec2(20, 4), Vec2(4, -1), Vec2(4, 10)}) {
        d->setMapDataFromEventPos(outside, 77);
    }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(d->getCollisionAt(Vec2(float(x), float(y))), before[size_t(y * 20 + x)]);
    d->setMapDataFromEventPos({19, 9}, 77);
    EXPECT_EQ(d->getCollisionAt({19, 9}), 77);
}

TEST_F(FieldGeometry, TheGridHoldsTheObstaclesAndTheBlockingEvents) {
    game::Dungeon* d = field();
    EXPECT_EQ(d->getCollisionAt({0, 0}), 9);   // brick wall
    EXPECT_EQ(d->getCollisionAt({1, 3}), 11);  // counter
    EXPECT_EQ(d->getCollisionAt({5, 5}), 0);   // road
    EXPECT_EQ(d->getCollisionAt({6, 2}), 12);  // the merchant stands there, visible
    EXPECT_EQ(d->getCollisionAt({19, 5}), 0);  // the gate: invisible and passable
    EXPECT_EQ(d->getObstacleAt({6, 2}), 0);
    // The landlady appears only in a second playthrough: hidden, not blocking.
    game::CEvent* landlady = d->getEvent(15);
    ASSERT_NE(landlady, nullptr);
    EXPECT_FALSE(landlady->isVisible());
    EXPECT_EQ(landlady->getStartMethod(), 0);
    EXPECT_EQ(d->getCollisionAt({1, 2}), 0);
    // Events stand on their tiles' centres at the z order of "obj", the hero in front.
    EXPECT_EQ(d->getEventZOrder(), 2);
    EXPECT_EQ(d->getEvent(11)->getPosition(), Vec2(80, 240));
    EXPECT_EQ(d->getHero()->getLocalZOrder(), 2);
}

}  // namespace
