/*
 * Builds a panel out of plain coloured rectangles. init makes a back layer at z 1 and a content
 * node at z 2, then lays out rim and frame from the given size. Pieces go through addPiece onto
 * backLayer_, with a tag for their colour group, by which setFrameColor finds them again. Dividers
 * and recolouring reach through backLayer_, so they need an init that succeeded.
 */
#include "game/core/window.h"

#include <algorithm>

#include "engine/scene/layer_color.h"

namespace game {

namespace {

// Rim and frame line thickness, and how far in the line runs.
constexpr float kRim = 6;
constexpr float kLine = 2;

}  // namespace

Window* Window::create(const engine::Color3B& backColor, int opacity, float width, float height) {
    auto* window = new Window();
    if (!window->init(backColor, opacity, width, height)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

Window::~Window() = default;

bool Window::init(const engine::Color3B& backColor, int opacity, float width, float height) {
    if (!engine::Layer::init()) {
        return false;
    }
    backColor_ = backColor;
    size_ = engine::Size(width, height);
    backOpacity_ = opacity;
    setContentSize(size_);

    // Without the clamp an opacity of 300 would wrap to 44 in the byte. backOpacity_ keeps the
    // value as it was given.
    const auto alpha = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    backLayer_ = engine::LayerColor::create(engine::Color4B(backColor, alpha), width, height);
    backLayer_->setPosition(0, 0);
    addChild(backLayer_, 1);
    contentNode_ = engine::Node::create();
    contentNode_->setContentSize(size_);
    contentNode_->setPosition(0, 0);
    addChild(contentNode_, 2);

    // The rim keeps the edge opaque when the inside is translucent.
    const float w = width;
    const float h = height;
    for (const engine::Rect& rim :
         {engine::Rect(0, h - kRim, w, kRim), engine::Rect(0, 0, w, kRim),
          engine::Rect(0, 0, kRim, h), engine::Rect(w - kRim, 0, kRim, h)}) {
        // The four strips overlap at the corners, which does not show because they are opaque and
        // of one colour.
        addPiece(backColor_, rim, 2, kBackPieceTag);
    }
    // The line runs 2 in from the edge and stops 4 short of each corner, where a dot one step
    // further in rounds it.
    for (const engine::Rect& line :
         {engine::Rect(4, h - 4, w - 8, kLine), engine::Rect(4, 2, w - 8, kLine),
          engine::Rect(2, 4, kLine, h - 8), engine::Rect(w - 4, 4, kLine, h - 8),
          engine::Rect(4, 4, kLine, kLine), engine::Rect(4, h - 6, kLine, kLine),
          engine::Rect(w - 6, 4, kLine, kLine), engine::Rect(w - 6, h - 6, kLine, kLine)}) {
        // In a window 100 by 60 the top line covers x 4 to 96 and y 56 to 58, and the upper left
        // dot x 4 to 6 and y 54 to 56. Z 4 puts them above the rim at z 2.
        addPiece(frameColor_, line, 4, kFramePieceTag);
    }
    return true;
}

void Window::addPiece(const engine::Color3B& color, const engine::Rect& rect, int z, int tag) {
    engine::LayerColor* piece =
        engine::LayerColor::create(engine::Color4B(color, 255), rect.size.width, rect.size.height);
    piece->setPosition(rect.origin);
    backLayer_->addChild(piece, z, tag);
}

void Window::setFrameColor(const engine::Color3B& color) {
    frameColor_ = color;
    for (engine::Node* child : backLayer_->getChildren()) {
        // The back layer also takes nodes from callers, so the tag decides; a caller's child with
        // the same tag would be recoloured as well.
        if (child->getTag() == kFramePieceTag) {
            child->setColor(color);
        }
    }
}

// With length 100 from (0, 30) the line covers x 2 to 98 and y 29 to 31, over a rim strip from y
// 27 to 33. The ends thus meet the side frame lines, and the strip at z 2 stays beneath them.
void Window::addHorizontalLine(float length, const engine::Vec2& position) {
    addPiece(backColor_, engine::Rect(position.x + 2, position.y - 3, length - 4, kRim), 2,
             kBackPieceTag);
    addPiece(frameColor_, engine::Rect(position.x + 2, position.y - 1, length - 4, kLine), 4,
             kFramePieceTag);
}

// The same turned upright: length 60 from (50, 0) gives a line over x 49 to 51 and y 2 to 58.
void Window::addVerticalLine(float length, const engine::Vec2& position) {
    addPiece(backColor_, engine::Rect(position.x - 3, position.y + 2, kRim, length - 4), 2,
             kBackPieceTag);
    addPiece(frameColor_, engine::Rect(position.x - 1, position.y + 2, kLine, length - 4), 4,
             kFramePieceTag);
}

}  // namespace game
