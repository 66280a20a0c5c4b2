/*
 * Runs the script commands that share a text, open a page or show an ad, and checks the calls a
 * recorder collects in place of a real host. A command lets its script go on first and its call
 * follows on a later frame, so the tests look for an empty list right after start and step frames
 * before they count. The last tests cover scripts that loop over such a command and a message that
 * follows one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/host_bridge_recorder.h"
#include "game/core/app_platform.h"
#include "game/field/dungeon.h"
#include "game/field/script_clock.h"
#include "tests/field/script_fixture.h"

namespace {

using scripttest::FixtureEvent;

constexpr const char* kSong = "我在银冠镇听到了一首好听的歌！";

// The flag carries the event's number, so events run one after the other in a test cannot be
// mistaken for each other. The event itself has no picture and no collision.
FixtureEvent holder(int no, const std::string& command) {
    FixtureEvent event(no, 0, 0, {command, "#フラグ:went" + std::to_string(no) + "\n値:1"});
    event.visible = 0;
    event.collision = 0;
    event.graphic = "";
    return event;
}

// The command, then back to it: a script that never waits.
FixtureEvent looping(int no, const std::string& command) {
    FixtureEvent event = holder(no, command);
    // Replaces both commands, so a looping event has no flag. The jump goes back to command 1, the
    // host command itself.
    event.commands = {command, "#ジャンプ:1"};
    return event;
}

class BridgeCommands : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9901, 0, 0, {"#レビュー:", "#メッセージ:\n谢谢"}},
            holder(9902, std::string("#Twitter:\n") + kSong),
            holder(9903, "#Twitter:我在银冠镇"),
            holder(9904, std::string("#LINE:\n") + kSong),
            holder(9905, "#ブラウザ:https://example.invalid/crownband/"),
            holder(9906, "#ブラウザ:"),
            holder(9907, "#全画面広告:"),
            holder(9908, "#全画面動画広告:"),
            holder(9909, "#LINE:"),
            looping(9910, std::string("#Twitter:\n") + kSong),
            looping(9911, std::string("#LINE:\n") + kSong),
            looping(9912, "#ブラウザ:https://example.invalid/crownband/"),
            looping(9913, "#レビュー:"),
            looping(9914, "#全画面広告:"),
            {9915, 0, 0, {"#Twitter:\n第一", "#LINE:\n第二", "#Twitter:\n第三"}},
            {9916, 0, 0, {"#ブラウザ:https://a.invalid/", "#ブラウザ:https://b.invalid/"}},
            {9917, 0, 0, {"#レビュー:", "#ブラウザ:https://c.invalid/", "#全画面広告:"}},
        });
        enterMap();
        // Created after the map is entered, so the list starts with the calls of the test's own
        // events.
        host_calls_ = std::make_unique<engine::HostCallRecorder>();
    }
    void TearDown() override {
        host_calls_.reset();
        // The links are shared by the whole process; without the reset a review address set in one
        // test would reach the next.
        game::AppPlatform::resetLinks();
        ScriptTest::TearDown();
    }

    const std::vector<engine::HostCall>& calls() const { return host_calls_->calls(); }
    // No argument and a first argument that is not a string both read as empty text.
    static std::string firstText(const engine::HostCall& call) {
        const auto* text = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
        return text ? *text : std::string();
    }

    std::unique_ptr<engine::HostCallRecorder> host_calls_;
};

TEST_F(BridgeCommands, EachCommandGoesOnAndThenCallsTheHostOnce) {
    struct Case {
        int event;
        const char* method;  // none: no call
        std::string text;    // what the first argument begins with
    };
    // Both share commands end in openTwitter and differ in what follows the text: "#" after
    // #Twitter, "【" after #LINE. A command with an empty body or address makes no call, yet its
    // script still has to go on.
    const Case cases[] = {
        {9902, "openTwitter", std::string(kSong) + "\n#"},
        {9903, nullptr, ""},  // the text must be on the line after the keyword
        {9904, "openTwitter", std::string(kSong) + "\n【"},
        {9905, "openUrl", "https://example.invalid/crownband/"},
        {9906, nullptr, ""},
        {9907, "openAd", ""},
        {9908, nullptr, ""},
        {9909, nullptr, ""},
    };
    for (const Case& c : cases) {
        host_calls_->clear();
        start(c.event);
        EXPECT_EQ(flag("went" + std::to_string(c.event)), "1") << c.event;
        EXPECT_TRUE(calls().empty()) << c.event << ": the host is called after the script went on";
        host_->stepFrames(3);  // a share waits a frame for its picture
        if (c.method == nullptr) {
            EXPECT_TRUE(calls().empty()) << c.event;
            continue;
        }
        ASSERT_EQ(calls().size(), 1u) << c.event;
        EXPECT_EQ(calls()[0].method, c.method) << c.event;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. An empty expected text, as for openAd, matches any call.
        EXPECT_EQ(firstText(calls()[0]).rfind(c.text, 0), 0u)
            << c.event << ": " << firstText(calls()[0]);
    }
}

// Commands one after the other, of one kind or of several, each make their own call, in order.
TEST_F(BridgeCommands, EveryCommandInARowMakesItsOwnCall) {
    game::AppPlatform::links().review = "https://review.test/crownband";
    struct Case {
        int event;
        std::vector<std::pair<std::string, std::string>> calls;  // method, start of its text
    };
    const Case cases[] = {
        {9915,
         {{"openTwitter", "第一\n#"}, {"openTwitter", "第二\n【"}, {"openTwitter", "第三\n#"}}},
        {9916, {{"openUrl", "https://a.invalid/"}, {"openUrl", "https://b.invalid/"}}},
        {9917,
         {{"openUrl", "https://review.test/crownband"},
          {"openUrl", "https://c.invalid/"},
          {"openAd", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        host_calls_->clear();
        start(c.event);
        host_->stepFrames(3);
        // Stops the test on a wrong count, because the loop below indexes the recorded calls by
        // the expected list.
        ASSERT_EQ(calls().size(), c.calls.size());
        for (size_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_EQ(calls()[i].method, c.calls[i].first) << i;
            EXPECT_EQ(firstText(calls()[i]).rfind(c.calls[i].second, 0), 0u)
                << i << ": " << firstText(calls()[i]);
        }
    }
}

TEST_F(BridgeCommands, AScriptLoopingOverAHostCallLeavesAFewWaitingPerFrame) {
    struct Case {
        int event;
        const char* method;
    };
    const Case cases[] = {
        {9910, "openTwitter"}, {9911, "openTwitter"}, {9912, "openUrl"},
        {9913, "openUrl"},     {9914, "openAd"},
    };
    constexpr size_t kWaiting = game::Dungeon::kMaxWaitingHostCalls;
    // 2 ms of script time per command: each frame runs some hundred of the loop's commands.
    double now = 0;
    // Each reading of the clock moves it on by 2 ms, so script time passes within a single frame
    // without real waiting.
    game::setScriptClock([&now] { return now += 0.002; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        host_calls_->clear();
        // The log keeps growing from case to case, so the search below starts at the lines this
        // case added.
        const size_t logsBefore = host_->logs().size();
        start(c.event);
        int frames = 0;
        // The loop ends when the running script is stopped. The bound of 100 frames keeps the test
        // finite if that does not happen.
        while (dungeon()->isEventRunning() && frames < 100) {
            const size_t before = calls().size();
            host_->stepFrames(1);
            ++frames;
            EXPECT_LE(calls().size(), before + kWaiting) << "frame " << frames;
        }
        // Shares wait for their picture, so calls still queued when the script stops get three
        // more frames to go out.
        host_->stepFrames(3);
        EXPECT_FALSE(dungeon()->isEventRunning());
        bool stopped = false;
        bool refused = false;
        for (size_t i = logsBefore; i < host_->logs().size(); ++i) {
            stopped |= host_->logs()[i].text.find("without waiting") != std::string::npos;
            refused |= host_->logs()[i].text.find("the rest are refused") != std::string::npos;
        }
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(refused);
        // A few calls each frame, not one per pass of the loop (500).
        ASSERT_GE(calls().size(), kWaiting);
        // The one added to the frame count allows for the commands that start runs before the
        // first counted frame.
        EXPECT_LE(calls().size(), size_t(frames + 1) * kWaiting);
        EXPECT_EQ(calls()[0].method, c.method);
    }
    // The test clock refers to the local variable above, so it has to be replaced before that
    // variable goes out of scope.
    game::setScriptClock([this] { return host_->steppedTime(); });
}

TEST_F(BridgeCommands, AFollowingMessageIsUpBeforeTheHostOpensItsPage) {
    game::AppPlatform::links().review = "https://review.test/crownband";
    start(9901);
    EXPECT_NE(dungeon()->getChildByTag(game::Dungeon::kTagMessageWindow), nullptr);
    // The order matters here: the message window is already up while the call is still waiting,
    // and one frame later the call is made with the window still in place.
    EXPECT_TRUE(calls().empty());
    host_->stepFrames(1);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].method, "openUrl");
    EXPECT_EQ(firstText(calls()[0]), "https://review.test/crownband");
    EXPECT_NE(dungeon()->getChildByTag(game::Dungeon::kTagMessageWindow), nullptr);
}

}  // namespace
