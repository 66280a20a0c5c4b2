/*
 * Draws a value against its maximum as a bar with a caption and a number, built from tagged child
 * nodes. The fields hold the wanted state and the update methods carry it to the nodes: value and
 * caption setters change fields only and need an update call afterwards, while the colour, scale,
 * position and visibility setters act on the nodes at once. effectPlusCurrentValue does both steps
 * and lays a shrinking flash over the changed stretch.
 */
#include "game/core/gauge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/core/common_function.h"

namespace game {

namespace {

constexpr const char* kDigitStyle = "font_075";
constexpr const char* kGothicFontName = "misaki_gothic.ttf";
constexpr const char* kAlphabetFontName = "53SeedExtended.ttf";
constexpr engine::Color3B kLossFlash{177, 85, 88};
constexpr engine::Color3B kGainFlash{255, 255, 0};

engine::LayerColor* opaqueLayer(const engine::Color3B& color, float w, float h) {
    return engine::LayerColor::create(engine::Color4B(color, 255), w, h);
}

}  // namespace

// The full form, to which the other overloads lead. The result is autoreleased, so the caller must
// add it to a parent or retain it; null when init fails.
Gauge* Gauge::create(const engine::Color3B& gaugeColor, const engine::Color3B& backColor,
                     float width, float height, int current, int maximum, bool maximumShown,
                     const std::string& caption, const std::string& captionFont,
                     bool captionAtLeft) {
    auto* gauge = new Gauge();
    if (!gauge->init(gaugeColor, backColor, width, height, current, maximum, maximumShown, caption,
                     captionFont, captionAtLeft)) {
        delete gauge;
        return nullptr;
    }
    gauge->autorelease();
    return gauge;
}

// Neither unnamed flag has an effect: the maximum is shown and the caption stands at the left
// whatever is passed.
Gauge* Gauge::create(const engine::Color3B& gaugeColor, const engine::Color3B& backColor,
                     float width, float height, int current, int maximum, bool /*unused*/,
                     const std::string& caption, bool /*unusedToo*/) {
    return create(gaugeColor, backColor, width, height, current, maximum, true, caption,
                  kAlphabetFontName, true);
}

Gauge* Gauge::create(const engine::Color3B& gaugeColor, const engine::Color3B& backColor,
                     float width, float height, int current, int maximum,
                     const std::string& caption) {
    return create(gaugeColor, backColor, width, height, current, maximum, true, caption, true);
}

Gauge* Gauge::create(const engine::Color3B& gaugeColor, float width, float height, int current,
                     int maximum, const std::string& caption) {
    return create(gaugeColor, engine::Color3B::BLACK, width, height, current, maximum, caption);
}

Gauge* Gauge::create(const engine::Color3B& gaugeColor, float width, float height, int current,
                     int maximum) {
    return create(gaugeColor, width, height, current, maximum, std::string());
}

bool Gauge::init(const engine::Color3B& gaugeColor, const engine::Color3B& backColor, float width,
                 float height, int current, int maximum, bool maximumShown,
                 const std::string& caption, const std::string& captionFont, bool captionAtLeft) {
    if (!engine::Layer::init()) {
        return false;
    }
    gaugeColor_ = gaugeColor;
    backColor_ = backColor;
    // A negative value counts as 0 here and in every setter; the maximum is taken as given.
    current_ = std::max(current, 0);
    maximum_ = maximum;
    caption_ = caption;
    captionFont_ = captionFont;
    captionAtLeft_ = captionAtLeft;
    maximumShown_ = maximumShown;
    setContentSize(engine::Size(width, height));

    // Same z: drawn in the order frame, back, fill.
    addChild(opaqueLayer(engine::Color3B::BLACK, width, height), 0, kFrame);
    // The size of one by one is only a start: updateGauge at the end of init sets the real size
    // and position.
    for (auto [tag, color] : {std::pair{kBack, backColor_}, std::pair{kFill, gaugeColor_}}) {
        engine::LayerColor* layer = opaqueLayer(color, 1, 1);
        layer->setPosition(2, 2);
        addChild(layer, 0, tag);
    }

    // The font name merely selects between two label makers; any name other than the gothic one
    // gives the alphabet label.
    engine::Label* label = captionFont_ == kGothicFontName
                               ? CommonFunction::createLabel(caption_, 16)
                               : CommonFunction::createAlphabetLabel(caption_, 16);
    if (label) {
        label->setColor(gaugeColor_);
        // An empty caption gets no outline, yet its label is still added, so that updateLabel
        // finds a node once a text is set.
        if (!caption_.empty()) {
            label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        }
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(0, -3);
        addChild(label, 1, kCaption);
    }

    if (engine::Sprite* value = CommonFunction::createNumberLabel(valueText(), kDigitStyle)) {
        // Anchored at its right end, so a longer number grows to the left and stays inside the
        // gauge's right edge.
        value->setAnchorPoint(engine::Vec2(1, 0));
        value->setPosition(width, height - 3);
        addChild(value, 1, kValue);
    }
    updateGauge();
    return true;
}

std::string Gauge::valueText() const {
    // Enough for two ints of 11 characters, the slash and the terminator, 24 in all.
    char text[32];
    if (maximumShown_) {
        std::snprintf(text, sizeof text, "%d/%d", current_, maximum_);
    } else {
        std::snprintf(text, sizeof text, "%d", current_);
    }
    return text;
}

// Null when the child is missing or is no colour layer; callers must check.
engine::LayerColor* Gauge::bar(int tag) const {
    return dynamic_cast<engine::LayerColor*>(getChildByTag(tag));
}

// Changes nothing on screen until one of the update methods runs.
void Gauge::setValue(int current, int maximum) {
    current_ = std::max(current, 0);
    maximum_ = maximum;
}

void Gauge::setCurrentValue(int current) {
    current_ = std::max(current, 0);
}

void Gauge::setMaxValue(int maximum) {
    maximum_ = maximum;
}

// Example: a frame 100 wide without caption leaves 2 points at each side, so full is 96, and 25 of
// 50 fills 48. With a left caption 30 wide the bar starts at 30 and full is 68.
void Gauge::updateGauge() {
    engine::Node* frame = getChildByTag(kFrame);
    engine::LayerColor* back = bar(kBack);
    engine::LayerColor* fill = bar(kFill);
    if (!frame || !back || !fill) {
        return;
    }
    const engine::Size size = frame->getContentSize();
    float left = 2;
    engine::Node* caption = getChildByTag(kCaption);
    if (captionAtLeft_ && !caption_.empty() && caption) {
        // The scaled width counts, so a caption resized by setLabelScale moves the start of the
        // bar.
        left = caption->getContentSize().width * caption->getScaleX();
    }
    const float full = std::trunc(size.width - 2 - left);
    back->setContentSize(engine::Size(full, size.height - 4));
    back->setPosition(left, 2);

    float width = full;
    // With a maximum of 0 or less there is no ratio, and the bar is drawn full.
    if (maximum_ > 0) {
        // Single precision, as the bar has always been drawn: 29 of 100 fills 29, not 28.
        const float ratio = static_cast<float>(current_) / static_cast<float>(maximum_);
        width = std::trunc(full * ratio);
    }
    fill->setContentSize(engine::Size(width, back->getContentSize().height));
    fill->setPosition(left, 2);
    // The renderer draws a zero-wide rectangle as a one-pixel column; an empty bar shows none.
    fill->setVisible(width > 0);
}

void Gauge::updateValueLabel() {
    engine::Node* old = getChildByTag(kValue);
    engine::Sprite* value = CommonFunction::createNumberLabel(valueText(), kDigitStyle);
    // The old number is still in place at this point, so a failed creation leaves it showing.
    if (!value) {
        return;
    }
    if (old) {
        // The new number takes the old one's place and keeps what its owner set: a number
        // hidden or recoloured stays so through every update.
        value->setAnchorPoint(old->getAnchorPoint());
        value->setPosition(old->getPosition());
        value->setVisible(old->isVisible());
        value->setColor(old->getColor());
        // Comes after the last read from old, since removing it from its parent may free it.
        removeChild(old);
    } else {
        value->setAnchorPoint(engine::Vec2(1, 0));
        value->setPosition(getContentSize().width, getContentSize().height - 3);
    }
    addChild(value, 1, kValue);
}

void Gauge::updateLabel() {
    if (caption_.empty()) {
        return;
    }
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kCaption))) {
        label->setVisible(true);
        CommonFunction::updateShadow(label, caption_);
    }
}

// For a change of value alone; the caption stays untouched.
void Gauge::updateUsual() {
    updateValueLabel();
    updateGauge();
}

void Gauge::updateAll() {
    updateLabel();
    updateValueLabel();
    updateGauge();
}

// Sets the value and shows it in one call, without animation; the maximum stays.
void Gauge::updateVG(int current) {
    current_ = std::max(current, 0);
    updateValueLabel();
    updateGauge();
}

// Example: 80 of 100 with change -30 on a bar 96 wide: the fill goes from 76 to 48, and a flash 28
// wide covers the lost stretch, shrinking to nothing within duration. Number and fill jump to the
// new value at once; only the flash is animated.
void Gauge::effectPlusCurrentValue(float duration, int change) {
    // In 64 bits: an extreme change must not overflow on its way to the clamp.
    const int64_t wanted = int64_t{current_} + change;
    const int64_t next = wanted < 0 ? 0 : std::min<int64_t>(wanted, maximum_);
    // From here on change is what really happened after the clamp: +50 at 80 of 100 becomes +20.
    // Its sign picks the flash colour.
    change = static_cast<int>(next - current_);
    current_ = static_cast<int>(next);

    engine::LayerColor* fill = bar(kFill);
    if (!fill) {
        updateAll();
        return;
    }
    // Must be read before updateAll, which resizes this same node.
    const float before = fill->getContentSize().width;
    updateAll();
    const float after = fill->getContentSize().width;
    // Positive for a loss, negative for a gain: the flash starts at the new end of the fill, so a
    // gain reaches back to the left over the added stretch.
    float width = before - after;
    // A quick run of changes shows one flash for their sum.
    if (engine::Node* earlier = getChildByTag(kFlash)) {
        // The scaling action leaves the content size alone, so the earlier flash counts with its
        // full width however far it has shrunk.
        width += earlier->getContentSize().width;
        removeChild(earlier);
    }
    engine::LayerColor* flash =
        opaqueLayer(change < 0 ? kLossFlash : kGainFlash, width, fill->getContentSize().height);
    flash->setIgnoreAnchorPointForPosition(false);
    // The left anchor holds the flash to the new end of the fill while its x scale runs to 0.
    flash->setAnchorPoint(engine::Vec2(0, 0));
    flash->setPosition(fill->getPositionX() + after, fill->getPositionY());
    addChild(flash, 1, kFlash);
    // Removal after the scaling frees the tag, so the next change does not add a finished flash to
    // its width.
    flash->runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0.0f, 1.0f),
                                              engine::RemoveSelf::create()));
}

// The field is kept along with the node's colour, and no update call is needed.
void Gauge::setGaugeColor(const engine::Color3B& color) {
    gaugeColor_ = color;
    if (engine::Node* fill = getChildByTag(kFill)) {
        fill->setColor(color);
    }
}

void Gauge::setBackColor(const engine::Color3B& color) {
    backColor_ = color;
    if (engine::Node* back = getChildByTag(kBack)) {
        back->setColor(color);
    }
}

// No field holds this colour; it lives on the caption node alone.
void Gauge::setLabelColor(const engine::Color3B& color) {
    if (engine::Node* caption = getChildByTag(kCaption)) {
        caption->setColor(color);
    }
}

// Lasts through later updates because updateValueLabel copies the colour to each new number.
void Gauge::setValueColor(const engine::Color3B& color) {
    if (engine::Node* value = getChildByTag(kValue)) {
        value->setColor(color);
    }
}

// The bar itself moves only at the next updateGauge, which reads the scaled caption width.
void Gauge::setLabelScale(float scale) {
    if (engine::Node* caption = getChildByTag(kCaption)) {
        caption->setScale(scale);
        caption->setPositionX(0);
    }
}

// With the anchor set in init, x is the right end of the number. updateValueLabel carries the
// position over.
void Gauge::setValuePositionX(float x) {
    if (engine::Node* value = getChildByTag(kValue)) {
        value->setPositionX(x);
    }
}

void Gauge::setValueVisible(bool visible) {
    if (engine::Node* value = getChildByTag(kValue)) {
        value->setVisible(visible);
    }
}

// Stores the text; updateLabel or updateAll shows it. An empty text also releases the room at the
// left, so the next updateGauge starts the bar at 2, and a later non-empty text does not reserve
// that room again.
void Gauge::setLabelString(const std::string& text) {
    caption_ = text;
    if (text.empty()) {
        captionAtLeft_ = false;
    }
}

}  // namespace game
