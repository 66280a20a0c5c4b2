/*
 * Plays small scripts through the message window and checks what is typed, heard and run next.
 * boot supplies the scripts, start runs one by its number, and time moves only as the test steps
 * it, so typing can be checked at exact moments. A tap during typing fills the page, and a tap on
 * a full page turns it or lets the script go on. A flag command placed after a message shows
 * whether the script got past it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/audio_recorder.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/field/message_text.h"
#include "tests/field/script_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class MessageWindow : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9101, 3, 3, {"#メッセージ:\n一二三\n四\n五\n六七", "#フラグ:after\n値:1"}},
            {9102, 4, 3, {"#メッセージ:2\n定时的消息", "#フラグ:timed\n値:1"}},
            {9103, 6, 3, {"#メッセージ:\n你好，%PLAYER%。%PLAYER%！"}},
            {9104, 7, 3, {"#メッセージ:", "#フラグ:empty\n値:1"}},
            {9105, 2, 5, {"#メッセージ:\n一二三四五六七八九十一二三四五六七八九十"}},
            {9106, 8, 5, {"#メッセージ:\n主", "#フラグ:after2\n値:1"}},
        });
        enterMap();
        // Drops the sounds made while entering the map, so the counts and the call order start
        // with the message.
        host_->audio().clear();
    }

    Lines lines() const { return dungeon()->getMessageTextVector(); }
    bool shown() const {
        return dungeon()->getChildByTag(game::Dungeon::kTagMessageWindow) != nullptr;
    }
    // False also when no window is open.
    bool arrowShown() const {
        auto* window = dungeon()->getChildByTag<game::Window>(game::Dungeon::kTagMessageWindow);
        return window != nullptr &&
               window->getContentNode()->getChildByTag(game::Dungeon::kTagMessageArrow) != nullptr;
    }
    // Matches the whole file name between slash and dot, so neither the folder nor the extension
    // matters and a longer name is not counted.
    long effects(const std::string& name) const {
        const auto paths = host_->audio().effectPaths();
        return std::count_if(paths.begin(), paths.end(), [&](const std::string& p) {
            return p.find("/" + name + ".") != std::string::npos;
        });
    }
    // Counts the first line only, at three bytes a character once line breaks are gone. It is
    // right for Chinese text, not for lines with ASCII in them.
    size_t typed() const {
        const Lines now = lines();
        return now.empty() ? 0 : game::CommonFunction::replaceString(now[0], "\n", "").size() / 3;
    }
};

TEST_F(MessageWindow, TypesOneCharacterEveryThirtyMillisecondsWithOneSoundEach) {
    start(9105);
    ASSERT_TRUE(shown());
    EXPECT_EQ(lines(), (Lines{"", "", ""}));
    host_->stepSeconds(0.3);
    // 0.3 s at 0.03 s a character gives ten; nine is allowed, as the last may fall just after the
    // final frame.
    const size_t atPointThree = typed();
    EXPECT_GE(atPointThree, 9u);
    EXPECT_LE(atPointThree, 10u);
    host_->stepSeconds(0.3);
    EXPECT_EQ(typed(), atPointThree + 10);
    EXPECT_EQ(effects("message"), static_cast<long>(typed()));
    // Each typing sound stops the one before it, so that only one plays.
    unsigned previous = 0;
    const auto& calls = host_->audio().calls();
    // Starts at 1 because each sound is compared with the call before it; previous stays 0 until
    // the first sound, which has none to stop.
    for (size_t i = 1; i < calls.size(); ++i) {
        if (calls[i].kind == engine::AudioCallKind::PlayEffect) {
            if (previous != 0) {
                EXPECT_EQ(calls[i - 1].kind, engine::AudioCallKind::StopEffect);
                EXPECT_EQ(calls[i - 1].id, previous);
            }
            previous = calls[i].id;
        }
    }
    EXPECT_FALSE(arrowShown());
    // Twenty characters need 0.6 s in all, so the page is full well before this wait ends.
    host_->stepSeconds(0.5);
    EXPECT_EQ(lines()[0], "一二三四五六七八九十一二三四五六七八九十");
    EXPECT_TRUE(arrowShown());
    EXPECT_TRUE(dungeon()->isEventRunning());
}

TEST_F(MessageWindow, ATapCompletesThePageSilentlyAndTheNextTurnsIt) {
    start(9101);
    // Long enough for typing to begin, too short for the page to be full, so the tap finds
    // something to complete.
    host_->stepFrames(2);
    const long typingSounds = effects("message");
    tap();
    // Lines keep their line break, except the last of a page, which was cut off there.
    EXPECT_EQ(lines(), (Lines{"一二三\n", "四\n", "五"}));
    EXPECT_TRUE(arrowShown());
    EXPECT_EQ(effects("decision"), 0);
    EXPECT_EQ(effects("message"), typingSounds);  // the rest of the page came silently
    host_->stepSeconds(0.2);
    EXPECT_EQ(effects("message"), typingSounds);

    tap();  // the second page: the fourth line
    EXPECT_EQ(effects("decision"), 1);
    EXPECT_FALSE(arrowShown());
    host_->stepSeconds(0.2);
    EXPECT_EQ(lines(), (Lines{"六七", "", ""}));
    EXPECT_EQ(flag("after"), "<none>");

    tap();  // after the last page the script goes on
    EXPECT_EQ(effects("decision"), 2);
    EXPECT_EQ(flag("after"), "1");
    EXPECT_FALSE(shown());
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_TRUE(menuEnabled());
}

TEST_F(MessageWindow, ATimedMessageIgnoresTapsUntilItsDelayAndTypesSilently) {
    start(9102);
    host_->stepSeconds(0.5);
    EXPECT_EQ(lines()[0], "定时的消息");
    // The waits add up to 0.5 + 4 × 0.3 = 1.7 s, short of the 2 s the script sets; the 0.4 s after
    // the loop takes them to 2.1 s.
    for (int i = 0; i < 4; ++i) {
        tap();
        host_->stepSeconds(0.3);
    }
    EXPECT_TRUE(shown());
    EXPECT_EQ(flag("timed"), "<none>");
    EXPECT_EQ(effects("message"), 0);
    EXPECT_EQ(effects("decision"), 0);
    host_->stepSeconds(0.4);
    tap();
    EXPECT_EQ(flag("timed"), "1");
}

TEST_F(MessageWindow, TheHeroNameIsInsertedOnceAsItStands) {
    // The name holds the placeholder itself. Replacing inside text already inserted would nest the
    // name again or never end.
    game().player_name = "勇%PLAYER%者";
    start(9103);
    tap();
    EXPECT_EQ(lines()[0], "你好，勇%PLAYER%者。勇%PLAYER%者！");
}

TEST_F(MessageWindow, AMessageWithoutTextLetsTheScriptGoOnAtOnce) {
    start(9104);
    // Checked with no tap and no further step: start alone must have carried the script past the
    // message.
    EXPECT_EQ(flag("empty"), "1");
    EXPECT_FALSE(dungeon()->isEventRunning());
}

TEST_F(MessageWindow, TheFollowUpQueueRunsInsteadOfTheScriptAfterTheLastPage) {
    start(9106);
    dungeon()->setPendingMessage(game::Dungeon::convertMessageFormat("后续"));
    // The text must be set before the queue runs, as the queued function shows whatever message is
    // pending.
    dungeon()->addNextFunc(&game::Dungeon::runEventMessageWrapper);
    tap();
    tap();  // the last page: the queue shows the pending message
    host_->stepSeconds(0.3);
    EXPECT_EQ(lines()[0], "后续");
    // Still the message command: the queue ran in place of the step to the next command.
    EXPECT_EQ(dungeon()->getRunningEvent()->getCommandIndex(), 0);
    EXPECT_EQ(flag("after2"), "<none>");
    tap();
    tap();  // the queue is empty now
    EXPECT_EQ(flag("after2"), "1");
}

TEST_F(MessageWindow, LooksLikeAFramedPanelAtTheTopOfTheScreen) {
    start(9101);
    tap();
    host_->stepFrames(2);
    const engine::PixelImage shot = host_->screenshot();
    testing_support::TestHost::keepPicture(shot, "message_window.png");
    ASSERT_EQ(shot.width, 320);
    // Window from y 390 to 480: the frame line 2 points inside its top edge, a black rim
    // outside it, the dark inside; the map shows below.
    EXPECT_EQ(shot.pixelAt(160, 477), 0xffffffffu);
    EXPECT_EQ(shot.pixelAt(160, 479), 0x000000ffu);
    const uint32_t inside = shot.pixelAt(300, 420);
    EXPECT_LT(inside >> 24, 0x30u);
    EXPECT_LT((inside >> 16) & 0xff, 0x30u);

    // The lines are set the way the content check measures them.
    auto* window = dungeon()->getChildByTag<game::Window>(game::Dungeon::kTagMessageWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getContentSize().width, game::message_text::kWindowWidth);
    auto* line =
        window->getContentNode()->getChildByTag<engine::Label>(game::Dungeon::kTagMessageLine);
    ASSERT_NE(line, nullptr);
    // Compared with the shared constants, not with numbers, so the window and the content check
    // cannot drift apart unnoticed.
    EXPECT_EQ(line->getFontFile(), game::message_text::kFont);
    EXPECT_EQ(line->getFontSize(), game::message_text::kFontSize);
    EXPECT_EQ(line->getPositionX(), game::message_text::kLineLeft);
}

// A page far longer than any window: skipping its typing must finish in one step, not lay
// its line out again for every remaining letter.
class LongMessage : public scripttest::ScriptTest {};

TEST_F(LongMessage, ATapShowsAWholeTwoHundredThousandLetterPageAtOnce) {
    std::string first;
    for (int i = 0; i < 200000; ++i) {
        // Alternates three-byte and one-byte characters, so the split has to handle both widths
        // all along the line.
        first += i % 2 == 0 ? "长" : "a";
    }
    boot({{9107, 3, 3, {"#メッセージ:\n" + first + "\n二\n三\n下页", "#フラグ:long\n値:1"}}});
    enterMap();
    start(9107);
    host_->stepFrames(2);
    // Typed at the usual pace the page would take 200,000 × 0.03 s, or 6,000 s; the tap must fill
    // it in one go.
    tap();
    EXPECT_EQ(dungeon()->getMessageTextVector(), (Lines{first + "\n", "二\n", "三"}));
    tap();
    host_->stepSeconds(0.2);
    EXPECT_EQ(dungeon()->getMessageTextVector(), (Lines{"下页", "", ""}));
    tap();
    EXPECT_EQ(flag("long"), "1");
}

}  // namespace
