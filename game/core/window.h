#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class LayerColor;
}

namespace game {

// The framed panel every menu and message is drawn in: a filled back layer with an opaque rim
// and a thin frame line whose corners are rounded by one-step dots. Origin at its lower left.
// Pieces of the back colour carry tag 10, pieces of the frame colour tag 20.
class Window : public engine::Layer {
  public:
    static constexpr int kBackPieceTag = 10;
    static constexpr int kFramePieceTag = 20;

    static Window* create(const engine::Color3B& backColor, int opacity, float width, float height);
    ~Window() override;
    bool init(const engine::Color3B& backColor, int opacity, float width, float height);

    // Recolours the frame lines, the corner dots and every divider line added so far; later
    // dividers take the colour too.
    void setFrameColor(const engine::Color3B& color);
    // Dividers of the frame's look, `length` long from `position`: for a full-width one pass
    // the window's width and (0, y).
    void addHorizontalLine(float length, const engine::Vec2& position);
    void addVerticalLine(float length, const engine::Vec2& position);

    // At z 1: holds the drawn pieces and takes buttons and strips.
    engine::LayerColor* getBackLayer() const { return backLayer_; }
    // At z 2, the window's size: for the caller's labels and menus.
    engine::Node* getContentNode() const { return contentNode_; }
    const engine::Color3B& getFrameColor() const { return frameColor_; }

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    void addPiece(const engine::Color3B& color, const engine::Rect& rect, int z, int tag);

    engine::Color3B backColor_;
    engine::Color3B frameColor_ = engine::Color3B::WHITE;
    engine::Size size_;
    int backOpacity_ = 255;
    engine::LayerColor* backLayer_ = nullptr;
    engine::Node* contentNode_ = nullptr;
};

}  // namespace game
