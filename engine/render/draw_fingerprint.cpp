/*
 * Folds drawing calls into a running 64-bit hash instead of painting them. Each beginDraw()
 * records the hash and command count reached so far, so a mark describes everything before its
 * drawing and nothing of the drawing itself. Order matters, since each word is mixed into the
 * result of the earlier ones. restart() must come before each new frame, or the old frame's calls
 * would stay in the marks.
 */
#include "engine/render/draw_fingerprint.h"

#include <bit>

#include "engine/render/texture.h"

namespace engine {

namespace {

// Each command starts with its own word, so different commands with equal numbers differ.
enum Command : uint64_t { kFill = 1, kGradient, kTexture, kPushClip, kPopClip, kStamped };

}  // namespace

void DrawFingerprint::restart() {
    hash_ = kStart;
    commands_ = 0;
    marks_.clear();
}

bool DrawFingerprint::beginDraw() {
    // For two drawings of one fill each, the marks carry counts 0 and 1; the second fill shows up
    // only in a later mark.
    marks_.push_back({hash_, commands_});
    return true;
}

void DrawFingerprint::beginCommand(uint64_t command) {
    add(command);
    ++commands_;
}

void DrawFingerprint::add(uint64_t word) {
    // One round of a 64-bit multiply-rotate mix: every input bit reaches every output bit.
    hash_ ^= word * 0x9fb21c651e98df25ull;
    hash_ = std::rotl(hash_, 29) * 0xc2b2ae3d27d4eb4full;
}

void DrawFingerprint::add(float value) {
    // Compares bit patterns, not values: 0.0 and -0.0 hash differently.
    add(uint64_t(std::bit_cast<uint32_t>(value)));
}

void DrawFingerprint::add(const AffineTransform& world) {
    for (float v : {world.a, world.b, world.c, world.d, world.tx, world.ty}) {
        add(v);
    }
}

void DrawFingerprint::add(const Rect& rect) {
    for (float v : {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}) {
        add(v);
    }
}

void DrawFingerprint::add(const Color4B& color) {
    add(uint64_t(color.r) << 24 | uint64_t(color.g) << 16 | uint64_t(color.b) << 8 | color.a);
}

void DrawFingerprint::fillRect(const AffineTransform& world, const Rect& rect,
                               const Color4B& color) {
    beginCommand(kFill);
    add(world);
    add(rect);
    add(color);
}

void DrawFingerprint::fillVerticalGradient(const AffineTransform& world, const Rect& rect,
                                           const Color4B& bottom, const Color4B& top) {
    beginCommand(kGradient);
    add(world);
    add(rect);
    add(bottom);
    add(top);
}

void DrawFingerprint::drawTexture(const AffineTransform& world, Texture& texture, const Rect& rect,
                                  const QuadTexels& texels, const Color4B& color) {
    beginCommand(kTexture);
    // The stamp, not the address: a texture made where a freed one lay is another picture.
    add(texture.getStamp());
    add(world);
    add(rect);
    for (const Vec2& t : texels) {
        add(t.x);
        add(t.y);
    }
    add(color);
}

void DrawFingerprint::pushClip(const Rect& designRect) {
    // Clips change the hash but skip beginCommand(), so they do not add to the count of draw
    // commands.
    add(uint64_t(kPushClip));
    add(designRect);
}

void DrawFingerprint::popClip() {
    add(uint64_t(kPopClip));
}

bool DrawFingerprint::drawStamped(uint64_t stamp, const AffineTransform& world,
                                  const Color4B& color) {
    beginCommand(kStamped);
    // The stamp stands for the drawing's whole content, so a change in content is noticed only if
    // the stamp changes too.
    add(stamp);
    add(world);
    add(color);
    return true;
}

}  // namespace engine
