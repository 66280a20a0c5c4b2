#pragma once

#include <cstdint>

#include "engine/render/renderer.h"

namespace engine {

// A renderer that draws nothing and sums up every command it is given: two frames with the
// same sum draw the same picture. The frame loop uses it to leave unchanged frames undrawn.
class DrawFingerprint : public Renderer {
  public:
    uint64_t value() const { return hash_; }

    void fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) override;
    void fillVerticalGradient(const AffineTransform& world, const Rect& rect, const Color4B& bottom,
                              const Color4B& top) override;
    void drawTexture(const AffineTransform& world, Texture& texture, const Rect& rect,
                     const QuadTexels& texels, const Color4B& color) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    bool drawStamped(uint64_t stamp, const AffineTransform& world, const Color4B& color) override;

  private:
    void add(uint64_t word);
    void add(float value);
    void add(const AffineTransform& world);
    void add(const Rect& rect);
    void add(const Color4B& color);

    uint64_t hash_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace engine
