/*
 * Follows one touch at a time across a layer of buttons. A touch that begins on a usable item is
 * claimed and sets tracking_; moves shift the highlight, release activates the item under the
 * finger, and a cancel only clears the highlight. Between those steps selected_ holds a reference,
 * so an item removed during the touch stays alive.
 */
#include "engine/ui/menu.h"

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/touch.h"

namespace engine {

Menu* Menu::create() {
    return createWithInit<Menu>();
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return autoreleaseIfInit(new Menu(), [&](Menu& menu) { return menu.initWithItems(items); });
}

Menu::~Menu() {
    removeDefaultTouchListener();
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    Size win = Director::getInstance().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    int z = 0;
    for (MenuItem* item : items) {
        addChild(item, z++);
    }
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    // The callbacks capture a bare this, so the listener has to leave the dispatcher before the
    // menu dies; the destructor sees to that.
    listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    Director::getInstance().getTouchDispatcher().addListener(listener_, this);
    return true;
}

void Menu::setSwallowTouches(bool swallow) {
    if (listener_) {
        listener_->setSwallowTouches(swallow);
    }
}

void Menu::removeDefaultTouchListener() {
    if (listener_) {
        // With no director left there is no dispatcher to leave, and only the reference is
        // dropped.
        if (Director* d = Director::peekInstance()) {
            d->getTouchDispatcher().removeListener(listener_);
        }
        listener_ = nullptr;
    }
}

void Menu::cleanup() {
    Layer::cleanup();  // removes the listener with the node's others
    listener_ = nullptr;
    selected_ = nullptr;
    tracking_ = false;
}

// A node's own flag stays true under a hidden parent, hence the walk to the root.
bool Menu::visibleWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemForTouch(const Vec2& location) const {
    const auto& children = getChildren();
    // Walks backwards so that the topmost of overlapping items wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        Vec2 local;
        if (item->convertToNodeSpace(location, &local) && item->rect().containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while tracking_ is set.
    if (!enabled_ || tracking_ || !visibleWithAncestors()) {
        return false;
    }
    selected_ = itemForTouch(touch->getLocation());
    if (!selected_) {
        return false;
    }
    selected_->selected();
    tracking_ = true;
    return true;
}

// Sliding from item A through a gap to item B unselects A, leaves selected_ null, then selects B;
// release there activates B, not A.
void Menu::onTouchMoved(Touch* touch) {
    MenuItem* under = itemForTouch(touch->getLocation());
    if (under == selected_.get()) {
        return;
    }
    if (selected_) {
        selected_->unselected();
    }
    selected_ = under;
    if (selected_) {
        selected_->selected();
    }
}

void Menu::onTouchEnded(Touch* /*touch*/) {
    // The touch state is reset before activate(), because the callback may run arbitrary code; the
    // local reference keeps the item alive, and no member is read afterwards.
    tracking_ = false;
    RefPtr<MenuItem> item = std::move(selected_);
    selected_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* /*touch*/) {
    tracking_ = false;
    RefPtr<MenuItem> item = std::move(selected_);
    selected_ = nullptr;
    if (item) {
        item->unselected();
    }
}

}  // namespace engine
