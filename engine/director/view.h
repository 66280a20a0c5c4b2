#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

// The window's drawing surface: maps the 320 x 480 design area onto the frame with show-all
// (uniform scale, centred, letter-boxed). Frame pixels have their origin top-left, y down.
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

    float getScale() const;
    // The design area's place in the frame, in frame pixels (origin top-left).
    Rect getViewport() const;
    Vec2 frameToDesign(const Vec2& framePixel) const;
    Vec2 designToFrame(const Vec2& designPoint) const;

  private:
    View(const std::string& name, const Size& frameSize) : name_(name), frameSize_(frameSize) {}

    std::string name_;
    Size frameSize_;
    Size designSize_{320, 480};
};

}  // namespace engine
