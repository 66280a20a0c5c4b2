/*
 * Keeps a run of tile layers as one picture and copies it while nothing that affects its pixels
 * has changed. Each draw describes the frame in now_ and an OutputState, and compares them with
 * the state the picture was made from. A difference must be seen in two draws running before
 * remake redraws the picture. On false nothing has been drawn on the output, and the caller draws
 * the layers.
 */
#include "engine/scene/tile_layer_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sdl_renderer.h"
#include "engine/scene/tile_map.h"

namespace engine {

bool TileLayerCache::draw(SdlRenderer& renderer, const std::vector<Entry>& run) {
    if (!renderer.sdl() || renderer.sdl() == noTargets_) {
        return false;
    }
    now_.clear();
    for (const Entry& e : run) {
        // The transform is taken down to pixels, so a change of designToPixel counts as a change
        // even if no layer moved.
        now_.push_back({e.layer->getTilesStamp(), renderer.designToPixel() * e.world,
                        Color4B(e.layer->getDisplayedColor(), e.layer->getDisplayedOpacity())});
    }
    const Rect* clip = renderer.clipPixels();
    const OutputState output{renderer.outputId(), renderer.outputPixelSize(), clip != nullptr,
                             clip ? *clip : Rect()};
    // A picture whose renderer went has no device texture any more.
    const bool usable = picture_ && picture_->deviceTexture(renderer.sdl());
    if (!usable || output != output_ || now_ != layers_) {
        // With a picture of A, a first draw of B is stored as pending and refused; a second B
        // matches it and is remade, while a C would be refused in turn. Going back to A copies the
        // old picture at once.
        if (usable && (output != pendingOutput_ || now_ != pending_)) {
            std::swap(pending_, now_);
            pendingOutput_ = output;
            return false;
        }
        if (!remake(renderer, run, output)) {
            return false;
        }
    }
    renderer.copyPixels(*picture_, area_, opaque_);
    return true;
}

bool TileLayerCache::remake(SdlRenderer& renderer, const std::vector<Entry>& run,
                            const OutputState& output) {
    const Size size = output.size;
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    if (!picture_ || !picture_->deviceTexture(renderer.sdl()) ||
        picture_->getContentSize() != size) {
        picture_ = Texture::createTarget(renderer.sdl(), int(size.width), int(size.height));
        if (!picture_) {
            noTargets_ = renderer.sdl();
            return false;
        }
        picture_->setFilter(TextureFilter::Nearest);
    }
    // The whole pixels the tiles touch, within the output.
    float x0 = size.width, y0 = size.height, x1 = 0, y1 = 0;
    // The box starts inside out so that the first layer sets it; edges at 10.3 and 50.2 widen to
    // 10 and 51. now_ was filled from run in draw, so both share the index i.
    for (size_t i = 0; i < run.size(); ++i) {
        const Rect r = now_[i].toPixel.apply(run[i].layer->getTilesBounds());
        x0 = std::min(x0, std::floor(r.getMinX()));
        y0 = std::min(y0, std::floor(r.getMinY()));
        x1 = std::max(x1, std::ceil(r.getMaxX()));
        y1 = std::max(y1, std::ceil(r.getMaxY()));
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, size.width), y1 = std::min(y1, size.height);
    area_ = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    // A layer filling all those pixels with opaque tiles leaves no pixel to blend; its edges
    // must lie on pixel edges, or the pixels they cross would be partly clear.
    opaque_ = false;
    for (size_t i = 0; i < run.size() && !opaque_; ++i) {
        // With b and c zero nothing is turned or skewed, so the mapped bounds are exactly the
        // rectangle the tiles cover.
        const AffineTransform& m = now_[i].toPixel;
        opaque_ = run[i].layer->fillsEveryCell() && m.b == 0 && m.c == 0 &&
                  m.apply(run[i].layer->getTilesBounds()).containsRect(area_);
    }
    if (!renderer.beginTargetLikeOutput(picture_.get())) {
        noTargets_ = renderer.sdl();
        return false;
    }
    for (const Entry& e : run) {
        e.layer->draw(renderer, e.world);
    }
    renderer.endTarget();
    // Stored only once the layers are drawn, since draw takes a match with this state as proof
    // that the picture is current.
    output_ = output;
    layers_ = now_;
    return true;
}

}  // namespace engine
