/*
 * Checks the timing and end states of node actions, stepping a test harness frame by frame at 60
 * frames a second. An action is run on a node in the harness's scene, a number of frames or
 * seconds passes, and the node's position, look and count of running actions are compared with
 * values worked out beforehand. Several rules recur: nothing moves in the frame of the runAction
 * call, the first step after it already counts as a full frame, and a finished action leaves the
 * node. Many checks stop one frame before an end and again on it, so an action that is one frame
 * early or late fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"
#include "tests/support/engine_harness.h"

namespace {

using namespace engine;
using testing_support::EngineHarness;

// A node that counts its living instances, so a test can tell that a node was really destroyed and
// not just taken out of the scene. The counter is shared by all tests, so each test that uses it
// has to bring it back to 0.
struct Counted : Node {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    static Counted* make() {
        auto* n = new Counted();
        // Hands the creation reference to the autorelease pool. Once the scene has taken the node
        // as a child and the pool has let go, removing it from its parent destroys it.
        n->autorelease();
        return n;
    }
};

class ActionTest : public ::testing::Test {
  protected:
    // The node joins the scene because actions on a node outside it do not advance. The scene owns
    // it, so tests keep a plain pointer.
    Node* addNode() {
        Node* n = Node::create();
        h.scene()->addChild(n);
        return n;
    }
    uint64_t frame() const { return h.director().getFrameCount(); }
    EngineHarness h;
};

TEST_F(ActionTest, SequenceOfDelayMoveAndCallEndsOnTheRightFrame) {
    Node* n = addNode();
    uint64_t start = frame();
    uint64_t calledAt = 0;
    Vec2 seen;
    n->runAction(Sequence::create(DelayTime::create(1), MoveTo::create(0.5f, Vec2(100, 0)),
                                  CallFunc::create([&] {
                                      calledAt = frame();
                                      seen = n->getPosition();
                                  })));
    h.stepFrames(89);
    EXPECT_EQ(calledAt, 0u);
    // After 89 frames the delay has used 60 and the move 29 of its 30, so x is about 96.7 and the
    // callback has not run.
    EXPECT_GT(n->getPositionX(), 90);
    h.stepFrames(1);
    // The first step counts: 60 frames for the delay, 30 for the move.
    EXPECT_EQ(calledAt, start + 90);
    EXPECT_EQ(seen, Vec2(100, 0));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroDurationsFinishOnTheFirstStepWithTheirEndState) {
    // The action is built by a function, so each one is created just before its node runs it. The
    // start is (10, 10) for all cases, which makes a move by (0, -1) end at (10, 9).
    struct Case {
        const char* what;
        std::function<Action*()> make;
        std::function<bool(const Node*)> ended;
    };
    const Case cases[] = {
        {"move by", [] { return MoveBy::create(0, Vec2(0, -1)); },
         [](const Node* n) { return n->getPosition() == Vec2(10, 9); }},
        {"tint", [] { return TintTo::create(0, 1, 2, 3); },
         [](const Node* n) { return n->getColor() == Color3B(1, 2, 3); }},
        {"fade out", [] { return FadeOut::create(0); },
         [](const Node* n) { return n->getOpacity() == 0; }},
        {"scale to", [] { return ScaleTo::create(0, 0, 1); },
         [](const Node* n) { return n->getScaleX() == 0 && n->getScaleY() == 1; }},
        {"jump by", [] { return JumpBy::create(0, Vec2(5, 0), 32, 2); },
         [](const Node* n) { return n->getPosition() == Vec2(15, 10); }},
        {"sequence of zeros",
         [] {
             // All three zero-length steps have to finish within the single frame stepped below: x
             // goes from 10 to 11 and the opacity to 7.
             return Sequence::create(MoveBy::create(0, Vec2(1, 0)), FadeTo::create(0, 7),
                                     DelayTime::create(0));
         },
         [](const Node* n) { return n->getPositionX() == 11 && n->getOpacity() == 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = addNode();
        n->setPosition(10, 10);
        n->runAction(c.make());
        // This also shows that the end state differs from the start, so the check after the step
        // cannot pass by itself.
        EXPECT_FALSE(c.ended(n)) << "nothing happens in the frame of the call";
        h.stepFrames(1);
        EXPECT_TRUE(c.ended(n));
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, DelayFourteenThenFadeOneEndsOnTheFrameAtFifteenSeconds) {
    Node* n = addNode();
    n->runAction(Sequence::create(DelayTime::create(14), FadeOut::create(1)));
    // 14 s and 1 s make 900 frames. One frame earlier the fade stands at 59/60, so a little
    // opacity is left and the sequence still runs.
    h.stepFrames(899);
    EXPECT_GT(n->getOpacity(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    h.stepFrames(1);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, LongTimelinePassesLeftoversOnAndEndsExactly) {
    Node* n = addNode();
    uint64_t start = frame();
    uint64_t endedAt = 0;
    // 6000 steps of 0.01 s would take 6000 frames if each started afresh in its own frame.
    n->runAction(Sequence::create(Repeat::create(DelayTime::create(0.01f), 6000),
                                  DelayTime::create(63),
                                  CallFunc::create([&] { endedAt = frame(); })));
    // One second more than needed, so that a late end is recorded too and fails on its frame
    // number.
    h.stepSeconds(124);
    // 6000 times 0.01 s is 60 s, plus 63 s makes 123 s. A frame is longer than one 0.01 s step, so
    // the time left over in a frame must go to the next step, or the repeat alone would take 100
    // s.
    EXPECT_EQ(endedAt, start + 123 * 60);
}

TEST_F(ActionTest, FiniteRepeatRunsItsStepExactlyNTimes) {
    // The cases cover a step shorter than a frame (seven calls of 0.004 s fit into two frames),
    // one as long as a frame, one without length, and a count of 0, which must not call at all.
    const struct {
        const char* what;
        unsigned times;
        float delay;  // before each call; 0: an instant step
    } cases[] = {
        {"instant, once", 1, 0},         {"instant, five times", 5, 0},    {"instant, never", 0, 0},
        {"a frame apart", 4, 1 / 60.0f}, {"several per frame", 7, 0.004f}, {"a second apart", 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = addNode();
        unsigned calls = 0;
        Action* step = CallFunc::create([&] { ++calls; });
        // Without a delay the bare callback is repeated, which tests a step that takes no time.
        if (c.delay > 0) {
            step = Sequence::create(DelayTime::create(c.delay), step);
        }
        n->runAction(Repeat::create(step, c.times));
        // The extra half second lets the last call and the removal of the action happen, and gives
        // the zero-delay cases time to run at all.
        h.stepSeconds(c.delay * float(c.times) + 0.5);
        EXPECT_EQ(calls, c.times);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(ActionTest, ForeverBobReturnsExactlyAndConcurrentMovesAddUp) {
    Node* n = addNode();
    n->setPosition(37, 211);
    // One cycle takes 0.4 s, down for the first half and up for the second. At 4.1 s ten cycles
    // and 0.1 s have passed, so the node is down; at 4.3 s it is up again, and the exact
    // comparison allows no drift.
    n->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0, Vec2(0, -1)), DelayTime::create(0.2f),
                         MoveBy::create(0, Vec2(0, 1)), DelayTime::create(0.2f))));
    h.stepSeconds(0.1);
    EXPECT_EQ(n->getPosition(), Vec2(37, 210));
    h.stepSeconds(4.0);
    // 4.1 s in: the bob is in its down half again, then back up exactly.
    EXPECT_EQ(n->getPosition(), Vec2(37, 210));
    h.stepSeconds(0.2);
    EXPECT_EQ(n->getPosition(), Vec2(37, 211));

    Node* m = addNode();
    // Two moves at once must each add their own share. If one wrote a position worked out from its
    // start alone, it would wipe out the other's progress.
    m->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    m->runAction(MoveBy::create(0.25f, Vec2(0, 20)));
    h.stepSeconds(0.5);
    EXPECT_EQ(m->getPosition(), Vec2(10, 20));
}

// From these starts start + (end - start) misses the end in floats; a map stopped there would
// lie off its whole pixels. A move by others while it runs still adds up.
TEST_F(ActionTest, MoveToEndsOnTheVeryPositionAskedFor) {
    const Vec2 starts[] = {Vec2(-494.580017f, -505.013123f), Vec2(-637.62738f, 3.3f)};
    const Vec2 end(639, 548);
    for (const Vec2& start : starts) {
        Node* n = addNode();
        n->setPosition(start);
        n->runAction(MoveTo::create(0.25f, end));
        h.stepSeconds(0.5);
        EXPECT_EQ(n->getPosition(), end) << start.x << "," << start.y;
    }
    // The move by 20 runs during the first half of the move to the end, so the node comes to rest
    // 20 above it. The check allows a small tolerance because the two moves mix their steps and
    // the floats may round.
    Node* m = addNode();
    m->setPosition(starts[0]);
    m->runAction(MoveTo::create(0.5f, end));
    m->runAction(MoveBy::create(0.25f, Vec2(0, 20)));
    h.stepSeconds(1);
    EXPECT_NEAR(m->getPositionX(), end.x, 1e-3);
    EXPECT_NEAR(m->getPositionY(), end.y + 20, 1e-3);
}

TEST_F(ActionTest, BlinkHidesTheFirstHalfOfEachSliceAndRestoresVisibility) {
    Node* n = addNode();
    // Three blinks in 0.3 s give slices of 0.1 s. Frame 3 stands at 0.05 s, exactly the half, and
    // shows the node; frame 6 already belongs to the next slice and hides it. Frame 18 would hide
    // it too, but it is the end, which restores visibility.
    n->runAction(Blink::create(0.3f, 3));
    std::string seen;
    for (int i = 0; i < 18; ++i) {
        h.stepFrames(1);
        seen += n->isVisible() ? '1' : '0';
    }
    // Six frames per slice: hidden below its half, shown from it; the end restores.
    EXPECT_EQ(seen, "001110001110001111");
    EXPECT_TRUE(n->isVisible());

    // Starting hidden tells restoring apart from simply showing the node at the end.
    n->setVisible(false);
    n->runAction(Blink::create(1, 2));
    h.stepSeconds(1);
    EXPECT_FALSE(n->isVisible()) << "the initial value comes back";

    n->setVisible(true);
    n->runAction(Blink::create(1, 1));
    // The single slice lasts 60 frames, so frame 5 lies in its hidden half. The assert makes sure
    // there is something to restore when the action is stopped.
    h.stepFrames(5);
    ASSERT_FALSE(n->isVisible());
    n->stopAllActions();
    EXPECT_TRUE(n->isVisible()) << "stopping restores it too";
}

TEST_F(ActionTest, RemoveSelfInsideASequenceIsSafeAndEndsTheSequence) {
    Counted* n = Counted::make();
    h.scene()->addChild(n);
    bool after = false;
    // The node is destroyed while its own sequence is being stepped, so the sequence must not go
    // on to the callback. The pointer n must not be used after this.
    n->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(),
                                  CallFunc::create([&] { after = true; })));
    h.stepSeconds(0.2);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(after) << "clean-up stopped the rest of the sequence";

    Counted* m = Counted::make();
    h.scene()->addChild(m);
    // The same removal, made from a callback that is handed its node instead of by the ready-made
    // action.
    m->runAction(Sequence::create(DelayTime::create(0.05f),
                                  CallFuncN::create([](Node* self) { self->removeFromParent(); })));
    h.stepSeconds(0.1);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestChild) {
    Node* n = addNode();
    int done = 0;
    n->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5f, Vec2(50, 0)),
                                                FadeTo::create(1, 100), ScaleTo::create(0.25f, 3)),
                                  CallFunc::create([&] { ++done; })));
    // 45 frames are 0.75 s: the move (0.5 s) and the scaling (0.25 s) are over, the fade (1 s) is
    // not, so the callback behind the spawn still waits.
    h.stepFrames(45);
    EXPECT_EQ(n->getPosition(), Vec2(50, 0)) << "shorter children hold their end";
    EXPECT_EQ(n->getScale(), 3);
    EXPECT_EQ(done, 0);
    // Frame 60 ends the fade, and the callback runs in that same frame.
    h.stepFrames(15);
    EXPECT_EQ(n->getOpacity(), 100);
    EXPECT_EQ(done, 1);
}

TEST_F(ActionTest, JumpsArcAndEndWhereTheyShould) {
    Node* n = addNode();
    n->setPosition(100, 50);
    // 0.2 s are 12 frames, so the sixth is the top: 50 plus the height of 40 gives 90.
    n->runAction(JumpBy::create(0.2f, Vec2(0, 0), 40, 1));
    h.stepFrames(6);  // half way: the top of the arc
    EXPECT_NEAR(n->getPositionY(), 90, 1e-3);
    h.stepFrames(6);
    EXPECT_EQ(n->getPosition(), Vec2(100, 50)) << "ending where it started";

    // The target is absolute here, unlike the offset of JumpBy, and after four hops the height
    // must be back to nothing.
    n->runAction(JumpTo::create(1, Vec2(0, 0), 32, 4));
    h.stepSeconds(1);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
}

TEST_F(ActionTest, InterpolationsStartFromTheValuesAtTheFirstStep) {
    Node* n = addNode();
    n->setRotation(350);
    n->setOpacity(200);
    n->setColor(Color3B(0, 0, 0));
    n->runAction(RotateTo::create(1, 5));
    n->runAction(FadeTo::create(1, 100));
    n->runAction(TintTo::create(1, 200, 100, 0));
    // Had the fade kept the 200 from the time of the call, the opacity would be 150 half way;
    // starting from 100 it stays at 100.
    n->setOpacity(100);  // changed before the first step: the fade starts from here
    h.stepSeconds(0.5);
    // From 350 to 5 the short way is 15 degrees forward, so half of it gives 357.5. The end reads
    // 5, not 365.
    EXPECT_NEAR(n->getRotation(), 357.5f, 0.01f) << "the shortest way, through 360";
    EXPECT_EQ(n->getOpacity(), 100);
    EXPECT_EQ(n->getColor(), Color3B(100, 50, 0));
    h.stepSeconds(0.5);
    EXPECT_EQ(n->getRotation(), 5);

    // A relative turn is not brought back into the range 0 to 360: 5 minus 90 stays -85.
    n->runAction(RotateBy::create(0.5f, -90));
    h.stepSeconds(0.5);
    EXPECT_EQ(n->getRotation(), -85);
}

TEST_F(ActionTest, ActionStartedInACallbackOrOnAStoppedNodeWaits) {
    Node* n = addNode();
    uint64_t secondStepped = 0;
    // The outer callback runs in the first frame after the call. The action it starts there is not
    // stepped in that same frame, so the inner one runs in the second, start + 2.
    n->runAction(CallFunc::create(
        [&] { n->runAction(CallFunc::create([&] { secondStepped = frame(); })); }));
    uint64_t start = frame();
    h.stepFrames(3);
    EXPECT_EQ(secondStepped, start + 2);

    // The node has no parent to hold it yet, so the RefPtr keeps it alive while time passes.
    RefPtr<Node> offstage(Node::create());
    offstage->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    h.stepSeconds(1);
    EXPECT_EQ(offstage->getPosition(), Vec2(0, 0));
    // The second spent outside the scene must not count: the move begins now and needs its full
    // 0.1 s.
    h.scene()->addChild(offstage);
    h.stepSeconds(0.1);
    EXPECT_EQ(offstage->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Node* n = addNode();
    Action* a = MoveBy::create(1, Vec2(60, 0));
    // The tag is set before the action runs and is the handle for finding and stopping it later.
    a->setTag(5);
    n->runAction(a);
    n->runAction(FadeOut::create(1));
    EXPECT_EQ(n->getActionByTag(5), a);
    h.stepSeconds(0.5);
    // Stopped half way through, the move leaves the node at 30 of 60 and does not jump to its end.
    // The untagged fade goes on to 0.
    n->stopActionByTag(5);
    EXPECT_EQ(n->getActionByTag(5), nullptr);
    h.stepSeconds(0.5);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_EQ(n->getOpacity(), 0);
}

}  // namespace

namespace {

// A forever loop of instant steps would spin inside one frame; it must run once per frame.
TEST_F(ActionTest, RepeatForeverOfAnInstantStepRunsOncePerFrame) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    h.stepFrames(1);
    int afterFirst = calls;
    // The first frame may hold one call or none; what counts is that it does not hold more. After
    // it, ten frames must bring exactly ten calls.
    EXPECT_LE(afterFirst, 1);
    h.stepFrames(10);
    EXPECT_EQ(calls, afterFirst + 10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

}  // namespace
