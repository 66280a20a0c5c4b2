#pragma once

#include <memory>

#include "engine/render/png_writer.h"
#include "engine/render/sdl_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Node;

// Drawing without a display: SDL's software renderer on an RGBA surface of the given pixel
// size, showing the 320 × 480 design area with show-all (640 × 960 gives 2× pictures). It makes
// itself the active renderer while it lives.
class OffscreenRenderer {
  public:
    explicit OffscreenRenderer(int width = 320, int height = 480);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SdlRenderer& renderer() { return *renderer_; }

    // Clears to `clear`, draws the director's running scene (or its transition) and returns
    // the frame, upright.
    PixelImage drawScene(const Color4B& clear = Color4B(0, 0, 0, 255));
    // Clears and draws one node tree with its world transform.
    PixelImage drawNode(Node* node, const Color4B& clear = Color4B(0, 0, 0, 255));
    // The surface as it stands.
    PixelImage pixels();

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlRenderer* previous_ = nullptr;
};

}  // namespace engine
