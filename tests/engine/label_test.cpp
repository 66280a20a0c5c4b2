/*
 * Checks text from layout arithmetic to drawn pixels. The TextLayout tests feed layoutText made-up
 * letter widths, so expected lines and positions can be worked out by hand and need no font. The
 * LabelTest cases use a real font: sizes are compared with what SDL_ttf reports for the same file,
 * and colours, outline and bold are judged by counting pixels of a rendered frame.
 */
#include "engine/scene/label.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "render_fixture.h"

namespace {

using engine::Label;
using engine::TextAlignment;

// What the font file itself gives: the sum of the advances of a line.
float advanceOf(const std::u32string& line, int size) {
    // Opened afresh at each call, apart from the engine's own font cache, so the expected width
    // does not lean on the code under test.
    TTF_Font* font = TTF_OpenFont(render_test::kSystemFont, size);
    EXPECT_NE(font, nullptr);
    float width = 0;
    char32_t prev = 0;
    for (char32_t c : line) {
        int advance = 0;
        TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance);
        // Kerning belongs to a pair, so the first letter, with no predecessor, adds its advance
        // only.
        width += advance + (prev ? TTF_GetFontKerningSizeGlyphs32(font, prev, c) : 0);
        prev = c;
    }
    TTF_CloseFont(font);
    return width;
}

float heightOf(int size) {
    TTF_Font* font = TTF_OpenFont(render_test::kSystemFont, size);
    float h = float(TTF_FontHeight(font));
    TTF_CloseFont(font);
    return h;
}

class LabelTest : public render_test::RenderTest {};

TEST_F(LabelTest, TwoLineChineseTextMeasuresWidestLineByTwoLineHeights) {
    Label* label = Label::create("银冠旅团\n守财奴的旅程", render_test::kSystemFont, 16);
    ASSERT_NE(label, nullptr);
    float h = heightOf(16);
    EXPECT_EQ(label->getContentSize(), engine::Size(advanceOf(U"守财奴的旅程", 16), 2 * h));
    // Shows that the two lines do differ in width, so the check above really picks the wider one.
    EXPECT_GT(label->getContentSize().width, advanceOf(U"银冠旅团", 16));
    // Recomputed at once on every change.
    label->setString("");
    // Empty text has no height at all, not the height of one empty line.
    EXPECT_EQ(label->getContentSize(), engine::Size(0, 0));
    label->setString("守\n");
    // A trailing line break opens a second, empty line that counts towards the height.
    EXPECT_EQ(label->getContentSize(), engine::Size(advanceOf(U"守", 16), 2 * h));
    label->setLineHeight(18);
    // A set line height replaces the font's own: 2 lines x 18 = 36.
    EXPECT_EQ(label->getContentSize().height, 36);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    EXPECT_EQ(label->getContentSize().height, 36);
    label->setDimensions(engine::Size(320, 40));
    // Fixed dimensions override the measured size in both directions.
    EXPECT_EQ(label->getContentSize(), engine::Size(320, 40));
}

TEST(TextLayout, BreaksBetweenWideCharactersAtSpacesAndInsideOverlongWords) {
    // Every letter 10 wide; wide characters 20.
    engine::TextLayoutParams params;
    params.lineHeight = 12;
    // Takes the previous letter and the current one; the first is ignored, so there is no kerning
    // here.
    params.advance = [](char32_t, char32_t c) { return c >= 0x2E80 ? 20.0f : 10.0f; };
    // At wrap 70, three wide characters take 60 and a fourth would make 80, hence groups of three.
    // "ab cd" needs 50 of 40, so "cd" moves down whole and the space stays on the first line.
    // "abc" fills 30 exactly and still fits. Wrap 0 means no wrapping.
    const struct {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"银冠旅团的守财奴", 70, {"银冠旅", "团的守", "财奴"}},
        {"ab cd efg", 40, {"ab ", "cd ", "efg"}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"ab银冠", 50, {"ab银", "冠"}},
        {"ab\n\ncd", 100, {"ab", "", "cd"}},
        {"ab cd", 0, {"ab cd"}},
    };
    for (const auto& c : cases) {
        params.wrapWidth = c.wrap;
        std::u32string text = engine::decodeUtf8(c.text);
        engine::TextLayout layout = engine::layoutText(text, params);
        // Sized from the line widths and not from the letters, so a blank line, which owns no
        // letter, still appears as an empty string.
        std::vector<std::u32string> lines(layout.lineWidths.size());
        for (const auto& letter : layout.letters) {
            lines[letter.line] += letter.code;
        }
        ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], engine::decodeUtf8(c.lines[i])) << c.text << " line " << i;
        }
        EXPECT_EQ(layout.height, 12 * float(c.lines.size())) << c.text;
    }
    // The hanging space does not widen its line.
    params.wrapWidth = 40;
    // "ab" alone is 20; the space that ends the line is kept as a letter but left out of the
    // width.
    EXPECT_EQ(engine::layoutText(U"ab cd efg", params).lineWidths[0], 20);
}

// Counts calls of the advance function, which gives the same result on every machine where timing
// would not. Measuring a line again from its start for each letter would go far past the limit.
TEST(TextLayout, MeasuresEachLetterAtMostTwiceSoLayingOutIsLinear) {
    // Once where it first goes, once more when a wrap carries it to the next line.
    size_t measured = 0;
    engine::TextLayoutParams params;
    params.lineHeight = 12;
    params.advance = [&](char32_t, char32_t c) {
        ++measured;
        return c >= 0x2E80 ? 20.0f : 10.0f;
    };
    // The units cover breaks between wide characters, breaks at spaces, words that must be split,
    // a short word before an overlong one, explicit line breaks and no wrapping.
    const struct {
        std::string unit;
        float wrap;
    } cases[] = {
        {"银冠旅团", 300},
        {"ab cd efg ", 300},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn ", 300},  // words wider than the line
        {"x abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrst", 300},
        {"ab\n", 300},
        {"ab cd", 0},
    };
    for (const auto& c : cases) {
        std::string text;
        // The size is in bytes, so the wide text has a third as many letters as bytes; the limit
        // below therefore counts decoded letters.
        while (text.size() < 60000) {
            text += c.unit;
        }
        const std::u32string codes = engine::decodeUtf8(text);
        params.wrapWidth = c.wrap;
        measured = 0;
        const engine::TextLayout layout = engine::layoutText(codes, params);
        // Guards the case itself: the texts with a wrap width must really give several lines, and
        // the one without must stay on one.
        EXPECT_EQ(layout.lineWidths.size() > 1, c.wrap > 0) << c.unit;
        EXPECT_LE(measured, 2 * codes.size()) << c.unit;
    }
}

// In a box of 100, "ab" is 20 wide and "cde" 30. Centred they start at (100 - 20) / 2 = 40 and
// (100 - 30) / 2 = 35; right-aligned at 80 and 70.
TEST(TextLayout, AlignmentShiftsEachLineInsideTheBox) {
    engine::TextLayoutParams params;
    params.advance = [](char32_t, char32_t) { return 10.0f; };
    params.fixedWidth = 100;
    const struct {
        TextAlignment alignment;
        float firstX, secondX;
    } cases[] = {{TextAlignment::Left, 0, 0},
                 {TextAlignment::Center, 40, 35},
                 {TextAlignment::Right, 80, 70}};
    for (const auto& c : cases) {
        params.alignment = c.alignment;
        engine::TextLayout layout = engine::layoutText(U"ab\ncde", params);
        // The fixed width is reported, not the 30 of the widest line.
        EXPECT_EQ(layout.width, 100);
        EXPECT_EQ(layout.letters[0].x, c.firstX);
        EXPECT_EQ(layout.letters[2].x, c.secondX);  // "c": the line break is not a letter
    }
}

TEST_F(LabelTest, WrapWidthBreaksChineseWithoutFixingTheWidth) {
    Label* label = Label::create("获得两个扭蛋后自动获得", render_test::kSystemFont, 10);
    ASSERT_NE(label, nullptr);
    label->setMaxLineWidth(45);
    float h = heightOf(10);
    // The limit is an upper bound only: the label is as wide as its widest line, which may be less
    // than 45.
    EXPECT_LE(label->getContentSize().width, 45);
    EXPECT_GT(label->getContentSize().height, h);
    int lines = int(std::lround(label->getContentSize().height / h));
    // Four characters are expected per line, so the 11 characters give 11 / 4 = 2.75, rounded up
    // to 3 lines. This takes all of them to be as wide as the first.
    EXPECT_EQ(lines, int(std::ceil(advanceOf(U"获得两个扭蛋后自动获得", 10) /
                                   (4 * advanceOf(U"获", 10)))));
}

TEST_F(LabelTest, InkStaysInsideTheMeasuredBoxAndLettersTakeTheirOwnColours) {
    Label* label = Label::create("旅团\n银冠", render_test::kSystemFont, 24);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getLetterCount(), 4u);
    // With the anchor at the lower left corner, the label's position is also the origin of the box
    // tested below.
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(100, 200);
    label->setLetterColor(2, engine::Color3B(255, 0, 0));  // "银", after the line break
    label->setLetterVisible(1, false);                     // "团"
    engine::PixelImage frame = renderer_->drawNode(label);
    engine::Rect box(100, 200, label->getContentSize().width, label->getContentSize().height);
    int ink = 0, red = 0, outside = 0;
    std::vector<int> inkInLetter(4, 0);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 320; ++x) {
            uint32_t p = frame.pixelAt(x, y);
            // The low byte is alpha and is masked off: a pixel counts as ink when any of its
            // colour channels is not zero.
            if ((p & 0xFFFFFF00u) == 0) {
                continue;
            }
            ++ink;
            // Tests the pixel's centre, so a pixel on the edge of the box falls clearly on one
            // side.
            if (!box.containsPoint(engine::Vec2(x + 0.5f, y + 0.5f))) {
                ++outside;
            }
            // Strong red with little green: this leaves out the white letters, whose green is as
            // high as their red.
            red += (p >> 24) > 128 && ((p >> 16) & 0xFF) < 64 ? 1 : 0;
            for (size_t i = 0; i < 4; ++i) {
                engine::Rect r = label->getLetterRect(i);
                // Letter rectangles are relative to the label, so its position (100, 200) is
                // subtracted first.
                if (r.containsPoint(engine::Vec2(x - 100 + 0.5f, y - 200 + 0.5f))) {
                    ++inkInLetter[i];
                }
            }
        }
    }
    // Without this, a label that drew nothing would pass the check for ink outside the box.
    EXPECT_GT(ink, 100);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inkInLetter[0], 20);
    EXPECT_EQ(inkInLetter[1], 0);  // hidden
    EXPECT_GT(red, 20);
    // A new text starts with plain letters again.
    label->setString("旅团");
    // Letter 1 was hidden and must show again, so visibility and colours do not carry over to a
    // new string.
    EXPECT_TRUE(label->isLetterVisible(1));
    EXPECT_EQ(label->getLetterColor(0), engine::Color3B::WHITE);
}

// Counts exactly black pixels around the label. A white letter blended onto the blue backdrop
// gives shades between blue and white, so black can come only from the outline.
TEST_F(LabelTest, OutlineDrawsARingThatCanBeSwitchedOff) {
    Label* label = Label::create("口", render_test::kSystemFont, 30);
    ASSERT_NE(label, nullptr);
    label->setPosition(160, 240);
    auto count = [&](uint32_t color) {
        engine::PixelImage frame = renderer_->drawNode(label, engine::Color4B(0, 0, 255, 255));
        int n = 0;
        for (int y = 200; y < 280; ++y) {
            for (int x = 120; x < 200; ++x) {
                n += frame.pixelAt(x, y) == color ? 1 : 0;
            }
        }
        return n;
    };
    const uint32_t black = render_test::rgba(0, 0, 0);
    EXPECT_EQ(count(black), 0);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    EXPECT_GT(count(black), 30);
    label->disableOutline();
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_EQ(count(black), 0);
}

TEST_F(LabelTest, BoldThickensTheLettersAndSwitchesBack) {
    Label* label = Label::create("Powered by", render_test::kSystemFont, 16);
    ASSERT_NE(label, nullptr);
    label->setPosition(160, 240);
    // Counts every pixel that is not pure backdrop, so the soft edges of the letters count as
    // well.
    auto ink = [&] {
        engine::PixelImage frame = renderer_->drawNode(label, engine::Color4B(0, 0, 255, 255));
        int n = 0;
        for (int y = 220; y < 260; ++y) {
            for (int x = 60; x < 260; ++x) {
                n += frame.pixelAt(x, y) != render_test::rgba(0, 0, 255) ? 1 : 0;
            }
        }
        return n;
    };
    const int plain = ink();
    const float plainWidth = label->getContentSize().width;
    ASSERT_GT(plain, 50);
    label->setBold(true);
    EXPECT_TRUE(label->isBold());
    // At least a fifth more ink is asked for: with 500 plain pixels, bold must give over 600.
    EXPECT_GT(ink(), plain + plain / 5);
    EXPECT_GE(label->getContentSize().width, plainWidth);
    // A bold face of its own: plain labels of the same font stay plain.
    Label* other = Label::create("Powered by", render_test::kSystemFont, 16);
    // Created while the first label is still bold, so a bold style set on a shared font would show
    // up here as a wider label.
    EXPECT_EQ(other->getContentSize().width, plainWidth);
    label->setBold(false);
    // Exact equality: switching back must restore the same pixels and not just a thinner look.
    EXPECT_EQ(ink(), plain);
    EXPECT_EQ(label->getContentSize().width, plainWidth);
}

TEST_F(LabelTest, MissingFontsFallBackWithALogLine) {
    // Taking the log lines also empties the list, so whatever was logged before does not count
    // below.
    takeLogs();
    Label* label = Label::create("字", "fonts/absent.ttf", 16);
    ASSERT_NE(label, nullptr);
    // The label is made all the same, with the fallback font measured at the requested size.
    EXPECT_EQ(label->getContentSize().width, advanceOf(U"字", 16));
    std::vector<std::string> lines = takeLogs();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("fonts/absent.ttf"), std::string::npos);
    // A system-font name goes to the fallback without complaint.
    EXPECT_NE(Label::create("A", "Helvetica-Bold", 18), nullptr);
    EXPECT_TRUE(takeLogs().empty());
    // Without a usable fallback there is no label.
    engine::FontCache::instance().setFallbackFont("fonts/also_absent.ttf");
    // Now neither the requested font nor the fallback can be opened, so create returns null, with
    // a single log line for the whole failure.
    EXPECT_EQ(Label::create("字", "fonts/absent.ttf", 16), nullptr);
    EXPECT_EQ(takeLogs().size(), 1u);
    // A label made without a font keeps its text and takes no room.
    Label* bare = Label::createWithoutFont("字a", 16);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getString(), "字a");
    // Letters are counted even though there is no font to measure them with.
    EXPECT_EQ(bare->getLetterCount(), 2u);
    EXPECT_EQ(bare->getContentSize().width, 0);
    EXPECT_EQ(bare->getContentSize().height, 0);
    bare->setString("更长的文字");
    // A longer text must not change the size either, so setString has to cope with a label that
    // has no font.
    EXPECT_EQ(bare->getContentSize().width, 0);
}

}  // namespace
