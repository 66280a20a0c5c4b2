#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

SdlRenderer* gActive = nullptr;

SDL_Color sdlColor(const Color4B& c) {
    return {c.r, c.g, c.b, c.a};
}

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.getMinX(), b.getMinX());
    float y0 = std::max(a.getMinY(), b.getMinY());
    float x1 = std::min(a.getMaxX(), b.getMaxX());
    float y1 = std::min(a.getMaxY(), b.getMaxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    outputs_.push_back({});
    if (renderer_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

SdlRenderer::~SdlRenderer() {
    detach();
    if (gActive == this) {
        gActive = nullptr;
    }
}

void SdlRenderer::detach() {
    if (renderer_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        Texture::forgetRenderer(renderer_);
        renderer_ = nullptr;
    }
    outputs_.resize(1);
}

SdlRenderer* SdlRenderer::active() {
    return gActive;
}
void SdlRenderer::setActive(SdlRenderer* renderer) {
    gActive = renderer;
}

void SdlRenderer::setFrameLayout(int pixelWidth, int pixelHeight, float designWidth,
                                 float designHeight) {
    float scale = std::min(pixelWidth / designWidth, pixelHeight / designHeight);
    if (scale >= 1) {
        scale = std::floor(scale);  // whole scales keep pixel art sharp
    }
    frameScale_ = scale;
    float ox = std::round((pixelWidth - designWidth * scale) * 0.5f);
    float oy = std::round((pixelHeight - designHeight * scale) * 0.5f);
    frameArea_ = Rect(ox, oy, designWidth * scale, designHeight * scale);
    // y up in design points, y down in pixels.
    outputs_.front().designToPixel = AffineTransform::translation(ox, oy + designHeight * scale) *
                                     AffineTransform::scaling(scale, -scale);
    outputs_.front().clips.clear();
}

Vec2 SdlRenderer::frameToDesign(float px, float py) const {
    auto inverse = outputs_.front().designToPixel.inverted();
    return inverse ? inverse->apply(Vec2(px, py)) : Vec2();
}

void SdlRenderer::beginFrame(const Color4B& color) {
    drawCalls_ = 0;
    outputs_.resize(1);
    outputs_.front().clips.clear();
    if (!renderer_) {
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_FRect area{frameArea_.origin.x, frameArea_.origin.y, frameArea_.size.width,
                   frameArea_.size.height};
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::beginTarget(Texture* target, bool clear) {
    SDL_Texture* device = target && renderer_ ? target->deviceTexture(renderer_) : nullptr;
    if (!device || !target->isTarget()) {
        log(kLogError, "render", "drawing target is not usable on this renderer");
        return false;
    }
    if (SDL_SetRenderTarget(renderer_, device) != 0) {
        logf(kLogError, "render", "cannot draw into the target: %s", SDL_GetError());
        return false;
    }
    Output out;
    out.target = device;
    outputs_.push_back(out);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (clear) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    return true;
}

void SdlRenderer::endTarget() {
    if (outputs_.size() <= 1 || !renderer_) {
        return;
    }
    outputs_.pop_back();
    SDL_SetRenderTarget(renderer_, output().target);
    applyClip();
}

void SdlRenderer::flush() {
    if (renderer_) {
        SDL_RenderFlush(renderer_);
    }
}

PixelImage SdlRenderer::readPixels() {
    PixelImage image;
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        return image;
    }
    if (output().target) {
        SDL_QueryTexture(output().target, nullptr, nullptr, &w, &h);
    }
    image.width = w;
    image.height = h;
    image.rgba.resize(size_t(w) * h * 4);
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             w * 4) != 0) {
        logf(kLogError, "render", "cannot read the pixels: %s", SDL_GetError());
        return PixelImage{};
    }
    return image;
}

void SdlRenderer::quad(SDL_Texture* texture, const AffineTransform& world, const Rect& rect,
                       const Color4B colors[4], const Vec2 uv[4]) {
    if (!renderer_) {
        return;
    }
    AffineTransform m = output().designToPixel * world;
    float x0 = rect.origin.x, y0 = rect.origin.y;
    float x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.apply(corners[i]);
        v[i].position = {p.x, p.y};
        v[i].color = sdlColor(colors[i]);
        v[i].tex_coord = {uv[i].x, uv[i].y};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
    ++drawCalls_;
}

void SdlRenderer::fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) {
    if (color.a == 0) {
        return;
    }
    const Color4B colors[4] = {color, color, color, color};
    const Vec2 uv[4];
    quad(nullptr, world, rect, colors, uv);
}

void SdlRenderer::fillVerticalGradient(const AffineTransform& world, const Rect& rect,
                                       const Color4B& bottom, const Color4B& top) {
    if (bottom.a == 0 && top.a == 0) {
        return;
    }
    const Color4B colors[4] = {bottom, bottom, top, top};
    const Vec2 uv[4];
    quad(nullptr, world, rect, colors, uv);
}

void SdlRenderer::drawTexture(const AffineTransform& world, Texture& texture, const Rect& rect,
                              const QuadTexels& texels, const Color4B& color) {
    if (color.a == 0 || !renderer_) {
        return;
    }
    SDL_Texture* device = texture.deviceTexture(renderer_);
    if (!device) {
        return;
    }
    float w = float(texture.getPixelsWide()), h = float(texture.getPixelsHigh());
    Vec2 uv[4];
    for (int i = 0; i < 4; ++i) {
        uv[i] = {texels[i].x / w, texels[i].y / h};
    }
    const Color4B colors[4] = {color, color, color, color};
    quad(device, world, rect, colors, uv);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    Rect pixels = output().designToPixel.apply(designRect);
    if (!output().clips.empty()) {
        pixels = intersect(pixels, output().clips.back());
    }
    output().clips.push_back(pixels);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!output().clips.empty()) {
        output().clips.pop_back();
    }
    applyClip();
}

void SdlRenderer::applyClip() {
    if (!renderer_) {
        return;
    }
    if (output().clips.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = output().clips.back();
    int x0 = int(std::lround(r.getMinX())), y0 = int(std::lround(r.getMinY()));
    int x1 = int(std::lround(r.getMaxX())), y1 = int(std::lround(r.getMaxY()));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace engine
