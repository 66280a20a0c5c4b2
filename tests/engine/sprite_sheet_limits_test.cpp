/*
 * Feeds sprite sheets with bad numbers to the parser and the frame cache, and checks what is
 * refused and at which stage. An unknown format refuses the whole sheet, an absurd rectangle costs
 * just its own frame in the parser, and a frame that does not fit its picture is stopped later,
 * when the texture size is known. Refusals are matched against captured log lines, so takeLogs
 * comes before the step being measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/scene/sprite_frame_cache.h"
#include "engine/scene/sprite_frame_sheet.h"
#include "render_fixture.h"

namespace {

// A sheet of format 2 (or the given format text) with one frame per {name, rectangle, rotated}.
struct Frame {
    const char* name;
    const char* rect;
    bool rotated = false;
};

// The strings go in as they are, without XML escaping, so names must not hold characters such as &
// or <. The format is text so that a test can pass values like nan.
std::string sheetXml(const std::vector<Frame>& frames, const std::string& format = "2") {
    std::string xml = "<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const Frame& f : frames) {
        xml += std::string("<key>") + f.name + "</key><dict><key>frame</key><string>" + f.rect +
               "</string><key>rotated</key>" + (f.rotated ? "<true/>" : "<false/>") + "</dict>";
    }
    return xml + "</dict><key>metadata</key><dict><key>format</key><integer>" + format +
           "</integer><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
}

class SheetLimits : public render_test::RenderTest {};

TEST_F(SheetLimits, AFormatOtherThanZeroToThreeRefusesTheSheet) {
    // The list includes values that slip past simple checks: nan compares false with any bound,
    // and 2.5 lies between 0 and 3 without being a whole number.
    for (const char* format : {"1e10", "nan", "-1", "4", "2.5", "inf"}) {
        takeLogs();
        EXPECT_FALSE(
            engine::parseSpriteSheet(sheetXml({{"a", "{{0,0},{4,4}}"}}, format), "s.plist"))
            << format;
        const auto lines = takeLogs();
        ASSERT_EQ(lines.size(), 1u) << format;
        EXPECT_NE(lines[0].find("s.plist: format " + std::string(format)), std::string::npos)
            << lines[0];
    }
    // The upper end of the range is still accepted.
    EXPECT_TRUE(engine::parseSpriteSheet(sheetXml({{"a", "{{0,0},{4,4}}"}}, "3"), "s.plist"));
}

TEST_F(SheetLimits, FramesWithNumbersOutOfRangeAreLeftOut) {
    auto sheet = engine::parseSpriteSheet(sheetXml({{"tall", "{{0,0},{16,44444444}}"},
                                                    {"nan", "{{nan,0},{4,4}}"},
                                                    {"far", "{{-8,0},{4,4}}"},
                                                    {"ok", "{{0,0},{16384,4}}"}}),
                                          "s.plist");
    ASSERT_TRUE(sheet);
    // One bad frame does not cost the sheet its others. The frame that stays is 16384 wide, so
    // that size is still within the parser's limit.
    ASSERT_EQ(sheet->frames.size(), 1u);
    EXPECT_EQ(sheet->frames[0].name, "ok");
    EXPECT_EQ(takeLogs().size(), 3u);
}

TEST_F(SheetLimits, OnlyFramesInsideTheirTextureReachTheCache) {
    // 32 x 16 texels.
    render_test::writeImage(asset("sheet.png"), 32, 16,
                            [](int, int) { return render_test::rgba(255, 0, 0); });
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // cache reads it.
    std::ofstream(asset("sheet.plist"))
        << sheetXml({{"whole", "{{0,0},{32,16}}"},
                     {"corner", "{{24,8},{8,8}}"},
                     {"turned", "{{0,0},{16,32}}", true},  // 32 wide, 16 high as stored
                     {"wide", "{{1,0},{32,16}}"},
                     {"tall", "{{0,0},{16,44444}}"},
                     {"turned_tall", "{{0,0},{32,16}}", true}});
    takeLogs();
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    auto& cache = engine::SpriteFrameCache::instance();
    // "whole" and "corner" end exactly on the edge, as in 24 + 8 = 32 and 8 + 8 = 16, which still
    // counts as inside.
    for (const char* name : {"whole", "corner", "turned"}) {
        EXPECT_TRUE(cache.hasSpriteFrame(name)) << name;
    }
    // "wide" ends at 1 + 32 = 33, one texel too far. "turned_tall" is stored turned, 16 wide and
    // 32 high, in a picture 16 high.
    for (const char* name : {"wide", "tall", "turned_tall"}) {
        EXPECT_FALSE(cache.hasSpriteFrame(name)) << name;
    }
    // "tall" goes already in the parser; the other two each have a line about the texture.
    const auto lines = takeLogs();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("outside its 32x16 texture") != std::string::npos;
                            }),
              2);
}

}  // namespace
