/*
 * A Gauge is checked through its child nodes, found by tag: back, fill, caption, value and flash.
 * Values go in through the setters, but the drawn parts follow only once an update method has run,
 * so the tests change, update and then measure. The flash tests put the gauge into the host's
 * scene and step time forward to watch the effect run and vanish. The last test renders real
 * pixels to confirm that the node sizes match what is seen.
 */
#include "game/core/gauge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/core/common_function.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

using engine::Color3B;
using testing_support::TestHost;

class GaugeTest : public ::testing::Test {
  protected:
    static engine::Node* piece(Gauge* gauge, int tag) { return gauge->getChildByTag(tag); }
    // A missing piece gives -1 instead of a crash, so a comparison with a real width fails with a
    // readable message.
    static float width(Gauge* gauge, int tag) {
        engine::Node* n = piece(gauge, tag);
        return n ? n->getContentSize().width : -1;
    }
    TestHost host;
};

TEST_F(GaugeTest, FillIsTheTruncatedSinglePrecisionShareOfTheBar) {
    struct Case {
        float w;
        int current, maximum;
        float fill;
    };
    // Bars are w - 4 wide (2 each side without a caption).
    for (const Case& c : {Case{100, 50, 100, 48}, Case{100, 1, 3, 32}, Case{100, 0, 3, 0},
                          Case{100, 3, 0, 96}, Case{100, 3, -1, 96}, Case{104, 29, 100, 29},
                          Case{104, 100, 100, 100}, Case{104, 57, 100, 57}}) {
        // The bar is w - 4 wide and the fill is that width times current / maximum, truncated: 96
        // x 1/3 = 32. The cases 29 and 57 of 100 depend on single precision, where the product
        // rounds back to the whole number; in double precision 0.29 x 100 falls just short and
        // would truncate to 28. A maximum of zero or less fills the bar.
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.maximum));
        Gauge* gauge = Gauge::create(Color3B::GREEN, c.w, 12, c.current, c.maximum);
        engine::Node* back = piece(gauge, Gauge::kBack);
        engine::Node* fill = piece(gauge, Gauge::kFill);
        EXPECT_EQ(back->getPosition(), engine::Vec2(2, 2));
        EXPECT_EQ(back->getContentSize(), engine::Size(c.w - 4, 8));
        EXPECT_EQ(fill->getPosition(), engine::Vec2(2, 2));
        EXPECT_EQ(fill->getContentSize(), engine::Size(c.fill, 8));
        // A fill of zero width is hidden, not just drawn empty.
        EXPECT_EQ(fill->isVisible(), c.fill > 0);
    }
}

TEST_F(GaugeTest, ValuesAreStoredNeverBelowZeroAndShownAfterAnUpdate) {
    Gauge* gauge = Gauge::create(Color3B::GREEN, Color3B::BLACK, 100, 12, 50, 100, "SP");
    gauge->setValue(-5, 10);
    EXPECT_EQ(gauge->getCurrentValue(), 0);
    // Not redrawn yet.
    EXPECT_EQ(width(gauge, Gauge::kFill), std::trunc(width(gauge, Gauge::kBack) / 2));
    gauge->updateUsual();
    EXPECT_EQ(width(gauge, Gauge::kFill), 0);
    gauge->updateVG(-3);
    EXPECT_EQ(gauge->getCurrentValue(), 0);
    gauge->setCurrentValue(10);
    gauge->setMaxValue(40);
    gauge->updateGauge();
    // 10 of 40 is a quarter: both setters only store, and the one update picks up the two new
    // values together.
    EXPECT_EQ(width(gauge, Gauge::kFill), std::trunc(width(gauge, Gauge::kBack) / 4));
}

TEST_F(GaugeTest, CaptionPushesTheBarRightOfIt) {
    Gauge* gauge = Gauge::create(Color3B(255, 38, 0), Color3B::BLACK, 120, 14, 30, 60, "HP");
    auto* caption = dynamic_cast<engine::Label*>(piece(gauge, Gauge::kCaption));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "HP");
    EXPECT_EQ(caption->getFontFile(), "fonts/53SeedExtended.ttf");
    EXPECT_EQ(caption->getColor(), Color3B(255, 38, 0));
    EXPECT_EQ(caption->getOutlineWidth(), 2);
    EXPECT_EQ(caption->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(caption->getPosition(), engine::Vec2(0, -3));
    const float a = caption->getContentSize().width;
    // A caption must be wider than the normal inset of 2, or the next check could not tell a
    // pushed bar from one left in place.
    ASSERT_GT(a, 2);
    EXPECT_EQ(piece(gauge, Gauge::kBack)->getPositionX(), a);
    // The bar gives up the caption's width on the left and keeps 2 on the right, and what remains
    // is truncated to a whole number.
    EXPECT_EQ(width(gauge, Gauge::kBack), std::trunc(120 - 2 - a));

    // Scaling the caption moves the bar only after updateGauge, which then uses the scaled width.
    gauge->setLabelScale(0.5f);
    gauge->updateGauge();
    EXPECT_EQ(piece(gauge, Gauge::kBack)->getPositionX(), a * 0.5f);
    // An empty caption gives the bar back its left edge.
    gauge->setLabelString("");
    gauge->updateGauge();
    EXPECT_EQ(piece(gauge, Gauge::kBack)->getPositionX(), 2);

    Gauge* gothic = Gauge::create(Color3B::GREEN, Color3B::BLACK, 120, 14, 1, 2, true, "体力",
                                  "misaki_gothic.ttf", false);
    auto* gothicCaption = dynamic_cast<engine::Label*>(piece(gothic, Gauge::kCaption));
    ASSERT_NE(gothicCaption, nullptr);
    EXPECT_EQ(gothicCaption->getFontFile(), "fonts/misaki_gothic.ttf");
    EXPECT_EQ(piece(gothic, Gauge::kBack)->getPositionX(), 2);  // caption not at the left
}

TEST_F(GaugeTest, ValueIsOneDigitSpriteAtTheTopRightReplacedOnEachChange) {
    // Digit widths depend on the font's image, so the expected width is measured on a label built
    // from the same text and font.
    auto digitsWidth = [](const std::string& text) {
        return CommonFunction::createNumberLabel(text, "font_075")->getContentSize().width;
    };
    Gauge* shown = Gauge::create(Color3B::GREEN, 100, 12, 50, 100);
    auto* value = dynamic_cast<engine::Sprite*>(piece(shown, Gauge::kValue));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getChildrenCount(), 0u);
    EXPECT_EQ(value->getAnchorPoint(), engine::Vec2(1, 0));
    // With the anchor at the right edge, x = 100 is the gauge's own width and longer numbers grow
    // to the left.
    EXPECT_EQ(value->getPosition(), engine::Vec2(100, 9));
    EXPECT_EQ(value->getContentSize().width, digitsWidth("50/100"));

    shown->setValuePositionX(80);
    shown->setIsMaxValueVisible(false);
    shown->updateVG(7);
    auto* replaced = dynamic_cast<engine::Sprite*>(piece(shown, Gauge::kValue));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->getContentSize().width, digitsWidth("7"));
    EXPECT_EQ(replaced->getPosition(), engine::Vec2(80, 9));
    // getChildByTag returns a single match and would not reveal a leftover sprite, so the children
    // are counted.
    int values = 0;
    for (engine::Node* child : shown->getChildren()) {
        values += child->getTag() == Gauge::kValue;
    }
    EXPECT_EQ(values, 1);

    // What the owner set on the number holds through every update.
    shown->setValueVisible(false);
    shown->setValueColor(Color3B(255, 255, 0));
    for (auto update : {&Gauge::updateAll, &Gauge::updateUsual}) {
        (shown->*update)();
        // The node is looked up again after each update because the update may have replaced it,
        // and a pointer kept from before could then be stale.
        engine::Node* again = piece(shown, Gauge::kValue);
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->isVisible());
        EXPECT_EQ(again->getColor(), Color3B(255, 255, 0));
    }
}

TEST_F(GaugeTest, ChangeFlashCoversWhatWasLostOrGainedAndMergesQuickRuns) {
    // Bar 100 wide from x 2: one value point is one point of bar.
    Gauge* gauge = Gauge::create(Color3B::GREEN, 104, 12, 20, 100);
    host.scene()->addChild(gauge);
    // Only 20 points are there to lose, so the value stops at 0 and the flash is 20 wide, not 30.
    gauge->effectPlusCurrentValue(0.8f, -30);
    EXPECT_EQ(gauge->getCurrentValue(), 0);
    auto* flash = dynamic_cast<engine::LayerColor*>(piece(gauge, Gauge::kFlash));
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getContentSize(), engine::Size(20, 8));
    EXPECT_EQ(flash->getPosition(), engine::Vec2(2, 2));
    EXPECT_EQ(flash->getColor(), Color3B(177, 85, 88));
    EXPECT_EQ(flash->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_FALSE(flash->isIgnoreAnchorPointForPosition());

    // One second is longer than the 0.8 second effect, so the flash must have removed itself.
    host.stepSeconds(1);
    EXPECT_EQ(piece(gauge, Gauge::kFlash), nullptr);
    gauge->setValue(90, 100);
    gauge->updateUsual();
    gauge->effectPlusCurrentValue(0.8f, -10);
    host.stepFrames(6);
    // The first loss took 90 to 80 and this one, six frames later, goes on to 65. The running
    // flash is replaced by one that covers both losses: 90 - 65 = 25 wide, starting at 2 + 65.
    gauge->effectPlusCurrentValue(0.8f, -15);
    int flashes = 0;
    for (engine::Node* child : gauge->getChildren()) {
        flashes += child->getTag() == Gauge::kFlash;
    }
    EXPECT_EQ(flashes, 1);
    flash = dynamic_cast<engine::LayerColor*>(piece(gauge, Gauge::kFlash));
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getContentSize().width, 25);
    EXPECT_EQ(flash->getPosition(), engine::Vec2(2 + 65, 2));

    // It shrinks toward the new end and then goes.
    host.stepSeconds(0.4);
    EXPECT_GT(flash->getScaleX(), 0.0f);
    EXPECT_LT(flash->getScaleX(), 1.0f);
    EXPECT_EQ(flash->getScaleY(), 1.0f);
    // Together 0.9 seconds have now passed since the second change, beyond the 0.8 it lasts. The
    // old flash pointer must not be used after this step.
    host.stepSeconds(0.5);
    EXPECT_EQ(piece(gauge, Gauge::kFlash), nullptr);

    // A gain past the maximum stops there; its flash reaches back over the part just gained.
    gauge->effectPlusCurrentValue(0.8f, 50);
    EXPECT_EQ(gauge->getCurrentValue(), 100);
    flash = dynamic_cast<engine::LayerColor*>(piece(gauge, Gauge::kFlash));
    ASSERT_NE(flash, nullptr);
    // From 65 a gain of 50 would reach 115 but stops at 100, so 35 was gained. The flash is placed
    // at the bar's right end, x = 102, and its negative width reaches back to 67.
    EXPECT_EQ(flash->getContentSize().width, -35);
    EXPECT_EQ(flash->getPosition(), engine::Vec2(102, 2));
    EXPECT_EQ(flash->getColor(), Color3B(255, 255, 0));
}

TEST_F(GaugeTest, ExtremeChangesStopAtZeroOrTheMaximum) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int current, maximum, change, after;
    };
    // Adding such changes directly would leave the range of int: 90 plus the largest int is too
    // big, and the smallest int has no positive counterpart to negate into. The result must still
    // be the maximum or 0, with the flash colour following the sign of the change.
    const Case cases[] = {
        {90, 100, kMax, 100},
        {90, 100, kMin, 0},
        {kMax - 5, kMax, kMax, kMax},
        {kMax, kMax, kMin, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " + " + std::to_string(c.change));
        Gauge* gauge = Gauge::create(Color3B::GREEN, 104, 12, c.current, c.maximum);
        host.scene()->addChild(gauge);
        gauge->effectPlusCurrentValue(0.8f, c.change);
        EXPECT_EQ(gauge->getCurrentValue(), c.after);
        auto* flash = dynamic_cast<engine::LayerColor*>(piece(gauge, Gauge::kFlash));
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->getColor(), c.change < 0 ? Color3B(177, 85, 88) : Color3B(255, 255, 0));
    }
}

TEST_F(GaugeTest, PictureOfEmptyPartAndFullGauges) {
    host.scene()->addChild(engine::LayerColor::create(engine::Color4B(90, 90, 90, 255), 320, 480),
                           10);
    const Color3B green(0, 255, 0);
    const Color3B back(0, 0, 128);
    struct Row {
        int current;
        float y;
    };
    const Row rows[] = {{0, 300}, {29, 260}, {100, 220}};
    for (const Row& row : rows) {
        // An empty caption leaves the bar at its usual inset of 2, so with the gauge at x = 100
        // the bar starts at 102 and each value point covers one pixel.
        Gauge* gauge = Gauge::create(green, back, 104, 20, row.current, 100, "");
        gauge->setPosition(100, row.y);
        host.scene()->addChild(gauge, 11);
    }
    const engine::PixelImage shot = host.screenshot();
    TestHost::keepPicture(shot, "gauges.png");

    const uint32_t fill = TestHost::rgba(0, 255, 0);
    const uint32_t empty = TestHost::rgba(0, 0, 128);
    const uint32_t frame = TestHost::rgba(0, 0, 0);
    // The bar runs from x 102 to 202, 2 to 18 above the gauge's foot.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        // Eight above the gauge's foot lies well inside the bar, which runs from 2 to 18.
        const int y = int(row.y) + 8;
        EXPECT_EQ(shot.pixelAt(100, y), frame);
        EXPECT_EQ(shot.pixelAt(203, y), frame);
        EXPECT_EQ(shot.pixelAt(150, int(row.y) + 1), frame);
        // For a value of 29 this is 131: pixel 130 must be filled and 131 empty. The checks below
        // skip the side that does not exist, since an empty gauge has no filled pixel and a full
        // one has the frame at 202.
        const int filledTo = 102 + row.current;  // first pixel past the fill
        if (row.current > 0) {
            EXPECT_EQ(shot.pixelAt(102, y), fill);
            EXPECT_EQ(shot.pixelAt(filledTo - 1, y), fill);
        }
        if (row.current < 100) {
            EXPECT_EQ(shot.pixelAt(filledTo, y), empty);
            EXPECT_EQ(shot.pixelAt(180, y), empty);
        }
        // The gauge is 20 high, so 25 above its foot is background again, still below the next
        // gauge 40 higher.
        EXPECT_EQ(shot.pixelAt(150, int(row.y) + 25), TestHost::rgba(90, 90, 90));
    }
}

}  // namespace
}  // namespace game
