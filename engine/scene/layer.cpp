/*
 * Sets up a node of the window's size, read from the Director at init, with a centred anchor that
 * positioning ignores.
 */
#include "engine/scene/layer.h"

#include "engine/base/create.h"
#include "engine/director/director.h"

namespace engine {

Layer* Layer::create() {
    return createWithInit<Layer>();
}

bool Layer::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace engine
