/*
 * Fills a node's rectangle with a vertical blend between two colours, reusing the colour layer's
 * setup and fill area. The two colours are kept apart from the node colour, which does not tint
 * them; the node's displayed opacity scales their alphas at each draw.
 */
#include "engine/scene/layer_gradient.h"

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"

namespace engine {

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    Size win = Director::getInstance().getWinSize();
    return create(start, end, win.width, win.height);
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, float width,
                                     float height) {
    return autoreleaseIfInit(new LayerGradient(), [&](LayerGradient& layer) {
        return layer.initWithColors(start, end, width, height);
    });
}

bool LayerGradient::initWithColors(const Color4B& start, const Color4B& end, float width,
                                   float height) {
    // Full opacity to begin with leaves the alphas of `start` and `end` as given.
    if (!initWithColor(Color4B(255, 255, 255, 255), width, height)) {
        return false;
    }
    start_ = start;
    end_ = end;
    return true;
}

Color4B LayerGradient::getDisplayedStart() const {
    // The product is formed in int before the division: alpha 200 at opacity 128 gives 100.
    return Color4B(start_.rgb(), static_cast<uint8_t>(start_.a * getDisplayedOpacity() / 255));
}

Color4B LayerGradient::getDisplayedEnd() const {
    return Color4B(end_.rgb(), static_cast<uint8_t>(end_.a * getDisplayedOpacity() / 255));
}

void LayerGradient::draw(Renderer& renderer, const AffineTransform& world) {
    Rect r = getFillRect();
    const Size& s = getContentSize();
    // A negative height turns the rectangle over; the start stays at the local origin side.
    Color4B bottom = s.height < 0 ? getDisplayedEnd() : getDisplayedStart();
    // With a height of -50 the rectangle spans y from -50 to 0, so its top edge is at the origin
    // and takes the start colour.
    Color4B top = s.height < 0 ? getDisplayedStart() : getDisplayedEnd();
    renderer.fillVerticalGradient(world, r, bottom, top);
}

}  // namespace engine
