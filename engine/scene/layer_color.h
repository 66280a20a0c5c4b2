#pragma once

#include "engine/base/color.h"
#include "engine/scene/layer.h"

namespace engine {

// A filled rectangle (0, 0, content size). A negative width or height draws to the other side
// of the origin. The colour is the node colour, the alpha its displayed opacity.
class LayerColor : public Layer {
  public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float w) { setContentSize(Size(w, getContentSize().height)); }
    void changeHeight(float h) { setContentSize(Size(getContentSize().width, h)); }
    void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }
    // The filled area in local coordinates, with non-negative size.
    Rect getFillRect() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;
};

}  // namespace engine
