/*
 * Checks a paged view that shows a wide content layer one page at a time, by sending it real
 * touches through a headless host and reading back the content's x, the dot colours and the
 * recorded sounds. The fixture puts a fresh view on the running scene, and tests move it by finger
 * (press, moves, release) or directly with setPage() and setAdjustPoint(). After a release the
 * page number changes at once, while the content slides there over later frames, so a test reads
 * the page first, then steps time, then reads the position. Page p rests at x = -320 * p.
 */
#include "game/core/scroll_page_view.h"

#include <gtest/gtest.h>

#include "engine/platform/audio_engine.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

using engine::AudioCallKind;
using engine::Vec2;
using testing_support::TestHost;

// Three 320-point pages.
class ScrollPageViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The content is 960 wide and the page 320, so 960 / 320 = 3 pages, numbered 0 to 2.
        content_ = engine::LayerColor::create(engine::Color4B(30, 60, 90, 255), 960, 480);
        view_ = ScrollPageView::create(engine::Size(320, 480), content_);
        ASSERT_NE(view_, nullptr);
        host.scene()->addChild(view_, 10);
        host.stepFrames(2);
        // Launching the title has already made audio calls. Clearing them here lets sounds() start
        // from zero in each test.
        host.audio().clear();
    }
    float x() const { return content_->getPositionX(); }
    size_t sounds() const { return host.audio().callsOf(AudioCallKind::PlayEffect).size(); }
    // The dot colours, left to right.
    std::vector<engine::Color3B> dots() const {
        std::vector<engine::Color3B> colours;
        engine::Node* row = view_->getChildByTag(ScrollPageView::kDotsTag);
        for (engine::Node* dot : row->getChildren()) {
            EXPECT_EQ(dynamic_cast<engine::Label*>(dot)->getString(), "·");
            colours.push_back(dot->getColor());
        }
        return colours;
    }
    // Frames of exactly one slide tick each.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            host.stepBy(0.01);
        }
    }

    TestHost host;
    engine::LayerColor* content_ = nullptr;
    ScrollPageView* view_ = nullptr;
};

const engine::Color3B kWhite = engine::Color3B::WHITE;
const engine::Color3B kBlack = engine::Color3B::BLACK;

TEST_F(ScrollPageViewTest, ThreePagesWideGivesPagesZeroToTwoAndThreeCentredDots) {
    EXPECT_EQ(view_->getLastPage(), 2);
    EXPECT_EQ(view_->getCurrentPage(), 0);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(dots(), (std::vector<engine::Color3B>{kWhite, kBlack, kBlack}));
    engine::Node* row = view_->getChildByTag(ScrollPageView::kDotsTag);
    EXPECT_EQ(row->getLocalZOrder(), 100);
    const auto& children = row->getChildren();
    const float w = children[0]->getContentSize().width;
    // The middle dot sits at half the page width, 320 / 2 = 160. Neighbours are one label width
    // apart, so the outer two are 2 * w apart.
    EXPECT_FLOAT_EQ(children[1]->getPositionX(), 160);
    EXPECT_FLOAT_EQ(children[2]->getPositionX() - children[0]->getPositionX(), 2 * w);
    EXPECT_FLOAT_EQ(children[0]->getPositionY(), children[0]->getContentSize().height / 2);
    // Without content no view is made: create() returns null, and a caller has to check for it.
    EXPECT_EQ(ScrollPageView::create(engine::Size(320, 480), nullptr), nullptr);
}

TEST_F(ScrollPageViewTest, ReleaseSnapsToTheNearestPage) {
    struct Case {
        float dragBy;  // finger travel to the left
        int page;
    };
    // The nearest page wins: 0.6 of a page leaves x at -192, nearer to -320 than to 0, while 0.4
    // leaves it at -128 and falls back. A drag to the right ends on page 0, and three pages to the
    // left, where no page 3 exists, end on page 2.
    for (const Case& c : {Case{0.6f * 320, 1}, Case{0.4f * 320, 0}, Case{-100, 0},
                          Case{1.6f * 320, 2}, Case{3 * 320, 2}}) {
        SCOPED_TRACE(c.dragBy);
        // The cases share one view, so it goes back to x = 0 first. Otherwise the expected -dragBy
        // would be off by the page the last case ended on.
        view_->setPage(0);
        host.press(Vec2(300, 240));
        host.moveTo(Vec2(300 - c.dragBy / 2, 250));
        host.moveTo(Vec2(300 - c.dragBy, 100));
        // The content follows the finger's horizontal travel only.
        EXPECT_FLOAT_EQ(x(), -c.dragBy);
        host.release(Vec2(300 - c.dragBy, 100));
        EXPECT_EQ(view_->getCurrentPage(), c.page);
        // Long enough for the slide to finish. The farthest one here runs from -960 back to -640,
        // one page, which takes 31 ticks of 0.01 s.
        host.stepSeconds(1.5);
        EXPECT_EQ(x(), -c.page * 320.0f);
    }
}

TEST_F(ScrollPageViewTest, ExtremeDragsEndOnAPageWithTheContentInReach) {
    struct Case {
        std::vector<float> fingerX;  // press, moves, release
        int page;
    };
    // 3e38 is just under the largest float, about 3.4e38. Going from -3e38 to 3e38 is a step of
    // 6e38, which overflows to infinity, and adding infinities of opposite sign gives NaN. The
    // page must still follow the side on which the finger ended.
    const Case cases[] = {
        {{300, -3e38f, -3e38f}, 2},
        {{300, 3e38f, 3e38f}, 0},
        // Far left, far right, far left again: infinite and then undefined sums.
        {{300, -3e38f, 3e38f, -3e38f, -3e38f}, 2},
        {{300, 3e38f, -3e38f, 3e38f, 3e38f}, 0},
    };
    for (const Case& c : cases) {
        // Two traces are needed to tell the cases apart: the second value is the same in a short
        // and a long case, and the count separates those.
        SCOPED_TRACE(c.fingerX.size());
        SCOPED_TRACE(c.fingerX[1]);
        view_->setPage(0);
        host.press(Vec2(c.fingerX.front(), 240));
        // The first entry is the press and the last the release, so the loop sends just the ones
        // between.
        for (size_t i = 1; i + 1 < c.fingerX.size(); ++i) {
            host.moveTo(Vec2(c.fingerX[i], 240));
            // The content may be pulled at most one page past either end: 320 before page 0, and
            // -960, which is 320 beyond page 2 at -640. A NaN position would fail both
            // comparisons.
            EXPECT_GE(x(), -3 * 320.0f);
            EXPECT_LE(x(), 320.0f);
        }
        host.release(Vec2(c.fingerX.back(), 240));
        EXPECT_EQ(view_->getCurrentPage(), c.page);
        host.stepSeconds(1.5);
        EXPECT_EQ(x(), -c.page * 320.0f);
    }
}

// A content width cannot be divided into pages of width 0. The view is still created, but with
// page 0 as its last page, and a drag leaves the content at 0.
TEST_F(ScrollPageViewTest, AZeroPageWidthIsOnePageThatDoesNotMove) {
    engine::LayerColor* content = engine::LayerColor::create(engine::Color4B(), 960, 480);
    ScrollPageView* view = ScrollPageView::create(engine::Size(0, 480), content);
    ASSERT_NE(view, nullptr);
    host.scene()->addChild(view, 20);
    EXPECT_EQ(view->getLastPage(), 0);
    host.drag({Vec2(280, 240), Vec2(100, 240)});
    EXPECT_EQ(view->getCurrentPage(), 0);
    EXPECT_EQ(content->getPositionX(), 0);
}

TEST_F(ScrollPageViewTest, SwipePagesOnWithASlideThatEndsInOneSound) {
    // The finger travels 280 - 100 = 180 points, more than half of 320, so the release goes on to
    // page 1.
    host.drag({Vec2(280, 240), Vec2(200, 240), Vec2(100, 240)}, 2);
    EXPECT_EQ(view_->getCurrentPage(), 1);
    EXPECT_EQ(dots(), (std::vector<engine::Color3B>{kBlack, kWhite, kBlack}));
    host.stepSeconds(0.5);
    EXPECT_EQ(x(), -320);
    // Must stop the test on failure, because back() on an empty list is undefined.
    ASSERT_EQ(sounds(), 1u);
    EXPECT_EQ(host.audio().effectPaths().back(), "sound/effect/decision.m4a");
}

TEST_F(ScrollPageViewTest, SlideOfOnePageTakesThirtyOneTicks) {
    view_->setAdjustPoint(1);
    // Thirty ticks bring the content to -300, 10 points a tick on average. The 31st covers the
    // remaining 20 and plays the sound, and further ticks must not play it again.
    ticks(30);
    EXPECT_EQ(x(), -300);
    EXPECT_EQ(sounds(), 0u);
    ticks(1);
    EXPECT_EQ(x(), -320);
    EXPECT_EQ(sounds(), 1u);
    ticks(10);
    EXPECT_EQ(sounds(), 1u);
}

TEST_F(ScrollPageViewTest, SetPageJumpsSilentlyWithinRange) {
    view_->setPage(3);
    view_->setPage(-1);
    EXPECT_EQ(view_->getCurrentPage(), 0);
    EXPECT_EQ(x(), 0);
    view_->setPage(2);
    EXPECT_EQ(view_->getCurrentPage(), 2);
    EXPECT_EQ(x(), -640);
    EXPECT_EQ(dots(), (std::vector<engine::Color3B>{kBlack, kBlack, kWhite}));
    // Thirty frames would be time enough for a one-page slide to end with its sound. Silence shows
    // that setPage() starts none.
    host.stepFrames(30);
    EXPECT_EQ(sounds(), 0u);
}

// The button lies at z 5 under the view at z 10, and the tap hits its middle. The view takes the
// touch even though a tap does not turn the page.
TEST_F(ScrollPageViewTest, TakesEveryTouchFromWhatLiesBelow) {
    int below = 0;
    engine::MenuItem* item = engine::MenuItem::create(
        engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 100, 100), nullptr, nullptr,
        [&](engine::MenuItem*) { ++below; });
    item->setPosition(160, 240);
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(0, 0);
    host.scene()->addChild(menu, 5);
    host.tap(160, 240);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(view_->getCurrentPage(), 0);
}

}  // namespace
}  // namespace game
