/*
 * Drives node timers through EngineHarness with chosen frame times and checks how many calls come,
 * in which frame and with what dt. The rule behind most of the numbers is that the first frame
 * serving a new timer merely starts its count, and the time of later frames is then divided into
 * intervals. Tests therefore often step one frame before the one they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::Node;
using testing_support::EngineHarness;

constexpr float kFrame = 1.0f / 60.0f;

struct Ticker : Node {
    std::vector<float> calls;
    void tick(float dt) { calls.push_back(dt); }
    // Handed out autoreleased, so a test that keeps the node out of the scene has to retain it
    // itself.
    static Ticker* make() {
        auto* t = new Ticker();
        t->autorelease();
        return t;
    }
};

TEST(Scheduler, IntervalTimerCatchesUpOncePerWholeInterval) {
    struct Case {
        const char* what;
        std::vector<double> frames;  // dt of each frame after the scheduling one
        size_t calls;
    };
    // One frame to start the count and 60 that add up to 1 s, which is 100 intervals of 0.01 s.
    const std::vector<double> sixtyOne(61, kFrame);
    // The fourth case pins a tolerance: 0.0199995 s is half a microsecond short of two intervals
    // and still gives two calls, so rounding in frame times loses none. 0.009 s is too far off and
    // gives none.
    const Case cases[] = {
        {"first served frame only starts the count", {kFrame}, 0},
        {"61 frames of 1/60 s", sixtyOne, 100},
        {"a 0.03 s frame", {kFrame, 0.03}, 3},
        {"a frame just short of two intervals", {kFrame, 0.0199995}, 2},
        {"a frame well short of one interval", {kFrame, 0.009}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineHarness h;
        Ticker* t = Ticker::make();
        h.scene()->addChild(t);
        t->schedule(&Ticker::tick, 0.01f);
        for (double dt : c.frames) {
            h.stepBy(dt);
        }
        ASSERT_EQ(t->calls.size(), c.calls);
        // Each caught-up call is told the interval, not the length of the frame it ran in.
        for (float dt : t->calls) {
            EXPECT_EQ(dt, 0.01f);
        }
    }
}

TEST(Scheduler, SelfUnscheduleInACatchUpFrameStopsAtOnce) {
    EngineHarness h;
    Ticker* t = Ticker::make();
    h.scene()->addChild(t);
    int calls = 0;
    t->schedule(
        [&](float) {
            ++calls;
            t->unschedule("bgm");
        },
        0.01f, "bgm");
    h.stepFrames(1);
    // Three calls are due in this frame. The first one unschedules the timer, so the other two
    // must be dropped; the next frame shows that it stays gone.
    h.stepBy(0.03);
    h.stepBy(0.03);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, ReschedulingReplacesAndRestartsTheCount) {
    EngineHarness h;
    Ticker* t = Ticker::make();
    h.scene()->addChild(t);
    t->schedule(&Ticker::tick, 0.01f);
    h.stepFrames(3);
    size_t before = t->calls.size();
    t->unschedule(&Ticker::tick);
    t->schedule(&Ticker::tick, 0.01f);
    t->schedule(&Ticker::tick, 0.01f);
    EXPECT_EQ(h.director().getScheduler().count(), 1u);
    h.stepFrames(1);  // the restarted count begins here, without a call
    EXPECT_EQ(t->calls.size(), before);
    h.stepBy(0.01);
    EXPECT_EQ(t->calls.size(), before + 1) << "one call, not one per scheduling";
}

TEST(Scheduler, NodeThatIsNotRunningHoldsItsTimers) {
    EngineHarness h;
    Ticker* t = Ticker::make();
    t->schedule(&Ticker::tick, 0.01f);
    // Without a parent the node has just the pool's reference, so the test takes its own until
    // addChild has put the node in the scene.
    t->retain();
    h.stepFrames(30);
    EXPECT_TRUE(t->calls.empty());
    h.scene()->addChild(t);
    t->release();
    h.stepFrames(1);
    EXPECT_TRUE(t->calls.empty()) << "waiting time is not counted";
    // Six frames of 1/60 s make 0.1 s, or ten intervals.
    h.stepFrames(6);
    EXPECT_EQ(t->calls.size(), 10u);
}

TEST(Scheduler, OneShotFiresOnceWithItsDelayAndMayScheduleItselfAgain) {
    EngineHarness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    std::vector<std::pair<uint64_t, float>> fired;
    // The type is spelled out because a lambda held by auto could not name itself in its own
    // initializer.
    std::function<void(float)> once = [&](float dt) {
        fired.push_back({h.director().getFrameCount(), dt});
        if (fired.size() < 2) {
            n->scheduleOnce(once, 0.5f, "again");
        }
    };
    n->scheduleOnce(once, 0.5f, "again");
    uint64_t start = h.director().getFrameCount();
    h.stepSeconds(3);
    ASSERT_EQ(fired.size(), 2u);
    // Served first one frame later, then due after 30 frames of 1/60.
    EXPECT_EQ(fired[0].first, start + 31);
    // Scheduling from inside the callback costs a starting frame again: 31 + 1 + 30 = 62.
    EXPECT_EQ(fired[1].first, start + 62);
    EXPECT_EQ(fired[0].second, 0.5f);
    EXPECT_FALSE(n->isScheduled("again"));
}

TEST(Scheduler, PerFrameCallbacksRunBeforeTimersFromTheNextFrame) {
    EngineHarness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    std::vector<std::string> log;
    h.stepFrames(1);
    // The timer is scheduled first on purpose: the order checked below then cannot come from the
    // order of scheduling.
    n->schedule([&](float) { log.push_back("timer"); }, 0.001f, "timer");
    n->schedule([&](float dt) { log.push_back("frame " + std::to_string(dt == kFrame)); }, 0,
                "frame");
    h.stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"frame 1"}));
    log.clear();
    // Longer than one interval of 0.001 s and shorter than two, hence a single "timer"; dt is no
    // longer kFrame, hence "frame 0".
    h.stepBy(0.0015);
    EXPECT_EQ(log, (std::vector<std::string>{"frame 0", "timer"}));
}

TEST(Scheduler, NodeMayRemoveItselfInItsOwnTimer) {
    EngineHarness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    int calls = 0;
    n->schedule(
        [&](float) {
            ++calls;
            n->removeFromParent();  // the last reference goes; it must live until we return
            EXPECT_EQ(n->getParent(), nullptr);
        },
        0.01f, "close");
    h.stepFrames(1);
    // Five intervals fit into this frame, but the node leaves the scene in the first call and the
    // rest must not follow.
    h.stepBy(0.05);
    h.stepFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, NothingRunsWhileStoppedOrPausedAndRestartHasZeroDt) {
    EngineHarness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    std::vector<float> dts;
    n->schedule([&](float dt) { dts.push_back(dt); }, 0, "frame");
    h.stepFrames(1);
    h.director().stopAnimation();
    h.stepFrames(5);
    h.director().startAnimation();
    h.stepFrames(1);
    h.director().pause();
    h.stepFrames(3);
    h.director().resume();
    h.stepFrames(1);
    // The five stopped and three paused frames leave no entry. The restart reports 0, so the
    // stopped time never reaches the callbacks, while resume goes on with a normal frame.
    EXPECT_EQ(dts, (std::vector<float>{kFrame, 0.0f, kFrame}));
}

}  // namespace
