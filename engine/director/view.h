#pragma once

#include <string>

#include "engine/base/affine_transform.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

// Show-all: the design area scaled uniformly into the frame and centred on whole pixels. The
// scale is whole where at least 1x fits (pixel art stays sharp), else the largest fraction that
// fits. Frame pixels have their origin top-left, y down; design points y up.
struct ShowAll {
    static ShowAll fit(const Size& frame, const Size& design);

    float scale = 1;
    Rect viewport;  // the design area in frame pixels

    Vec2 frameToDesign(const Vec2& framePixel) const;
    Vec2 designToFrame(const Vec2& designPoint) const;
    AffineTransform designToFrameTransform() const;
};

// The window's drawing surface: maps the 320 x 480 design area onto the frame with show-all.
// The renderer draws and the host maps pointer positions with this same mapping.
class View : public Ref {
  public:
    static View* create(const std::string& name, const Size& frameSize = Size(320, 480));

    const std::string& getName() const { return name_; }
    void setFrameSize(const Size& size) { frameSize_ = size; }
    const Size& getFrameSize() const { return frameSize_; }
    // Only show-all exists; the design size is what layers and scenes take as theirs.
    void setDesignResolutionSize(const Size& size) { designSize_ = size; }
    const Size& getDesignResolutionSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2(); }

    ShowAll getShowAll() const { return ShowAll::fit(frameSize_, designSize_); }
    float getScale() const { return getShowAll().scale; }
    // The design area's place in the frame, in frame pixels (origin top-left).
    Rect getViewport() const { return getShowAll().viewport; }
    Vec2 frameToDesign(const Vec2& framePixel) const {
        return getShowAll().frameToDesign(framePixel);
    }
    Vec2 designToFrame(const Vec2& designPoint) const {
        return getShowAll().designToFrame(designPoint);
    }

  private:
    View(const std::string& name, const Size& frameSize) : name_(name), frameSize_(frameSize) {}

    std::string name_;
    Size frameSize_;
    Size designSize_{320, 480};
};

}  // namespace engine
