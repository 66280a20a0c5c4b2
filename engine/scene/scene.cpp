/*
 * Creates window-sized scene roots that scale and rotate about their centre while their position
 * places the origin.
 */
#include "engine/scene/scene.h"

#include "engine/base/create.h"
#include "engine/director/director.h"

namespace engine {

Scene* Scene::create() {
    return createWithInit<Scene>();
}

bool Scene::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace engine
