#include "engine/render/texture.h"

#include <SDL.h>

#include <unordered_set>

#include "engine/platform/log.h"

namespace engine {

namespace {

// Every texture holding a device copy, so a renderer's end can drop them first.
std::unordered_set<Texture*>& withDevice() {
    static std::unordered_set<Texture*> set;
    return set;
}

bool allOpaque(SDL_Surface* s) {
    if (!s->format->Amask) {
        return true;
    }
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) {
        return false;
    }
    bool opaque = true;
    for (int y = 0; opaque && y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & s->format->Amask) != s->format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return opaque;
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
    t->opaque_ = allOpaque(surface);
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

void Texture::setFilter(TextureFilter filter) {
    filter_ = filter;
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
    withDevice().erase(this);
}

void Texture::forgetRenderer(SDL_Renderer* renderer) {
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
