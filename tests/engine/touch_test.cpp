/*
 * Drives touches through an EngineHarness and checks which listeners hear which phase, in what
 * order, and what happens when listeners or nodes change mid-touch. Handlers append "name phase"
 * to a shared log, which most tests compare with the full expected sequence. What a began handler
 * returns decides whether its listener hears the later phases.
 */
#include "engine/director/touch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/touch_dispatcher.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "tests/support/engine_harness.h"

namespace {

using namespace engine;
using testing_support::EngineHarness;

class TouchTest : public ::testing::Test {
  protected:
    TouchDispatcher& dispatcher() { return h.director().getTouchDispatcher(); }

    // A listener that logs "<name> <phase>" and claims as told.
    TouchListener* listen(Node* node, const std::string& name, bool claims = true,
                          bool swallows = false) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // The name is captured by value, because the handlers run after listen() has returned and
        // its argument may be gone.
        l->onTouchBegan = [this, name, claims](Touch*) {
            log.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*) { log.push_back(name + " cancelled"); };
        dispatcher().addListener(l, node);
        return l;
    }
    // The pointer returned is not retained. A test that takes the node out of the tree and goes on
    // using it must retain it first.
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    EngineHarness h;
    std::vector<std::string> log;
};

TEST_F(TouchTest, ListenersGoInReverseDrawingOrder) {
    // Drawn order is field, under, window, over: a child with negative z comes before its parent,
    // one with positive z after it. The listeners are added in a different order from that.
    Node* window = child(h.scene(), 100);
    Node* field = child(h.scene(), 0);
    Node* under = child(window, -1);
    Node* over = child(window, 1);
    listen(field, "field");
    listen(window, "window");
    listen(under, "under");
    listen(over, "over");
    listen(window, "window-later");
    h.tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"over began", "window-later began", "window began",
                                             "under began", "field began", "over ended",
                                             "window-later ended", "window ended", "under ended",
                                             "field ended"}));
}

TEST_F(TouchTest, SwallowingClaimantHidesTheTouchAndOnlyClaimantsHearTheRest) {
    Node* low = child(h.scene(), 0);
    Node* mid = child(h.scene(), 1);
    Node* top = child(h.scene(), 2);
    listen(low, "low");
    TouchListener* swallower = listen(mid, "mid", true, true);
    listen(top, "top", false);
    // "top" goes first but does not claim, so it hears began and no more. "mid" claims and
    // swallows, so "low" below it hears nothing.
    h.drag({{0, 0}, {5, 5}});
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "mid began", "mid moved", "mid ended"}));

    log.clear();
    swallower->setSwallowTouches(false);
    h.cancel();  // nothing active: nobody hears it
    h.press({1, 1});
    h.cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "mid began", "low began", "mid cancelled",
                                             "low cancelled"}));
}

TEST_F(TouchTest, LocationsAreKeptInDesignPoints) {
    Node* n = child(h.scene(), 0);
    std::vector<Vec2> seen;
    auto* l = TouchListener::create();
    l->onTouchBegan = [](Touch*) { return true; };
    l->onTouchMoved = [&](Touch* t) {
        // Overwritten on every move, so the last one is what remains: start (10, 20), previous
        // (30, 40), current (50, 60).
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation()};
    };
    dispatcher().addListener(l, n);
    h.drag({{10, 20}, {30, 40}, {50, 60}});
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 20}, {30, 40}, {50, 60}}));
}

TEST_F(TouchTest, ListenersFollowTheirNodesLifeAndRemovalIsHarmlessTwice) {
    Node* n = child(h.scene(), 0);
    TouchListener* l = listen(n, "n");
    // Both are used after the tree or the dispatcher may have let go of them, so the test holds
    // its own references.
    l->retain();
    n->retain();
    n->removeFromParentAndCleanup(false);
    h.tap(0, 0);
    EXPECT_TRUE(log.empty()) << "paused while not running";
    // Without clean-up the registration survived, so adding the node back is enough to hear
    // touches again: began and ended make the two lines.
    h.scene()->addChild(n);
    h.tap(0, 0);
    EXPECT_EQ(log.size(), 2u);
    n->removeFromParent();  // clean-up removes it
    EXPECT_FALSE(l->isRegistered());
    dispatcher().removeListener(l);
    dispatcher().removeListener(l);
    // After clean-up the return of the node does not bring the listener back, and the log stays at
    // two.
    h.scene()->addChild(n);
    h.tap(0, 0);
    EXPECT_EQ(log.size(), 2u);
    n->release();
    l->release();
}

TEST_F(TouchTest, HandlersMayChangeListenersAndNodesMidTouch) {
    Node* a = child(h.scene(), 2);
    Node* b = child(h.scene(), 1);
    TouchListener* lb = listen(b, "b");
    auto* la = TouchListener::create();
    la->onTouchBegan = [&](Touch*) {
        log.push_back("a began");
        listen(h.scene(), "added");  // misses this touch
        return true;
    };
    la->onTouchMoved = [&](Touch*) {
        log.push_back("a moved");
        // The "b" listener claimed the touch, but its turn for moved comes after this handler, so
        // removing it now must silence it at once.
        dispatcher().removeListener(lb);
        b->removeFromParent();  // and its node goes too
    };
    la->onTouchEnded = [&](Touch*) {
        log.push_back("a ended");
        // Called from inside the handler that belongs to this node's listener, so the dispatcher
        // has to keep that listener alive until the handler returns.
        a->removeFromParent();  // the listener's own node, released here
    };
    dispatcher().addListener(la, a);
    h.drag({{0, 0}, {1, 1}});
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "b began", "a moved", "a ended"}));
}

// What the dispatcher holds of a touch outlives neither the claimant's running state nor its
// enabled switch.
TEST_F(TouchTest, ClaimantsTakenOutMidTouchHearNothingMore) {
    const struct {
        const char* what;
        std::function<void(Node*, TouchListener*)> takeOut;
    } cases[] = {
        {"node removed without clean-up",
         [](Node* n, TouchListener*) { n->removeFromParentAndCleanup(false); }},
        {"listener disabled", [](Node*, TouchListener* l) { l->setEnabled(false); }},
    };
    for (const auto& c : cases) {
        for (bool cancelled : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (cancelled ? ", then cancelled" : ", then ended"));
            log.clear();
            Node* n = child(h.scene(), 0);
            n->retain();
            TouchListener* l = listen(n, "n");
            // A second claimant shows that the touch itself goes on after the first is taken out.
            listen(child(h.scene(), -1), "other");
            h.press({5, 5});
            h.stepFrames(1);
            c.takeOut(n, l);
            h.moveTo({6, 6});
            if (cancelled) {
                h.cancel();
            } else {
                h.release({6, 6});
            }
            EXPECT_EQ(log,
                      (std::vector<std::string>{"n began", "other began", "other moved",
                                                cancelled ? "other cancelled" : "other ended"}));
            n->removeFromParent();
            n->release();
            // Removes the node of "other", to which no pointer was kept, so that the next round
            // hears only its own listeners.
            h.scene()->removeAllChildren();
        }
    }
}

}  // namespace
