#pragma once

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"

namespace engine {

// The message box as drawn: a veil over the whole scene, a panel with the title, the text and
// "OK". It swallows every touch and goes away when a touch ends.
class MessageBoxLayer : public Layer {
  public:
    static constexpr int kZOrder = 100000;
    static constexpr const char* kName = "message_box";

    static MessageBoxLayer* create(const std::string& title, const std::string& text);
    bool init(const std::string& title, const std::string& text);

    Label* getTitleLabel() const { return title_; }
    Label* getTextLabel() const { return text_; }

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using Layer::init;

  private:
    RefPtr<Label> title_;
    RefPtr<Label> text_;
    RefPtr<TouchListener> listener_;
};

}  // namespace engine
