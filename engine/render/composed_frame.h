#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/draw_fingerprint.h"
#include "engine/render/texture.h"

namespace engine {

class Renderer;
class SdlRenderer;

// Frames drawn over a kept picture of their unchanged bottom. The drawings at the bottom of a
// frame that were the same in the frame drawn before it, and lie under everything that
// changed, are drawn once into a picture of the whole frame; later frames that begin with the
// same drawings copy it and draw only the rest. Copying the picture gives the very pixels
// drawing its part would: it is made on the frame's clear colour with the frame's mapping.
class ComposedFrame {
  public:
    enum class Way {
        Full,    // drawn as a whole
        Made,    // the picture made, then copied
        Copied,  // the picture copied, the rest drawn over it
    };
    using Drawings = std::function<void(Renderer&)>;

    // Draws a frame of `draw` on `renderer`'s frame cleared to `clear`. `marks` are those a
    // DrawFingerprint took of the same drawings (Director::pictureMarks() right after a take).
    Way draw(SdlRenderer& renderer, const Color4B& clear, const std::vector<DrawMark>& marks,
             const Drawings& draw);
    // Drops the picture and what it knew of the last frame (not a numbering found faulty).
    void forget();

  private:
    struct Output {
        const void* sdl = nullptr;
        Size size;
        AffineTransform designToPixel;
        Color4B clear;
        bool operator==(const Output&) const = default;
    };
    // Whether the picture holds the first `part` drawings of a frame with these marks.
    bool holds(const std::vector<DrawMark>& marks, const Output& output, SdlRenderer& renderer);
    bool make(SdlRenderer& renderer, const Output& output, const std::vector<DrawMark>& marks,
              size_t part, const Drawings& draw);
    // The frame from the picture: false when the drawings were not counted as the marks say.
    bool drawOver(SdlRenderer& renderer, const std::vector<DrawMark>& marks, const Drawings& draw);
    bool numberedAsMarked(size_t counted, const std::vector<DrawMark>& marks);

    RefPtr<Texture> picture_;
    Output output_;
    bool kept_ = false;
    bool misnumbered_ = false;
    const void* noTargets_ = nullptr;  // a renderer that could not make the picture
    size_t part_ = 0;  // the picture holds what is drawn before the part_-th drawing
    DrawMark mark_;    // the marks' entry part_ when it was made
    std::vector<DrawMark> last_;
    size_t lastSame_ = 0;  // how many of last_ agreed with the frame before
};

}  // namespace engine
