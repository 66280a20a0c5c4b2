// The menu sprite sheet: every frame the program asks for, where the property list says,
// drawn so that callers can tint it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/sprite_frame_sheet.h"
#include "tests/content/asset_tree.h"

namespace {

using asset_tree::imageDir;
using asset_tree::Picture;

// Checks the sprite sheet from three sides: the property list read by hand with pugixml, the
// pixels of the texture, and the engine's own loader. The fixture fills a map from frame name to
// plist values before each test. Some tests compare that map with the expected names and sizes or
// look for frames that touch; others read the texture inside the frames for colour, opacity and
// shape. The last one runs the engine's parser on the same file and holds its frames against the
// map.
struct Frame {
    std::string name;
    int width, height;
};

// Joins one button frame, ten digits and 73 listed frames, which makes the 84 that the size test
// counts.
std::vector<Frame> expectedFrames() {
    std::vector<Frame> f = {{"menu_button_background.png", 1, 1}};
    for (char d = '0'; d <= '9'; ++d) {
        // The std::string comes first so that + appends the digit, as in "font_075/7.png"; a bare
        // literal plus a char would only move a pointer.
        f.push_back({std::string("font_075/") + d + ".png", 6, 9});
    }
    const std::vector<Frame> rest = {
        {"font_075/slash.png", 6, 9},
        {"font_075/dot.png", 3, 9},
        {"font_075/space.png", 4, 9},
        {"font_075/minus.png", 6, 9},
        {"menu_status/dead.png", 9, 9},
        {"menu_status/poison.png", 9, 9},
        {"menu_status/paralysis.png", 9, 9},
        {"menu_status/confusion.png", 9, 9},
        {"menu_status/sleep.png", 9, 9},
        {"menu_status/phantom.png", 9, 9},
        {"menu_status/charm.png", 9, 9},
        {"menu_status/recovery.png", 9, 9},
        {"menu_target.png", 32, 32},
        {"menu_status.png", 32, 32},
        {"menu_net_shop.png", 32, 32},
        {"menu_dictionary.png", 32, 32},
        {"menu_mail.png", 32, 32},
        {"menu_save.png", 32, 32},
        {"menu_message_next.png", 12, 8},
        {"icon_balloon/base.png", 32, 32},
        {"icon_balloon/center.png", 8, 32},
        {"menu_battle_status_window.png", 81, 72},
        {"menu_battle_turn_already.png", 12, 12},
        {"menu_capsle.png", 16, 10},
        {"menu_capsle_imperfect.png", 16, 10},
        {"menu_capsle_half_top.png", 16, 10},
        {"menu_capsle_half_bottom.png", 16, 10},
        {"menu_rare_star.png", 8, 8},
        {"menu_arrow.png", 12, 12},
        {"menu_sort_arrow.png", 8, 8},
        {"page_dot.png", 6, 6},
        {"menu_title_credit.png", 32, 32},
        {"edit_box.png", 3, 3},
        {"menu_item.png", 32, 32},
        {"menu_money_rare.png", 12, 12},
        {"menu_exit.png", 32, 32},
        {"menu_back.png", 32, 32},
        {"menu_cancel.png", 32, 32},
        {"menu_button_myset.png", 32, 32},
        {"menu_party_sort.png", 32, 32},
        {"menu_use_skill_capsle.png", 32, 32},
        {"menu_use_item.png", 32, 32},
        {"menu_element/none.png", 44, 44},
        {"menu_element/red.png", 44, 44},
        {"menu_element/green.png", 44, 44},
        {"menu_element/blue.png", 44, 44},
        {"menu_element/white.png", 44, 44},
        {"menu_element/black.png", 44, 44},
        {"menu_button_segmented_top.png", 32, 32},
        {"menu_button_segmented_bottom.png", 32, 32},
        {"menu_button_release_skill.png", 32, 32},
        {"menu_button_skill_search.png", 32, 32},
        {"menu_button_skill_sort.png", 32, 32},
        {"menu_myset_load.png", 32, 32},
        {"menu_myset_save.png", 32, 32},
        {"menu_myset_plus.png", 32, 32},
        {"menu_x.png", 32, 32},
        {"menu_facility_exit.png", 32, 32},
        {"menu_button_onemore_gacha.png", 32, 32},
        {"menu_button_character_search.png", 32, 32},
        {"menu_button_character_sort.png", 32, 32},
        {"menu_dictionary_friend.png", 32, 32},
        {"menu_dictionary_segmented_top.png", 32, 32},
        {"menu_dictionary_segmented_bottom.png", 32, 32},
        {"menu_button_buy.png", 32, 32},
        {"menu_button_sell.png", 32, 32},
        {"menu_assign/minus.png", 16, 16},
        {"menu_assign/plus.png", 16, 16},
        {"menu_gold.png", 12, 12},
        {"menu_button_mail_all.png", 32, 32},
        {"menu_netshop_buy.png", 32, 32},
        {"party_friend_shop/in.png", 16, 16},
        {"party_friend_shop/out.png", 16, 16},
    };
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

// In whole pixels of the texture, with y counted downwards. The right and bottom edges are
// exclusive: x + w is the first column past the frame.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The three strings are kept as the plist writes them and compared as text, so even an added blank
// counts as a difference.
struct PlistFrame {
    Rect frame;
    std::string offset, sourceSize, sourceColorRect;
    bool rotated = true;
};

// The value node following <key>name</key> in a plist dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    // A plist dict lists keys and values as alternating siblings, so the value is the node right
    // after its key, whatever its element name. With no match the result is an empty node; pugixml
    // lets callers go on querying it and gives empty text.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) == name) {
            return key.next_sibling();
        }
    }
    return {};
}

// Parses the plist afresh for each test. root_ is only a handle into doc_ and owns nothing, so the
// document has to stay alive as a member beside it.
class SpriteSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        auto path = imageDir() / "menus/textureatlas/menu1.plist";
        ASSERT_TRUE(doc_.load_file(path.c_str())) << "cannot parse " << path;
        root_ = doc_.child("plist").child("dict");
        pugi::xml_node frames = valueOf(root_, "frames");
        // Without this, a missing dict would leave frames_ empty, and tests that only loop over it
        // would pass without checking a frame.
        ASSERT_TRUE(frames) << "no frames dict";
        for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
            pugi::xml_node entry = key.next_sibling("dict");
            PlistFrame f;
            // The text has the form {{x,y},{w,h}}: "{{2,3},{32,16}}" gives x = 2, y = 3, w = 32, h
            // = 16. Numbers that cannot be read stay 0, and a zero width or height then fails the
            // size check of an expected frame.
            std::sscanf(valueOf(entry, "frame").text().get(), "{{%d,%d},{%d,%d}}", &f.frame.x,
                        &f.frame.y, &f.frame.w, &f.frame.h);
            f.offset = valueOf(entry, "offset").text().get();
            f.sourceSize = valueOf(entry, "sourceSize").text().get();
            f.sourceColorRect = valueOf(entry, "sourceColorRect").text().get();
            // A plist writes a boolean as an element, <true/> or <false/>, so the node's name is
            // read and not its text. A missing entry has an empty name and counts as rotated,
            // which the size test rejects for expected frames.
            f.rotated = std::string(valueOf(entry, "rotated").name()) != "false";
            // Should a name occur twice, the later entry replaces the earlier one.
            frames_[key.text().get()] = f;
        }
    }

    pugi::xml_document doc_;
    pugi::xml_node root_;
    std::map<std::string, PlistFrame> frames_;
};

TEST_F(SpriteSheet, ListsEveryFrameUntrimmedAtItsSize) {
    const auto expected = expectedFrames();
    // Pins the list itself, so dropping a name from it fails here instead of quietly narrowing the
    // check.
    ASSERT_EQ(expected.size(), 84u);
    for (const Frame& e : expected) {
        SCOPED_TRACE(e.name);
        auto it = frames_.find(e.name);
        // Fatal because the iterator is dereferenced next; frames after a missing one are not
        // compared in that run.
        ASSERT_NE(it, frames_.end()) << "frame missing from the plist";
        const PlistFrame& f = it->second;
        EXPECT_EQ(f.frame.w, e.width);
        EXPECT_EQ(f.frame.h, e.height);
        // For a 32x32 frame this is "{32,32}", and the colour rectangle must read
        // "{{0,0},{32,32}}". The frame then covers its whole source picture, which is why the
        // offset has to be zero as well.
        const std::string size =
            "{" + std::to_string(e.width) + "," + std::to_string(e.height) + "}";
        EXPECT_EQ(f.sourceSize, size);
        EXPECT_EQ(f.sourceColorRect, "{{0,0}," + size + "}");
        EXPECT_EQ(f.offset, "{0,0}");
        EXPECT_FALSE(f.rotated);
    }
}

TEST_F(SpriteSheet, MetadataNamesTheOneTexture) {
    pugi::xml_node meta = valueOf(root_, "metadata");
    ASSERT_TRUE(meta);
    EXPECT_EQ(valueOf(meta, "format").text().as_int(), 2);
    EXPECT_STREQ(valueOf(meta, "textureFileName").text().get(), "menu1.png");
    // The frame bounds in the next test rely on the same 512 by 512.
    EXPECT_STREQ(valueOf(meta, "size").text().get(), "{512,512}");
}

TEST_F(SpriteSheet, FramesLieInsideTheTextureApart) {
    std::vector<std::pair<std::string, Rect>> rects;
    for (const auto& [name, f] : frames_) {
        const Rect& r = f.frame;
        // The sums may equal 512, as the far edges are exclusive: a 32 px wide frame can start at
        // x = 480 but not at 481.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 512 && r.y + r.h <= 512) << name;
        rects.emplace_back(name, r);
    }
    // At least 1 px of gap: two frames grown by one pixel on the right and bottom never meet.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Each pair is tested once, since being apart works both ways.
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& a = rects[i].second;
            const Rect& b = rects[j].second;
            // Two frames are apart when, on at least one axis, one ends a pixel or more before the
            // other begins. A 32 px wide frame at x = 0 covers columns 0 to 31; 0 + 32 + 1 <= b.x
            // puts a neighbour to its right at column 33 or later, with column 32 left free.
            bool apart = a.x + a.w + 1 <= b.x || b.x + b.w + 1 <= a.x || a.y + a.h + 1 <= b.y ||
                         b.y + b.h + 1 <= a.y;
            EXPECT_TRUE(apart) << rects[i].first << " touches " << rects[j].first;
        }
    }
}

// Callers tint frames by multiplying, so frames are white or light grey; only the battle
// status window and the ailment icons bring their own colours.
TEST_F(SpriteSheet, FramesAreLightGreyShapesExceptTheColouredOnes) {
    Picture sheet(imageDir() / "menus/textureatlas/menu1.png");
    ASSERT_TRUE(sheet.ok());
    // menu_status/recovery.png is not in this set, so unlike the other status icons it has to be
    // light grey.
    const std::set<std::string> coloured = {
        "menu_battle_status_window.png", "menu_status/dead.png",      "menu_status/poison.png",
        "menu_status/paralysis.png",     "menu_status/confusion.png", "menu_status/sleep.png",
        "menu_status/phantom.png",       "menu_status/charm.png"};
    for (const auto& [name, f] : frames_) {
        SCOPED_TRACE(name);
        int drawn = 0;
        int offColour = 0;
        for (int y = f.frame.y; y < f.frame.y + f.frame.h; ++y) {
            for (int x = f.frame.x; x < f.frame.x + f.frame.w; ++x) {
                auto p = sheet.at(x, y);
                // A fully transparent pixel shows nothing whatever its colour channels hold, so it
                // counts neither as drawn nor as off colour.
                if (p.a == 0) {
                    continue;
                }
                ++drawn;
                // Once the three channels are equal, red alone gives the brightness: (200,200,200)
                // passes, while (200,200,210) is not grey and (150,150,150) is too dark.
                if (p.r != p.g || p.g != p.b || p.r < 160) {
                    ++offColour;
                }
            }
        }
        // The blank character is the one frame that may have no drawn pixel.
        if (name != "font_075/space.png") {
            EXPECT_GT(drawn, 0) << "empty frame";
        }
        if (!coloured.contains(name)) {
            EXPECT_EQ(offColour, 0) << "pixels that are not light grey";
        }
    }
}

TEST_F(SpriteSheet, SolidWhiteFramesAreFullyOpaque) {
    // The filter switch and the name edit box's nine-slice draw these edge to edge.
    Picture sheet(imageDir() / "menus/textureatlas/menu1.png");
    ASSERT_TRUE(sheet.ok());
    for (const char* name : {"menu_button_background.png", "edit_box.png"}) {
        SCOPED_TRACE(name);
        // operator[] on the map would insert a missing name with a zero rectangle, and the loops
        // below would then check no pixel at all.
        ASSERT_TRUE(frames_.contains(name));
        const Rect& r = frames_[name].frame;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                auto p = sheet.at(x, y);
                // Alpha counts as well, since a half-clear white pixel would let the background
                // show through.
                EXPECT_TRUE(p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255) << x << "," << y;
            }
        }
    }
}

// Callers turn these arrows, so they must point the stated way: a wedge pointing down is
// widest in its first drawn row, one pointing up is narrowest there.
TEST_F(SpriteSheet, ArrowsPointTheWayCallersExpect) {
    Picture sheet(imageDir() / "menus/textureatlas/menu1.png");
    ASSERT_TRUE(sheet.ok());
    // Counts the pixels of each row that are not fully transparent, from top to bottom, and leaves
    // out empty rows so that padding is not taken for the narrow end. Rows with 0, 8, 4, 2 and 0
    // such pixels give {8, 4, 2}, and 8 > 2 reads as pointing down.
    auto rowWidths = [&](const Rect& r) {
        std::vector<int> widths;
        for (int y = r.y; y < r.y + r.h; ++y) {
            int n = 0;
            for (int x = r.x; x < r.x + r.w; ++x) {
                n += sheet.at(x, y).a != 0;
            }
            if (n > 0) {
                widths.push_back(n);
            }
        }
        return widths;
    };
    struct Case {
        const char* name;
        bool pointsDown;
    };
    for (Case c : {Case{"menu_message_next.png", true}, Case{"menu_arrow.png", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(frames_.contains(c.name));
        auto widths = rowWidths(frames_[c.name].frame);
        // With a single row, front and back would be the same element, and with none there would
        // be neither.
        ASSERT_GE(widths.size(), 2u);
        if (c.pointsDown) {
            EXPECT_GT(widths.front(), widths.back());
        } else {
            EXPECT_LT(widths.front(), widths.back());
        }
    }
}

TEST_F(SpriteSheet, EngineLoaderReadsEveryFrameOnTheNamedTexture) {
    auto path = imageDir() / "menus/textureatlas/menu1.plist";
    auto sheet = engine::parseSpriteSheet(asset_tree::readFile(path), path.string());
    // The result is an optional that the lines below dereference, so a failed parse has to end the
    // test here.
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->textureFile, "menu1.png");
    // An equal count shows that the loader neither lost nor added a frame; the loop then checks
    // the values of each.
    ASSERT_EQ(sheet->frames.size(), expectedFrames().size());
    for (const engine::SheetFrame& f : sheet->frames) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.rotated);
        // Zero and small whole numbers are exact in a float, so these comparisons need no
        // tolerance.
        EXPECT_EQ(f.offsetX, 0.0f);
        EXPECT_EQ(f.offsetY, 0.0f);
        EXPECT_EQ(f.sourceWidth, f.width);
        EXPECT_EQ(f.sourceHeight, f.height);
        // The frame's name links the loader's result to the fixture's own reading of the same
        // plist.
        const Rect& r = frames_[f.name].frame;
        EXPECT_EQ(f.x, static_cast<float>(r.x));
        // Both coordinates must come through as the plist has them, so the loader may neither flip
        // y nor scale the values.
        EXPECT_EQ(f.y, static_cast<float>(r.y));
    }
}

}  // namespace
