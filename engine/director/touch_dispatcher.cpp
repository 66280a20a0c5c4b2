/*
 * Turns queued pointer events into calls on listeners. A began event creates the active touch and
 * asks the listeners in priority order; those that claim it are kept in claimants_ and alone
 * receive the later phases. Handlers may add or remove listeners or cancel the touch, so the loops
 * run over copies and check the state again around each call. The touch exists only while someone
 * claims it, or while began is still asking.
 */
#include "engine/director/touch_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/node.h"

namespace engine {

namespace {

// Drawing order of the subtree: children below zero, the node, the other children.
void collectDrawingOrder(const Node* node, std::unordered_map<const Node*, size_t>& order) {
    // Relies on the children being sorted by z, since the first loop stops at the first child that
    // is not negative. A node P with children A (z -1) and B (z 0) gets A 0, P 1, B 2, so touches
    // are offered to B, then P, then A.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectDrawingOrder(children[i], order);
    }
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) {
        collectDrawingOrder(children[i], order);
    }
}

// Registration is tested first because an unregistered listener has no node to ask.
bool canServe(const TouchListener& listener) {
    return listener.isRegistered() && listener.isEnabled() && listener.getNode()->isRunning();
}

}  // namespace

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
    // A registered listener keeps its node; to bind it to another one, remove it first.
    if (!listener || !node || listener->isRegistered()) {
        return;
    }
    listener->node_ = node;
    listener->order_ = ++registrations_;
    listeners_.emplace_back(listener);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->isRegistered()) {
        return;
    }
    // Clearing the node first marks the listener as unregistered, so a dispatch loop that still
    // holds it in its copy skips it.
    listener->node_ = nullptr;
    // Erasing may release the last reference; keep the listener until we are done.
    RefPtr<TouchListener> hold(listener);
    std::erase_if(listeners_, [&](const auto& l) { return l.get() == listener; });
    // A claimant removed in mid-touch gets no further phase, not even cancelled.
    std::erase_if(claimants_, [&](const auto& l) { return l.get() == listener; });
}

void TouchDispatcher::removeListenersForNode(const Node* node) {
    // Walks a separate list, because each removal changes listeners_.
    for (TouchListener* listener : listenersForNode(node)) {
        removeListener(listener);
    }
}

std::vector<TouchListener*> TouchDispatcher::listenersForNode(const Node* node) const {
    std::vector<TouchListener*> found;
    for (const auto& l : listeners_) {
        if (l->getNode() == node) {
            found.push_back(l.get());
        }
    }
    return found;
}

void TouchDispatcher::queueBegan(const Vec2& location) {
    queue_.push_back({Phase::Began, location});
}

void TouchDispatcher::queueMoved(const Vec2& location) {
    queue_.push_back({Phase::Moved, location});
}

void TouchDispatcher::queueEnded(const Vec2& location) {
    queue_.push_back({Phase::Ended, location});
}

void TouchDispatcher::queueCancelled() {
    // The location is a filler; dispatch() does not read it for this phase.
    queue_.push_back({Phase::Cancelled, Vec2()});
}

void TouchDispatcher::dispatchQueued(Node* scene, bool blocked) {
    std::deque<Event> events;
    // Taking the whole queue first means that events queued by a handler wait for the next call
    // instead of extending this loop.
    events.swap(queue_);
    if (blocked) {
        cancelActiveTouch();
        return;
    }
    for (const Event& e : events) {
        dispatch(e, scene);
    }
}

void TouchDispatcher::dispatch(const Event& e, Node* scene) {
    switch (e.phase) {
        case Phase::Began:
            // There is one touch at a time, so a second began cancels the first for its claimants
            // before the new one starts.
            cancelActiveTouch();
            began(e.location, scene);
            break;
        case Phase::Moved:
            // Without an active touch, because nobody claimed it or it was cancelled, moves and
            // ends are dropped.
            if (active_) {
                active_->moveTo(e.location);
                toClaimants(Phase::Moved);
            }
            break;
        case Phase::Ended:
            if (active_) {
                active_->moveTo(e.location);
                toClaimants(Phase::Ended);
            }
            break;
        case Phase::Cancelled:
            cancelActiveTouch();
            break;
    }
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::inPriorityOrder(Node* scene) const {
    std::vector<RefPtr<TouchListener>> ordered;
    if (!scene) {
        return ordered;
    }
    std::unordered_map<const Node*, size_t> drawIndex;
    collectDrawingOrder(scene, drawIndex);
    std::vector<std::pair<std::pair<size_t, uint64_t>, RefPtr<TouchListener>>> keyed;
    for (const auto& l : listeners_) {
        auto it = drawIndex.find(l->getNode());
        // Listeners whose node is outside this scene's tree are left out.
        if (it != drawIndex.end()) {
            keyed.push_back({{it->second, l->order_}, l});
        }
    }
    // Descending by draw index, then by registration number: on one node, number 7 is asked before
    // number 2.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& k : keyed) {
        ordered.push_back(std::move(k.second));
    }
    return ordered;
}

void TouchDispatcher::began(const Vec2& location, Node* scene) {
    active_ = std::make_unique<Touch>(location);
    claimants_.clear();
    // Fixed before the first call: listeners added by a handler miss this touch.
    for (const auto& listener : inPriorityOrder(scene)) {
        if (!active_) {
            return;  // a handler cancelled it
        }
        if (!canServe(*listener) || !listener->onTouchBegan) {
            continue;
        }
        RefPtr<Node> holdNode(listener->getNode());
        // The copy keeps the function alive if the handler replaces it on its own listener.
        auto handler = listener->onTouchBegan;
        bool claimed = handler(active_.get());
        // A handler may remove its own listener and still return true; such a claim does not
        // count.
        if (claimed && listener->isRegistered()) {
            claimants_.push_back(listener);
            if (listener->isSwallowTouches()) {
                break;
            }
        }
    }
    // Nobody wants the touch, so it is dropped and the following moves and end find nothing
    // active.
    if (claimants_.empty()) {
        active_.reset();
    }
}

void TouchDispatcher::toClaimants(Phase phase) {
    // Copied because removeListener() edits claimants_ while handlers run.
    std::vector<RefPtr<TouchListener>> claimants = claimants_;
    std::unique_ptr<Touch> touch;
    if (phase != Phase::Moved) {
        // The touch is over for the dispatcher before any handler runs, so a handler that
        // starts another dispatch step sees a clean state.
        touch = std::move(active_);
        claimants_.clear();
    }
    // Ended and cancelled use the touch now owned by this call, which lives until the last handler
    // returns; moved uses the one still active.
    Touch* t = touch ? touch.get() : active_.get();
    for (const auto& listener : claimants) {
        if (!canServe(*listener)) {
            continue;
        }
        std::function<void(Touch*)> handler = phase == Phase::Moved   ? listener->onTouchMoved
                                              : phase == Phase::Ended ? listener->onTouchEnded
                                                                      : listener->onTouchCancelled;
        if (!handler) {
            continue;
        }
        RefPtr<Node> holdNode(listener->getNode());
        handler(t);
        // A handler ended the touch during the move, so t no longer points to a live object.
        if (phase == Phase::Moved && !active_) {
            return;
        }
    }
}

void TouchDispatcher::cancelActiveTouch() {
    if (active_) {
        toClaimants(Phase::Cancelled);
    }
}

void TouchDispatcher::clear() {
    // Listeners can outlive the dispatcher's references; without a node they count as unregistered
    // and can be added again.
    for (auto& l : listeners_) {
        l->node_ = nullptr;
    }
    listeners_.clear();
    claimants_.clear();
    queue_.clear();
    active_.reset();
}

}  // namespace engine
