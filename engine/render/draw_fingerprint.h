#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// The sum of a frame's drawings up to a point, and how many draw commands it holds.
struct DrawMark {
    uint64_t hash = 0;
    uint32_t commands = 0;
};

// A renderer that draws nothing and sums up every command it is given: two frames with the
// same sum draw the same picture. The frame loop uses it to leave unchanged frames undrawn.
// It also marks the sum before each node draws itself and, after finish(), at the end: two
// frames whose marks agree at index i drew the same up to the i-th node.
class DrawFingerprint : public Renderer {
  public:
    uint64_t value() const { return hash_; }
    const std::vector<DrawMark>& marks() const { return marks_; }
    // Starts a new sum, keeping the marks' room.
    void restart();
    void finish() { marks_.push_back({hash_, commands_}); }

    void fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) override;
    void fillVerticalGradient(const AffineTransform& world, const Rect& rect, const Color4B& bottom,
                              const Color4B& top) override;
    void drawTexture(const AffineTransform& world, Texture& texture, const Rect& rect,
                     const QuadTexels& texels, const Color4B& color) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    bool drawStamped(uint64_t stamp, const AffineTransform& world, const Color4B& color) override;
    bool beginDraw() override;

  private:
    // A draw command's own word, counted; clips are summed but not counted.
    void beginCommand(uint64_t command);
    void add(uint64_t word);
    void add(float value);
    void add(const AffineTransform& world);
    void add(const Rect& rect);
    void add(const Color4B& color);

    static constexpr uint64_t kStart = 0x9e3779b97f4a7c15ull;
    uint64_t hash_ = kStart;
    uint32_t commands_ = 0;  // clips are not counted: they draw nothing
    std::vector<DrawMark> marks_;
};

}  // namespace engine
