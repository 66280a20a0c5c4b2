/*
 * Checks the replay format and its playback, from text to touches. The first tests parse strings
 * and files and compare the events or the exact reason for a refusal. The later ones hand parsed
 * events to a player, which is called before each frame with that frame's start time, while a
 * listener on the dispatcher and a text sink record what arrives. The recorded strings hold phase,
 * position and sometimes the frame number, so both order and timing are compared. The frame loop
 * is run by hand at 1/60 s, so no real time passes into the results.
 */
#include "host/replay.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/touch.h"
#include "engine/director/touch_dispatcher.h"
#include "engine/director/touch_listener.h"
#include "tests/support/engine_harness.h"

namespace {

using host::ReplayEvent;

// The events are written out of order, at 2, 0.5, 1 and 1.5 s, and must come out as tap, drag,
// text, return.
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
    // Six lines give four events: the comment and the empty line leave nothing behind.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, ReplayEvent::Kind::Tap);
    EXPECT_EQ(events[0].from, engine::Vec2(10, 20));
    EXPECT_EQ(events[1].kind, ReplayEvent::Kind::Drag);
    EXPECT_EQ(events[1].to, engine::Vec2(100, 50));
    EXPECT_EQ(events[1].frames, 4);
    // The text keeps its inner space and its UTF-8 bytes but loses the carriage return of the line
    // end.
    EXPECT_EQ(events[2].text, "你好 world");
    EXPECT_EQ(events[3].kind, ReplayEvent::Kind::Return);
}

TEST(Replay, NamesTheLineAndTheReasonOfAMalformedEvent) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Some near misses matter here. "nan" must count as no time at all, since a check for below
    // zero would let it through. 2000000000 still fits a 32-bit int, so it must fail on the range.
    // "2x" reads as 2 with "x" left over, and a # behind a drag's fields does not start a comment.
    const Case cases[] = {
        {"tap 1 2", "no time"},
        {"1 tap 1", "cannot read"},
        {"1 jump", "cannot read"},
        {"-0.5 tap 1 2", "negative time"},
        {"nan tap 1 2", "no time"},
        {"1 drag 0 0 1 1 0", "FRAMES must be 1 to 3600"},
        {"1 drag 0 0 10 10 3601", "FRAMES must be 1 to 3600"},
        {"1 drag 0 0 10 10 2000000000", "FRAMES must be 1 to 3600"},
        {"1 tap 1 2 3", "unexpected \"3\""},
        {"1 tap 1 2x", "unexpected \"x\""},
        {"1 drag 0 0 1 1 5 # slow", "unexpected \"#\""},
        {"1 return now", "unexpected \"now\""},
    };
    for (const Case& c : cases) {
        std::vector<ReplayEvent> events;
        std::string error;
        EXPECT_FALSE(
            host::parseReplay(std::string("# ok\n0 tap 1 1\n") + c.line + "\n", events, error))
            << c.line;
        // The comment and the good tap before the bad line make it the third, so comment lines
        // must be counted too.
        EXPECT_NE(error.find("line 3: "), std::string::npos) << c.line << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << ": " << error;
        // Nothing of a rejected file is kept, not even its good lines.
        EXPECT_TRUE(events.empty()) << c.line;
    }
}

// 3600 is the last allowed frame count, one below the 3601 refused above. Spaces, a tab or a
// carriage return after the last field are not leftovers.
TEST(Replay, AcceptsTheLongestDragAndTrailingSpace) {
    std::vector<ReplayEvent> events;
    std::string error;
    ASSERT_TRUE(host::parseReplay("0 drag 0 0 10 10 3600  \r\n1 tap 2 3\t\n", events, error))
        << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frames, 3600);
}

// Whatever the path names, the file is read only up to the bound and either parsed or refused
// with a line naming it.
TEST(Replay, AFileThatCannotBeReadOrIsTooLargeIsRefusedWithItsName) {
    char pattern[] = "/tmp/crownband_replay_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    // Binary mode keeps the byte count exact, which the two size cases depend on. The temporary
    // stream closes at the end of its statement, so the file is complete before its path is
    // returned.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
        return dir + "/" + name;
    };
    const std::string good = write("good", "0 tap 1 2\n");
    // The tail is 11 bytes: a newline, the nine characters of "0 tap 1 2" and a newline. With the
    // # line in front, the file is exactly kMaxReplayBytes long, the largest size still accepted,
    // and its one event sits at the very end, so a read that stopped short would lose it.
    const std::string largest =
        write("largest", std::string(host::kMaxReplayBytes - 11, '#') + "\n0 tap 1 2\n");
    // One byte over the bound.
    const std::string tooLarge = write("too-large", std::string(host::kMaxReplayBytes + 1, '#'));
    const std::string malformed = write("malformed", "0 tap 1 2\n1 hop\n");
    struct Case {
        std::string path;
        std::string error;  // empty: read, with one event
    };
    // /dev/zero never ends, so this case only finishes if reading stops at the bound. The
    // directory and the missing file must give the system's own reason.
    const Case cases[] = {
        {good, ""},
        {largest, ""},
        {dir, "cannot read the replay " + dir + ": Is a directory"},
        {dir + "/missing", "cannot read the replay " + dir + "/missing: No such file or directory"},
        {tooLarge, "the replay " + tooLarge + " is larger than 1 MiB, more than any recording"},
        {"/dev/zero", "the replay /dev/zero is larger than 1 MiB, more than any recording"},
        {malformed, "replay " + malformed + ": line 2: cannot read \"1 hop\""},
    };
    for (const Case& c : cases) {
        std::vector<ReplayEvent> events;
        std::string error;
        // An empty expected error stands for success, so one field sets the result, the message
        // and the event count: 1 when read, 0 when refused.
        EXPECT_EQ(host::loadReplayFile(c.path, events, error), c.error.empty()) << c.path;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(events.size(), c.error.empty() ? 1u : 0u) << c.path;
    }
    std::filesystem::remove_all(dir);
}

// The player turns a tap into a press and a release on the next frame, and hands text to its sink.
TEST(Replay, PlaysTapsAsTouchesAndTextThroughTheSink) {
    testing_support::EngineHarness h;
    std::vector<std::string> seen;
    auto* listener = engine::TouchListener::create();
    // The press records x and the release y, so the tap at 30, 40 shows both coordinates with two
    // entries.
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
    // All three are due at 0. Touches and typed text go to separate lists, so their order relative
    // to each other is left to the next test.
    ASSERT_TRUE(host::parseReplay("0 tap 30 40\n0 text abc\n0 return\n", events, error));
    host::ReplayPlayer player(std::move(events));
    std::vector<std::string> typed;
    // A return comes through the same sink as text and is told apart only by the flag, so it is
    // stored under a marker.
    player.setTextSink([&](const std::string& text, bool isReturn) {
        typed.push_back(isReturn ? "<return>" : text);
    });
    double time = 0;
    for (int frame = 0; frame < 4; ++frame) {
        // The player must run before the step of the same frame, with the time at which that frame
        // starts. Four frames leave room beyond the two that a tap takes.
        player.beforeFrame(time, h.director().getTouchDispatcher());
        h.stepFrames(1);
        time += 1.0 / 60;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"began 30", "ended 40"}));
    EXPECT_EQ(typed, (std::vector<std::string>{"abc", "<return>"}));
    EXPECT_TRUE(player.finished());
}

// An event arrives in the first frame that starts at or after its time: one due at 0 in the
// very first frame, one due at 0.05 s in frame 3 (3/60 s).
TEST(Replay, AnEventArrivesInTheFirstFrameThatStartsAtItsTime) {
    testing_support::EngineHarness h;
    // Declared outside the loop because the callbacks capture it by reference and stamp each entry
    // with its current value.
    int frame = 0;
    std::vector<std::string> seen;
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch* t) {
        seen.push_back("began " + std::to_string(int(t->getLocation().x)) + " in " +
                       std::to_string(frame));
        return true;
    };
    listener->onTouchEnded = [&](engine::Touch* t) {
        seen.push_back("ended " + std::to_string(int(t->getLocation().x)) + " in " +
                       std::to_string(frame));
    };
    h.director().getTouchDispatcher().addListener(listener, h.scene());

    std::vector<ReplayEvent> events;
    std::string error;
    // Frame 2 starts at about 0.033 s, too early for the second tap, so that tap must wait for
    // frame 3.
    ASSERT_TRUE(host::parseReplay("0 tap 1 1\n0 text a\n0.05 tap 2 2\n", events, error));
    host::ReplayPlayer player(std::move(events));
    player.setTextSink([&](const std::string& text, bool) {
        seen.push_back("text " + text + " in " + std::to_string(frame));
    });
    double time = 0;
    for (frame = 0; frame < 6; ++frame) {
        player.beforeFrame(time, h.director().getTouchDispatcher());
        h.stepFrames(1);
        time += 1.0 / 60;
    }
    // The text comes before the press in frame 0 although the tap is written first in the replay:
    // the sink is expected to be called ahead of the touch listener within a frame. Each release
    // falls one frame after its press.
    EXPECT_EQ(seen, (std::vector<std::string>{"text a in 0", "began 1 in 0", "ended 1 in 1",
                                              "began 2 in 3", "ended 2 in 4"}));
}

}  // namespace

namespace {

// Records every touch step the dispatcher delivers as "phase x,y".
struct TouchLog {
    // The callbacks keep a pointer to this object, so it must stay in place, neither moved nor
    // destroyed, while touches are still delivered.
    explicit TouchLog(testing_support::EngineHarness& h) {
        auto* listener = engine::TouchListener::create();
        auto put = [this](const char* phase, engine::Touch* t) {
            seen.push_back(std::string(phase) + " " + std::to_string(int(t->getLocation().x)) +
                           "," + std::to_string(int(t->getLocation().y)));
        };
        // `put` is captured by value because it is a local of the constructor and is gone by the
        // time a touch arrives.
        listener->onTouchBegan = [put](engine::Touch* t) {
            put("began", t);
            return true;
        };
        listener->onTouchMoved = [put](engine::Touch* t) { put("moved", t); };
        listener->onTouchEnded = [put](engine::Touch* t) { put("ended", t); };
        h.director().getTouchDispatcher().addListener(listener, h.scene());
    }
    std::vector<std::string> seen;
};

}  // namespace

// A drag moves in equal steps, one per frame, and a tap due while it runs waits for its release.
TEST(Replay, PlaysADragStepByStepAndQueuesATapBehindIt) {
    testing_support::EngineHarness h;
    TouchLog log(h);
    std::vector<ReplayEvent> events;
    std::string error;
    // The drag covers 40 by 80 in 4 frames, so each step adds 10, 20. The tap falls due at 0.02 s,
    // between the starts of frames 1 and 2, while the drag still has steps to go.
    ASSERT_TRUE(host::parseReplay("0 drag 0 0 40 80 4\n0.02 tap 7 9\n", events, error)) << error;
    host::ReplayPlayer player(std::move(events));
    double time = 0;
    for (int frame = 0; frame < 10; ++frame) {
        player.beforeFrame(time, h.director().getTouchDispatcher());
        h.stepFrames(1);
        time += 1.0 / 60;
    }
    // The last move already reaches 40,80 and the release repeats that point. Only then may the
    // tap press, since a press in between would mix two touches.
    EXPECT_EQ(log.seen,
              (std::vector<std::string>{"began 0,0", "moved 10,20", "moved 20,40", "moved 30,60",
                                        "moved 40,80", "ended 40,80", "began 7,9", "ended 7,9"}));
    // Eight touch steps fit in the ten frames, so nothing may be left waiting in the player.
    EXPECT_TRUE(player.finished());
}
