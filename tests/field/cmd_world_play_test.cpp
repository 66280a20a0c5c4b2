/*
 * Plays the sample town's own events the way a player would, by tapping tiles, reading messages
 * and picking choices, and checks what shows, sounds and reaches the host. A test first calls
 * `arrive`, which puts a hurt hero on a tile and lets the arrival events end, then `talkTo` or
 * `startAt` to set an event going. After that it waits on conditions in the order in which the
 * script brings them about. Sound and host call records pile up until they are cleared, so tests
 * clear them before the step they want to judge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/audio_engine.h"
#include "engine/platform/host_bridge_recorder.h"
#include "engine/scene/label.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"
#include "game/core/scroll_page_view.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"

namespace {

using engine::AudioCallKind;
using engine::Vec2;
using game::CommonFunction;
using game::Dungeon;

constexpr const char* kTown = "银冠镇";
// These are positions of the map node, not tiles: moving the map 320 to the left brings the
// eastern screen into view.
const Vec2 kEastScreen(-320, 100);
const Vec2 kWestScreen(0, 100);

// The sample town as the player meets it, with the hero (max HP and SP 11) hurt.
class TownPlay : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({});
        host_calls_ = std::make_unique<engine::HostCallRecorder>();
    }
    // Undoes the set-up in reverse, with the recorder released before the base class tears down.
    // The links are reset because one test overwrites the review link, which would otherwise carry
    // over to the next test.
    void TearDown() override {
        host_calls_.reset();
        game::AppPlatform::resetLinks();
        ScriptTest::TearDown();
    }

    // The hero is hurt after the map is entered, and the call returns once no event is running or
    // the wait runs out. HP 3 of 11 leaves something for the inn to heal.
    void arrive(const Vec2& hero) {
        enterMap(hero, kTown);
        auto& h = game().party[0];
        h.lv = 1;
        h.atk = h.def = h.matk = h.mdef = h.agi = 5;
        h.current_hp = 3;
        h.current_mp = 11;
        h.current_status = {0};
        host_->stepUntil([this] { return !dungeon()->isEventRunning(); });
    }

    // Taps a person's tile and waits until the hero has walked up and the talk has begun.
    void talkTo(const Vec2& tile) {
        host_->tap(screenPointOf(tile));
        // A failed assertion in a helper leaves just the helper, and the calling test goes on, so
        // the first failure reported is the one to read.
        ASSERT_TRUE(host_->stepUntil([this] { return dungeon()->isEventRunning(); }, 300));
    }
    // Runs an event from one of its commands, as a jump there would.
    void startAt(int no, int commandNumber) {
        game::CEvent* event = dungeon()->getEvent(no);
        ASSERT_NE(event, nullptr);
        // Commands are counted from 1 by the caller and from 0 by the event, so command 15 is
        // index 14.
        event->setCommandIndex(commandNumber - 1);
        dungeon()->setRunningEvent(event);
        dungeon()->runEvent();
    }

    // Compares whole lines, not parts of them; a shown line may carry one trailing newline, so
    // "【银冠镇】\n" matches "【银冠镇】".
    bool messageShows(const std::string& line) const {
        for (const std::string& shown : dungeon()->getMessageTextVector()) {
            if (shown == line || shown == line + "\n") {
                return true;
            }
        }
        return false;
    }
    void waitForTyping() {
        // One frame passes first, so that the wait does not end before the new message has begun
        // to type.
        host_->stepFrames(1);
        ASSERT_TRUE(host_->stepUntil([this] { return !dungeon()->isMessageTyping(); }, 300));
    }
    // Finishes the typing and taps the page away.
    void readPage() {
        host_->stepSeconds(0.1);
        tap();
        tap();
        host_->stepFrames(2);
    }
    void choose(const std::string& label) {
        // Gives the choices some frames to come up before their label is tapped.
        host_->stepFrames(6);
        ASSERT_TRUE(host_->tapLabel(label)) << label;
        host_->stepFrames(1);
    }
    std::vector<std::string> effects() const { return host_->audio().effectPaths(); }
    // Takes the bare name: "cancel" stands for sound/effect/cancel.m4a. It looks at the sounds
    // since the last clear, not just the latest one.
    bool played(const std::string& name) const {
        const auto paths = effects();
        return std::find(paths.begin(), paths.end(), "sound/effect/" + name + ".m4a") !=
               paths.end();
    }

    std::unique_ptr<engine::HostCallRecorder> host_calls_;
};

TEST_F(TownPlay, TheSignShowsABalloonItsMessageAndThreeDescriptionPages) {
    arrive(Vec2(7, 8));
    talkTo(Vec2(7, 6));
    engine::Node* balloon = dungeon()->getMap()->getChildByTag(Dungeon::kTagBalloon);
    ASSERT_NE(balloon, nullptr);
    // The script is held here until the tap below; the message comes after it.
    EXPECT_TRUE(dungeon()->isBalloonWaiting());
    EXPECT_NE(host_->findLabel("？"), nullptr);
    EXPECT_EQ(host_->findLabel("？")->getColor(), engine::Color3B(255, 0, 0));
    tap();
    waitForTyping();
    EXPECT_TRUE(messageShows("【银冠镇】")) << "the balloon waited for the tap";
    readPage();

    engine::Node* backdrop = dungeon()->getChildByTag(Dungeon::kTagDescription);
    ASSERT_NE(backdrop, nullptr);
    auto* pages = backdrop->getChildByTag<game::ScrollPageView>(Dungeon::kTagDescriptionPages);
    ASSERT_NE(pages, nullptr);
    // Pages count from 0, so the last page of three is 2.
    EXPECT_EQ(pages->getLastPage(), 2);
    ASSERT_EQ(pages->getContent()->getChildren().size(), 3u);
    EXPECT_FLOAT_EQ(pages->getContent()->getChildren()[2]->getScale(), 0.5f);
    EXPECT_EQ(dungeon()->getChildByTag(Dungeon::kTagMessageWindow), nullptr);

    host_->audio().clear();
    ASSERT_TRUE(host_->tapLabel("关闭"));
    host_->stepFrames(1);
    EXPECT_TRUE(played("cancel"));
    EXPECT_EQ(dungeon()->getChildByTag(Dungeon::kTagDescription), nullptr);
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_TRUE(menuEnabled());
}

TEST_F(TownPlay, TheDogLeadsTheViewWestAndComesBackToItsPlaceAndLook) {
    arrive(Vec2(15, 8));
    const Vec2 heroTile = dungeon()->getHero()->getTilePos();
    game::CEvent* dog = dungeon()->getEvent(20);
    engine::Node* map = dungeon()->getMap();
    ASSERT_EQ(map->getPosition(), kEastScreen);
    talkTo(Vec2(15, 7));
    waitForTyping();
    EXPECT_TRUE(messageShows("＊「汪汪！"));
    readPage();

    // The jump, then the walk of two tiles.
    ASSERT_TRUE(host_->stepUntil([dog] { return dog->getTilePos() == Vec2(17, 7); }, 300));
    ASSERT_TRUE(host_->stepUntil(
        [this] { return dungeon()->getChildByTag(Dungeon::kTagFlashLayer) != nullptr; }, 300));
    ASSERT_TRUE(host_->stepUntil([map] { return map->getPosition() == kWestScreen; }, 300));
    // Taken when the map has reached the west screen, so the difference covers the 1 s stay and
    // the 0.5 s return, not the way there.
    const double west = host_->steppedTime();
    ASSERT_TRUE(host_->stepUntil([map] { return map->getPosition() == kEastScreen; }, 300));
    EXPECT_NEAR(host_->steppedTime() - west, 1.5, 0.1) << "1 s on the west screen, 0.5 s back";

    ASSERT_TRUE(host_->stepUntil(
        [this] { return messageShows("＊「汪……（小狗好像想带你去旅店。）"); }, 300));
    EXPECT_EQ(dog->getTilePos(), Vec2(15, 7));
    // Tile, pixel position, scale and opacity are separate values, and the walk and effects before
    // this can leave any of them changed, so each is checked.
    EXPECT_EQ(dog->getPosition(), dungeon()->getMapPositionFromTilePos(Vec2(15, 7)));
    EXPECT_FLOAT_EQ(dog->getScaleX(), 2.0f);
    EXPECT_EQ(dog->getOpacity(), 255);
    // The view went to the other screen and back without the hero being moved.
    EXPECT_EQ(dungeon()->getHero()->getTilePos(), heroTile);
    EXPECT_EQ(dungeon()->getChildByTag(Dungeon::kTagFlashLayer), nullptr);
}

TEST_F(TownPlay, TheBardsSongZoomsFadesTheMusicAndCleansUp) {
    arrive(Vec2(12, 8));
    talkTo(Vec2(11, 8));
    readPage();
    // Starting point for the length of the whole song, measured further down.
    const double started = host_->steppedTime();
    engine::Sprite* moon = dungeon()->findAddedPicture(1);
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->getParent(), dungeon());
    // The moon hangs on the dungeon, so the map's offset for the east screen is added to its tile
    // position.
    EXPECT_EQ(moon->getPosition(), dungeon()->getMapPositionFromTilePos(Vec2(15, 2)) + kEastScreen);

    host_->stepSeconds(2.05);  // the picture effect, then the zoom
    EXPECT_EQ(moon->getOpacity(), 128);
    EXPECT_FLOAT_EQ(moon->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(dungeon()->getScale(), 1.5f);
    EXPECT_NE(dungeon()->getChildByTag(Dungeon::kTagZoomMask), nullptr);
    EXPECT_EQ(host_->audio().currentMusic(), CommonFunction::getMusicPath("song"));
    const auto plays = host_->audio().callsOf(AudioCallKind::PlayEffect);
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().path, "sound/effect/chime.m4a");
    EXPECT_TRUE(plays.back().loop);

    // About 4.15 s into the song, the music has faded to half its volume.
    host_->stepSeconds(2.1);
    EXPECT_FLOAT_EQ(host_->audio().musicVolume(), 0.5f);

    // The timed telop ignores taps; then the chime stops, the zoom returns and the moon goes.
    tap();
    ASSERT_TRUE(host_->stepUntil(
        [this] { return !host_->audio().callsOf(AudioCallKind::StopAllEffects).empty(); }, 1200));
    // 2 s of effects and 15 s of telop make 17 s. Had the tap cut the telop short, the elapsed
    // time would fall below the 16.5 s allowed here.
    EXPECT_NEAR(host_->steppedTime() - started, 2.0 + 15.0, 0.5);
    // The zoom takes its time to return, so the scale and the mask are checked after another 1.1
    // s.
    host_->stepSeconds(1.1);
    EXPECT_FLOAT_EQ(dungeon()->getScale(), 1.0f);
    EXPECT_EQ(dungeon()->getChildByTag(Dungeon::kTagZoomMask), nullptr);
    EXPECT_EQ(dungeon()->findAddedPicture(1), nullptr);
    EXPECT_TRUE(dungeon()->getAddedPictures().empty());
    ASSERT_TRUE(host_->stepUntil([this] { return messageShows("＊「喜欢的话，就告诉朋友吧！"); }));
    EXPECT_EQ(host_->audio().currentMusic(), CommonFunction::getMusicPath("town"));
    EXPECT_FLOAT_EQ(host_->audio().musicVolume(), 1.0f);
}

TEST_F(TownPlay, EachOfTheBardsChoicesCallsTheHostAfterTheFarewellIsUp) {
    // Set before the choices run, so the expected address for 评价 is the test's own.
    game::AppPlatform::links().review = "https://review.test/crownband";
    struct Case {
        const char* choice;
        const char* method;  // none: nothing is called
        const char* text;    // what the first argument begins with
    };
    // 推特 and LINE both call openTwitter and differ in the text after the newline, so the expected
    // beginnings reach one character past it.
    const Case cases[] = {
        {"评价", "openUrl", "https://review.test/crownband"},
        {"推特", "openTwitter", "我在银冠镇听到了一首好听的歌！\n#"},
        {"LINE", "openTwitter", "我在银冠镇听到了一首好听的歌！\n【"},
        {"官网", "openUrl", "https://example.invalid/crownband/"},
        {"广告", "openAd", ""},
        {"算了", nullptr, ""},
    };
    arrive(Vec2(12, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Jumps straight to the question, so the song need not be played again for each choice.
        startAt(21, 15);  // the question after the song
        choose(c.choice);
        EXPECT_NE(dungeon()->getChildByTag(Dungeon::kTagMessageWindow), nullptr);
        host_->stepFrames(3);
        waitForTyping();
        EXPECT_TRUE(messageShows("＊「再会了，旅人。"));
        // The field's own banner call is not the bard's.
        std::vector<engine::HostCall> calls;
        for (const auto& call : host_calls_->calls()) {
            if (call.method != "setBanner") {
                calls.push_back(call);
            }
        }
        if (c.method == nullptr) {
            EXPECT_TRUE(calls.empty());
        } else {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].method, c.method);
            // An empty text means that the argument is not checked, as for openAd.
            if (*c.text != '\0') {
                ASSERT_FALSE(calls[0].args.empty());
                // Gives nullptr when the argument is not a string, which the next check turns into
                // a failure.
                const auto* text = std::get_if<std::string>(&calls[0].args[0]);
                ASSERT_NE(text, nullptr);
                // A backward search from position 0 can match just at the very start, so this is a
                // prefix test.
                EXPECT_EQ(text->rfind(c.text, 0), 0u) << *text;
            }
        }
        readPage();
        EXPECT_FALSE(dungeon()->isEventRunning());
        // Without this, the next choice would find this one's call too and the count of 1 would
        // fail.
        host_calls_->clear();
    }
}

TEST_F(TownPlay, TheInnkeeperQuotesThePriceOrKeepsHisGreetingOnALaterPlaythrough) {
    struct Case {
        int newGames;
        int pages;  // messages before the inn opens
        int moneyAfter;
        const char* shownWithTheInn;
    };
    // Both rows start from 300: 300 - 30 = 270 on the first playthrough, 300 - 10 = 290 on a later
    // one, where one page fewer comes before the inn.
    const Case cases[] = {
        {0, 2, 270, "　一次需要３０Ｇ。"},
        {1, 1, 290, "　今天只收你１０Ｇ，住一晚吗？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newGames);
        // Arriving again hurts the hero anew, so the rise from 3 to 11 is tested in both rows.
        arrive(Vec2(2, 4));
        game().money = 300;
        // Set before the talk, because the greeting and the price depend on it.
        game().new_game_count = c.newGames;
        talkTo(Vec2(2, 2));  // across the counter
        for (int i = 0; i < c.pages; ++i) {
            readPage();
        }
        ASSERT_TRUE(host_->stepUntil(
            [this] { return dungeon()->getChildByTag(Dungeon::kTagChoiceRow) != nullptr; }, 120));
        EXPECT_TRUE(messageShows(c.shownWithTheInn));
        // Keeps the recovery sound of the first row from satisfying the check in the second.
        host_->audio().clear();
        choose("接受");
        EXPECT_EQ(game().money, c.moneyAfter);
        EXPECT_EQ(game().party[0].current_hp, 11);
        EXPECT_TRUE(played("recovery"));
        ASSERT_TRUE(host_->stepUntil([this] { return messageShows("　下次再来哦。"); }, 120));
        readPage();
        EXPECT_FALSE(dungeon()->isEventRunning());
    }
}

}  // namespace
