/*
 * Starts a script whose command opens the friend shop window on the field, and checks that the
 * script waits while the window is open and goes on once its exit is tapped. A second test checks
 * that a node already holding the window's tag is replaced. Events are booted first, then the map
 * is entered, then the event is started by number.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shops/friend_shop_window.h"
#include "tests/field/script_fixture.h"

namespace {

using scripttest::FixtureEvent;
using scripttest::ScriptTest;

constexpr int kFacilityTag = 8;  // the field's facility window

class FriendShopCommand : public ScriptTest {};

TEST_F(FriendShopCommand, OpensTheWindowAtTagEightAndGoesOnWhenItsExitIsTapped) {
    // The flag command behind the shop shows how far the script got: unset while it waits, "1"
    // once it has gone on.
    boot({FixtureEvent(5, 3, 4, {"#仲間屋:", "#フラグ:formed\n値:1"})});
    enterMap();
    start(5);
    game::Dungeon* d = dungeon();
    auto* window = d->getChildByTag<game::FriendShopWindow>(kFacilityTag);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getLocalZOrder(), 100);
    EXPECT_TRUE(d->isEventRunning());
    EXPECT_FALSE(menuEnabled());
    EXPECT_EQ(flag("formed"), "<none>");

    // The field below takes no tap while the window is open.
    host_->tap(screenPointOf(engine::Vec2(7, 5)));
    host_->stepFrames(30);
    EXPECT_FALSE(d->isWalking());
    EXPECT_EQ(d->getHero()->getTilePos(), engine::Vec2(5, 5));

    engine::Node* menu =
        window->getBar()->getContentNode()->getChildByTag(game::FriendShopWindow::kTagBarMenu);
    // The exit is taken to be the menu's first child; an item placed before it would be tapped
    // instead.
    ASSERT_TRUE(host_->tapNode(menu->getChildren().at(0)));
    host_->stepFrames(2);
    EXPECT_EQ(d->getChildByTag(kFacilityTag), nullptr);
    EXPECT_EQ(flag("formed"), "1");
    EXPECT_FALSE(d->isEventRunning());
    EXPECT_TRUE(menuEnabled());
}

TEST_F(FriendShopCommand, ReplacesAFacilityWindowAlreadyAtTagEight) {
    boot({FixtureEvent(5, 3, 4, {"#仲間屋:"})});
    enterMap();
    engine::Node* stale = engine::Node::create();
    dungeon()->addChild(stale, 100, kFacilityTag);
    start(5);
    // Counted by hand because a lookup by tag returns one node even if the old one and the new one
    // both carry the tag.
    int windows = 0;
    for (engine::Node* child : dungeon()->getChildren()) {
        windows += child->getTag() == kFacilityTag ? 1 : 0;
    }
    EXPECT_EQ(windows, 1);
    EXPECT_NE(dungeon()->getChildByTag<game::FriendShopWindow>(kFacilityTag), nullptr);
}

}  // namespace
