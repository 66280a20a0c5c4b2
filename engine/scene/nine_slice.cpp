/*
 * Draws a sprite frame as at most nine quads that together fill the node's content size. The
 * factories set the frame, the centre rectangle and an initial size equal to the frame's own, and
 * draw relies on that frame being there. On each draw the centre is clamped into the frame, both
 * axes are cut into three source bands, and bands supplies the matching destination sizes.
 */
#include "engine/scene/nine_slice.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/sprite_frame_cache.h"

namespace engine {

namespace {

// Splits `total` destination points into three bands around fixed outer sizes a and c,
// shrinking the outer ones together when they do not fit.
void bands(float a, float c, float total, float out[3]) {
    float fixed = a + c;
    if (total >= fixed) {
        out[0] = a;
        out[1] = total - fixed;
        out[2] = c;
        return;
    }
    // For a = 10, c = 30 and total = 20, k is 0.5 and the bands become 5, 0 and 15. The test on
    // fixed avoids dividing by zero.
    float k = fixed > 0 ? total / fixed : 0;
    out[0] = a * k;
    out[1] = 0;
    out[2] = c * k;
}

}  // namespace

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name,
                                                            const Rect& centre) {
    return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name), centre);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& centre) {
    if (!frame || !frame->getTexture()) {
        return nullptr;
    }
    auto* s = new NineSliceSprite();
    s->frame_ = frame;
    s->centre_ = centre;
    s->setContentSize(frame->getRect().size);
    s->autorelease();
    return s;
}

NineSliceSprite::NineSliceSprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& world) {
    const Rect& fr = frame_->getRect();
    float fw = fr.size.width, fh = fr.size.height;
    // The origin is clamped first so that fw - cx cannot be negative, which std::clamp needs as a
    // valid upper bound below.
    float cx = std::clamp(centre_.origin.x, 0.0f, fw);
    float cy = std::clamp(centre_.origin.y, 0.0f, fh);
    float cw = std::clamp(centre_.size.width, 0.0f, fw - cx);
    float ch = std::clamp(centre_.size.height, 0.0f, fh - cy);
    // Source bands: columns left to right, rows top to bottom (texels).
    const float srcX[3] = {cx, cw, fw - cx - cw};
    const float srcY[3] = {cy, ch, fh - cy - ch};
    float dstX[3], dstY[3];
    bands(srcX[0], srcX[2], getContentSize().width, dstX);
    bands(srcY[0], srcY[2], getContentSize().height, dstY);
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    // Source rows run downwards while destination y runs upwards, so top starts at the full height
    // and drops by each row.
    float sy = 0, top = getContentSize().height;
    for (int row = 0; row < 3; ++row) {
        float sx = 0, left = 0;
        for (int col = 0; col < 3; ++col) {
            // Empty bands are skipped, but the offsets below still advance.
            if (srcX[col] > 0 && srcY[row] > 0 && dstX[col] > 0 && dstY[row] > 0) {
                Rect dst(left, top - dstY[row], dstX[col], dstY[row]);
                QuadTexels texels =
                    texelsOf(fr, frame_->isRotated(), Rect(sx, sy, srcX[col], srcY[row]));
                renderer.drawTexture(world, *frame_->getTexture(), dst, texels, color);
            }
            sx += srcX[col];
            left += dstX[col];
        }
        sy += srcY[row];
        top -= dstY[row];
    }
}

}  // namespace engine
