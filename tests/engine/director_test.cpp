/*
 * Drives the director frame by frame through the harness and checks when scenes are swapped, how
 * transitions time and draw, and when touches and posted tasks are let through. Scenes write their
 * entry, exit and destruction to one shared log, so a test can compare the whole order of events.
 * For drawing, a renderer that records fills takes the place of a real one and is handed to
 * drawScene between frames. The last tests cover the mapping between window pixels and design
 * coordinates, and the application singleton, without the harness.
 */
#include "engine/director/director.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/director/application.h"
#include "engine/director/touch_listener.h"
#include "engine/director/view.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_harness.h"

namespace {

using namespace engine;
using testing_support::EngineHarness;

// A scene that logs its life and, like the game's scenes, schedules from init.
struct LoggedScene : Scene {
    // Shared by all logged scenes, because a scene can die long after the test lost its pointer to
    // it. While it is null, notes are dropped.
    static inline std::vector<std::string>* log = nullptr;
    std::string name;
    // A negative value means that init schedules no timer.
    float onceAfter = -1;
    // Stays 0 until the timer has fired, so a test can wait for it to change.
    uint64_t onceFrame = 0;

    static LoggedScene* make(const std::string& name, float onceAfter = -1) {
        auto* s = new LoggedScene();
        s->name = name;
        s->onceAfter = onceAfter;
        // Must come after onceAfter is set, since init reads it to decide whether to schedule the
        // timer.
        s->init();
        s->autorelease();
        return s;
    }
    bool init() override {
        Scene::init();
        if (onceAfter >= 0) {
            scheduleOnce([this](float) { onceFrame = Director::getInstance().getFrameCount(); },
                         onceAfter, "start");
        }
        return true;
    }
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onExit() override {
        // Noted before the base class does its part, while entry is noted after it, so both notes
        // fall while the base scene is entered.
        note("exit");
        Scene::onExit();
    }
    ~LoggedScene() override { note("destroyed"); }
    void note(const char* what) {
        if (log) {
            log->push_back(name + " " + what);
        }
    }
};

class DirectorTest : public ::testing::Test {
  protected:
    // The harness is built with scene A before the body sets the log, so A's entry is not recorded
    // and the expected logs begin with later events.
    DirectorTest() : h(LoggedScene::make("A")) { LoggedScene::log = &log; }
    // Runs before the members are destroyed, so scenes that die with the harness no longer write
    // to the log.
    ~DirectorTest() override { LoggedScene::log = nullptr; }
    uint64_t frame() const { return h.director().getFrameCount(); }

    std::vector<std::string> log;
    EngineHarness h;
};

TEST_F(DirectorTest, ReplacementWaitsForTheEndOfTheFrameAndTheLastRequestWins) {
    Scene* a = h.scene();
    Node* n = Node::create();
    a->addChild(n);
    Scene* seenAfterRequest = nullptr;
    n->scheduleOnce(
        [&](float) {
            // Both requests come from inside a running frame. B is displaced by C before it could
            // enter, so its only trace in the log is its destruction.
            h.director().replaceScene(LoggedScene::make("B"));
            h.director().replaceScene(LoggedScene::make("C"));
            seenAfterRequest = h.director().getRunningScene();
        },
        0, "go");
    h.stepFrames(2);
    EXPECT_EQ(seenAfterRequest, a);
    EXPECT_EQ(static_cast<LoggedScene*>(h.scene())->name, "C");
    EXPECT_EQ(log, (std::vector<std::string>{"A exit", "C enter", "A destroyed", "B destroyed"}));
}

TEST_F(DirectorTest, IncomingSceneEntersAtTheStartAndOutgoingDiesAtTheEnd) {
    LoggedScene* b = LoggedScene::make("B", 1.0f);
    // At 60 frames a second the fade of 1 second lasts 60 frames, counted from the frame in which
    // B enters. B's own timer of 1 second fires one frame after that, at entered + 61.
    h.director().replaceScene(b, Transition::fade(1.0f, Color3B::WHITE));
    h.stepFrames(1);
    uint64_t entered = frame();
    EXPECT_EQ(log, (std::vector<std::string>{"B enter"}));
    EXPECT_EQ(h.scene(), b) << "never a wrapper";
    EXPECT_TRUE(h.director().isInTransition());

    h.stepUntil([&] { return !h.director().isInTransition(); });
    EXPECT_EQ(frame(), entered + 60);
    EXPECT_EQ(log, (std::vector<std::string>{"B enter", "A exit", "A destroyed"}));
    h.stepUntil([&] { return b->onceFrame != 0; });
    EXPECT_EQ(b->onceFrame, entered + 61) << "T plus one frame after entry";
}

TEST_F(DirectorTest, OutgoingSceneRunsOnAndTouchesWaitUntilTheTransitionEnds) {
    Node* n = Node::create();
    h.scene()->addChild(n);
    int outgoingTicks = 0;
    n->schedule([&](float) { ++outgoingTicks; }, 0, "tick");
    LoggedScene* b = LoggedScene::make("B");
    int touches = 0;
    auto* listener = TouchListener::create();
    // Counts the touch and returns true, which claims it.
    listener->onTouchBegan = [&](Touch*) { return ++touches > 0; };
    h.director().getTouchDispatcher().addListener(listener, b);

    h.director().replaceScene(b, Transition::fade(0.5f));
    h.stepFrames(1);
    // Taken after the first frame of the transition. The fade of 0.5 seconds then has 30 frames to
    // go, and the outgoing scene must tick in each of them.
    int before = outgoingTicks;
    h.tap(100, 100);
    EXPECT_EQ(touches, 0);
    h.director().replaceScene(LoggedScene::make("C"));  // waits for the end
    h.stepUntil([&] { return !h.director().isInTransition(); });
    EXPECT_EQ(outgoingTicks, before + 30);
    // The waiting request is applied in step 5 of the frame that ends the transition.
    EXPECT_EQ(static_cast<LoggedScene*>(h.scene())->name, "C");
    EXPECT_EQ(log.back(), "B destroyed");
}

// Neither a tap inside a transition nor a touch pressed inside it and released after reaches
// the incoming scene; a tap after the transition does.
TEST_F(DirectorTest, ATapDuringATransitionIsNotDeliveredToTheNewScene) {
    LoggedScene* b = LoggedScene::make("B");
    std::vector<std::string> heard;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*) {
        heard.push_back("began");
        return true;
    };
    listener->onTouchEnded = [&](Touch*) { heard.push_back("ended"); };
    h.director().getTouchDispatcher().addListener(listener, b);

    h.director().replaceScene(b, Transition::fade(0.5f));
    h.stepFrames(1);
    ASSERT_TRUE(h.director().isInTransition());
    h.tap(100, 100);
    // This touch goes down during the transition and up after it. Since the listener never heard
    // it begin, it must not hear it end either.
    h.press(Vec2(100, 100));
    h.stepUntil([&] { return !h.director().isInTransition(); });
    h.release(Vec2(100, 100));
    h.stepFrames(2);
    EXPECT_EQ(heard, std::vector<std::string>{});
    // Shows that the listener does work, so the empty list above comes from the transition and not
    // from a listener that was never reached.
    h.tap(100, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
}

// Keeps the colour and opacity of every fill, and the clip stack depth at each.
struct RecordingRenderer : Renderer {
    struct Fill {
        Rect world;
        Color4B color;
        int clips;
    };
    std::vector<Fill> fills;
    int clips = 0;
    // Stores the rectangle after the transform, so tests can check where a fill lands and not just
    // its local size.
    void fillRect(const AffineTransform& m, const Rect& r, const Color4B& c) override {
        fills.push_back({m.apply(r), c, clips});
    }
    // Keeps just the first of the two colours; the other is ignored.
    void fillVerticalGradient(const AffineTransform& m, const Rect& r, const Color4B& b,
                              const Color4B&) override {
        fills.push_back({m.apply(r), b, clips});
    }
    // Counts depth alone. The rectangle is not kept and fills are not cut to it.
    void pushClip(const Rect&) override { ++clips; }
    void popClip() override { --clips; }
};

TEST_F(DirectorTest, FadeShowsOutgoingThenIncomingUnderTheColour) {
    h.scene()->addChild(LayerColor::create(Color4B(1, 1, 1, 255)));
    LoggedScene* b = LoggedScene::make("B");
    b->addChild(LayerColor::create(Color4B(2, 2, 2, 255)));
    h.director().replaceScene(b, Transition::fade(1.0f, Color3B(10, 20, 30)));
    h.stepFrames(1);
    struct Probe {
        int frames;
        uint8_t scene;
        uint8_t overlay;
    };
    // The steps add up: the probes look at frames 15, 30 and 45 of a fade of 60 frames. The
    // overlay climbs to 255 at the middle and falls again, so a quarter of the way in it is 255 *
    // 15 / 30, about 128. At the middle the incoming scene is already the one underneath, hidden
    // by the full colour.
    const Probe probes[] = {{15, 1, 128}, {15, 2, 255}, {15, 2, 128}};
    for (const Probe& p : probes) {
        h.stepFrames(p.frames);
        RecordingRenderer r;
        h.director().drawScene(r);
        ASSERT_EQ(r.fills.size(), 2u);
        EXPECT_EQ(r.fills[0].color.r, p.scene);
        EXPECT_EQ(r.fills[1].color.rgb(), Color3B(10, 20, 30));
        EXPECT_NEAR(r.fills[1].color.a, p.overlay, 1);
    }
}

TEST_F(DirectorTest, SplitRowsSlideTheOutgoingRowsAlternatelyAndZeroIsImmediate) {
    h.scene()->addChild(LayerColor::create(Color4B(1, 1, 1, 255)));
    LoggedScene* b = LoggedScene::make("B");
    b->addChild(LayerColor::create(Color4B(2, 2, 2, 255)));
    h.director().replaceScene(b, Transition::splitRows(0.5f));
    // One frame starts the transition and 15 more bring it to the middle of its 30. Each row has
    // then moved half the design width, 160 of 320: rows 0 and 2 to the left, row 1 to the right.
    h.stepFrames(1 + 15);
    RecordingRenderer r;
    h.director().drawScene(r);
    // One fill for the incoming scene and three for the outgoing one, which is drawn again for
    // each row.
    ASSERT_EQ(r.fills.size(), 4u);
    EXPECT_EQ(r.fills[0].color.r, 2) << "incoming underneath";
    for (int row = 0; row < 3; ++row) {
        const auto& f = r.fills[1 + row];
        EXPECT_EQ(f.color.r, 1);
        EXPECT_EQ(f.clips, 1) << "each row clipped to its band";
        EXPECT_NEAR(f.world.origin.x, row % 2 == 0 ? -160 : 160, 0.01);
    }

    h.stepUntil([&] { return !h.director().isInTransition(); });
    LoggedScene* c = LoggedScene::make("C");
    // With no duration the swap is complete within a single frame, and isInTransition is already
    // false after it.
    h.director().replaceScene(c, Transition::splitRows(0));
    h.stepFrames(1);
    EXPECT_EQ(h.scene(), c);
    EXPECT_FALSE(h.director().isInTransition());
    EXPECT_EQ(log.back(), "B destroyed");
}

TEST_F(DirectorTest, PostedTasksRunInOrderAtTheNextFrameAndWaitWhileStopped) {
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            h.director().postTask([&ran, i] { ran.push_back(i); });
        }
    });
    // Joining first ensures that the three tasks are queued, in order, before any frame is
    // stepped.
    worker.join();
    h.director().stopAnimation();
    // Frames stepped while the animation is stopped leave the tasks queued; they are held back,
    // not lost.
    h.stepFrames(5);
    EXPECT_TRUE(ran.empty());
    h.director().startAnimation();
    h.director().postTask([&] {
        ran.push_back(3);
        // A task posted by a running task waits for the next frame, so 4 is missing after the
        // first step and there after the second. A task that keeps posting itself therefore cannot
        // hold up a frame.
        h.director().postTask([&] { ran.push_back(4); });
    });
    h.stepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    h.stepFrames(1);
    EXPECT_EQ(ran.back(), 4);
}

TEST_F(DirectorTest, EndStopsAfterTheCurrentFrameAndDropsTasks) {
    Node* n = Node::create();
    h.scene()->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0, "tick");
    bool late = false;
    h.director().postTask([&] {
        // Called from a task, so the rest of this frame is still to come: the node ticks once, and
        // then scene A exits and is destroyed. The task posted after end() never runs.
        h.director().end();
        h.director().postTask([&] { late = true; });
    });
    h.stepFrames(1);
    EXPECT_EQ(ticks, 1) << "the current frame completes";
    EXPECT_TRUE(h.director().hasEnded());
    EXPECT_EQ(h.scene(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"A exit", "A destroyed"}));
    h.stepFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(late);
}

TEST(View, ShowAllScalesUniformlyAndCentres) {
    struct Case {
        Size frame;
        float scale;
        Vec2 pixel, design;
    };
    // Pixels count down from the top and design units up from the bottom, so design (0, 0) sits at
    // the lower left of the picture. For 500 x 700 the ratios are 1.56 and 1.46, which gives scale
    // 1 and bars of 90 and 110 pixels; the origin is at pixel (90, 700 - 110) = (90, 590). For 160
    // x 300 the smaller ratio is 0.5 and is used as it is.
    const Case cases[] = {
        {{320, 480}, 1, {0, 480}, {0, 0}},
        {{640, 960}, 2, {320, 480}, {160, 240}},
        // Wider than tall: bars left and right, 160 pixels each.
        {{960, 960}, 2, {160, 960}, {0, 0}},
        {{960, 960}, 2, {800, 0}, {320, 480}},
        // Taller: bars above and below.
        {{320, 600}, 1, {0, 540}, {0, 0}},
        // Not a multiple of the design size: the largest whole scale that fits, centred.
        {{500, 700}, 1, {90, 590}, {0, 0}},
        {{500, 700}, 1, {410, 110}, {320, 480}},
        {{1000, 1000}, 2, {180, 980}, {0, 0}},
        {{1000, 1000}, 2, {500, 500}, {160, 240}},
        // Smaller than 1x: a fractional scale.
        {{160, 300}, 0.5f, {0, 270}, {0, 0}},
        {{160, 300}, 0.5f, {80, 150}, {160, 240}},
    };
    for (const Case& c : cases) {
        RefPtr<View> view(View::create("crownband", c.frame));
        EXPECT_FLOAT_EQ(view->getScale(), c.scale);
        Vec2 d = view->frameToDesign(c.pixel);
        EXPECT_NEAR(d.x, c.design.x, 1e-4);
        EXPECT_NEAR(d.y, c.design.y, 1e-4);
        // The way back is checked with the same pair, so the two mappings must be inverses of each
        // other.
        Vec2 p = view->designToFrame(c.design);
        EXPECT_NEAR(p.x, c.pixel.x, 1e-4);
        EXPECT_NEAR(p.y, c.pixel.y, 1e-4);
    }
    // No harness steps frames here, so the test drains the pool itself.
    AutoreleasePool::current().drain();
}

struct TestApp : Application {
    bool launched = false;
    bool applicationDidFinishLaunching() override { return launched = true; }
    void initContextAttributes() override {
        ContextAttributes a;
        a.stencil = 1;
        setContextAttributes(a);
    }
};

TEST(Application, IsASingletonThatLaunchesAfterRecordingItsAttributes) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The inner scope ends the application's life before the test does, so that the singleton
        // can be seen to go back to null.
        TestApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_TRUE(app.launch());
        EXPECT_TRUE(dynamic_cast<TestApp*>(Application::getInstance())->launched);
        EXPECT_EQ(Application::getContextAttributes().stencil, 1);
        app.setAnimationInterval(1.0f / 30.0f);
        EXPECT_EQ(Director::getInstance().getAnimationInterval(), 1.0f / 30.0f);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
    // The director outlives the application and still holds the changed interval. Resetting it
    // restores the default for tests that run later in the same process.
    Director::getInstance().reset();
    EXPECT_EQ(Director::getInstance().getAnimationInterval(), 0.016666668f);
}

}  // namespace
