#pragma once

#include "engine/base/color.h"
#include "engine/scene/layer_color.h"

namespace engine {

// Vertical gradient: the start colour and opacity at the bottom, the end ones at the top.
// The node's displayed opacity multiplies both ends, so fades work.
class LayerGradient : public LayerColor {
  public:
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, float width,
                                 float height);
    bool initWithColors(const Color4B& start, const Color4B& end, float width, float height);

    void setStartColor(const Color3B& c) { start_ = Color4B(c, start_.a); }
    void setEndColor(const Color3B& c) { end_ = Color4B(c, end_.a); }
    void setStartOpacity(uint8_t a) { start_.a = a; }
    void setEndOpacity(uint8_t a) { end_.a = a; }
    const Color4B& getStartColor() const { return start_; }
    const Color4B& getEndColor() const { return end_; }
    // The ends as drawn, after the node's opacity.
    Color4B getDisplayedStart() const;
    Color4B getDisplayedEnd() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

  private:
    Color4B start_;
    Color4B end_;
};

}  // namespace engine
