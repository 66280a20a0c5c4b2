#pragma once

#include <memory>
#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"
#include "engine/render/turned_picture.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

// A textured rectangle. Anchor (0.5, 0.5), honoured. The colour multiplies the texels.
class Sprite : public Node {
  public:
    // Empty: draws nothing until it gets a texture.
    static Sprite* create();
    // From an image file; none (with a log line) when it cannot be loaded.
    static Sprite* create(const std::string& file);
    // From a frame of the frame cache; none (with a log line) when it is missing.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The whole texture, or the texel rectangle `rect` of it.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    Sprite();
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);

    // Keeps the texture rectangle (the whole texture when the sprite had none).
    void setTexture(Texture* texture);
    bool setTexture(const std::string& file);
    Texture* getTexture() const { return texture_.get(); }

    // Texels, top-left origin; the content size follows.
    void setTextureRect(const Rect& rect);
    // A rotated or trimmed piece: content size = `untrimmedSize`.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    // Texture, rectangle and trim of the frame.
    void setSpriteFrame(SpriteFrame* frame);
    // False (with a log line) when the frame cache has no such frame; the sprite is unchanged.
    bool setSpriteFrame(const std::string& name);

    // Mirror about the centre.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

  private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    bool hasRect_ = false;
    Vec2 offset_;  // trimmed centre minus untrimmed centre
    bool flippedX_ = false;
    bool flippedY_ = false;
    // Made once the sprite is drawn turned or sheared.
    std::unique_ptr<TurnedPicture> turned_;
};

}  // namespace engine
