/*
 * Creates CEvent objects from a picture path and a number and checks which 18 by 18 frame of the
 * sheet they show after turns and steps. A full sheet, a single frame and a missing picture are
 * covered in turn. Within a test the calls act on the same event one after another, so each
 * expected value depends on the calls before it.
 */
#include "game/field/c_event.h"

#include <gtest/gtest.h>

#include "engine/base/ref_ptr.h"
#include "tests/support/test_host.h"

namespace {

using engine::Rect;
using engine::Vec2;
using game::CEvent;

class CEventTest : public ::testing::Test {
  protected:
    // A fixture member, so it exists before a test creates an event and outlives the local RefPtr.
    testing_support::TestHost host;
};

TEST_F(CEventTest, AFullSheetTurnsByRowAndStepsByColumn) {
    engine::RefPtr<CEvent> e = CEvent::create("charas/player_male.png", 7);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getEventNo(), 7);
    EXPECT_EQ(e->getSheetRect(), Rect(0, 0, 36, 72));
    EXPECT_EQ(e->getScale(), 2.0f);
    EXPECT_EQ(e->getTexture()->getFilter(), engine::TextureFilter::Nearest);
    EXPECT_EQ(e->getTextureRect(), Rect(0, 0, 18, 18));

    e->actionStep();
    e->setDirection(3);
    EXPECT_EQ(e->getDirection(), 3);
    // Row 3 starts at y = 3 * 18 = 54; the single step before the turn had moved x from 0 to 18.
    EXPECT_EQ(e->getTextureRect(), Rect(18, 54, 18, 18));  // the column is kept
    e->actionStep();
    // The sheet is 36 wide, so it has two columns and the second step wraps x from 18 back to 0.
    EXPECT_EQ(e->getTextureRect(), Rect(0, 54, 18, 18));

    // Turning towards an offset: a diagonal faces sideways, (0, 0) changes nothing.
    const struct {
        Vec2 delta;
        int direction;
    } turns[] = {{{1, -1}, 3}, {{0, -1}, 1}, {{-1, 1}, 2}, {{0, 1}, 0}, {{0, 0}, 0}};
    // The rows share one event, so their order counts: (0, 0) expects 0 because (0, 1) just before
    // it left direction 0.
    for (const auto& t : turns) {
        e->setDirection(t.delta);
        EXPECT_EQ(e->getDirection(), t.direction) << t.delta.x << "," << t.delta.y;
    }
    // Directions run from 0 to 3; after one value above and one below that range it still reads 0.
    e->setDirection(4);
    e->setDirection(-1);
    EXPECT_EQ(e->getDirection(), 0);
}

TEST_F(CEventTest, ASingleFrameSheetNeverTurnsOrSteps) {
    engine::RefPtr<CEvent> e = CEvent::create("charas/player_sleep.png", 2);
    ASSERT_TRUE(e);
    e->setDirection(1);
    e->setDirection(Vec2(1, 0));
    e->actionStep();
    EXPECT_EQ(e->getDirection(), 0);
    EXPECT_EQ(e->getTextureRect(), Rect(0, 0, 18, 18));
}

TEST_F(CEventTest, WithoutAPictureItKeepsItsTileAndNumber) {
    // An empty path and a missing file must behave alike: create still returns an event, and
    // turning or stepping it has to work with a null texture.
    for (const char* picture : {"", "charas/no_such_file.png"}) {
        engine::RefPtr<CEvent> e = CEvent::create(picture, 24);
        ASSERT_TRUE(e) << picture;
        EXPECT_EQ(e->getSheetRect(), Rect());
        EXPECT_EQ(e->getTexture(), nullptr);
        e->setTilePos(Vec2(19, 5));
        e->setStartMethod(2);
        e->setDirection(3);
        e->actionStep();
        EXPECT_EQ(e->getTilePos(), Vec2(19, 5));
        EXPECT_EQ(e->getEventNo(), 24);
        EXPECT_EQ(e->getDirection(), 0);
    }
}

}  // namespace
