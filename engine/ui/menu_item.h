#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// A button made of up to three images, each any node: normal, selected (while pressed) and
// disabled. Its content size is the normal image's; it cascades colour and opacity.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                            Callback callback = {});
    static MenuItem* create(Node* normal, Node* selected, Callback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // Overridable hooks; derived items call the base.
    virtual void selected();
    virtual void unselected();
    // Fires the callback; the item stays alive through it even if it is removed there.
    virtual void activate();
    bool isSelected() const { return selected_; }

    // A disabled item shows its disabled image (else the normal one) and is never selected.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    // The hit area in local coordinates: (0, 0, content size).
    Rect rect() const { return Rect(Vec2(), getContentSize()); }

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using Node::init;

  private:
    void replaceImage(Node*& slot, Node* image);
    void updateImages();

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
