/*
 * Computes how the design area sits in the frame and converts points both ways. fit() derives the
 * scale and viewport, and the point conversions and the transform all use that pair, so they must
 * be changed together.
 */
#include "engine/director/view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/create.h"

namespace engine {

View* View::create(const std::string& name, const Size& frameSize) {
    return autoreleased(new View(name, frameSize));
}

ShowAll ShowAll::fit(const Size& frame, const Size& design) {
    float scale = 1;
    if (design.width > 0 && design.height > 0) {
        // An 800 x 1000 frame with a 320 x 480 design allows 2.08, floored to 2, giving a 640 x
        // 960 viewport at (80, 20). A fraction such as 0.5 is kept, as flooring would make it 0.
        scale = std::max(0.0f, std::min(frame.width / design.width, frame.height / design.height));
        if (scale >= 1) {
            scale = std::floor(scale);
        }
    }
    ShowAll layout;
    float w = design.width * scale;
    float h = design.height * scale;
    layout.scale = scale;
    layout.viewport =
        Rect(std::round((frame.width - w) * 0.5f), std::round((frame.height - h) * 0.5f), w, h);
    return layout;
}

Vec2 ShowAll::frameToDesign(const Vec2& p) const {
    if (scale <= 0) {
        return {};  // a frame with no area shows nothing
    }
    return {(p.x - viewport.origin.x) / scale, (viewport.getMaxY() - p.y) / scale};
}

Vec2 ShowAll::designToFrame(const Vec2& d) const {
    return {viewport.origin.x + d.x * scale, viewport.getMaxY() - d.y * scale};
}

AffineTransform ShowAll::designToFrameTransform() const {
    // y up in design points, y down in pixels.
    return AffineTransform::translation(viewport.origin.x, viewport.getMaxY()) *
           AffineTransform::scaling(scale, -scale);
}

}  // namespace engine
