#pragma once

#include <functional>

#include "engine/scene/layer_gradient.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"

namespace render_test {

// Frames of one node over a gradient backdrop (or alone on a clear frame), drawn with or
// without the pictures nodes keep of themselves.
class KeptPictureTest : public RenderTest {
  protected:
    engine::Scene* sceneWith(engine::Node* node, bool backdrop) {
        engine::Scene* scene = engine::Scene::create();
        if (backdrop) {
            scene->addChild(engine::LayerGradient::create(engine::Color4B(250, 40, 10, 255),
                                                          engine::Color4B(10, 90, 240, 255)));
        }
        scene->addChild(node);
        return scene;
    }
    engine::PixelImage frame(engine::Scene* scene, bool pictures, const engine::Color4B& clear) {
        renderer_->renderer().setKeptPictures(pictures);
        return renderer_->drawNode(scene, clear);
    }
    int draws() const { return renderer_->renderer().drawCalls(); }

    // The frame with `node` hidden for it, and the draw calls that took; `node` shows again.
    struct Bare {
        engine::PixelImage picture;
        int draws;
    };
    Bare frameWithout(engine::Node* node, engine::Scene* scene, const engine::Color4B& clear) {
        node->setVisible(false);
        Bare bare{frame(scene, false, clear), draws()};
        node->setVisible(true);
        return bare;
    }

    // A change to the node drawn, and whether the picture it keeps outlasts the change.
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool keepsPicture;
    };
};

}  // namespace render_test
