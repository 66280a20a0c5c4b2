#include "host/replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/touch.h"
#include "engine/director/touch_dispatcher.h"
#include "engine/director/touch_listener.h"
#include "tests/support/engine_harness.h"

namespace {

using host::ReplayEvent;

TEST(Replay, ParsesEventsSortedByTimeAndSkipsComments) {
    std::vector<ReplayEvent> events;
    std::string error;
    ASSERT_TRUE(
        host::parseReplay("# a comment\n"
                          "2 return\n"
                          "0.5 tap 10 20\n"
                          "\n"
                          "1 drag 0 0 100 50 4\n"
                          "1.5 text 你好 world\r\n",
                          events, error))
        << error;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, ReplayEvent::Kind::Tap);
    EXPECT_EQ(events[0].from, engine::Vec2(10, 20));
    EXPECT_EQ(events[1].kind, ReplayEvent::Kind::Drag);
    EXPECT_EQ(events[1].to, engine::Vec2(100, 50));
    EXPECT_EQ(events[1].frames, 4);
    EXPECT_EQ(events[2].text, "你好 world");
    EXPECT_EQ(events[3].kind, ReplayEvent::Kind::Return);
}

TEST(Replay, NamesTheLineOfAMalformedEvent) {
    const char* bad[] = {"tap 1 2\n", "1 tap 1\n", "1 drag 0 0 1 1 0\n", "1 jump\n"};
    for (const char* text : bad) {
        std::vector<ReplayEvent> events;
        std::string error;
        EXPECT_FALSE(host::parseReplay(std::string("# ok\n") + text, events, error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// The player turns a tap into a press and a release on the next frame, and hands text to its sink.
TEST(Replay, PlaysTapsAsTouchesAndTextThroughTheSink) {
    testing_support::EngineHarness h;
    std::vector<std::string> seen;
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch* t) {
        seen.push_back("began " + std::to_string(int(t->getLocation().x)));
        return true;
    };
    listener->onTouchEnded = [&](engine::Touch* t) {
        seen.push_back("ended " + std::to_string(int(t->getLocation().y)));
    };
    h.director().getTouchDispatcher().addListener(listener, h.scene());

    std::vector<ReplayEvent> events;
    std::string error;
    ASSERT_TRUE(host::parseReplay("0 tap 30 40\n0 text abc\n0 return\n", events, error));
    host::ReplayPlayer player(std::move(events));
    std::vector<std::string> typed;
    player.setTextSink([&](const std::string& text, bool isReturn) {
        typed.push_back(isReturn ? "<return>" : text);
    });
    double time = 0;
    for (int frame = 0; frame < 4; ++frame) {
        player.beforeFrame(time, h.director().getTouchDispatcher());
        h.stepFrames(1);
        time += 1.0 / 60;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"began 30", "ended 40"}));
    EXPECT_EQ(typed, (std::vector<std::string>{"abc", "<return>"}));
    EXPECT_TRUE(player.finished());
}

}  // namespace
