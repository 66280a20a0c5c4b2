/*
 * Builds the message box as a layer: a half-transparent veil, a centred panel and three labels
 * stacked from the top down. The touch listener is registered last, once all the labels exist, and
 * its end handler removes the layer from its parent.
 */
#include "engine/platform/message_box_layer.h"

#include <algorithm>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/render/font_cache.h"
#include "engine/scene/layer_color.h"

namespace engine {

namespace {

constexpr float kPanelWidth = 280;
constexpr float kMargin = 12;

}  // namespace

MessageBoxLayer* MessageBoxLayer::create(const std::string& title, const std::string& text) {
    return autoreleaseIfInit(new MessageBoxLayer(),
                             [&](MessageBoxLayer& layer) { return layer.init(title, text); });
}

bool MessageBoxLayer::init(const std::string& title, const std::string& text) {
    if (!Layer::init()) {
        return false;
    }
    Size win = getContentSize();
    addChild(LayerColor::create(Color4B(0, 0, 0, 128), win.width, win.height));

    const std::string& font = FontCache::instance().fallbackFont();
    title_ = Label::create(title, font, 16);
    text_ = Label::create(text, font, 14);
    Label* ok = Label::create("OK", font, 16);
    if (!title_ || !text_ || !ok) {
        return false;
    }
    // Wrapping changes the height of the text, so the width, 280 - 24 = 256, is set before the
    // panel is measured.
    text_->setMaxLineWidth(kPanelWidth - 2 * kMargin);
    // Five margins make 60: 12 above the title, 18 after the title, 18 after the text and 12 below
    // "OK".
    float height = kMargin * 5 + title_->getContentSize().height + text_->getContentSize().height +
                   ok->getContentSize().height;
    height = std::min(height, win.height);
    auto* panel = LayerColor::create(Color4B(32, 32, 48, 240), kPanelWidth, height);
    panel->setPosition(Vec2((win.width - kPanelWidth) / 2, (win.height - height) / 2));
    addChild(panel);

    float y = height - kMargin;
    for (Label* label : {title_.get(), text_.get(), ok}) {
        // Anchored at the top centre, so y is each label's upper edge.
        label->setAnchorPoint(Vec2(0.5f, 1.0f));
        label->setPosition(Vec2(kPanelWidth / 2, y));
        panel->addChild(label);
        y -= label->getContentSize().height + kMargin * 1.5f;
    }

    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    // Returning true claims the touch, without which onTouchEnded would not be called.
    listener_->onTouchBegan = [](Touch*) { return true; };
    listener_->onTouchEnded = [this](Touch*) { removeFromParent(); };
    Director::getInstance().getTouchDispatcher().addListener(listener_, this);
    return true;
}

}  // namespace engine
