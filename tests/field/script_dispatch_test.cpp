#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/field/dungeon.h"
#include "game/field/event_command_table.h"
#include "game/field/script_clock.h"
#include "tests/field/script_fixture.h"

namespace {

using scripttest::FixtureEvent;

TEST(EventCommandTable, HoldsEveryKeywordOnceAndMatchesOnlyTheWholeKeyword) {
    const auto table = game::eventCommandTable();
    ASSERT_FALSE(table.empty());
    for (const auto& command : table) {
        EXPECT_TRUE(command.keyword.starts_with("#") && command.keyword.ends_with(":"))
            << command.keyword;
        EXPECT_EQ(game::findEventCommand(std::string(command.keyword) + "x\n"), &command)
            << command.keyword;  // no keyword is the beginning of another
    }
    for (const char* text :
         {"", "#フラグ", "＃フラグ:a", " #フラグ:a", "#ふらぐ:", "メッセージ:"}) {
        EXPECT_EQ(game::findEventCommand(text), nullptr) << text;
    }
}

// Scripts that run through without waiting: each ends within the one call that starts it.
class ImmediateScripts : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9001, 3, 3, {"#フラグ:door\n値:1", "#イベント無効:", "#フラグ:\nkey:2\nbox:3"}},
            {9002, 4, 3, {"#フラグ:a\n値:1", "#フラグ b\n値:2", "#フラグ:c\n値:3"}},
            {9003, 6, 3, {"＃フラグ:full\n値:1"}},
            {9004, 7, 3, {"#フラグ:twice\n初期値:5\n値:1\n値:2", "#フラグ:k\n値:1\n値:2"}},
            {9005, 2, 5, {"#フラグ:\ntalk_elder\nquest:1:2\n#フラグ:x"}},
            {9006, 8, 5, {"#フラグ:spaced  \n値:  7  ", "#フラグ:\n", "#フラグ:only"}},
            {9007, 1, 6, {"#フラグ:prev_first\n値:1", "#フラグ:prev_second\n値:1"}},
            {9008, 2, 6, {"#ジャンプ:2\n誰:PREV"}},
            {9009, 3, 6, {"#フラグ:far\n値:1", "#ジャンプ:99"}},
            {9016, 4, 6, everyColumn()},
            otherMapEvent(),
        });
        enterMap();
    }
    // Not loaded with the fixture map: its script is read when it first runs.
    static scripttest::FixtureEvent otherMapEvent() {
        scripttest::FixtureEvent e(9017, 2, 2,
                                   {"#フラグ:elsewhere\n値:1", "#フラグ:elsewhere\n値:2"});
        e.map = scripttest::kFourScreenMap;
        return e;
    }
    // A script in every command column of the table (40).
    static std::vector<std::string> everyColumn() {
        std::vector<std::string> commands(39, "#フラグ:filler\n値:1");
        commands.push_back("#フラグ:fortieth\n値:1");
        return commands;
    }
};

TEST_F(ImmediateScripts, RunToTheirEndWithinOneCallAndHandTheMenuBack) {
    struct Case {
        int event;
        std::vector<std::pair<std::string, std::string>> flags;  // expected values
    };
    const Case cases[] = {
        {9001, {{"door", "1"}, {"key", "2"}, {"box", "3"}}},
        // A keyword without its colon is no command: the script ends there.
        {9002, {{"a", "1"}, {"b", "<none>"}, {"c", "<none>"}}},
        {9003, {{"full", "<none>"}}},
        // Only the first occurrence of a key counts, also inside a longer word.
        {9004, {{"twice", "5"}, {"k", "1"}}},
        // Block lines: a line without ":" names itself; the value runs to the line's end.
        {9005, {{"talk_elder", "talk_elder"}, {"quest", "1:2"}, {"#フラグ", "<none>"}}},
        {9006, {{"spaced", "7"}, {"only", "<none>"}}},
        // A jump to command 2 of the event numbered one lower.
        {9008, {{"prev_first", "<none>"}, {"prev_second", "1"}}},
    };
    for (const Case& c : cases) {
        start(c.event);
        game::Dungeon* d = dungeon();
        EXPECT_FALSE(d->isEventRunning()) << c.event;
        EXPECT_EQ(d->getRunningEvent(), nullptr) << c.event;
        EXPECT_EQ(d->getEvent(c.event)->getCommandIndex(), 0) << c.event;
        EXPECT_TRUE(menuEnabled()) << c.event;
        for (const auto& [name, value] : c.flags) {
            EXPECT_EQ(flag(name), value) << c.event << " " << name;
        }
    }
    // The running event took itself off the map and still went on to its last command.
    EXPECT_FALSE(dungeon()->getEvent(9001)->isVisible());
    EXPECT_EQ(dungeon()->getEvent(9001)->getStartMethod(), 0);
}

// Past the last column there is no command: the script ends as at an empty one, with no error.
TEST_F(ImmediateScripts, AScriptEndsQuietlyPastTheLastCommandColumn) {
    for (const auto& [event, flagName] : {std::pair{9009, "far"}, std::pair{9016, "fortieth"}}) {
        const size_t logsBefore = host_->logs().size();
        start(event);
        EXPECT_FALSE(dungeon()->isEventRunning()) << event;
        EXPECT_EQ(flag(flagName), "1") << event;
        for (size_t i = logsBefore; i < host_->logs().size(); ++i) {
            EXPECT_LT(host_->logs()[i].priority, engine::kLogError)
                << event << ": " << host_->logs()[i].text;
        }
    }
}

// The map's scripts come with its events; one from elsewhere is read when it runs, and runs
// to its end just the same.
TEST_F(ImmediateScripts, AnEventOfAnotherMapRunsItsWholeScript) {
    game::Dungeon* d = dungeon();
    ASSERT_EQ(d->getEvent(9017), nullptr);
    engine::RefPtr<game::CEvent> visitor = game::CEvent::create("", 9017);
    d->setRunningEvent(visitor.get());
    d->runEvent();
    EXPECT_FALSE(d->isEventRunning());
    EXPECT_EQ(flag("elsewhere"), "2");
}

TEST_F(ImmediateScripts, AfterAnEventTheHeroWalksAgain) {
    start(9001);
    host_->tap(screenPointOf(engine::Vec2(5, 6)));
    EXPECT_TRUE(host_->stepUntil(
        [this] { return dungeon()->getHero()->getTilePos() == engine::Vec2(5, 6); }, 120));
}

class LoopingScripts : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9010, 3, 3, {"#ジャンプ:1"}},
            {9011, 4, 3, {"#フラグ:visits\n値:1", "#ジャンプ:1\n誰:9012"}},
            {9012, 6, 3, {"#ジャンプ:1\n誰:9011"}},
            {9013, 7, 3, {"#フラグ:done\n値:1"}},
            {9014, 8, 3, {"#フラグ:loop\n値:1", "#ジャンプ:1"}},
            {9015, 2, 4, longStory()},
            {9016, 3, 4, {"#停止:\n時間:0", "#フラグ:tick\n値:1", "#ジャンプ:1"}},
        });
        enterMap();
    }
    static std::vector<std::string> longStory() {
        std::vector<std::string> commands;
        for (int i = 0; i < 30; ++i) {
            commands.push_back("#フラグ:step" + std::to_string(i) + "\n値:1");
        }
        commands.push_back("#フラグ:last\n値:1");
        return commands;
    }
    bool loggedStop(size_t since) const {
        for (size_t i = since; i < host_->logs().size(); ++i) {
            if (host_->logs()[i].text.find("without waiting") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(LoopingScripts, AScriptThatNeverWaitsIsStoppedAndTheGameGoesOn) {
    for (int event : {9010, 9011}) {
        const size_t logsBefore = host_->logs().size();
        start(event);
        EXPECT_FALSE(dungeon()->isEventRunning()) << event;
        EXPECT_EQ(dungeon()->getRunningEvent(), nullptr) << event;
        EXPECT_TRUE(loggedStop(logsBefore)) << event;
    }
    EXPECT_EQ(dungeon()->getEvent(9012)->getCommandIndex(), 0);
    host_->stepFrames(5);
    start(9013);
    EXPECT_EQ(flag("done"), "1");
}

TEST_F(LoopingScripts, ALongRunGoesOnInTheNextFrameAndOneThatNeverWaitsIsStillStopped) {
    struct Case {
        int event;
        bool stopped;  // else it runs to its end
    };
    // 9015: thirty flags and a last one, a story on a slow disk; 9014: a flag in a loop.
    for (const Case& c : {Case{9015, false}, Case{9014, true}}) {
        SCOPED_TRACE(c.event);
        // Each command takes 20 ms of script time: a dozen fit into one frame.
        int readings = 0;
        game::setScriptClock([&readings] { return 0.02 * readings++; });
        const size_t logsBefore = host_->logs().size();
        start(c.event);
        EXPECT_TRUE(dungeon()->isEventRunning()) << "the first frame was cut short";
        EXPECT_LT(readings, 20);
        int frames = 0;
        while (dungeon()->isEventRunning() && frames < 200) {
            readings = 0;
            host_->stepFrames(1);
            ++frames;
            EXPECT_LT(readings, 20) << "frame " << frames;
        }
        game::setScriptClock([this] { return host_->steppedTime(); });
        EXPECT_FALSE(dungeon()->isEventRunning());
        EXPECT_GT(frames, 1);
        EXPECT_EQ(loggedStop(logsBefore), c.stopped);
        EXPECT_EQ(flag(c.stopped ? "loop" : "last"), "1");
    }
}

TEST_F(LoopingScripts, ALoopThatWaitsEveryRoundRunsOnPastTheLimitOfCommandsInARow) {
    const size_t logsBefore = host_->logs().size();
    start(9016);  // pause, set a flag, jump back: two commands in a row between the waits
    int rounds = 0;
    for (int frame = 0; frame < 5000 && rounds <= game::Dungeon::kMaxImmediateCommands; ++frame) {
        game::CommonFunction::setFlag("tick", "0");
        host_->stepFrames(1);
        rounds += flag("tick") == "1";  // at least one more round
    }
    EXPECT_GT(rounds, game::Dungeon::kMaxImmediateCommands);
    EXPECT_TRUE(dungeon()->isEventRunning());
    EXPECT_EQ(dungeon()->getRunningEvent(), dungeon()->getEvent(9016));
    EXPECT_FALSE(loggedStop(logsBefore));
}

class WaitingScripts : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9020, 3, 3, {"#メッセージ:\n请选择", "#選択肢:\n是:3\n否:3"}},
            {9021, 4, 3, {"#メッセージ:\n住一晚吧", "#宿屋:10\nメッセージ表示:しない"}},
            {9022, 6, 3, {"#メッセージ:\n走吧", "#移動:相対\n誰:PLAYER\nx:2"}},
            {9023, 7, 3, {"#メッセージ:\n第一", "#メッセージ:\n第二"}},
            {9024, 8, 3, {"#メッセージ:\n听好", "#停止:\n時間:5"}},
        });
        enterMap();
    }

    std::string firstLine() const {
        const auto lines = dungeon()->getMessageTextVector();
        return lines.empty() ? "<no window>" : lines[0];
    }
    // Completes the page and turns it.
    void readPage() {
        tap();
        tap();
    }
};

TEST_F(WaitingScripts, AMessageStaysUnderAChoiceOrAnInnAndGoesBeforeAnythingElse) {
    using game::Dungeon;
    struct Case {
        int event;
        std::string shown;              // the message's first line while the next command waits
        std::function<bool()> waiting;  // the next command has begun and holds the script
    };
    const Case cases[] = {
        {9020, "请选择", [this] { return dungeon()->getChildByTag(Dungeon::kTagChoiceRow); }},
        // The inn opens under a message only when one is still on screen.
        {9021, "住一晚吧",
         [this] { return dungeon()->getChildByTag(Dungeon::kTagFacilityWindow); }},
        {9022, "<no window>", [this] { return dungeon()->isEventMoving(); }},
        {9024, "<no window>", [this] { return dungeon()->isEventRunning(); }},
    };
    for (const Case& c : cases) {
        enterMap();
        start(c.event);
        readPage();
        host_->stepFrames(2);
        ASSERT_TRUE(c.waiting()) << c.event;
        EXPECT_EQ(dungeon()->getEvent(c.event)->getCommandIndex(), 1) << c.event;
        EXPECT_EQ(firstLine(), c.shown) << c.event;
    }
}

TEST_F(WaitingScripts, AnEventStartedAgainBeginsAtItsFirstCommand) {
    start(9023);
    readPage();
    tap();
    EXPECT_EQ(firstLine(), "第二");
    readPage();
    EXPECT_FALSE(dungeon()->isEventRunning());
    start(9023);
    tap();
    EXPECT_EQ(firstLine(), "第一");

    // Ended from outside while it waits on its second command.
    readPage();
    dungeon()->endEvent();
    EXPECT_EQ(firstLine(), "<no window>");
    EXPECT_EQ(dungeon()->getEvent(9023)->getCommandIndex(), 0);
    start(9023);
    tap();
    EXPECT_EQ(firstLine(), "第一");
}

TEST_F(WaitingScripts, AMessageWithoutARunningEventEndsWithItsLastTap) {
    game::Dungeon* d = dungeon();
    d->setEventRunning(true);  // as the field does for its own notice
    d->runEventMessage(game::Dungeon::convertMessageFormat("通知"));
    EXPECT_EQ(d->getMessageText(), "\n\n\n");
    readPage();
    EXPECT_FALSE(d->isEventRunning());
    EXPECT_TRUE(menuEnabled());
    EXPECT_EQ(firstLine(), "<no window>");
}

}  // namespace
