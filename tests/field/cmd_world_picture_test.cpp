/*
 * Runs the field script commands that add, animate and delete pictures, plus the mist and treasure
 * effects, on a booted map. Each fixture event ends by setting a flag, so the flag tells whether
 * the script got past the command under test. A test starts events by number, steps the host clock
 * and then looks at the scene nodes. Events within one test build on each other: a picture added
 * by one is addressed by its tag in the next, so the order of starts matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/platform/audio_engine.h"
#include "engine/scene/sprite.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"

namespace {

using engine::Vec2;
using game::Dungeon;
using scripttest::FixtureEvent;

// Event 9601 ends up setting the flag done9601 to 1, which `done` reads back. The list is taken by
// value so that the extra command can be appended to it.
std::vector<std::string> thenFlag(int no, std::vector<std::string> commands) {
    commands.push_back("#フラグ:done" + std::to_string(no) + "\n値:1");
    return commands;
}

// These events share tile (0, 0) and serve just to carry a script, so they get no sprite, no
// visibility and no collision that could disturb the map.
FixtureEvent holder(int no, std::vector<std::string> commands) {
    FixtureEvent event(no, 0, 0, thenFlag(no, std::move(commands)));
    event.visible = 0;
    event.collision = 0;
    event.graphic = "";
    return event;
}

class PictureCommands : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        // 9602 asks for tag 1 again, which 9601 takes. Of the four pictures in 9603, tags 2 and 3
        // are complete, tag 4 names a missing file and tag 5 has no y.
        std::vector<FixtureEvent> events = {
            holder(9601, {"#画像追加:objects/moon.png\nタグ:1\nx:2\ny:3\nレイヤー:最前"}),
            holder(9602, {"#画像追加:objects/gacha.png\nタグ:1\nx:4\ny:4\nレイヤー:obj"}),
            holder(9603, {"#画像追加:objects/moon.png\nタグ:2\nx:4\ny:4\nレイヤー:obj",
                          "#画像追加:objects/moon.png\nタグ:3\nx:4\ny:4\nレイヤー:雲",
                          "#画像追加:objects/none.png\nタグ:4\nx:4\ny:4",
                          "#画像追加:objects/moon.png\nタグ:5\nx:4"}),
            holder(9611, {"#画像エフェクト:\nタグ:1\nサイズ:2\n時間:0.2"}),
            holder(9612, {"#画像エフェクト:\nタグ:1\n透明:0\n時間:0.2"}),
            holder(9613, {"#画像エフェクト:\nタグ:2\nサイズ縦:2\nサイズ横:3\nx:6\ny:5\n時間:0.2"}),
            holder(9614, {"#画像エフェクト:\nタグ:2\n重なり順:最前面"}),
            holder(9615, {"#画像エフェクト:\nタグ:1\nx:3\ny:3\nデフォルト:する\n時間:0.2"}),
            holder(9616, {"#画像エフェクト:削除\nタグ:1", "#画像エフェクト:削除\nタグ:9"}),
            holder(9621, {"#紫色の霧:"}),
            {9622, 6, 4, thenFlag(9622, {"#宝エフェクト:"})},
        };
        // The chest event 9622 is reached as the last element, so a new event has to go before it
        // in the list.
        events.back().graphic = "charas/chest.png";
        boot(events);
        enterMap();
    }

    bool done(int no) const { return flag("done" + std::to_string(no)) == "1"; }
    engine::Sprite* picture(int tag) const { return dungeon()->findAddedPicture(tag); }
    Vec2 centre(float x, float y) const { return dungeon()->getMapPositionFromTilePos(Vec2(x, y)); }
    // Later among siblings of the same z order means drawn in front.
    static size_t drawIndex(const engine::Node* node) {
        // The node must have a parent, and two indexes can be compared just when both nodes share
        // that parent.
        const auto& siblings = node->getParent()->getChildren();
        return std::find(siblings.begin(), siblings.end(), node) - siblings.begin();
    }
    // The one child of the map that `before` does not hold.
    engine::Node* newOnMap(const std::vector<engine::Node*>& before) const {
        // Compares pointers with a snapshot taken before the event started, and gives nullptr when
        // nothing was added.
        for (engine::Node* child : dungeon()->getMap()->getChildren()) {
            if (std::find(before.begin(), before.end(), child) == before.end()) {
                return child;
            }
        }
        return nullptr;
    }
    // The timed picture effects here last 0.2 s, so 0.3 s takes them past their end.
    void finish(int no) {
        start(no);
        host_->stepSeconds(0.3);
        EXPECT_TRUE(done(no)) << no;
    }
};

TEST_F(PictureCommands, PicturesGoOnTheSceneInFrontOrOnTheMapByLayerOnceEachTag) {
    start(9601);
    EXPECT_TRUE(done(9601));
    engine::Sprite* moon = picture(1);
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->getParent(), dungeon());
    // Script tag 1 becomes node tag 1001, which the deletion test looks up again.
    EXPECT_EQ(moon->getTag(), 1001);
    EXPECT_EQ(moon->getLocalZOrder(), 100);
    // The moon is a child of the dungeon and not of the map, so the map's offset is added to the
    // tile position. Picture 2 below hangs on the map and needs no such offset.
    EXPECT_EQ(moon->getPosition(), centre(2, 3) + dungeon()->getMap()->getPosition());
    EXPECT_EQ(moon->getTexture()->getFilter(), engine::TextureFilter::Nearest);

    start(9602);  // the tag is taken: nothing
    EXPECT_TRUE(done(9602));
    EXPECT_EQ(dungeon()->getAddedPictures().size(), 1u);

    start(9603);
    EXPECT_TRUE(done(9603));
    // One picture from 9601 and two from 9603 make three.
    ASSERT_EQ(dungeon()->getAddedPictures().size(), 3u) << "no file, no picture; no y, no picture";
    EXPECT_EQ(picture(2)->getParent(), dungeon()->getMap());
    EXPECT_EQ(picture(2)->getLocalZOrder(), 2);
    EXPECT_EQ(picture(2)->getPosition(), centre(4, 4));
    EXPECT_EQ(picture(3)->getLocalZOrder(), 4);
    EXPECT_EQ(picture(4), nullptr);
    EXPECT_EQ(picture(5), nullptr);
}

TEST_F(PictureCommands, PictureEffectsScaleAbsolutelyWithTheAxesSwapped) {
    start(9601);
    start(9603);
    finish(9611);
    EXPECT_FLOAT_EQ(picture(1)->getScaleX(), 2.0f);
    finish(9612);
    EXPECT_EQ(picture(1)->getOpacity(), 0);
    EXPECT_FLOAT_EQ(picture(1)->getScaleX(), 1.0f) << "no size keys: back to scale 1";
    EXPECT_FLOAT_EQ(picture(1)->getScaleY(), 1.0f);

    finish(9613);
    // The script gives サイズ縦 2 and サイズ横 3, yet 2 lands on X and 3 on Y. The test pins this swap,
    // which the sprite effect command does not share.
    EXPECT_FLOAT_EQ(picture(2)->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(picture(2)->getScaleY(), 3.0f);
    EXPECT_EQ(picture(2)->getPosition(), centre(6, 5));

    finish(9615);
    // 9612 left the opacity at 0, so 255 shows that the default key restored it.
    EXPECT_EQ(picture(1)->getOpacity(), 255);
    EXPECT_EQ(picture(1)->getPosition(), centre(3, 3) + dungeon()->getMap()->getPosition())
        << "a picture in front moves with the map's position added";
}

TEST_F(PictureCommands, APictureComesInFrontOfItsEqualsAndIsDeletedFromTheList) {
    start(9601);
    start(9603);
    engine::Sprite* second = picture(2);
    picture(3)->setLocalZOrder(2);  // now after picture 2
    // Checks the starting order first; otherwise the later check could pass without the command
    // having moved anything.
    ASSERT_LT(drawIndex(second), drawIndex(picture(3)));
    finish(9614);
    EXPECT_GT(drawIndex(second), drawIndex(picture(3)));
    // The picture comes forward among its equals by sibling order, and its z order stays 2.
    EXPECT_EQ(second->getLocalZOrder(), 2);

    engine::Sprite* moon = picture(1);
    ASSERT_NE(moon, nullptr);
    // The second command names tag 9, which no picture holds; the flag shows that the script
    // carries on past it.
    start(9616);
    EXPECT_TRUE(done(9616));
    EXPECT_EQ(picture(1), nullptr);
    // A picture lives both in the dungeon's list and in the scene tree, so the deletion is checked
    // in both.
    EXPECT_EQ(dungeon()->getChildByTag(1001), nullptr);
    EXPECT_EQ(dungeon()->getAddedPictures().size(), 2u);
}

TEST_F(PictureCommands, ThePurpleMistRisesFadesAndGoesOnAfterTwoSeconds) {
    // Copied before the start, because the mist is on the map as soon as the event runs.
    const std::vector<engine::Node*> before = dungeon()->getMap()->getChildren();
    start(9621);
    ASSERT_EQ(dungeon()->getMap()->getChildren().size(), before.size() + 1);
    engine::Node* mist = newOnMap(before);
    const game::CEvent* self = dungeon()->getEvent(9621);
    EXPECT_EQ(mist->getPosition(), self->getPosition() + Vec2(0, 16));
    EXPECT_EQ(mist->getLocalZOrder(), dungeon()->getEventZOrder());
    // The mist starts 16 above the event and ends 48 above it, a rise of 32. At 1.55 s the motion
    // is over but the script still waits; 0.5 s more makes 2.05 s, past the two seconds.
    host_->stepSeconds(1.55);
    EXPECT_NEAR(mist->getPositionY(), self->getPositionY() + 48, 0.5f);
    EXPECT_FLOAT_EQ(mist->getScale(), 1.5f);
    EXPECT_EQ(mist->getOpacity(), 0);
    EXPECT_FALSE(done(9621));
    host_->stepSeconds(0.5);
    EXPECT_TRUE(done(9621));
    EXPECT_EQ(dungeon()->getMap()->getChildren().size(), before.size());
}

TEST_F(PictureCommands, TheTreasureRisesAndTheChestIsOutOfPlayAfterwards) {
    game::CEvent* chest = dungeon()->getEvent(9622);
    ASSERT_EQ(dungeon()->getCollisionAt(Vec2(6, 4)), 9622);
    // Drops earlier sounds, so the list compared below holds just what this event plays.
    host_->audio().clear();
    const std::vector<engine::Node*> before = dungeon()->getMap()->getChildren();
    start(9622);
    EXPECT_EQ(host_->audio().effectPaths(),
              std::vector<std::string>{"sound/effect/treasure_get.m4a"});
    EXPECT_FALSE(chest->isVisible());
    // Holds a reference, because the effect takes the copy off the map at its end and the last
    // check still reads its parent.
    const engine::RefPtr<engine::Node> copy(newOnMap(before));
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_EQ(copy->getLocalZOrder(), 99);
    EXPECT_EQ(copy->getPosition(), chest->getPosition());
    EXPECT_EQ(copy->getScaleX(), chest->getScaleX());
    host_->stepSeconds(0.52);
    EXPECT_NEAR(copy->getPositionY(), chest->getPositionY() + 32, 0.5f);
    EXPECT_FALSE(done(9622));
    host_->stepSeconds(0.45);
    EXPECT_TRUE(done(9622));
    EXPECT_FALSE(chest->isVisible());
    EXPECT_EQ(chest->getCollision(), 0);
    EXPECT_EQ(chest->getStartMethod(), 0);
    // The dungeon's collision lookup gave 9622 for this tile at the start, so it has to be cleared
    // as well as the event's own value.
    EXPECT_EQ(dungeon()->getCollisionAt(Vec2(6, 4)), 0);
    EXPECT_EQ(copy->getParent(), nullptr);
}

}  // namespace
