#include "engine/scene/sprite_frame.h"

namespace engine {

QuadTexels texelsOf(const Rect& rect, bool rotated, const Rect& sub) {
    float x0 = sub.origin.x, y0 = sub.origin.y;
    float x1 = x0 + sub.size.width, y1 = y0 + sub.size.height;
    // Picture texels (u right, v down) of bottom-left, bottom-right, top-right, top-left.
    const Vec2 picture[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    QuadTexels out;
    for (int i = 0; i < 4; ++i) {
        const Vec2& p = picture[i];
        if (rotated) {
            // Turned clockwise: the picture's top row is the stored right column.
            out[i] = {rect.origin.x + rect.size.height - p.y, rect.origin.y + p.x};
        } else {
            out[i] = {rect.origin.x + p.x, rect.origin.y + p.y};
        }
    }
    return out;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* f = new SpriteFrame();
    f->texture_ = texture;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->offset_ = offset;
    f->originalSize_ = originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size;
    f->autorelease();
    return f;
}

}  // namespace engine
