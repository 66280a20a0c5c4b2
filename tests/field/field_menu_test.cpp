/*
 * Drives the field's menu bar as a player would: a test enters a map, taps icons and texts, steps
 * frames, then reads the scene tree, the save slot or the game state to see what came of it. The
 * helpers look nodes up afresh on each call, since windows come and go between taps. What the
 * first button opens is held in game::FieldMenuWindows::statusWindow, which lives outside the
 * fixture, so tests put a plain double there or take the entry away. Saving tests leave through
 * the dialog and check both the message and where the game ends up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/field_buttons.h"
#include "game/core/field_menu_windows.h"
#include "game/core/window.h"
#include "game/title/title.h"
#include "tests/field/field_fixture.h"

namespace {

using engine::Vec2;
using game::Dungeon;

// Stands in for the status menus: a full-screen layer that swallows taps.
engine::Node* statusWindowDouble() {
    engine::Layer* layer = engine::Layer::create();
    layer->setName("status double");
    // The button list is empty and the callback does nothing; the menu is here to cover the whole
    // 320 by 480 screen.
    layer->addChild(
        game::createScreenButtonMenu(engine::Size(320, 480), {}, [](engine::MenuItem*) {}));
    return layer;
}

class FieldMenu : public fieldtest::FieldTest {
  protected:
    // Needs a field on screen: field() is used without a null check, so call enterMap first.
    engine::Node* menuContent() { return field()->getMenuWindow()->getContentNode(); }
    // Tag n is used twice: directly under the content node it is the icon, under kTagMenuButtons
    // it is the item that takes the tap. This returns the latter.
    engine::MenuItem* button(int n) {
        return dynamic_cast<engine::MenuItem*>(
            menuContent()->getChildByTag(Dungeon::kTagMenuButtons)->getChildByTag(n));
    }
    bool tapButton(int n) {
        // The frames are stepped whatever tapNode returns, so a test may also tap a disabled
        // button and then check that nothing opened.
        bool ok = host.tapNode(button(n));
        host.stepFrames(2);
        return ok;
    }
    bool tapText(const std::string& text) {
        bool ok = host.tapLabel(text);
        host.stepFrames(2);
        return ok;
    }
    // Null means either that no window is open or that there is no field at all; a test that must
    // tell these apart checks field() as well.
    engine::Node* menuWindow() {
        return field() ? field()->getChildByTag(Dungeon::kTagMenuWindow) : nullptr;
    }
    // Reads the first child of the window tagged 1. A missing window, an empty one or a first
    // child that is no label gives "", so a comparison fails with a readable message instead of
    // crashing.
    std::string shownMessage() {
        engine::Node* layer = menuWindow();
        auto* message = layer ? dynamic_cast<game::Window*>(layer->getChildByTag(1)) : nullptr;
        if (!message || message->getContentNode()->getChildrenCount() == 0)
            return "";
        auto* label =
            dynamic_cast<engine::Label*>(message->getContentNode()->getChildren().front());
        return label ? label->getString() : "";
    }
};

TEST_F(FieldMenu, OnlyReleasedButtonsShowAndReact) {
    game::FieldMenuWindows::statusWindow = statusWindowDouble;
    enterMap("银冠镇", {5, 5});  // map_menu_on {1, 5}
    for (int n = 1; n <= 5; ++n) {
        const bool released = n == 1 || n == 5;
        // Icon and tap item are separate nodes, so both are checked: a hidden icon must not leave
        // an item that still reacts.
        EXPECT_EQ(menuContent()->getChildByTag(n)->isVisible(), released) << n;
        EXPECT_EQ(button(n)->isEnabled(), released) << n;
    }
    // The dimming layer is hidden while the bar is enabled.
    EXPECT_FALSE(field()->getMenuWindow()->getChildByTag(Dungeon::kTagMenuDimmer)->isVisible());
    // The unreleased button goes first, while no window is open; after button 1 the null check
    // could no longer show that button 3 did nothing.
    tapButton(3);
    EXPECT_EQ(menuWindow(), nullptr);
    tapButton(1);
    ASSERT_NE(menuWindow(), nullptr);
    EXPECT_EQ(menuWindow()->getName(), "status double");
    EXPECT_EQ(menuWindow()->getPosition(), Vec2(0, 50));
    EXPECT_EQ(menuWindow()->getLocalZOrder(), 100);
}

TEST_F(FieldMenu, AnUnregisteredWindowDoesNothing) {
    enterMap("银冠镇", {5, 5});
    // The launch registers the real status window; take it away for this case.
    auto registered = std::exchange(game::FieldMenuWindows::statusWindow, nullptr);
    tapButton(1);
    EXPECT_EQ(menuWindow(), nullptr);
    // The checks above are EXPECT, not ASSERT, so this line is reached and the entry put back even
    // when they fail.
    game::FieldMenuWindows::statusWindow = registered;
}

TEST_F(FieldMenu, TheMailBadgeCountsWaitingMail) {
    enterMap("银冠镇", {5, 5});
    engine::Node* icon = menuContent()->getChildByTag(4);
    EXPECT_EQ(icon->getChildByTag(Dungeon::kTagMailBadge), nullptr);
    // Two entries are enough to make mail wait; only their presence matters here, not their
    // content.
    app().const_game_set.mail_list.resize(2);
    field()->updateMailBadge();
    engine::Node* badge = icon->getChildByTag(Dungeon::kTagMailBadge);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getColor(), engine::Color3B(254, 219, 24));
    // Its centre lies 8 points in from the icon's right and top edges.
    const engine::Rect box = badge->getBoundingBox();
    EXPECT_NEAR(box.getCenter().x, icon->getContentSize().width - 8, 1.0f);
    EXPECT_NEAR(box.getCenter().y, icon->getContentSize().height - 8, 1.0f);
    app().const_game_set.mail_list.clear();
    // The list is already empty, yet the badge stays after false and goes after true: the argument
    // decides whether the badge is brought up to date.
    field()->feedBackMailWindow(false);
    EXPECT_NE(icon->getChildByTag(Dungeon::kTagMailBadge), nullptr);
    field()->feedBackMailWindow(true);
    EXPECT_EQ(icon->getChildByTag(Dungeon::kTagMailBadge), nullptr);
}

TEST_F(FieldMenu, AMenuOpensOnlyWhenNothingElseIsGoingOn) {
    game::FieldMenuWindows::statusWindow = statusWindowDouble;
    // Two tiles left of the passage at (9, 5), so one short walk brings on the screen change
    // needed below.
    enterMap("银冠镇", {7, 5});
    // While an event runs.
    field()->setEventRunning(true);
    EXPECT_FALSE(field()->preMenu());
    field()->popUpStatusWindow();
    EXPECT_EQ(menuWindow(), nullptr);
    field()->setEventRunning(false);
    // During a screen change.
    tapTile({9, 5});
    host.stepUntil([this] { return field()->isScreenChanging(); });
    field()->popUpStatusWindow();
    EXPECT_EQ(menuWindow(), nullptr);
    // Lets the screen change finish, as a tap made during it is ignored; the hero then stands
    // across the edge at (10, 5).
    walkToEnd();
    // While the hero walks: it stops on the tile it last reached.
    tapTile({15, 5});
    host.stepUntil([this] { return heroTile() == Vec2(12, 5); });
    // Moves the hero on from the tile it has just reached, so that opening the menu has to bring
    // it back onto a tile exactly.
    host.stepFrames(2);
    field()->popUpStatusWindow();
    ASSERT_NE(menuWindow(), nullptr);
    EXPECT_TRUE(field()->getWalkingRoute().empty());
    const Vec2 stopped = heroTile();
    EXPECT_EQ(field()->getHero()->getPosition(), field()->getMapPositionFromTilePos(stopped));
    // While the window is open the tick does nothing; a second menu does not open.
    host.stepSeconds(1.0);
    // The three tiles left from (12, 5) to (15, 5) would take about 0.24 s at 0.08 s each, so a
    // walk still going would have shown within this second.
    EXPECT_EQ(heroTile(), stopped);
    EXPECT_FALSE(field()->preMenu());
    // Closed by hand, since the double has no closing button. The walk must not pick up again
    // afterwards.
    menuWindow()->removeFromParent();
    walkToEnd();
    EXPECT_EQ(heroTile(), stopped);
    EXPECT_FALSE(field()->isWalking());
}

TEST_F(FieldMenu, SaveAndContinueKeepsPlaying) {
    enterMap("银冠镇", {5, 5});
    tapButton(5);
    EXPECT_EQ(shownMessage(), "要怎么做呢？");
    tapText("存档并\n继续游戏");
    EXPECT_EQ(shownMessage(), "进度已保存。");
    // The save is looked for in three places: the slot's file, the row inside it, and the list in
    // memory, where slot 1 has index 0.
    EXPECT_TRUE(host.dataExists(".save/1"));
    EXPECT_EQ(host.querySlot(1, "SELECT map_name FROM table_save")[0][0], "银冠镇");
    EXPECT_EQ(app().const_game_set.save_data[0].map_name, "银冠镇");
    host.tap(160, 240);
    host.stepFrames(2);
    EXPECT_EQ(menuWindow(), nullptr);
    // Walking one tile shows that closing the message gave control back to the field.
    tapTile({6, 5});
    walkToEnd();
    EXPECT_EQ(heroTile(), Vec2(6, 5));
}

TEST_F(FieldMenu, LeavingWithoutSavingAsksFirst) {
    enterMap("银冠镇", {5, 5});
    tapButton(5);
    tapText("放弃存档\n结束游戏");
    EXPECT_NE(host.findLabel("真的要结束游戏吗？"), nullptr);
    host.stepSeconds(0.1);  // the yes/no window pops in
    tapText("否");
    EXPECT_EQ(menuWindow(), nullptr);
    EXPECT_FALSE(host.dataExists(".save/1"));

    tapButton(5);
    tapText("放弃存档\n结束游戏");
    host.stepSeconds(0.1);
    // Any value but zero will do: it makes the reset on the way to the title visible below.
    Dungeon::encountSteps = 40;
    tapText("是");
    host.stepSeconds(1.2);
    EXPECT_EQ(host.findByType<Dungeon>(), nullptr);
    EXPECT_NE(host.findByType<game::Title>(), nullptr);
    EXPECT_EQ(Dungeon::encountSteps, 0.0f);
    EXPECT_FALSE(host.dataExists(".save/1"));
}

TEST_F(FieldMenu, AFailedSaveSaysSoAndStaysInTheField) {
    enterMap("银冠镇", {5, 5});
    tapButton(5);
    // A folder in the slot file's place: the slot cannot be replaced.
    std::filesystem::create_directories(host.dataPath(".save/1/blocked"));
    tapText("存档后\n结束游戏");
    EXPECT_EQ(shownMessage(), "存档失败。");
    host.tap(160, 240);
    // As long as the wait after a successful save in the next test, so a change to the title would
    // have happened by now.
    host.stepSeconds(1.5);
    EXPECT_NE(field(), nullptr);
    EXPECT_EQ(menuWindow(), nullptr);
}

TEST_F(FieldMenu, NewGameWalkSaveTitleContinue) {
    enterMap("银冠镇", {5, 5});
    game().money = 1234;
    game::CommonFunction::setFlag("opening", "1");
    tapTile({6, 7});
    walkToEnd();
    // The last step is to the right, so the hero's final direction is one the walk has set and the
    // slot has to bring back.
    tapTile({7, 7});  // one step right
    walkToEnd();
    ASSERT_EQ(heroTile(), Vec2(7, 7));
    const int direction = field()->getHero()->getDirection();
    const auto party = game().party;

    tapButton(5);
    tapText("存档后\n结束游戏");
    EXPECT_EQ(shownMessage(), "进度已保存。");
    host.tap(160, 240);
    host.stepSeconds(1.5);
    ASSERT_NE(host.findByType<game::Title>(), nullptr);

    // Clears the running state, so the values compared below must come from the slot and not from
    // memory left over.
    game().reset();
    continueGame(1);
    enterField();
    EXPECT_EQ(game().map_name, "银冠镇");
    EXPECT_EQ(heroTile(), Vec2(7, 7));
    EXPECT_EQ(field()->getHero()->getDirection(), direction);
    EXPECT_EQ(game().money, 1234);
    EXPECT_EQ(game().party[0].no, party[0].no);
    EXPECT_EQ(game().party[0].lv, party[0].lv);
    EXPECT_EQ(game().party[1].no, -1);
    EXPECT_EQ(host.queryWorkingSave(
                  "SELECT flag_value FROM table_flag WHERE flag_name = 'opening'")[0][0],
              "1");
}

TEST_F(FieldMenu, ScreenshotOfTheFieldWithTheSaveWindow) {
    enterMap("银冠镇", {5, 5});
    host.stepSeconds(1.6);
    // This local hides the fixture's field() for the rest of the test.
    const engine::PixelImage field = host.screenshot();
    testing_support::TestHost::keepPicture(field, "field_town.png");
    tapButton(5);
    const engine::PixelImage save = host.screenshot();
    testing_support::TestHost::keepPicture(save, "field_save_window.png");
    // The points below are picked for a picture 320 wide, so another width ends the test here.
    ASSERT_EQ(field.width, 320);
    // Below the menu bar the band is black; the map shows between the bands.
    EXPECT_EQ(field.pixelAt(160, 10), field.pixelAt(160, 470));
    EXPECT_NE(field.pixelAt(160, 240), field.pixelAt(160, 10));
    // The save window darkens the map.
    EXPECT_NE(save.pixelAt(40, 300), field.pixelAt(40, 300));
}

}  // namespace
