/*
 * Starts scripted telops on a booted map and steps time by hand, watching the lines on the layer,
 * its opacity and the moment the script moves on. Each event ends with a command that sets a flag,
 * so an unset flag means the script has not got past its telop. Tapped telops turn a page once its
 * lines have faded in, while timed ones follow a clock, so the steps between taps have to outlast
 * the fades.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using Lines = std::vector<std::string>;
using game::Dungeon;

class Telops : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9101, 3, 3, {"#テロップ:\n第一行\n第二行\n第三行\n第四行", "#フラグ:t1\n値:1"}},
            {9102, 4, 3, {"#テロップ:0\n甲\n乙\n丙\n", "#フラグ:t2\n値:1"}},
            {9103, 6, 3, {"#テロップ:\n同\n同\n别", "#フラグ:t3\n値:1"}},
            {9104, 7, 3, {"#テロップ:", "#フラグ:t4\n値:1"}},
            {9105, 2, 5, {"#テロップ:\n%PLAYER%醒了", "#フラグ:t5\n値:1"}},
            {9106, 8, 5, {"#自動テロップ:0:255\n一\n二\n三\n四", "#フラグ:a1\n値:1"}},
            {9107, 1, 6, {"#自動テロップ:0:0\n一\n二\n三\n四", "#フラグ:a2\n値:1"}},
            {9108, 8, 6, {"#自動テロップ:4:128\n只有一页", "#フラグ:a3\n値:1"}},
        });
        enterMap();
    }

    // Looked up by tag on every call, so a layer that has been taken away gives null instead of a
    // stale pointer.
    engine::Node* layer() const { return dungeon()->getChildByTag(Dungeon::kTagTelopLayer); }
    // An absent layer and a layer without labels both give an empty list, so a test that must tell
    // them apart also checks layer().
    Lines lines() const {
        Lines shown;
        if (engine::Node* l = layer()) {
            for (engine::Node* child : l->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) {
                    shown.push_back(label->getString());
                }
            }
        }
        return shown;
    }
};

TEST_F(Telops, PagesFadeInTurnOnTapsAndCloseBeforeTheScriptGoesOn) {
    const struct {
        int event;
        const char* flag;
        std::vector<Lines> pages;
        int opacity;
    } cases[] = {
        {9101, "t1", {{"第一行", "第二行", "第三行"}, {"第四行", "　", "　"}}, 255},
        // Three lines and a line break: a second, empty page.
        {9102, "t2", {{"甲", "乙", "丙"}, {"　", "　", "　"}}, 0},
        {9103, "t3", {{"同", "同", "别"}}, 255},
        {9105, "t5", {{"勇者醒了", "　", "　"}}, 255},
    };
    for (const auto& c : cases) {
        start(c.event);
        ASSERT_NE(layer(), nullptr) << c.event;
        EXPECT_EQ(layer()->getLocalZOrder(), 105);
        EXPECT_EQ(layer()->getContentSize(), engine::Size(320, 480));
        EXPECT_EQ(layer()->getOpacity(), 0);
        // A layer with opacity 0 has no fade of its own to wait for. For the others 1.55 s brings
        // the layer to 255 while the lines are still fading in, which the animating check below
        // relies on.
        host_->stepSeconds(c.opacity == 0 ? 0.05 : 1.55);
        EXPECT_EQ(layer()->getOpacity(), c.opacity) << c.event;
        for (size_t page = 0; page < c.pages.size(); ++page) {
            EXPECT_EQ(lines(), c.pages[page]) << c.event << " page " << page;
            // Taps while the lines fade in do nothing.
            EXPECT_TRUE(dungeon()->isTelopAnimating());
            tap();
            host_->stepSeconds(0.5);
            EXPECT_EQ(lines(), c.pages[page]) << c.event << " page " << page;
            // With the 0.5 s above this makes 1.6 s, enough for the lines to finish, so the next
            // tap counts.
            host_->stepSeconds(1.1);
            EXPECT_FALSE(dungeon()->isTelopAnimating());
            tap();
            host_->stepFrames(2);
        }
        // The last tap took the lines away at once; the layer fades before the script goes on.
        EXPECT_EQ(lines(), Lines{}) << c.event;
        EXPECT_FALSE(dungeon()->isTelopShown());
        // Without darkening the layer is gone within two frames of the last tap. Otherwise it
        // stays for its fade-out, and the flag must still be unset.
        if (c.opacity == 0) {
            EXPECT_EQ(layer(), nullptr) << c.event;
        } else {
            EXPECT_EQ(flag(c.flag), "<none>") << c.event;
            host_->stepSeconds(1.5);
            EXPECT_EQ(layer(), nullptr) << c.event;
        }
        host_->stepFrames(2);
        EXPECT_EQ(flag(c.flag), "1") << c.event;
        EXPECT_FALSE(dungeon()->isEventRunning()) << c.event;
    }
}

TEST_F(Telops, AFollowUpQueueRunsInPlaceOfTheNextCommand) {
    start(9103);
    // The queued endEvent runs once the telop has closed and ends the event, so the flag command
    // after the telop is skipped and t3 stays unset.
    dungeon()->addNextFunc(&Dungeon::endEvent);
    host_->stepSeconds(3.1);
    tap();
    host_->stepSeconds(1.6);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_EQ(flag("t3"), "<none>");
}

TEST_F(Telops, ATelopWithNothingToShowGoesOnAtOnce) {
    start(9104);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_FALSE(dungeon()->isTelopShown());
    EXPECT_EQ(flag("t4"), "1");
}

TEST_F(Telops, TheLinesStand176PointsAboveTheMenuBarAndStepDown) {
    start(9101);
    host_->stepSeconds(3.1);
    std::vector<engine::Vec2> at;
    for (engine::Node* child : layer()->getChildren()) {
        at.push_back(child->getPosition());
    }
    ASSERT_EQ(at.size(), 3u);
    const float step = layer()->getChildren()[0]->getContentSize().height + 4;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(at[i].x, 160) << i;
        EXPECT_FLOAT_EQ(at[i].y, 100 + 176 - float(i) * step) << i;
    }
    EXPECT_TRUE(
        testing_support::keepPictureShowing(*host_, "telop_page", {"第一行", "第二行", "第三行"}));
}

TEST_F(Telops, ATimedTelopRunsOnItsClockAndIgnoresTaps) {
    // A duration of 0 gives slots of 5 s: 9106 has two pages and a fade slot, 3 x 5 = 15 s, and
    // 9107 with opacity 0 has no fade slot, 2 x 5 = 10 s. A given duration is the whole length:
    // the 4 s of 9108 are shared by one page and the fades, 2 s each.
    const struct {
        int event;
        const char* flag;
        double seconds;
        double slot;
        double firstPageAt;  // a moment inside the first page's slot
    } cases[] = {
        // Two pages and, when darkened, one slot for the fades: 5 s each.
        {9106, "a1", 15, 5, 5},
        {9107, "a2", 10, 5, 2.5},
        {9108, "a3", 4, 2, 2},
    };
    for (const auto& c : cases) {
        const double begin = host_->steppedTime();
        start(c.event);
        EXPECT_FLOAT_EQ(dungeon()->getTelopSlotDuration(), float(c.slot)) << c.event;
        host_->stepSeconds(c.firstPageAt);
        // If this tap counted, the telop would leave its first page and the line check below would
        // fail.
        tap();
        host_->stepFrames(2);
        EXPECT_EQ(lines().empty() ? "" : lines()[0], c.event == 9108 ? "只有一页" : "一")
            << c.event;
        EXPECT_TRUE(host_->stepUntil([&] { return flag(c.flag) == "1"; }, 60 * 20)) << c.event;
        EXPECT_NEAR(host_->steppedTime() - begin, c.seconds, 0.1) << c.event;
        host_->stepFrames(1);
        EXPECT_EQ(layer(), nullptr) << c.event;
    }
}

TEST_F(Telops, ATimedTelopShowsItsSecondPageInItsOwnSlot) {
    start(9106);
    host_->stepSeconds(2.5);
    EXPECT_EQ(layer()->getOpacity(), 255);
    host_->stepSeconds(6.25);  // the middle of the second page's slot
    EXPECT_EQ(lines(), (Lines{"四", "　", "　"}));
    EXPECT_EQ(layer()->getChildren()[0]->getOpacity(), 255);
}

}  // namespace
