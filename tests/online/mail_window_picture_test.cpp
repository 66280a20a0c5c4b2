/*
 * Draws the mail window through the real renderer and checks the resulting pixels: fixed points
 * for the colours of its parts, whole labels for its text. Each test stores mail, opens the
 * window, lets some time run and takes a screenshot, then receives the mail and takes a second one
 * of the result window. Positions come from the live scene while colours come from the picture, so
 * a point must be taken before the tap that changes the list.
 */
#include <gtest/gtest.h>

#include "engine/render/png_writer.h"
#include "tests/online/mail_window_fixture.h"
#include "tests/support/picture_checks.h"

namespace mailtest {
namespace {

using testing_support::TestHost;

class MailPicture : public MailWindowTest {
  protected:
    static uint32_t at(const engine::PixelImage& shot, const engine::Vec2& p) {
        return shot.pixelAt(int(p.x), int(p.y));
    }

    // Ink in the first of the label's `glyphs` equal cells, against that cell's commonest
    // colour: the leading minus is drawn, not left out or blank.
    static int inkInFirstGlyph(const engine::PixelImage& shot, const engine::Node* label,
                               int glyphs) {
        // The label's lower left corner in world space. Dividing the width by `glyphs` gives true
        // cells only for text of equal-width characters, such as the five full-width ones of
        // "－２５０Ｇ".
        const engine::Vec2 origin = label->convertToWorldSpace(engine::Vec2());
        const engine::Size size = label->getContentSize();
        const engine::Rect cell(origin.x, origin.y, size.width / float(glyphs), size.height);
        return testing_support::pixelsStandingOut(
            shot, cell, testing_support::mostCommonColour(shot, cell).colour);
    }
};

TEST_F(MailPicture, TheListAndTheResultWindowAsDrawn) {
    enterWithMail({money(1, 1000, "开服纪念"), premium(2, 3, "维护补偿"), money(3, 500)});
    ASSERT_NE(openWindow(), nullptr);
    host.stepSeconds(0.3);
    const engine::PixelImage list = host.screenshot();
    TestHost::keepPicture(list, "mail_window_list.png");
    // Row points count from (140, 40) inside the cell, so an offset of (0, -38) lands 2 above the
    // cell's lower edge, in the gap below the card.
    const engine::Vec2 row = rowPoint(0);
    // Card, amount bar, list panel between two cards, scroll hint, notice bar.
    EXPECT_EQ(at(list, row + engine::Vec2(100, 20)), TestHost::rgba(240, 240, 240));
    EXPECT_EQ(at(list, row + engine::Vec2(100, -22)), TestHost::rgba(0, 0, 0));
    EXPECT_EQ(at(list, row + engine::Vec2(0, -38)), TestHost::rgba(24, 117, 155));
    EXPECT_EQ(at(list, engine::Vec2(310, 300)), TestHost::rgba(0, 0, 0));
    EXPECT_EQ(at(list, engine::Vec2(20, 470)), TestHost::rgba(0, 0, 0));
    EXPECT_TRUE(testing_support::showsLabels(list, {"开服纪念", "维护补偿"}));

    tapNodeAndStep(allMailButton());
    host.stepSeconds(0.2);
    const engine::PixelImage result = host.screenshot();
    TestHost::keepPicture(result, "mail_window_result.png");
    // The veil darkens the empty list; the OK bar lies on the list's lower edge.
    EXPECT_NE(at(result, engine::Vec2(5, 200)), TestHost::rgba(24, 117, 155));
    EXPECT_TRUE(testing_support::showsLabels(result, {"ＯＫ"}));
}

TEST_F(MailPicture, ALossShowsItsMinusInTheRowAndInTheResult) {
    enterWithMail({money(1, -250, "扣款")});
    // The balance must cover the loss, as money stops at 0: 1000 - 250 leaves 750.
    game().money = 1000;
    ASSERT_NE(openWindow(), nullptr);
    host.stepSeconds(0.3);
    const engine::PixelImage list = host.screenshot();
    TestHost::keepPicture(list, "mail_window_loss_row.png");
    ASSERT_TRUE(testing_support::showsLabel(list, "－２５０Ｇ"));
    EXPECT_GT(inkInFirstGlyph(list, host.findLabel("－２５０Ｇ"), 5), 4);

    tapRow(0);
    host.stepSeconds(0.2);
    const engine::PixelImage result = host.screenshot();
    TestHost::keepPicture(result, "mail_window_loss_result.png");
    EXPECT_EQ(game().money, 750);
    ASSERT_TRUE(testing_support::showsLabel(result, "－２５０Ｇ"));
    // The only mail has left the list by now, so this label belongs to the result window.
    EXPECT_GT(inkInFirstGlyph(result, host.findLabel("－２５０Ｇ"), 5), 4);
}

}  // namespace
}  // namespace mailtest
