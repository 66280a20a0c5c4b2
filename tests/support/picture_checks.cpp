/*
 * Turns a picture and a rectangle into pixel counts, colour shares and gtest results. The area
 * checks go through pixelsOf, which rounds and clips the rectangle, and then forEachPixel, so an
 * area outside the picture yields no pixels instead of a read out of range. The label checks look
 * up a node in the running scene and test its box in the picture. They therefore need a picture of
 * the scene as it stands: a label that has moved since would be checked in the wrong place.
 */
#include "tests/support/picture_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "engine/director/director.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_harness.h"
#include "tests/support/test_host.h"

namespace testing_support {

namespace {

// Whole pixels of the area that lie in the picture: [x0, x1) × [y0, y1), y up.
struct Pixels {
    int x0, y0, x1, y1;
    // Each side is held at 0 on its own; otherwise two negative sides would multiply to a positive
    // count.
    int count() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

// Rounds inwards, so pixels cut by the area's edge are left out: x from 10.4 to 20.6 becomes [11,
// 20), 9 pixels. One point is taken as one pixel.
Pixels pixelsOf(const engine::PixelImage& picture, const engine::Rect& area) {
    return {std::max(0, int(std::ceil(area.getMinX()))),
            std::max(0, int(std::ceil(area.getMinY()))),
            std::min(picture.width, int(std::floor(area.getMaxX()))),
            std::min(picture.height, int(std::floor(area.getMaxY())))};
}

template <typename F>
void forEachPixel(const engine::PixelImage& picture, const Pixels& p, F visit) {
    for (int y = p.y0; y < p.y1; ++y) {
        for (int x = p.x0; x < p.x1; ++x) {
            visit(picture.pixelAt(x, y));
        }
    }
}

// Weighted sum of red, green and blue from 0 to 255, in whole numbers and without alpha. Pure red
// gives 299 * 255 / 1000 = 76, white gives 255.
int brightness(uint32_t rgba) {
    const int r = int(rgba >> 24 & 0xFF), g = int(rgba >> 16 & 0xFF), b = int(rgba >> 8 & 0xFF);
    return (299 * r + 587 * g + 114 * b) / 1000;
}

// Relative luminance of a 0xRRGGBBAA pixel.
double luminance(uint32_t pixel) {
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int c = 0; c < 3; ++c) {
        const double v = double((pixel >> (24 - 8 * c)) & 0xFF) / 255.0;
        // Undoes the sRGB curve before weighting, as stored values are not proportional to light:
        // a channel of 128 is 0.502 as stored but about 0.216 linear.
        sum += weights[c] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
}

std::string describe(const engine::Rect& area) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f) %.0f x %.0f", area.origin.x, area.origin.y,
                  area.size.width, area.size.height);
    return text;
}

// Searches a parent before its children and passes over hidden labels, so a hidden label with the
// same text does not mask a visible one further on.
const engine::Node* findLabel(const engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<const engine::Label*>(node);
        label && label->getString() == text && EngineHarness::isEffectivelyVisible(label)) {
        return label;
    }
    for (const engine::Node* child : node->getChildren()) {
        if (const engine::Node* found = findLabel(child, text)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Fill mostCommonColour(const engine::PixelImage& picture, const engine::Rect& area) {
    const Pixels p = pixelsOf(picture, area);
    std::map<uint32_t, int> counts;
    forEachPixel(picture, p, [&](uint32_t c) { ++counts[c]; });
    Fill fill;
    int best = 0;
    for (const auto& [colour, n] : counts) {
        // The map runs in ascending colour order and only a greater count wins, so on a tie the
        // lowest colour value is taken and the result is repeatable.
        if (n > best) {
            best = n;
            fill.colour = colour;
        }
    }
    // An empty area gives colour 0 and share 0 instead of a division by zero.
    fill.share = p.count() > 0 ? double(best) / p.count() : 0;
    return fill;
}

TextOnBackground textOnBackground(const engine::PixelImage& picture, const engine::Rect& area) {
    TextOnBackground found;
    found.background = mostCommonColour(picture, area).colour;
    const double lb = luminance(found.background);
    forEachPixel(picture, pixelsOf(picture, area), [&](uint32_t c) {
        const double lc = luminance(c);
        // The lighter value goes on top, so the ratio is at least 1 whichever of text and
        // background is darker. Black on white gives 1.05 / 0.05 = 21.
        found.contrast =
            std::max(found.contrast, (std::max(lc, lb) + 0.05) / (std::min(lc, lb) + 0.05));
    });
    return found;
}

int pixelsStandingOut(const engine::PixelImage& picture, const engine::Rect& area, uint32_t colour,
                      int contrast) {
    int n = 0;
    const int base = brightness(colour);
    forEachPixel(picture, pixelsOf(picture, area),
                 [&](uint32_t c) { n += std::abs(brightness(c) - base) > contrast; });
    return n;
}

int pixelsNear(const engine::PixelImage& picture, const engine::Rect& area, uint32_t colour,
               int tolerance) {
    int n = 0;
    forEachPixel(picture, pixelsOf(picture, area), [&](uint32_t c) {
        bool near = true;
        for (int shift : {24, 16, 8}) {
            // The shifts take red, green and blue and leave out alpha. The channels become int
            // before subtracting, since an unsigned difference would wrap below zero.
            near &= std::abs(int(c >> shift & 0xFF) - int(colour >> shift & 0xFF)) <= tolerance;
        }
        n += near;
    });
    return n;
}

::testing::AssertionResult filledWith(const engine::PixelImage& picture, const engine::Rect& area,
                                      uint32_t colour, double share) {
    const Pixels p = pixelsOf(picture, area);
    int n = 0;
    forEachPixel(picture, p, [&](uint32_t c) { n += c == colour; });
    // Pixels must match exactly, alpha included. A 20 x 10 area with share 0.9 needs 180 of them,
    // and an area with no pixels fails whatever the share.
    if (p.count() > 0 && n >= share * p.count()) {
        return ::testing::AssertionSuccess();
    }
    const Fill fill = mostCommonColour(picture, area);
    char text[160];
    std::snprintf(text, sizeof text, "%d of %d pixels are %08X; most are %08X (%.0f%%)", n,
                  p.count(), colour, fill.colour, fill.share * 100);
    return ::testing::AssertionFailure() << describe(area) << ": " << text;
}

::testing::AssertionResult drawnAtItsPlace(const engine::PixelImage& picture,
                                           const engine::Node* node, int minPixels) {
    if (node == nullptr) {
        return ::testing::AssertionFailure() << "no node";
    }
    const engine::Rect box = EngineHarness::worldBoundingBox(node);
    // The commonest colour in the box stands for the background. A node that fills its box with
    // one flat colour therefore has nothing standing out, and fails for any positive `minPixels`.
    const Fill under = mostCommonColour(picture, box);
    const int standing = pixelsStandingOut(picture, box, under.colour);
    // The count check makes a box outside the picture fail even when `minPixels` is 0.
    if (pixelsOf(picture, box).count() > 0 && standing >= minPixels) {
        return ::testing::AssertionSuccess();
    }
    char text[120];
    std::snprintf(text, sizeof text, "%d pixels stand out of %08X, %d wanted", standing,
                  under.colour, minPixels);
    return ::testing::AssertionFailure() << describe(box) << ": " << text;
}

::testing::AssertionResult showsLabel(const engine::PixelImage& picture, const std::string& text) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    const engine::Node* label = scene ? findLabel(scene, text) : nullptr;
    if (label == nullptr) {
        return ::testing::AssertionFailure() << "no visible label \"" << text << "\"";
    }
    return drawnAtItsPlace(picture, label) << " (label \"" << text << "\")";
}

::testing::AssertionResult showsLabels(const engine::PixelImage& picture,
                                       std::initializer_list<const char*> texts) {
    ::testing::AssertionResult all = ::testing::AssertionSuccess();
    bool failed = false;
    for (const char* text : texts) {
        if (::testing::AssertionResult one = showsLabel(picture, text); !one) {
            // The result is rebuilt with the messages gathered so far, as a success cannot be
            // turned into a failure in place. The loop goes on, so two missing labels read "first;
            // second".
            all = ::testing::AssertionFailure()
                  << all.message() << (failed ? "; " : "") << one.message();
            failed = true;
        }
    }
    return all;
}

::testing::AssertionResult keepPictureShowing(TestHost& host, const std::string& name,
                                              std::initializer_list<const char*> labels) {
    const engine::PixelImage picture = host.screenshot();
    // Kept before the check, so the picture is there to look at when the check fails.
    TestHost::keepPicture(picture, name);
    return showsLabels(picture, labels) << " in " << name;
}

int pixelsDiffering(const engine::PixelImage& a, const engine::PixelImage& b) {
    // Only the length both pictures have is compared; samePixels checks the sizes before it
    // counts.
    const size_t bytes = std::min(a.rgba.size(), b.rgba.size());
    int n = 0;
    for (size_t i = 0; i < bytes; i += 4) {
        n += std::equal(&a.rgba[i], &a.rgba[i] + 4, &b.rgba[i]) ? 0 : 1;
    }
    return n;
}

int largestChannelDifference(const engine::PixelImage& a, const engine::PixelImage& b) {
    const size_t bytes = std::min(a.rgba.size(), b.rgba.size());
    int most = 0;
    for (size_t i = 0; i < bytes; ++i) {
        most = std::max(most, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    }
    return most;
}

::testing::AssertionResult samePixels(const engine::PixelImage& want,
                                      const engine::PixelImage& got) {
    // Must come first: the loop below indexes `got` by the size of `want`.
    if (want.width != got.width || want.height != got.height) {
        return ::testing::AssertionFailure() << got.width << " x " << got.height << ", not "
                                             << want.width << " x " << want.height;
    }
    for (size_t i = 0; i < want.rgba.size(); i += 4) {
        if (!std::equal(&want.rgba[i], &want.rgba[i] + 4, &got.rgba[i])) {
            // Four bytes make a pixel. In a picture 320 wide, byte 2584 is pixel 646, so x 6 in
            // row 2; rows are counted in storage order.
            const size_t first = i / 4;
            return ::testing::AssertionFailure()
                   << pixelsDiffering(want, got) << " pixels differ, the first at x "
                   << first % size_t(want.width) << ", row " << first / size_t(want.width);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
