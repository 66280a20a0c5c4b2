#pragma once

#include "engine/director/director.h"
#include "engine/director/touch.h"
#include "engine/director/touch_listener.h"

namespace engine {

// Registers a listener bound to `node` that hands the four touch phases to the node's own
// onTouchBegan / onTouchMoved / onTouchEnded / onTouchCancelled.
template <class T>
TouchListener* listenToTouches(T* node, bool swallow) {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [node](Touch* t) { return node->onTouchBegan(t); };
    listener->onTouchMoved = [node](Touch* t) { node->onTouchMoved(t); };
    listener->onTouchEnded = [node](Touch* t) { node->onTouchEnded(t); };
    listener->onTouchCancelled = [node](Touch* t) { node->onTouchCancelled(t); };
    Director::getInstance().getTouchDispatcher().addListener(listener, node);
    return listener;
}

// A listener on `node` that claims every touch reaching it and does nothing with it: a window
// that keeps taps from the screens behind it (when swallowing) or only watches them.
inline TouchListener* claimTouches(Node* node, bool swallow) {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [](Touch*) { return true; };
    Director::getInstance().getTouchDispatcher().addListener(listener, node);
    return listener;
}

// For destructors: removes the listener; harmless without one or once the director is gone.
inline void stopListening(TouchListener* listener) {
    if (Director* director = Director::peekInstance(); director && listener) {
        director->getTouchDispatcher().removeListener(listener);
    }
}

}  // namespace engine
