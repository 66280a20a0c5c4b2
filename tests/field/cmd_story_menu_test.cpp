/*
 * Drives the story commands for menu buttons, the top and bottom bars, the growth type, name entry
 * and the title logo through small scripted events on a fixture map. Most events follow the tested
 * command with one that sets a flag, and that flag tells whether the script is still held by the
 * command or has moved on. The animated commands are checked by stepping the clock to just before
 * and just after a change, so the steps within one test build on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/menu_item.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/title/name_input_window.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::Dungeon;

class MenuCommands : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        // The numbers of an event are its own number and its tile, x then y. Separate flags, m1 to
        // m6, keep one event's progress from being mistaken for another's.
        boot({
            {9401, 3, 3, {"#メニュー解放:する\nメニュー番号:3", "#フラグ:m1\n値:1"}},
            {9402,
             4,
             3,
             {"#メニュー解放:する\nメニュー番号:2\nエフェクト:いいえ", "#フラグ:m2\n値:1"}},
            {9403, 6, 3, {"#メニュー解放:しない\nメニュー番号:1", "#フラグ:m3\n値:1"}},
            {9404, 7, 3, {"#メニュー解放:する\nメニュー番号:6", "#フラグ:m4\n値:1"}},
            {9405, 2, 5, {"#メニュー解放:\nメニュー番号:4", "#フラグ:m5\n値:1"}},
            {9406, 8, 5, {"#メニュー解放:する\nメニュー番号:1", "#フラグ:m6\n値:1"}},
            {9410, 1, 6, {"#上下メニュー非表示:する"}},
            {9411, 2, 6, {"#上下メニュー非表示:しない"}},
            {9412, 3, 6, {"#上下メニュー非表示:"}},
        });
        enterMap();
        // The list is changed directly, so the window has to be brought in line with it by the
        // next call before a test looks at the icons.
        game().map_menu_on = {1};
        dungeon()->setEnableMenuCurrentAll();
    }
    engine::Node* icon(int number) const {
        return dungeon()->getMenuWindow()->getContentNode()->getChildByTag(number);
    }
    // The large copy that drops onto a revealed icon.
    engine::Node* reveal() const {
        // The copy is a direct child of the menu window, while the icons sit in its content node.
        // Order 105 and the sprite type tell it from the other children.
        for (engine::Node* child : dungeon()->getMenuWindow()->getChildren()) {
            if (child->getLocalZOrder() == 105 && dynamic_cast<engine::Sprite*>(child)) {
                return child;
            }
        }
        return nullptr;
    }
};

TEST_F(MenuCommands, ReleasesAndLocksButtons) {
    // The rows build on one another, starting from {1}. 9402 adds button 2 without an effect and
    // 9403 takes 1 away. Number 6 and an empty value leave {2} alone, then 9406 brings 1 back.
    // Reordering the rows would change the expected lists.
    const struct {
        int event;
        const char* flag;
        bool animated;
        std::vector<int> menuOn;
        std::vector<bool> shown;  // icons 1 to 5 afterwards
    } cases[] = {
        {9402, "m2", false, {1, 2}, {true, true, false, false, false}},
        {9403, "m3", false, {2}, {false, true, false, false, false}},
        {9404, "m4", false, {2}, {false, true, false, false, false}},
        {9405, "m5", false, {2}, {false, true, false, false, false}},
        // Hidden again: revealed with the animation; then shown already: at once.
        {9406, "m6", true, {1, 2}, {true, true, false, false, false}},
        {9406, "m6", false, {1, 2}, {true, true, false, false, false}},
    };
    for (const auto& c : cases) {
        start(c.event);
        EXPECT_EQ(reveal() != nullptr, c.animated) << c.event;
        if (c.animated) {
            // Just past the two-second animation, so the flag, the icon and the removed copy can
            // be checked in the same way as for the rows without one.
            host_->stepSeconds(2.05);
        }
        EXPECT_EQ(flag(c.flag), "1") << c.event;
        EXPECT_EQ(reveal(), nullptr) << c.event;
        EXPECT_EQ(game().map_menu_on, c.menuOn) << c.event;
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(icon(n)->isVisible(), c.shown[size_t(n - 1)]) << c.event << " icon " << n;
        }
        host_->stepFrames(1);
    }
    // Switched off: the button no longer opens its window.
    start(9403);
    // The pressable buttons live in a menu of their own, tagged with the same numbers as the
    // icons. A hidden icon says nothing about its button, so the button is checked separately.
    auto* menu =
        dungeon()->getMenuWindow()->getContentNode()->getChildByTag(Dungeon::kTagMenuButtons);
    auto* button = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(1));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(MenuCommands, AHiddenButtonIsRevealedByATwoSecondAnimation) {
    start(9401);
    EXPECT_EQ(game().map_menu_on, (std::vector<int>{1, 3}));
    engine::Node* copy = reveal();
    ASSERT_NE(copy, nullptr);
    // The real icon stays hidden while the copy is on its way and appears at the end, when the
    // copy is gone.
    EXPECT_FALSE(icon(3)->isVisible());
    EXPECT_EQ(copy->getScale(), 2.0f);
    EXPECT_EQ(copy->getOpacity(), 0);
    EXPECT_FLOAT_EQ(copy->getPositionX(), icon(3)->getPositionX());
    // The copy starts invisible, at double size and one of its own heights above the icon.
    EXPECT_FLOAT_EQ(copy->getPositionY(), icon(3)->getPositionY() + copy->getContentSize().height);
    host_->stepSeconds(0.75);
    const engine::PixelImage revealing = host_->screenshot();
    testing_support::TestHost::keepPicture(revealing, "menu_reveal");
    EXPECT_TRUE(testing_support::drawnAtItsPlace(revealing, copy));
    host_->stepSeconds(0.75);
    // After 1.5 s the copy has landed at normal size and is tinted grey, but the script is still
    // held until the full two seconds are over.
    EXPECT_EQ(copy->getPosition(), icon(3)->getPosition());
    EXPECT_EQ(copy->getScale(), 1.0f);
    EXPECT_EQ(copy->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(flag("m1"), "<none>");
    host_->stepSeconds(0.55);
    EXPECT_EQ(flag("m1"), "1");
    EXPECT_TRUE(icon(3)->isVisible());
    EXPECT_EQ(reveal(), nullptr);
}

TEST_F(MenuCommands, HidingMovesTheBarsOffTheScreenAndShowingBringsThemBack) {
    engine::Node* bar = dungeon()->getMenuWindow();
    engine::Node* banner = dungeon()->getChildByTag(Dungeon::kTagMapBanner);
    // Kept from before the command, so the way back is measured against the banner's real starting
    // place.
    const float bannerY = banner->getPositionY();
    start(9410);
    // The y axis points up: the bar leaves at the bottom with -50 and the banner at the top with
    // 480.
    EXPECT_FLOAT_EQ(bar->getPositionY(), -50);
    EXPECT_FLOAT_EQ(banner->getPositionY(), 480);
    start(9412);  // an empty value changes nothing
    EXPECT_FLOAT_EQ(bar->getPositionY(), -50);
    start(9411);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 50);
    EXPECT_FLOAT_EQ(banner->getPositionY(), bannerY);
    EXPECT_FALSE(dungeon()->isEventRunning());
}

class GrowthType : public scripttest::ScriptTest {};

// The whole word has to match. 均衡 and 攻击型 are not among the known words and give 0, whereas an
// empty value leaves the type as it was.
TEST_F(GrowthType, EachWordSetsItsTypeAndAnEmptyValueKeepsTheCurrentOne) {
    const std::pair<const char*, int> cases[] = {
        {"攻击", 1}, {"防御", 2},     {"特攻", 3}, {"特防", 4},
        {"敏捷", 5}, {"バランス", 6}, {"均衡", 0}, {"攻击型", 0},
    };
    std::vector<scripttest::FixtureEvent> events;
    int no = 9501;
    for (const auto& c : cases) {
        // The remainder spreads eight consecutive numbers over the columns 1 to 8, so no two
        // events share a tile: 9501 % 8 is 5, which gives column 6. The event with the empty value
        // goes to row 6.
        events.push_back({no, 1 + (no % 8), 3, {std::string("#成長タイプ設定:") + c.first}});
        ++no;
    }
    events.push_back({no, 5, 6, {"#成長タイプ設定:"}});
    boot(events);
    enterMap();
    no = 9501;
    for (const auto& [word, type] : cases) {
        // Starts from 6 so that the zeros for unknown words must have been written by the command.
        game().player_growth_type = 6;
        start(no++);
        EXPECT_EQ(game().player_growth_type, type) << word;
    }
    game().player_growth_type = 4;
    // The loop has moved the number on from 9501 to 9509, the event with the empty value.
    start(no);
    EXPECT_EQ(game().player_growth_type, 4);
}

class NameEntry : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9601, 3, 3, {"#名前入力:する", "#フラグ:named\n値:1"}},
            {9602, 4, 3, {"#名前入力:しない", "#フラグ:skipped\n値:1"}},
            {9603, 6, 3, {"#名前入力:", "#フラグ:empty\n値:1"}},
        });
        enterMap();
    }
    game::NameInputWindow* window() const {
        return dungeon()->getChildByTag<game::NameInputWindow>(Dungeon::kTagNameInputWindow);
    }
};

TEST_F(NameEntry, OnlySuruOpensTheWindow) {
    for (const auto& [event, name] : {std::pair{9602, "skipped"}, std::pair{9603, "empty"}}) {
        start(event);
        EXPECT_EQ(window(), nullptr) << event;
        EXPECT_EQ(flag(name), "1") << event;
    }
}

TEST_F(NameEntry, TheNamedHeroComesBackThroughAWhiteFlash) {
    start(9601);
    host_->stepFrames(3);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getLocalZOrder(), 100);
    EXPECT_EQ(window()->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(dungeon()->isEventRunning());

    auto* box = window()->getChildByTag<engine::EditBox>(game::NameInputWindow::kTagEditBox);
    ASSERT_NE(box, nullptr);
    box->insertText("abc");
    // Return leads to a question that has to be answered with 是 before the window closes.
    box->pressReturn();
    host_->stepSeconds(0.25);
    ASSERT_TRUE(host_->tapLabel("是"));
    ASSERT_TRUE(host_->stepUntil([this] { return window() == nullptr; }, 60 * 10));
    // The name typed in half-width letters is stored in full-width ones.
    EXPECT_EQ(game().player_name, "ａｂｃ");
    // The flash fades for 0.8 s and 0.2 s later the script goes on.
    EXPECT_EQ(flag("named"), "<none>");
    engine::PixelImage shot = host_->screenshot();
    // The middle of the screen is pure white, so the flash covers the map once the window is gone.
    EXPECT_EQ(shot.pixelAt(160, 240), 0xFFFFFFFFu);
    // 0.9 s is still short of the 0.8 + 0.2 s the script waits, and 1.05 s is past it.
    host_->stepSeconds(0.9);
    EXPECT_EQ(flag("named"), "<none>");
    host_->stepSeconds(0.15);
    EXPECT_EQ(flag("named"), "1");
}

class TitleLogo : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9701, 3, 3, {"#タイトル:menus/story/title_logo.png", "#フラグ:logo\n値:1"}},
            {9702, 4, 3, {"#タイトル:menus/story/no_such_logo.png", "#フラグ:nologo\n値:1"}},
            {9703, 6, 3, {"#タイトル:", "#フラグ:empty\n値:1"}},
        });
        enterMap();
    }
    engine::Node* layer() const { return dungeon()->getChildByTag(Dungeon::kTagTitleLogoLayer); }
};

TEST_F(TitleLogo, WaitsForATapAfterTwoSecondsThenFadesOut) {
    start(9701);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getLocalZOrder(), 105);
    EXPECT_EQ(layer()->getOpacity(), 255);
    engine::Node* picture = layer()->getChildByTag(Dungeon::kTagTitleLogoPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(160, 265));
    host_->stepSeconds(0.2);
    const engine::PixelImage logo = host_->screenshot();
    testing_support::TestHost::keepPicture(logo, "title_logo");
    EXPECT_TRUE(testing_support::drawnAtItsPlace(logo, picture));

    // This tap must be dropped and not remembered: about 1.7 s in, the picture is still opaque and
    // the logo is not yet waiting.
    tap();  // too early
    host_->stepSeconds(1.5);
    EXPECT_FALSE(dungeon()->isTitleLogoWaiting());
    EXPECT_EQ(picture->getOpacity(), 255);
    host_->stepSeconds(0.4);
    EXPECT_TRUE(dungeon()->isTitleLogoWaiting());
    tap();
    // The picture fades first, over about two seconds, while the white layer stays opaque. The
    // layer then fades in its turn, and the script goes on once it has been removed.
    host_->stepSeconds(1.9);
    EXPECT_FALSE(dungeon()->isTitleLogoWaiting());
    EXPECT_LT(picture->getOpacity(), 30);
    EXPECT_EQ(layer()->getOpacity(), 255);
    host_->stepSeconds(1.9);
    EXPECT_LT(layer()->getOpacity(), 30);
    EXPECT_EQ(flag("logo"), "<none>");
    host_->stepSeconds(0.3);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_EQ(flag("logo"), "1");
}

TEST_F(TitleLogo, AMissingPictureLeavesTheWhiteLayerWhichClosesTheSameWay) {
    start(9701 + 1);
    ASSERT_NE(layer(), nullptr);
    // The layer does not depend on the picture, so the wait, the tap and both fade times stay the
    // same and the script cannot get stuck on a missing image.
    EXPECT_EQ(layer()->getChildByTag(Dungeon::kTagTitleLogoPicture), nullptr);
    host_->stepSeconds(2.1);
    tap();
    host_->stepSeconds(4.1);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_EQ(flag("nologo"), "1");

    // An empty value puts up no layer, so the next command runs without a tap.
    start(9703);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_EQ(flag("empty"), "1");
}

}  // namespace
