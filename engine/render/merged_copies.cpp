/*
 * Replaces a steady run of texture copies by one picture blended in memory. On each draw() place()
 * turns the run into output pixels in now_, which is then compared with kept_, the list behind the
 * picture, and pending_, the last new list seen. A new list is composed when it comes a second
 * time; until then the caller makes the copies. Positions are relative to the run's top-left
 * pixel, so a run that merely moves reuses its picture at another origin.
 */
#include "engine/render/merged_copies.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// A texel of `color` times `texel` (both ARGB), as the software renderer tints it.
uint32_t tinted(uint32_t texel, const Color4B& c) {
    // Division rounds down: 200 tinted by 128 gives 25600 / 255 = 100.
    auto part = [&](int shift, uint8_t by) { return ((texel >> shift) & 255) * by / 255 << shift; };
    return part(24, c.a) | part(16, c.r) | part(8, c.g) | part(0, c.b);
}

// `top` laid over `under`, both straight (not premultiplied) ARGB.
uint32_t over(uint32_t top, uint32_t under) {
    const uint32_t sa = top >> 24, da = under >> 24;
    if (sa == 255 || da == 0) {
        return top;
    }
    // Here da is above 0 and sa below 255, so total cannot be 0 in the division. White at alpha
    // 128 over opaque black: keep = 255 * 127 = 32385, total = 65025, each colour part 128, alpha
    // 255.
    const uint32_t keep = da * (255 - sa);  // what shows of `under`, times 255
    const uint32_t total = sa * 255 + keep;
    auto mix = [&](int shift) {
        uint32_t s = (top >> shift) & 255, d = (under >> shift) & 255;
        return (s * sa * 255 + d * keep + total / 2) / total << shift;
    };
    return (total + 127) / 255 << 24 | mix(16) | mix(8) | mix(0);
}

}  // namespace

bool MergedCopies::Placed::operator==(const Placed& o) const {
    return texture.get() == o.texture.get() && at == o.at && color == o.color;
}

bool MergedCopies::draw(SdlRenderer& renderer, const AffineTransform& world,
                        const std::vector<Copy>& run) {
    if (!place(renderer, world, run)) {
        // A run that cannot be placed breaks the wait, so a new list must be seen twice again.
        pending_.clear();
        return false;
    }
    if (now_.empty()) {
        return true;  // nothing but clear texels
    }
    if (!picture_ || now_ != kept_) {
        if (now_ == kept_) {
            return false;  // its picture could not be made: not tried again every frame
        }
        if (now_ != pending_) {
            std::swap(pending_, now_);
            return false;
        }
        // Set before compose() so that a failure is recognised by the test above. width_ and
        // height_ come from the place() call just made and fit this list.
        kept_ = now_;
        compose();
        if (!picture_) {
            return false;
        }
    }
    renderer.copyPicture(*picture_, originX_, originY_);
    return true;
}

bool MergedCopies::place(SdlRenderer& renderer, const AffineTransform& world,
                         const std::vector<Copy>& run) {
    now_.clear();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const Size output = renderer.outputPixelSize();
    const int outputW = int(output.width), outputH = int(output.height);
    for (const Copy& c : run) {
        // compose() reads the pixels as 32-bit ARGB words without locking, so other surfaces are
        // refused.
        const SDL_Surface* s = c.texture->surface();
        SdlRenderer::PixelCopy at;
        if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) ||
            !renderer.oneToOneCopy(world, *c.texture, c.rect, c.texels, at)) {
            return false;
        }
        // Only the texels with ink, which is all a blended copy changes, and only where they
        // land on the output: a line far wider than the screen keeps a picture of the screen.
        const Rect& ink = c.texture->inkBounds();
        const int dx = at.x - at.srcX, dy = at.y - at.srcY;  // texel to output pixel
        // If texel 10 lands on x = -4, dx is -14 and ix0 is at least 14, the texel that lands on
        // pixel 0.
        int ix0 = std::max({at.srcX, int(ink.getMinX()), -dx});
        int iy0 = std::max({at.srcY, int(ink.getMinY()), -dy});
        int ix1 = std::min({at.srcX + at.width, int(ink.getMaxX()), outputW - dx});
        int iy1 = std::min({at.srcY + at.height, int(ink.getMaxY()), outputH - dy});
        if (c.color.a == 0 || ix0 >= ix1 || iy0 >= iy1) {
            continue;
        }
        at = {ix0, iy0, ix1 - ix0, iy1 - iy0, ix0 + dx, iy0 + dy};
        // The first visible copy seeds the bounds; starting from 0, 0 would stretch the picture to
        // the output's corner.
        if (now_.empty()) {
            x0 = at.x, y0 = at.y, x1 = at.x + at.width, y1 = at.y + at.height;
        }
        x0 = std::min(x0, at.x), y0 = std::min(y0, at.y);
        x1 = std::max(x1, at.x + at.width), y1 = std::max(y1, at.y + at.height);
        now_.push_back({c.texture, at, c.color});
    }
    for (Placed& p : now_) {
        p.at.x -= x0, p.at.y -= y0;
    }
    originX_ = x0, originY_ = y0, width_ = x1 - x0, height_ = y1 - y0;
    return true;
}

void MergedCopies::compose() {
    picture_ = nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return;
    }
    // In run order, since later copies lie on top. SDL clears a new surface to zero, so the first
    // texel on a pixel is taken unchanged.
    for (const Placed& p : kept_) {
        const SDL_Surface* s = p.texture->surface();
        for (int y = 0; y < p.at.height; ++y) {
            const auto* from =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                  (p.at.srcY + y) * s->pitch) +
                p.at.srcX;
            auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                   (p.at.y + y) * surface->pitch) +
                       p.at.x;
            for (int x = 0; x < p.at.width; ++x) {
                if (uint32_t texel = tinted(from[x], p.color); texel >> 24) {
                    to[x] = over(texel, to[x]);
                }
            }
        }
    }
    picture_ = Texture::createFromSurface(surface);
}

}  // namespace engine
