#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/layer.h"

namespace engine {
class LayerColor;
}

namespace game {

// A horizontal bar showing a value against its maximum: a black frame, a back bar, a fill bar
// growing from the left, an optional caption at its left and the value in sprite digits at its
// top right. Children by tag: 10 frame, 11 fill, 12 back, 13 caption, 14 value, 15 flash.
class Gauge : public engine::Layer {
  public:
    enum Tag { kFrame = 10, kFill = 11, kBack = 12, kCaption = 13, kValue = 14, kFlash = 15 };

    static Gauge* create(const engine::Color3B& gaugeColor, const engine::Color3B& backColor,
                         float width, float height, int current, int maximum, bool maximumShown,
                         const std::string& caption, const std::string& captionFont,
                         bool captionAtLeft);
    // The forms below show the maximum, put the caption at the left in the alphabet font; the
    // two flags of the first one change nothing.
    static Gauge* create(const engine::Color3B& gaugeColor, const engine::Color3B& backColor,
                         float width, float height, int current, int maximum, bool unused,
                         const std::string& caption, bool unusedToo);
    static Gauge* create(const engine::Color3B& gaugeColor, const engine::Color3B& backColor,
                         float width, float height, int current, int maximum,
                         const std::string& caption);
    static Gauge* create(const engine::Color3B& gaugeColor, float width, float height, int current,
                         int maximum, const std::string& caption);
    static Gauge* create(const engine::Color3B& gaugeColor, float width, float height, int current,
                         int maximum);

    bool init(const engine::Color3B& gaugeColor, const engine::Color3B& backColor, float width,
              float height, int current, int maximum, bool maximumShown, const std::string& caption,
              const std::string& captionFont, bool captionAtLeft);

    // Store only (a negative current becomes 0); an update redraws.
    void setValue(int current, int maximum);
    void setCurrentValue(int current);
    void setMaxValue(int maximum);
    int getCurrentValue() const { return current_; }
    int getMaxValue() const { return maximum_; }

    void updateGauge();
    void updateValueLabel();
    void updateLabel();
    void updateUsual();
    void updateAll();
    // Stores the value (at least 0), then redraws the number and the bars.
    void updateVG(int current);
    // Changes the value by `change`, kept within 0..maximum, and flashes the part lost or
    // gained, shrinking toward the new end over `duration`.
    void effectPlusCurrentValue(float duration, int change);

    void setGaugeColor(const engine::Color3B& color);
    void setBackColor(const engine::Color3B& color);
    void setLabelColor(const engine::Color3B& color);
    void setValueColor(const engine::Color3B& color);
    void setLabelScale(float scale);
    void setValuePositionX(float x);
    void setValueVisible(bool visible);
    // An empty caption also switches caption-at-left off.
    void setLabelString(const std::string& text);
    void setIsLabelBack(bool on) { captionAtLeft_ = on; }
    void setIsMaxValueVisible(bool on) { maximumShown_ = on; }

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    std::string valueText() const;
    engine::LayerColor* bar(int tag) const;

    engine::Color3B gaugeColor_;
    engine::Color3B backColor_;
    int current_ = 0;
    int maximum_ = 0;
    std::string caption_;
    std::string captionFont_;
    bool captionAtLeft_ = true;
    bool maximumShown_ = true;
};

}  // namespace game
