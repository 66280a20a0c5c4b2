#include "engine/director/view.h"

#include <algorithm>

namespace engine {

View* View::create(const std::string& name, const Size& frameSize) {
    auto* view = new View(name, frameSize);
    view->autorelease();
    return view;
}

float View::getScale() const {
    if (designSize_.width <= 0 || designSize_.height <= 0) {
        return 1;
    }
    return std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

Rect View::getViewport() const {
    float s = getScale();
    float w = designSize_.width * s;
    float h = designSize_.height * s;
    return {(frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h};
}

Vec2 View::frameToDesign(const Vec2& p) const {
    Rect vp = getViewport();
    float s = getScale();
    return {(p.x - vp.origin.x) / s, (vp.origin.y + vp.size.height - p.y) / s};
}

Vec2 View::designToFrame(const Vec2& d) const {
    Rect vp = getViewport();
    float s = getScale();
    return {vp.origin.x + d.x * s, vp.origin.y + vp.size.height - d.y * s};
}

}  // namespace engine
