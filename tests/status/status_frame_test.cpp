/*
 * Checks the frame of the status menu: how it opens over the field, its tabs and edge strips, the
 * gauges in the tabs, the stored sort condition and swipes on the skill card. A test enters a map,
 * fills party slots or other game state, then opens the window with the menu bar's button and
 * reads its nodes. The state is prepared before opening because the window takes its data at that
 * moment; tests that need other data close it and open it again.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "tests/status/status_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using engine::Vec2;
using game::StatusWindow;

// Looks for the name anywhere in the path of the latest effect, so folder and extension do not
// matter. False when nothing has been played yet.
bool playedLast(const testing_support::TestHost& host, const std::string& sound) {
    const auto effects = host.audio().effectPaths();
    return !effects.empty() && effects.back().find(sound) != std::string::npos;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class StatusFrame : public statustest::StatusTest {};

// Follows the window from opening to exit. Slot 1 is filled before opening, and slots 2 and 3 stay
// empty, which the window reports as member number -1.
TEST_F(StatusFrame, MenuBarOpensItOverTheFieldAndExitLeavesWithTheCancelSound) {
    enterMap("银冠镇", {5, 5});
    putMember(1, 1, "莉娜");
    openStatus();
    StatusWindow* window = status();
    EXPECT_EQ(window->getParent(), field());
    EXPECT_EQ(window->getTag(), 30);
    EXPECT_EQ(window->getLocalZOrder(), 100);
    EXPECT_EQ(window->getPosition(), Vec2(0, 50));
    EXPECT_EQ(window->getContentSize(), engine::Size(320, 430));
    EXPECT_TRUE(playedLast(host, "decision"));

    // Hero selected; Lina's tab grey; the empty slots keep only their menu.
    EXPECT_EQ(window->getCurrentTab(), 0);
    EXPECT_EQ(tab(0)->getColor(), StatusWindow::kBaseBlue);
    EXPECT_EQ(tab(1)->getColor(), StatusWindow::kTabGrey);
    EXPECT_EQ(tab(2)->getChildrenCount(), 1u);
    EXPECT_EQ(tab(3)->getChildrenCount(), 1u);
    EXPECT_EQ(window->getMembers()[1].name, "莉娜");
    EXPECT_EQ(window->getMembers()[2].no, -1);

    // An empty slot's tab does nothing; Lina's selects her.
    tapItem(tabButton(2));
    EXPECT_EQ(window->getCurrentTab(), 0);
    tapItem(tabButton(1));
    EXPECT_EQ(window->getCurrentTab(), 1);
    EXPECT_EQ(tab(1)->getColor(), StatusWindow::kBaseBlue);
    EXPECT_EQ(tab(0)->getColor(), StatusWindow::kTabGrey);

    // The exit button is found by its place in the bar: its picture is at x = 39 and the button
    // itself 1 point further left.
    ASSERT_TRUE(tapItem(barButtonAt(25 + 14)));
    EXPECT_EQ(status(), nullptr);
    EXPECT_TRUE(playedLast(host, "cancel"));
    // The field must not be left with an event running once the menu is gone.
    EXPECT_FALSE(field()->isEventRunning());
}

// Unlike a tap on an empty tab, which does nothing, changeTab moves on to the next occupied one.
// Slot 1 is dead and keeps its colour whether selected or not. Tab 4 holds the items and needs no
// member.
TEST_F(StatusFrame, ChangeTabTakesTheNextOccupiedTabAndDeadMembersKeepTheirColour) {
    enterMap("银冠镇", {5, 5});
    putMember(1, 1, "莉娜").current_status = {1};
    putMember(3, 2, "小哥布林");
    openStatus();
    StatusWindow* window = status();
    EXPECT_EQ(tab(1)->getColor(), StatusWindow::kDeadTab);
    window->changeTab(1);
    EXPECT_EQ(window->getCurrentTab(), 1);
    EXPECT_EQ(tab(1)->getColor(), StatusWindow::kDeadTab);
    window->changeTab(2);  // empty: the goblin in slot 3 is next
    EXPECT_EQ(window->getCurrentTab(), 3);
    EXPECT_EQ(tab(3)->getColor(), StatusWindow::kBaseBlue);
    window->changeTab(4);
    EXPECT_EQ(window->getCurrentTab(), 4);
    EXPECT_NE(itemList(), nullptr);
}

TEST_F(StatusFrame, TabBarsUseTheirOwnMaximaAndTheHeroFollowsTheRunningGame) {
    enterMap("银冠镇", {5, 5});
    game().player_name = "阿尔";
    game().player_file_source = "charas/player_female.png";
    game::STRUCT_STATUS_DATA& lina = putMember(1, 1, "莉娜");
    // A third of the maximum: (3 + 5 + 7) / 3 = 5 of 15 HP. SP is left at its full 3 + 4 + 6 = 13,
    // so the two bars must show different scales.
    lina.current_hp = (lina.lv + lina.def + lina.mdef) / 3;
    openStatus();
    const auto& members = status()->getMembers();
    EXPECT_EQ(members[0].name, "阿尔");
    EXPECT_EQ(members[0].file_source, "charas/player_female.png");
    EXPECT_EQ(StatusWindow::hpMaximum(members[1]), 3 + 5 + 7);
    EXPECT_EQ(StatusWindow::mpMaximum(members[1]), 3 + 4 + 6);
    // Bars: the gauge box's HP bar scaled to 5/15, the SP bar full.
    engine::Node* box = nullptr;
    // The gauge box is picked out by its size of 32 x 10.
    for (engine::Node* child : tab(1)->getChildren()) {
        if (child->getContentSize() == engine::Size(32, 10))
            box = child;
    }
    ASSERT_NE(box, nullptr);
    std::vector<float> scales;
    // Tab-grey strips of the same size are skipped, which leaves the two coloured bars in child
    // order, HP before SP.
    for (engine::Node* child : box->getChildren()) {
        if (child->getContentSize() == engine::Size(32, 2) &&
            child->getColor() != StatusWindow::kTabGrey) {
            scales.push_back(child->getScaleX());
        }
    }
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_FLOAT_EQ(scales[0], 5.0f / 15.0f);
    EXPECT_FLOAT_EQ(scales[1], 1.0f);
}

// A condition is two key:flag parts joined by ##:##. Flag 0 means not reversed and other numbers,
// such as 7, mean reversed. If the second part is missing, the first is dropped as well and both
// keys stay empty.
TEST_F(StatusFrame, SortConditionGivesKeysAndFlagsOnlyWithBothParts) {
    const struct {
        const char* condition;
        const char* topKey;
        bool topReverse;
        const char* bottomKey;
        bool bottomReverse;
    } cases[] = {
        {"稀有度:1##:##威力:0", "稀有度", true, "威力", false},
        {"首字母:0##:##消费ＳＰ:7", "首字母", false, "消费ＳＰ", true},
        {"稀有度:1", "", false, "", false},
        {"", "", false, "", false},
    };
    enterMap("银冠镇", {5, 5});
    for (const auto& c : cases) {
        // The condition is read when the window opens, so it is set before openStatus, and the
        // window is closed after each case. The frames stepped at the end let the old window go,
        // as status() finds it by type.
        game().status_sort_skill_condition = c.condition;
        openStatus();
        EXPECT_EQ(status()->getTopSortKey(), c.topKey) << c.condition;
        EXPECT_EQ(status()->isTopReverse(), c.topReverse) << c.condition;
        EXPECT_EQ(status()->getBottomSortKey(), c.bottomKey) << c.condition;
        EXPECT_EQ(status()->isBottomReverse(), c.bottomReverse) << c.condition;
        status()->exitStatusWindow();
        host.stepFrames(2);
    }
}

// The strips leave a gap beside the selected tab s. The lower one is c high but not below 0, the
// upper one starts at c + 72 and is 70 x s high. For s = 1 that is 204, 276 and 70; for s = 4 c is
// -6, so the lower height is 0. A strip without height hides its squares.
TEST_F(StatusFrame, EdgeStripsOpenTheTabBarsRightEdgeBesideTheSelectedTab) {
    // Tab bar 380 high: b = 350, c = 70 * (4 - s) - 6.
    const struct {
        int tab;
        float lower, upperY, upper;
        bool lowerSquares, upperSquares;
    } cases[] = {
        {0, 274, 346, 0, true, false},
        {1, 204, 276, 70, true, true},
        {3, 64, 136, 210, true, true},
        {4, 0, 66, 280, false, true},
    };
    enterMap("银冠镇", {5, 5});
    // All member slots are filled, since changeTab would otherwise pass over the empty ones and
    // select a different tab.
    for (int slot = 1; slot < 4; ++slot) putMember(slot, slot, "成员");
    openStatus();
    for (const auto& c : cases) {
        status()->changeTab(c.tab);
        ASSERT_EQ(status()->getCurrentTab(), c.tab);
        engine::Node* lower = status()->getTabBar()->getChildByTag(StatusWindow::kTagLowerStrip);
        engine::Node* upper = status()->getTabBar()->getChildByTag(StatusWindow::kTagUpperStrip);
        EXPECT_FLOAT_EQ(lower->getContentSize().height, c.lower) << c.tab;
        EXPECT_FLOAT_EQ(upper->getPositionY(), c.upperY) << c.tab;
        EXPECT_FLOAT_EQ(upper->getContentSize().height, c.upper) << c.tab;
        EXPECT_EQ(lower->getChildByTag(31)->isVisible(), c.lowerSquares) << c.tab;
        EXPECT_EQ(upper->getChildByTag(32)->isVisible(), c.upperSquares) << c.tab;
    }
    // The last case has left the item tab selected, hence the item heading and the message for an
    // empty list.
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "status_item_tab.png",
                                                    {"道具一览", "没有道具！"}));
}

// Textures are shared between screens, so a filter set elsewhere is still in force when the window
// opens. The window has to set Nearest itself each time it is built.
TEST_F(StatusFrame, TabFacesAndTheItemIconStayPixelSharpWhateverTheSharedTextureWas) {
    enterMap("银冠镇", {5, 5});
    putMember(1, 1, "莉娜");
    // Pictures of the hero's tab, Lina's and the item tab.
    const auto pictures = [this] {
        // Collected anew at every call, because the sprites belong to the open window and are gone
        // once it closes.
        std::vector<engine::Sprite*> found;
        for (int i : {0, 1, StatusWindow::kItemTab}) {
            for (engine::Node* child : tab(i)->getChildren()) {
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                    found.push_back(sprite);
                }
            }
        }
        return found;
    };
    openStatus();
    ASSERT_EQ(pictures().size(), 3u);
    // Another screen left the shared textures smoothed.
    for (engine::Sprite* sprite : pictures()) {
        // Changes the shared texture, not just this sprite, so the setting outlasts the window
        // closed below.
        sprite->getTexture()->setFilter(engine::TextureFilter::Linear);
    }
    status()->exitStatusWindow();
    host.stepFrames(2);
    openStatus();
    host.stepSeconds(0.3);
    const engine::PixelImage shot = host.screenshot();
    testing_support::TestHost::keepPicture(shot, "status_tabs.png");
    for (engine::Sprite* sprite : pictures()) {
        EXPECT_EQ(sprite->getTexture()->getFilter(), engine::TextureFilter::Nearest);
        // Unsmoothed pixel art at scale 2 shows only the picture's own few colours and the
        // tab's; smoothing blends new ones along every edge.
        const engine::Rect box = testing_support::TestHost::worldBoundingBox(sprite);
        // A set counts distinct colours over the sprite's box in the screenshot. This checks the
        // drawn result in addition to the filter flag.
        std::set<uint32_t> colours;
        for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
            for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
                colours.insert(shot.pixelAt(x, y));
            }
        }
        EXPECT_LE(colours.size(), 10u) << sprite->getTexture()->getPath();
    }
}

// The card changes slot once it is dragged more than half its width: right goes to the previous
// slot, left to the next, wrapping between 0 and 3. The cases build on each other, with the slot
// going 0, 0, 3, 0, 1.
TEST_F(StatusFrame, SwipesOnTheSkillCardReturnShortOnesAndWrapTheSlot) {
    enterMap("银冠镇", {5, 5});
    openStatus();
    game::Window* panel = dynamic_cast<game::Window*>(
        status()->getBaseLayer()->getChildByTag(StatusWindow::kTagSkillPanel));
    ASSERT_NE(panel, nullptr);
    engine::Node* rows = nullptr;
    // The rows' menu is found by type among the back layer's children; its item 0 opens the card
    // for slot 0.
    for (engine::Node* child : panel->getBackLayer()->getChildren()) {
        if (dynamic_cast<engine::Menu*>(child))
            rows = child;
    }
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(tapItem(rows->getChildByTag(0)));
    ASSERT_EQ(status()->getCurrentSkillSlot(), 0);
    // Fetched through a lambda because a swipe may put a different card in place, so an earlier
    // pointer should not be kept.
    auto card = [this] {
        return dynamic_cast<game::Window*>(
            status()->getBaseLayer()->getChildByTag(StatusWindow::kTagSkillConfirmHolder));
    };
    ASSERT_NE(card(), nullptr);
    const float rest = card()->getPositionX();
    const float width = card()->getContentSize().width;
    const Vec2 middle(160, 300);

    const struct {
        float dx;
        int slot;
    } swipes[] = {
        {-width / 2 + 10, 0},  // short: back to the middle
        {width / 2 + 10, 3},   // to the right from slot 0: wraps to 3
        {-width / 2 - 10, 0},  // to the left from slot 3: wraps to 0
        {-width / 2 - 10, 1},
    };
    for (const auto& swipe : swipes) {
        host.drag({middle, middle + Vec2(swipe.dx / 2, 0), middle + Vec2(swipe.dx, 0)});
        // Gives the slide time to end. Position and touch blocker are checked in the resting
        // state, and the next drag must not begin while the blocker is still there.
        host.stepSeconds(1.5);
        ASSERT_NE(card(), nullptr) << swipe.dx;
        EXPECT_EQ(status()->getCurrentSkillSlot(), swipe.slot) << swipe.dx;
        EXPECT_FLOAT_EQ(card()->getPositionX(), rest) << swipe.dx;
        EXPECT_EQ(status()->getChildByTag(StatusWindow::kTagTouchBlocker), nullptr) << swipe.dx;
    }
}

}  // namespace
