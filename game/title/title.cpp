#include "game/title/title.h"

#include "engine/base/create.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "game/core/common_function.h"
#include "game/core/game_application.h"

namespace game {

engine::Scene* Title::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Title* title = Title::create()) {
        scene->addChild(title);
    }
    return scene;
}

Title* Title::create() {
    return engine::createWithInit<Title>();
}

bool Title::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    if (engine::Label* name = CommonFunction::createAlphabetLabel("CROWNBAND", 24)) {
        name->setPosition(kDesignSize.width / 2, kDesignSize.height / 2);
        addChild(name);
    }
    return true;
}

}  // namespace game
