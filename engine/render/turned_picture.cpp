/*
 * Draws a turned textured fan, replacing repeated rasterising with a plain copy of a kept picture.
 * Each draw reduces the fan to a form free of its whole-pixel position and compares it with two
 * earlier ones: `pending_`, seen once, and `kept_`, the one `usable_` and `picture_` speak for. A
 * new fan is drawn directly and becomes pending; when it comes again it becomes kept and is
 * rasterised into the picture if its texels allow.
 */
#include "engine/render/turned_picture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Unpacks the layout that draw() fills: x, y, u, v for each vertex, so vertex i starts at i * 4.
void toVertices(const std::array<float, 20>& from, SDL_Vertex fan[5], const Color4B& color) {
    for (int i = 0; i < 5; ++i) {
        fan[i].position = {from[i * 4], from[i * 4 + 1]};
        fan[i].tex_coord = {from[i * 4 + 2], from[i * 4 + 3]};
        fan[i].color = {color.r, color.g, color.b, color.a};
    }
}

}  // namespace

bool TurnedPicture::Fan::operator==(const Fan& o) const {
    return texture.get() == o.texture.get() && vertices == o.vertices && color == o.color;
}

bool TurnedPicture::draw(SdlRenderer& renderer, const AffineTransform& world, Texture& texture,
                         const Rect& rect, const QuadTexels& texels, const Color4B& color) {
    SDL_Vertex fan[5];
    if (color.a != 255 || !renderer.turnedFan(world, texture, rect, texels, color, fan)) {
        return false;
    }
    float minX = fan[0].position.x, minY = fan[0].position.y;
    for (const SDL_Vertex& v : fan) {
        minX = std::min(minX, v.position.x), minY = std::min(minY, v.position.y);
    }
    // The renderer truncates vertex positions to whole pixels, which moves with the fan only
    // where they are not negative; below 2^24 taking whole pixels off a position is exact.
    if (!(minX >= 0 && minY >= 0 && minX < 16777216.0f && minY < 16777216.0f)) {
        // The negated test also sends a NaN minimum this way, before the conversion to int below.
        renderer.drawFan(texture, fan);
        return true;
    }
    // A leftmost position of 100.25 gives x0 = 100 and a stored 0.25: moving by whole pixels
    // leaves the stored fan equal, while a change in the fraction makes it a new one.
    const int x0 = int(minX), y0 = int(minY);
    now_.texture = &texture;
    now_.color = color;
    for (int i = 0; i < 5; ++i) {
        now_.vertices[i * 4] = fan[i].position.x - float(x0);
        now_.vertices[i * 4 + 1] = fan[i].position.y - float(y0);
        now_.vertices[i * 4 + 2] = fan[i].tex_coord.x;
        now_.vertices[i * 4 + 3] = fan[i].tex_coord.y;
    }
    const bool current = picture_ && picture_->deviceTexture(renderer.sdl());
    if (!(now_ == kept_) || (usable_ && !current)) {
        if (!(now_ == pending_) && !(now_ == kept_)) {
            // The swap saves a copy; what lands in `now_` is overwritten by the next draw that
            // gets this far.
            std::swap(pending_, now_);
            renderer.drawFan(texture, fan);
            return true;
        }
        // `kept_` is set first because remake() rasterises from it. A false result is remembered
        // too, so a fan that failed is not tested again while it stays kept.
        kept_ = now_;
        usable_ = binaryTexels(kept_) && remake(renderer);
    }
    if (!usable_) {
        renderer.drawFan(texture, fan);
        return true;
    }
    renderer.copyPicture(*picture_, x0, y0);
    return true;
}

bool TurnedPicture::binaryTexels(const Fan& fan) {
    const Texture& t = *fan.texture;
    const int tw = t.getPixelsWide(), th = t.getPixelsHigh();
    float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (int i = 0; i < 5; ++i) {
        u0 = std::min(u0, fan.vertices[i * 4 + 2]), u1 = std::max(u1, fan.vertices[i * 4 + 2]);
        v0 = std::min(v0, fan.vertices[i * 4 + 3]), v1 = std::max(v1, fan.vertices[i * 4 + 3]);
    }
    // A texel of margin all round, for where the rasteriser's texel steps land on the edges.
    auto lower = [](float f, int n) { return std::clamp(int(std::floor(f * n)) - 1, 0, n); };
    // With 64 texels and u from 0.25 to 0.5, the columns tested run from 15 up to, but not
    // including, 33.
    auto upper = [](float f, int n) { return std::clamp(int(std::ceil(f * n)) + 1, 0, n); };
    const int x0 = lower(u0, tw), x1 = upper(u1, tw), y0 = lower(v0, th), y1 = upper(v1, th);
    return x0 < x1 && y0 < y1 && t.alphaKindIn(x0, y0, x1 - x0, y1 - y0) != AlphaKind::Translucent;
}

bool TurnedPicture::remake(SdlRenderer& renderer) {
    float maxX = 0, maxY = 0;
    for (int i = 0; i < 5; ++i) {
        maxX = std::max(maxX, kept_.vertices[i * 4]);
        maxY = std::max(maxY, kept_.vertices[i * 4 + 1]);
    }
    // A largest x of 30.6 gives a width of 32: columns 0 to 30 hold the fan and one is spare.
    const int w = int(maxX) + 2, h = int(maxY) + 2;
    // A picture that is large enough is used again, so it may be bigger than the fan it holds.
    if (!picture_ || !picture_->deviceTexture(renderer.sdl()) || picture_->getPixelsWide() < w ||
        picture_->getPixelsHigh() < h) {
        picture_ = Texture::createTarget(renderer.sdl(), w, h);
    }
    if (!picture_ || !renderer.beginTarget(picture_.get())) {
        // Dropping the picture makes the next remake() start with a new target.
        picture_ = nullptr;
        return false;
    }
    SDL_Vertex fan[5];
    toVertices(kept_.vertices, fan, kept_.color);
    renderer.drawFan(*kept_.texture, fan);
    renderer.endTarget();
    return true;
}

}  // namespace engine
