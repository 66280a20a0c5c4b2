#pragma once

#include <array>

#include "engine/base/ref_ptr.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/texture.h"

namespace engine {

// A copy turned or sheared on the output, rasterised once onto a clear drawing target and
// then copied one to one. That gives the same pixels when every texel it takes is opaque or
// clear and it is drawn at full opacity (each pixel then gets a tinted texel as it is, or
// stays as it was), the fan keeps its shape and texels and lands on the output moved by whole
// pixels only. The picture is made again when any of that changes; a copy that changes from
// frame to frame is rasterised as it is until it holds still for a frame.
class TurnedPicture {
  public:
    // Draws the copy: from the picture when it can, else rasterising the fan it worked out.
    // False, with nothing drawn, for a copy that is not turned or not at full opacity.
    bool draw(SdlRenderer& renderer, const AffineTransform& world, Texture& texture,
              const Rect& rect, const QuadTexels& texels, const Color4B& color);

  private:
    struct Fan {
        RefPtr<Texture> texture;
        std::array<float, 20> vertices{};  // position and texel coordinates of each vertex
        Color4B color;
        bool operator==(const Fan& o) const;
    };
    // Whether the texels the fan takes are all opaque or clear.
    static bool binaryTexels(const Fan& fan);
    bool remake(SdlRenderer& renderer);

    Fan now_, pending_, kept_;
    bool usable_ = false;  // kept_ can be drawn from a picture
    RefPtr<Texture> picture_;
};

}  // namespace engine
