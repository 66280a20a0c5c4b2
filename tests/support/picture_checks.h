#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/png_writer.h"

namespace engine {
class Node;
}

namespace testing_support {

// Checks of what a screenshot shows, in design points (y up), for tests that keep a picture.

// The colour most pixels of the area have, and their share of the area.
struct Fill {
    uint32_t colour = 0;
    double share = 0;
};
Fill mostCommonColour(const engine::PixelImage& picture, const engine::Rect& area);

// Text on a plain background: the area's commonest colour, and the contrast ratio (1 to 21,
// by relative luminance) of the pixel that differs from it most, the letters' ink.
struct TextOnBackground {
    uint32_t background = 0;
    double contrast = 1;
};
TextOnBackground textOnBackground(const engine::PixelImage& picture, const engine::Rect& area);

// Pixels of the area whose brightness differs from `colour`'s by more than `contrast` (0-255).
int pixelsStandingOut(const engine::PixelImage& picture, const engine::Rect& area, uint32_t colour,
                      int contrast = 64);

// Pixels of the area within `tolerance` of `colour` in each of red, green and blue.
int pixelsNear(const engine::PixelImage& picture, const engine::Rect& area, uint32_t colour,
               int tolerance);

// At least `share` of the area has the colour (as TestHost::rgba gives it).
::testing::AssertionResult filledWith(const engine::PixelImage& picture, const engine::Rect& area,
                                      uint32_t colour, double share = 0.9);

// The node (a label, a picture) is drawn where it stands: inside its world box enough pixels
// stand out of the colour under most of the box to be letters or a picture, not nothing.
::testing::AssertionResult drawnAtItsPlace(const engine::PixelImage& picture,
                                           const engine::Node* node, int minPixels = 12);

// The first effectively visible label showing exactly `text` in the running scene, drawn at
// its place.
::testing::AssertionResult showsLabel(const engine::PixelImage& picture, const std::string& text);
// Each of the texts, as showsLabel; the failure names every one that is not shown.
::testing::AssertionResult showsLabels(const engine::PixelImage& picture,
                                       std::initializer_list<const char*> texts);

// Two pictures of one size, pixel by pixel (all four channels): how many pixels differ, and
// the largest difference in any channel.
int pixelsDiffering(const engine::PixelImage& a, const engine::PixelImage& b);
int largestChannelDifference(const engine::PixelImage& a, const engine::PixelImage& b);
// The same size and every pixel alike; the failure counts the others and gives the first.
::testing::AssertionResult samePixels(const engine::PixelImage& want,
                                      const engine::PixelImage& got);

class TestHost;

// Takes a screenshot, keeps it as `name` (TestHost::keepPicture) and checks that it shows
// each of the labels.
::testing::AssertionResult keepPictureShowing(TestHost& host, const std::string& name,
                                              std::initializer_list<const char*> labels);

}  // namespace testing_support
