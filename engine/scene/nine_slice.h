#pragma once

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

// A frame stretched to a preferred size: corners keep their size, edges stretch along one
// axis, the centre along both. The centre rectangle is in the frame's texels; a degenerate one
// (zero-width edges) draws what remains. Anchor (0.5, 0.5), honoured.
class NineSliceSprite : public Node {
  public:
    // None (with a log line) when the frame is missing.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name, const Rect& centre);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& centre);

    NineSliceSprite();
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    const Rect& getCentreRect() const { return centre_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

  private:
    RefPtr<SpriteFrame> frame_;
    Rect centre_;
};

}  // namespace engine
