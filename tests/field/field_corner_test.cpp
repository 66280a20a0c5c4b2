#include <gtest/gtest.h>

#include "game/field/c_event.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"

namespace {

using engine::Vec2;
using game::CEvent;

// The corner tile (10, 10) of a four-screen map, where a walk may cross left or up.
class CornerCrossing : public scripttest::ScriptTest {
  protected:
    void SetUp() override { boot({}); }
};

TEST_F(CornerCrossing, TheLongerExtentOfTheRouteDecidesAndATieFollowsTheFacing) {
    const struct {
        const char* what;
        Vec2 start;
        int facing;
        bool blockBelow;  // (10, 11) blocked: the walk comes in from the right
        Vec2 crossed;
    } cases[] = {
        // Each walk's last step points the other way than the crossing it makes.
        {"wider than high", {12, 11}, CEvent::kDown, false, {9, 10}},
        {"higher than wide", {11, 12}, CEvent::kDown, true, {10, 9}},
        // A tap on the hero's own tile: no extent either way.
        {"tie facing up", {10, 10}, CEvent::kUp, false, {10, 9}},
        {"tie facing down", {10, 10}, CEvent::kDown, false, {10, 9}},
        {"tie facing left", {10, 10}, CEvent::kLeft, false, {9, 10}},
        {"tie facing right", {10, 10}, CEvent::kRight, false, {9, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterMap(c.start, scripttest::kFourScreenMap);
        game::Dungeon* d = dungeon();
        ASSERT_EQ(d->getMapWidth(), 20);
        d->getHero()->setDirection(c.facing);
        if (c.blockBelow) {
            d->setMapDataFromEventPos(Vec2(10, 11), 1);
        }
        host_->tap(screenPointOf(Vec2(10, 10)));
        host_->stepSeconds(1.5);
        EXPECT_EQ(d->getHero()->getTilePos(), c.crossed);
    }
}

}  // namespace
