/*
 * Keeps a picture's pixels in a surface and uploads them to a renderer when it first asks for
 * them, or wraps a render target that exists only on its renderer. A texture holds one device copy
 * at a time, together with the renderer that owns it. While that copy exists the texture is listed
 * in a shared set, which lets a renderer's copies be dropped before it is destroyed. Alpha use and
 * visible bounds are read from the surface, with cautious answers when its texels can't be read.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_set>

#include "engine/platform/log.h"

namespace engine {

namespace {

// Every texture holding a device copy, so a renderer's end can drop them first.
std::unordered_set<Texture*>& withDevice() {
    static std::unordered_set<Texture*> set;
    return set;
}

// Unreadable texels count as Translucent, the answer that never lets a caller skip blending.
// Without an alpha mask nothing can be clear, so the area is Opaque without a scan.
AlphaKind alphaKindOf(SDL_Surface* s, int x0, int y0, int w, int h) {
    if (x0 < 0 || y0 < 0 || w < 0 || h < 0 || x0 + w > s->w || y0 + h > s->h) {
        return AlphaKind::Translucent;
    }
    const Uint32 mask = s->format->Amask;
    if (!mask) {
        return AlphaKind::Opaque;
    }
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) {
        return AlphaKind::Translucent;
    }
    AlphaKind kind = AlphaKind::Opaque;
    for (int y = y0; kind != AlphaKind::Translucent && y < y0 + h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = x0; x < x0 + w; ++x) {
            Uint32 a = row[x] & mask;
            if (a == 0) {
                // The scan goes on after a clear texel, since a later partial alpha still turns
                // the result into Translucent; that one is final and ends both loops.
                kind = AlphaKind::Binary;
            } else if (a != mask) {
                kind = AlphaKind::Translucent;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return kind;
}

Rect inkOf(SDL_Surface* s) {
    const Rect whole(0, 0, float(s->w), float(s->h));
    const Uint32 mask = s->format->Amask;
    if (!mask || s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) {
        return whole;
    }
    // The box starts inside out and its right and bottom edges are exclusive. Visible texels at
    // (2,1) and (5,3) give x 2 to 6 and y 1 to 4, so Rect(2, 1, 4, 3); with none, x0 stays at the
    // width and the result is empty.
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (row[x] & mask) {
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y), y1 = y + 1;
            }
        }
    }
    SDL_UnlockSurface(s);
    return x0 < x1 ? Rect(float(x0), float(y0), float(x1 - x0), float(y1 - y0)) : Rect();
}

SDL_ScaleMode scaleModeOf(TextureFilter f) {
    return f == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

Texture* Texture::createFromSurface(SDL_Surface* surface) {
    if (!surface) {
        return nullptr;
    }
    auto* t = new Texture();
    t->surface_ = surface;
    t->width_ = surface->w;
    t->height_ = surface->h;
    // Judged once, here, so later changes to the surface's alpha would not be noticed.
    t->opaque_ = alphaKindOf(surface, 0, 0, surface->w, surface->h) == AlphaKind::Opaque;
    t->autorelease();
    return t;
}

Texture* Texture::createTarget(SDL_Renderer* renderer, int width, int height) {
    if (!renderer || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Texture* device = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!device) {
        logf(kLogError, "texture", "cannot make a %dx%d drawing target: %s", width, height,
             SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    auto* t = new Texture();
    t->device_ = device;
    t->deviceOwner_ = renderer;
    // With no surface to upload from, a target whose device texture is dropped can't be made
    // again.
    t->target_ = true;
    t->width_ = width;
    t->height_ = height;
    SDL_SetTextureScaleMode(device, scaleModeOf(t->filter_));
    withDevice().insert(t);
    t->autorelease();
    return t;
}

Texture::~Texture() {
    dropDevice();
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
}

AlphaKind Texture::alphaKindIn(int x, int y, int w, int h) const {
    return surface_ ? alphaKindOf(surface_, x, y, w, h) : AlphaKind::Translucent;
}

const Rect& Texture::inkBounds() const {
    // Scanned on first request and then kept for the texture's life.
    if (!inkKnown_) {
        ink_ = surface_ ? inkOf(surface_) : Rect(0, 0, float(width_), float(height_));
        inkKnown_ = true;
    }
    return ink_;
}

void Texture::renewStamp() {
    static uint64_t next = 0;
    // Counting up before use makes the first stamp 1, so 0 never names a texture's texels.
    stamp_ = ++next;
}

void Texture::setFilter(TextureFilter filter) {
    filter_ = filter;
    renewStamp();
    if (device_) {
        SDL_SetTextureScaleMode(device_, scaleModeOf(filter));
    }
}

SDL_Texture* Texture::deviceTexture(SDL_Renderer* renderer) {
    if (device_ && deviceOwner_ == renderer) {
        return device_;
    }
    if (target_ || !surface_ || !renderer) {
        return nullptr;  // a target belongs to the renderer that made it
    }
    // Moving to another renderer gives up the previous copy, so drawing one texture on two
    // renderers by turns uploads it at each switch.
    dropDevice();
    device_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!device_) {
        logf(kLogError, "texture", "cannot upload %s: %s", path_.c_str(), SDL_GetError());
        return nullptr;
    }
    deviceOwner_ = renderer;
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(device_, scaleModeOf(filter_));
    withDevice().insert(this);
    return device_;
}

void Texture::dropDevice() {
    if (device_) {
        SDL_DestroyTexture(device_);
        device_ = nullptr;
        deviceOwner_ = nullptr;
    }
    // Runs even without a device copy, where it does nothing; the destructor relies on it to leave
    // no dangling pointer in the set.
    withDevice().erase(this);
}

void Texture::forgetRenderer(SDL_Renderer* renderer) {
    // Collected first because dropDevice() erases from the set, which would invalidate the
    // iterator of a loop over it.
    std::vector<Texture*> owned;
    for (Texture* t : withDevice()) {
        if (t->deviceOwner_ == renderer) {
            owned.push_back(t);
        }
    }
    for (Texture* t : owned) {
        t->dropDevice();
    }
}

}  // namespace engine
