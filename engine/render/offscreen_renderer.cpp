/*
 * Renders the director's scene or a single node into a memory surface and returns the pixels. The
 * constructor builds surface, SDL renderer and SdlRenderer in that order and makes the last one
 * active; the destructor undoes this in reverse. If a step fails, renderer_ stays empty and the
 * draw methods return an empty image.
 */
#include "engine/render/offscreen_renderer.h"

#include <SDL.h>

#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) {
        logf(kLogError, "render", "no software renderer for %dx%d: %s", width, height,
             SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
    renderer_->setFrameLayout(
        ShowAll::fit(Size(float(width), float(height)), Director::getInstance().getWinSize()));
    previous_ = SdlRenderer::active();
    SdlRenderer::setActive(renderer_.get());
}

OffscreenRenderer::~OffscreenRenderer() {
    if (renderer_) {
        // The previous renderer is put back only if no other has become active meanwhile.
        if (SdlRenderer::active() == renderer_.get()) {
            SdlRenderer::setActive(previous_);
        }
        // Detaching makes SDL calls, so it comes before SDL_DestroyRenderer; the surface goes last
        // because the software renderer draws into it.
        renderer_->detach();
        renderer_.reset();
    }
    if (sdl_) {
        SDL_DestroyRenderer(sdl_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

PixelImage OffscreenRenderer::drawScene(const Color4B& clear) {
    if (!renderer_) {
        return {};
    }
    renderer_->beginFrame(clear);
    Director::getInstance().drawScene(*renderer_);
    return pixels();
}

PixelImage OffscreenRenderer::drawNode(Node* node, const Color4B& clear) {
    if (!renderer_) {
        return {};
    }
    renderer_->beginFrame(clear);
    if (node) {
        // visit() takes the parent's world transform.
        Node* parent = node->getParent();
        node->visit(*renderer_, parent ? parent->getNodeToWorldTransform() : AffineTransform());
    }
    return pixels();
}

PixelImage OffscreenRenderer::pixels() {
    return renderer_ ? renderer_->readPixels() : PixelImage{};
}

}  // namespace engine
