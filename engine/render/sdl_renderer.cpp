/*
 * Draws rectangles, gradients and textured quads through an SDL_Renderer. quad() maps a node's
 * rectangle to output pixels, sends unturned quads of one colour to blit() for a rectangle copy or
 * fill, and rasterises the rest as a triangle fan. outputs_ is a stack: its first entry is the
 * frame and each beginTarget() adds one with its own mapping and clips, so that endTarget() can
 * restore the one below. SDL's draw blend mode is BLEND between calls; code that changes it puts
 * it back.
 */
#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

SdlRenderer* gActive = nullptr;

SDL_Color sdlColor(const Color4B& c) {
    return {c.r, c.g, c.b, c.a};
}

// Rectangles that do not meet give size 0, not a negative one: 0..10 with 20..30 yields x0 = 20
// and width 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.getMinX(), b.getMinX());
    float y0 = std::max(a.getMinY(), b.getMinY());
    float x1 = std::min(a.getMaxX(), b.getMaxX());
    float y1 = std::min(a.getMaxY(), b.getMaxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a copy lands after moving it `by` whole pixels; false when the software renderer's
// truncation of the moved edge would not move with it (a negative part position) or the sum
// is not exact in a float.
bool moved(float at, int by, float& out) {
    double sum = double(at) + by;
    out = float(sum);
    // A copy at -0.5 truncates to pixel 0, but moved by 3 it is at 2.5 and truncates to 2 instead
    // of 3, so it is refused. 10.25 moved by 3 goes from pixel 10 to 13 and passes.
    return double(out) == sum && (at >= 0 || at == std::floor(at));
}

// Narrows a one-to-one copy to the texels with ink: blending a clear texel leaves its pixel
// as it was, so the picture stays the same and the blitter does less work. False when
// nothing is left to draw.
bool clipToInk(const Rect& ink, SDL_Rect& src, SDL_FRect& dst) {
    // In a scaled copy texels and pixels do not match up, so it is left whole.
    if (dst.w != float(src.w) || dst.h != float(src.h)) {
        return true;
    }
    // With src 0, 0, 16 × 16, dst at 10, 20 and ink from 3, 4 to 12, 14, src becomes 3, 4, 9 × 10
    // and dst moves to 13, 24.
    int x0 = std::max(src.x, int(ink.getMinX())), y0 = std::max(src.y, int(ink.getMinY()));
    int x1 = std::min(src.x + src.w, int(ink.getMaxX()));
    int y1 = std::min(src.y + src.h, int(ink.getMaxY()));
    if (x0 >= x1 || y0 >= y1) {
        return false;
    }
    float x = 0, y = 0;
    // When either axis cannot move exactly, both rectangles stay as they were and the whole copy
    // is drawn.
    if (moved(dst.x, x0 - src.x, x) && moved(dst.y, y0 - src.y, y)) {
        dst = {x, y, float(x1 - x0), float(y1 - y0)};
        src = {x0, y0, x1 - x0, y1 - y0};
    }
    return true;
}

// The texel rectangle and pixel rectangle of a quad copied as a rectangle, and how it is
// mirrored; false when its texels do not run along the pixel axes or take part texels.
bool copyRects(const Vec2 p[4], const Vec2 uv[4], int tw, int th, SDL_Rect& src, SDL_FRect& dst,
               int& flip) {
    // Corners 0 and 2 are diagonal, which gives the full rectangle only for an unturned quad;
    // callers check the matrix first.
    dst = {std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x),
           std::fabs(p[2].y - p[0].y)};
    // The texels must run along the same axes as the pixels (no quarter turn).
    if (uv[0].x != uv[3].x || uv[1].x != uv[2].x || uv[0].y != uv[1].y || uv[2].y != uv[3].y) {
        return false;
    }
    // Back from 0..1 to texels. The divide and multiply can leave a tiny error, so edges are
    // rounded and accepted within 0.001 of a whole texel.
    float u0 = uv[0].x * tw, u1 = uv[1].x * tw, vBottom = uv[0].y * th, vTop = uv[3].y * th;
    src = {int(std::lround(std::min(u0, u1))), int(std::lround(std::min(vBottom, vTop))),
           int(std::lround(std::fabs(u1 - u0))), int(std::lround(std::fabs(vTop - vBottom)))};
    if (std::fabs(src.x - std::min(u0, u1)) > 1e-3f ||
        std::fabs(src.y - std::min(vBottom, vTop)) > 1e-3f ||
        std::fabs(src.w - std::fabs(u1 - u0)) > 1e-3f ||
        std::fabs(src.h - std::fabs(vTop - vBottom)) > 1e-3f) {
        return false;  // part texels need the rasteriser
    }
    // Which texel edge lands on the pixel rectangle's left and top.
    float uLeft = p[0].x <= p[1].x ? u0 : u1, uRight = p[0].x <= p[1].x ? u1 : u0;
    // Pixel y grows downwards, so in an upright quad corner 3 has the smaller y and the upper edge
    // takes vTop.
    float vUpper = p[3].y <= p[0].y ? vTop : vBottom, vLower = p[3].y <= p[0].y ? vBottom : vTop;
    // With u0 = 0 and u1 = 16, a quad whose corner 0 is at x = 50 and corner 1 at x = 34 has uLeft
    // = 16 and uRight = 0, a horizontal flip.
    flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vUpper > vLower ? SDL_FLIP_VERTICAL : 0);
    return true;
}

// A fan around the centre: the renderer then rasterises it as given instead of guessing a
// rectangle copy from two triangles, which loses quarter turns.
void makeFan(const Vec2 p[4], const Color4B colors[4], const Vec2 uv[4], SDL_Vertex v[5]) {
    for (int i = 0; i < 4; ++i) {
        v[i].position = {p[i].x, p[i].y};
        v[i].color = sdlColor(colors[i]);
        v[i].tex_coord = {uv[i].x, uv[i].y};
    }
    // Adding 2 rounds to nearest: 0, 0, 255, 255 gives 512 / 4 = 128.
    auto mid = [](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        return uint8_t((int(a) + b + c + d + 2) / 4);
    };
    // An affine map keeps a rectangle a parallelogram, so the middle of one diagonal is its
    // centre.
    v[4].position = {(p[0].x + p[2].x) * 0.5f, (p[0].y + p[2].y) * 0.5f};
    v[4].color = {mid(colors[0].r, colors[1].r, colors[2].r, colors[3].r),
                  mid(colors[0].g, colors[1].g, colors[2].g, colors[3].g),
                  mid(colors[0].b, colors[1].b, colors[2].b, colors[3].b),
                  mid(colors[0].a, colors[1].a, colors[2].a, colors[3].a)};
    v[4].tex_coord = {(uv[0].x + uv[2].x) * 0.5f, (uv[0].y + uv[2].y) * 0.5f};
}

// SDL's geometry call takes texture positions as fractions of the size: texel 32 of 128 becomes
// 0.25.
void texelsToUv(const Texture& texture, const QuadTexels& texels, Vec2 uv[4]) {
    float w = float(texture.getPixelsWide()), h = float(texture.getPixelsHigh());
    for (int i = 0; i < 4; ++i) {
        uv[i] = {texels[i].x / w, texels[i].y / h};
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // The frame's own entry. It is not popped, so output() has something to return even without a
    // renderer.
    outputs_.push_back({});
    if (renderer_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info;
        software_ =
            SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

// Affects blended, unmirrored copies on the software renderer; when off, blit() copies their clear
// margins too.
void SdlRenderer::setInkTrimming(bool on) {
    inkTrimming_ = on;
}

void SdlRenderer::setKeptPictures(bool on) {
    keptPictures_ = on;
}

SdlRenderer::~SdlRenderer() {
    detach();
    if (gActive == this) {
        gActive = nullptr;
    }
}

// Must run while the SDL renderer still exists, because it makes SDL calls on it. It does not
// destroy that renderer. Afterwards renderer_ is null, so drawing does nothing and a second
// detach() is harmless.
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
// Holds no ownership. A renderer that dies while active clears the pointer in its destructor.
void SdlRenderer::setActive(SdlRenderer* renderer) {
    gActive = renderer;
}

// Sets the frame's entry even while a target is open. Its clips are stored in pixels of the old
// mapping, so they are dropped.
void SdlRenderer::setFrameLayout(const ShowAll& layout) {
    frameArea_ = layout.viewport;
    outputs_.front().designToPixel = layout.designToFrameTransform();
    outputs_.front().clips.clear();
}

void SdlRenderer::startFrame() {
    drawCalls_ = 0;
    // Drops targets left open by the last frame. This comes before setDrawnPart(), which records
    // the stack's depth.
    outputs_.resize(1);
    outputs_.front().clips.clear();
    setDrawnPart(DrawnPart::All);
    if (renderer_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderer::beginFrame(const Color4B& color) {
    startFrame();
    clearOutput(color);
}

// On success the target stays open and the caller ends it with endTarget(). The size must equal
// the frame's because the frame's mapping to pixels is reused. startFrame() noted the depth of the
// frame itself, so drawings in the target are counted only if setDrawnPart() is called again after
// this.
bool SdlRenderer::beginFrameInto(Texture& target, const Color4B& color) {
    startFrame();
    if (target.getContentSize() != framePixelSize() || !beginTargetLikeOutput(&target)) {
        return false;
    }
    clearOutput(color);
    return true;
}

void SdlRenderer::beginFrameFrom(Texture& picture) {
    startFrame();
    // Copied as opaque, it replaces the old pixels, so no clear is needed.
    copy(picture, {0, 0, picture.getPixelsWide(), picture.getPixelsHigh()}, Vec2(), true);
}

Size SdlRenderer::framePixelSize() const {
    int w = 0, h = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return Size(float(w), float(h));
}

void SdlRenderer::clearOutput(const Color4B& color) {
    if (!renderer_) {
        return;
    }
    // Bars only where the design area leaves some of the frame; the fill below covers the rest.
    const Size size = outputPixelSize();
    if (!(frameArea_.getMinX() <= 0 && frameArea_.getMinY() <= 0 &&
          frameArea_.getMaxX() >= size.width && frameArea_.getMaxY() >= size.height)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // The colour replaces what is there, alpha included; blended, a translucent clear would let
    // the last frame show through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_FRect area{frameArea_.origin.x, frameArea_.origin.y, frameArea_.size.width,
                   frameArea_.size.height};
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::setDrawnPart(DrawnPart part, size_t count) {
    part_ = part;
    partCount_ = count;
    // Remembers the current depth so that beginDraw() can tell the frame's drawings from those
    // made in a nested target.
    partDepth_ = outputs_.size();
    counted_ = 0;
}

bool SdlRenderer::beginDraw() {
    if (outputs_.size() != partDepth_) {
        return true;  // drawn into a target of its own: not one of the frame's drawings
    }
    // Counted before the test, so the first drawing is number 1, and left-out drawings are counted
    // as well.
    ++counted_;
    return shownNow();
}

// Pushes an entry only on success, so a caller that gets false must not call endTarget(). The new
// entry starts without clips and without the frame's mapping.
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
    target->renewStamp();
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

bool SdlRenderer::beginTargetLikeOutput(Texture* target) {
    // Taken by value before the push: beginTarget() changes what output() refers to and may move
    // the vector's storage.
    Output like = output();
    if (!beginTarget(target)) {
        return false;
    }
    // Mapping and clips are inherited, but the entry must keep its own target for endTarget() and
    // outputPixelSize().
    like.target = output().target;
    output() = like;
    applyClip();
    return true;
}

// The area is both the source's texels and the output's pixels: 100 × 30 at 40, 60 lands at 40, 60
// again.
void SdlRenderer::copyPixels(Texture& source, const Rect& area, bool opaque) {
    const SDL_Rect src{int(area.origin.x), int(area.origin.y), int(area.size.width),
                       int(area.size.height)};
    copy(source, src, area.origin, opaque);
}

void SdlRenderer::copyPicture(Texture& picture, int x, int y) {
    copy(picture, {0, 0, picture.getPixelsWide(), picture.getPixelsHigh()},
         Vec2(float(x), float(y)), picture.isOpaque());
}

void SdlRenderer::copy(Texture& source, const SDL_Rect& src, const Vec2& at, bool opaque) {
    SDL_Texture* device = renderer_ ? source.deviceTexture(renderer_) : nullptr;
    if (!device || src.w <= 0 || src.h <= 0 || !shownNow()) {
        return;
    }
    ++drawCalls_;
    const SDL_FRect dst{at.x, at.y, float(src.w), float(src.h)};
    // Blend mode and tint stay on an SDL texture between draws, so a tint left by blit() has to be
    // reset here.
    SDL_SetTextureBlendMode(device, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(device, 255, 255, 255);
    SDL_SetTextureAlphaMod(device, 255);
    SDL_RenderCopyF(renderer_, device, &src, &dst);
}

Size SdlRenderer::outputPixelSize() const {
    int w = 0, h = 0;
    if (outputs_.back().target) {
        SDL_QueryTexture(outputs_.back().target, nullptr, nullptr, &w, &h);
    } else if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return Size(float(w), float(h));
}

// nullptr means unclipped, while a rectangle of size 0 means that nothing shows. The pointer leads
// into the clip stack and is good until clips or targets change.
const Rect* SdlRenderer::clipPixels() const {
    return outputs_.back().clips.empty() ? nullptr : &outputs_.back().clips.back();
}

void SdlRenderer::endTarget() {
    // The frame's entry stays, so an extra call does nothing.
    if (outputs_.size() <= 1 || !renderer_) {
        return;
    }
    outputs_.pop_back();
    SDL_SetRenderTarget(renderer_, output().target);
    // SDL must be given the clip of the output now on top, which may have changed while its target
    // was not bound.
    applyClip();
}

void SdlRenderer::flush() {
    if (renderer_) {
        SDL_RenderFlush(renderer_);
    }
}

// Reads the output now on top, a target if one is open, else the frame. A failure gives an empty
// image.
PixelImage SdlRenderer::readPixels() {
    PixelImage image;
    const Size size = outputPixelSize();
    const int w = int(size.width), h = int(size.height);
    if (!renderer_ || w <= 0 || h <= 0) {
        return image;
    }
    image.width = w;
    image.height = h;
    image.rgba.resize(size_t(w) * h * 4);
    // SDL may hold draw commands back in a batch; they must reach the pixels before the read.
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             w * 4) != 0) {
        logf(kLogError, "render", "cannot read the pixels: %s", SDL_GetError());
        return PixelImage{};
    }
    return image;
}

// Corners come out as bottom-left, bottom-right, top-right, top-left in design terms, the order of
// QuadTexels. False when the mapped shape has practically no area.
bool SdlRenderer::corners(const AffineTransform& m, const Rect& rect, Vec2 p[4]) {
    float x0 = rect.origin.x, y0 = rect.origin.y;
    float x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        p[i] = m.apply(local[i]);
    }
    // No area, nothing to draw: the rasteriser would otherwise leave a one-pixel line.
    float area = (p[1].x - p[0].x) * (p[3].y - p[0].y) - (p[1].y - p[0].y) * (p[3].x - p[0].x);
    return std::fabs(area) >= 1e-6f;
}

void SdlRenderer::quad(const Texture* source, SDL_Texture* texture, const AffineTransform& world,
                       const Rect& rect, const Color4B colors[4], const Vec2 uv[4]) {
    const AffineTransform m = designToPixel() * world;
    Vec2 p[4];
    if (!renderer_ || !shownNow() || !corners(m, rect, p)) {
        return;
    }
    // Counted before blit() looks for ink, so a picture of clear texels still counts as a draw
    // call.
    ++drawCalls_;
    bool uniform = colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3];
    // b and c are 0 when the quad is not turned or skewed. A gradient has differing corners and
    // takes the fan, as does a quad that blit() refuses.
    if (uniform && m.b == 0 && m.c == 0 && blit(source, texture, p, colors[0], uv)) {
        return;
    }
    SDL_Vertex v[5];
    makeFan(p, colors, uv, v);
    rasterise(texture, v);
}

void SdlRenderer::rasterise(SDL_Texture* texture, const SDL_Vertex* fan) {
    // Four triangles, each from the centre (4) to two neighbouring corners.
    static const int kIndices[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    if (texture) {
        // blit() may have left the texture in mode NONE after an opaque copy.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture, fan, 5, kIndices, 12);
}

// Prepares a turned quad for drawFan(), so that a caller can keep the vertices. fan needs room for
// 5. The positions are output pixels and hold as long as world and the output's mapping stay the
// same. Unturned quads give false.
bool SdlRenderer::turnedFan(const AffineTransform& world, const Texture& texture, const Rect& rect,
                            const QuadTexels& texels, const Color4B& color, SDL_Vertex* fan) const {
    const AffineTransform m = designToPixel() * world;
    Vec2 p[4];
    if (!renderer_ || (m.b == 0 && m.c == 0) || !corners(m, rect, p)) {
        return false;
    }
    Vec2 uv[4];
    texelsToUv(texture, texels, uv);
    const Color4B colors[4] = {color, color, color, color};
    makeFan(p, colors, uv, fan);
    return true;
}

void SdlRenderer::drawFan(Texture& texture, const SDL_Vertex* fan) {
    SDL_Texture* device = renderer_ ? texture.deviceTexture(renderer_) : nullptr;
    if (device && shownNow()) {
        ++drawCalls_;
        rasterise(device, fan);
    }
}

// Tells where a quad would land if its texels match output pixels one for one, without mirroring,
// scaling or turning; false otherwise. MergedCopies::place() builds on it. The whole quad is
// reported, not trimmed to ink.
bool SdlRenderer::oneToOneCopy(const AffineTransform& world, const Texture& texture,
                               const Rect& rect, const QuadTexels& texels, PixelCopy& copy) const {
    const AffineTransform m = designToPixel() * world;
    Vec2 p[4];
    if (!renderer_ || m.b != 0 || m.c != 0 || !corners(m, rect, p)) {
        return false;
    }
    Vec2 uv[4];
    texelsToUv(texture, texels, uv);
    SDL_Rect src;
    SDL_FRect dst;
    int flip = 0;
    if (!copyRects(p, uv, texture.getPixelsWide(), texture.getPixelsHigh(), src, dst, flip) ||
        flip != 0 || dst.w != float(src.w) || dst.h != float(src.h)) {
        return false;
    }
    // The software renderer truncates where a copy lands.
    copy = {src.x, src.y, src.w, src.h, int(dst.x), int(dst.y)};
    return true;
}

// Expects an unturned quad, and a source whenever there is a texture. False sends quad() on to the
// fan; true also covers the case where there was nothing to draw.
bool SdlRenderer::blit(const Texture* source, SDL_Texture* texture, const Vec2 p[4],
                       const Color4B& color, const Vec2 uv[4]) {
    if (!texture) {
        // Whole pixels between rounded edges, so that fills sharing an edge share it on screen
        // at every scale (SDL would truncate the corner and the size each on its own and leave
        // a gap). A sliver thinner than that keeps one pixel, as SDL gives it.
        const auto span = [](float a, float b) {
            // Edges 10.4 and 20.6 give x = 10 and width 11, and a neighbour starting at 20.6
            // begins at 21, with no gap. A sliver from 3.1 to 3.3 rounds to width 0 and is given
            // 1.
            const float lo = std::round(std::min(a, b));
            return std::pair{int(lo), std::max(1, int(std::round(std::max(a, b)) - lo))};
        };
        const auto [x, w] = span(p[0].x, p[2].x);
        const auto [y, h] = span(p[0].y, p[2].y);
        const SDL_Rect dst{x, y, w, h};
        // An opaque fill needs no blending, which is far cheaper in the software renderer.
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        if (color.a == 255) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        }
        SDL_RenderFillRect(renderer_, &dst);
        if (color.a == 255) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        return true;
    }
    int flip = 0;
    SDL_Rect src;
    SDL_FRect dst;
    if (!copyRects(p, uv, source->getPixelsWide(), source->getPixelsHigh(), src, dst, flip)) {
        return false;
    }
    // Opaque pictures at full opacity are plain copies; the mode only changes with a fade.
    bool blend = !(source->isOpaque() && color.a == 255);
    // Only the software renderer copies whole pixels; a filtering device would blend the
    // trimmed edges with their clear neighbours differently.
    if (blend && flip == 0 && software_ && inkTrimming_ &&
        !clipToInk(source->inkBounds(), src, dst)) {
        return true;  // nothing but clear texels
    }
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    }
    return true;
}

void SdlRenderer::fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) {
    if (color.a == 0) {
        return;
    }
    const Color4B colors[4] = {color, color, color, color};
    // Left unset because a fill has no texture to look up.
    const Vec2 uv[4];
    quad(nullptr, nullptr, world, rect, colors, uv);
}

void SdlRenderer::fillVerticalGradient(const AffineTransform& world, const Rect& rect,
                                       const Color4B& bottom, const Color4B& top) {
    // One clear end is still a visible fade, so both must be clear to skip it. Equal colours at
    // both ends are drawn by blit() as a plain fill.
    if (bottom.a == 0 && top.a == 0) {
        return;
    }
    const Color4B colors[4] = {bottom, bottom, top, top};
    const Vec2 uv[4];
    quad(nullptr, nullptr, world, rect, colors, uv);
}

void SdlRenderer::drawTexture(const AffineTransform& world, Texture& texture, const Rect& rect,
                              const QuadTexels& texels, const Color4B& color) {
    if (color.a == 0 || !renderer_) {
        return;
    }
    // The device texture is fetched for this renderer; without one the quad is left out.
    SDL_Texture* device = texture.deviceTexture(renderer_);
    if (!device) {
        return;
    }
    Vec2 uv[4];
    texelsToUv(texture, texels, uv);
    const Color4B colors[4] = {color, color, color, color};
    quad(&texture, device, world, rect, colors, uv);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    Rect pixels = output().designToPixel.apply(designRect);
    if (!output().clips.empty()) {
        // Each stored clip is already cut by the one below, so the last alone is the effective
        // limit: 0..100 followed by 50..200 stores 50..100.
        pixels = intersect(pixels, output().clips.back());
    }
    output().clips.push_back(pixels);
    applyClip();
}

void SdlRenderer::popClip() {
    // A pop without a matching push leaves the stack alone.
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
    // Rounds the edges rather than the size, so clips sharing an edge meet on the same pixel: 10.4
    // to 20.6 becomes 10 to 21, 11 wide, where rounding the size 10.2 would give 10.
    int x0 = int(std::lround(r.getMinX())), y0 = int(std::lround(r.getMinY()));
    int x1 = int(std::lround(r.getMaxX())), y1 = int(std::lround(r.getMaxY()));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace engine
