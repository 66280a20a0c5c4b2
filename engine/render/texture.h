#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

enum class TextureFilter { Nearest, Linear };

// How the texels of an area use alpha: all opaque, each either opaque or clear, or some in
// between.
enum class AlphaKind { Opaque, Binary, Translucent };

// Pixels that sprites, labels and tiles draw from. An image texture keeps its pixels in memory
// and uploads them to whichever renderer draws it; a target texture lives only on the renderer
// that made it and is filled by drawing into it.
class Texture : public Ref {
  public:
    // Takes the surface; none when it is null.
    static Texture* createFromSurface(SDL_Surface* surface);
    // Transparent drawing target of w × h pixels on `renderer`; none when it cannot be made.
    static Texture* createTarget(SDL_Renderer* renderer, int width, int height);
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }

    // Affects every sprite that shares the texture.
    void setFilter(TextureFilter filter);
    TextureFilter getFilter() const { return filter_; }

    // No texel is translucent: drawn at full opacity it can be copied without blending.
    bool isOpaque() const { return opaque_; }
    // Of the texels in x, y, w, h (origin top-left); Translucent for a drawing target or an
    // area that leaves the picture, whose texels cannot be read.
    AlphaKind alphaKindIn(int x, int y, int w, int h) const;
    // The smallest area (texels, origin top-left) outside which every texel is clear, so a
    // blended copy of the rest leaves the same pixels; the whole picture when its texels
    // cannot be read, empty when none shows.
    const Rect& inkBounds() const;

    // Names the texels: unique among all textures, renewed whenever they may change (a drawing
    // target drawn into, a filter set), so frames that draw it can be told apart.
    uint64_t getStamp() const { return stamp_; }
    void renewStamp();

    // The texels in memory; null for a drawing target.
    const SDL_Surface* surface() const { return surface_; }

    // The path it was loaded from, if any.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    // The device texture for `renderer`, uploaded on first use; null when it cannot be.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer);
    bool isTarget() const { return target_; }
    // Drops the device copies made on `renderer` (before that renderer is destroyed).
    static void forgetRenderer(SDL_Renderer* renderer);

  private:
    Texture() { renewStamp(); }
    void dropDevice();

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* device_ = nullptr;
    SDL_Renderer* deviceOwner_ = nullptr;
    bool target_ = false;
    bool opaque_ = false;
    int width_ = 0;
    int height_ = 0;
    TextureFilter filter_ = TextureFilter::Linear;
    uint64_t stamp_ = 0;
    mutable Rect ink_;
    mutable bool inkKnown_ = false;
    std::string path_;
};

}  // namespace engine
