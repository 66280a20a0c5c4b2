/*
 * Fills a node's rectangle with one colour, which is split at init into node colour and node
 * opacity and joined again from their displayed values in draw(). The create and init variants
 * without a size take the window's and end in the same three-argument initWithColor().
 */
#include "engine/scene/layer_color.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return autoreleaseIfInit(new LayerColor(), [&](LayerColor& layer) {
        return layer.initWithColor(color, width, height);
    });
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance().getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init() sets the window's size, so it has to run before the requested size is applied.
    if (!Layer::init()) {
        return false;
    }
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

Rect LayerColor::getFillRect() const {
    const Size& s = getContentSize();
    // A width of -50 gives x = -50 and width 50; a positive width starts at 0.
    return {std::fmin(0.0f, s.width), std::fmin(0.0f, s.height), std::fabs(s.width),
            std::fabs(s.height)};
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
    renderer.fillRect(world, getFillRect(), Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
