/*
 * Shows one of up to three child images according to the enabled and pressed flags, and fires a
 * callback when activated. Setters change a flag or an image slot and then call updateImages(),
 * which alone decides visibility. The slots are plain pointers; the child list keeps the images
 * alive.
 */
#include "engine/ui/menu_item.h"

#include "engine/base/create.h"
#include "engine/base/ref_ptr.h"

namespace engine {

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createWithInit<MenuItem>(normal, selected, disabled, std::move(callback));
}

bool MenuItem::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    callback_ = std::move(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItem::replaceImage(Node*& slot, Node* image) {
    if (slot == image) {
        return;
    }
    // The old image may be freed here, so the slot must be overwritten before updateImages() walks
    // the slots.
    if (slot) {
        removeChild(slot, true);
    }
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    updateImages();
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Clearing the normal image keeps the last content size, and with it the hit area.
    if (normal_) {
        setContentSize(normal_->getContentSize());
    }
}

void MenuItem::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void MenuItem::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItem::updateImages() {
    // The normal image is the fallback: a pressed item without a selected image still shows it.
    Node* shown = normal_;
    if (!enabled_ && disabled_) {
        shown = disabled_;
    } else if (enabled_ && selected_ && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItem::selected() {
    if (enabled_) {
        selected_ = true;
        updateImages();
    }
}

void MenuItem::unselected() {
    selected_ = false;
    updateImages();
}

void MenuItem::activate() {
    if (!enabled_) {
        return;
    }
    RefPtr<MenuItem> hold(this);
    // Calls a copy, so a callback that replaces callback_ does not destroy the function while it
    // runs.
    if (Callback callback = callback_) {
        callback(this);
    }
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        selected_ = false;
    }
    updateImages();
}

}  // namespace engine
