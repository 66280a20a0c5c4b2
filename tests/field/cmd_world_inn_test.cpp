/*
 * Plays a stay at the inn from the price message to the farewell, driving it with stepped time and
 * taps. The money window and the choice row open once the message has been read, and the answer
 * then settles the charge and the healing at once, while the script waits until any last message
 * is tapped away. Party, money and the flag "left" live in the shared game state, so the tests
 * that loop over cases set what they depend on before each start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/audio_engine.h"
#include "engine/scene/label.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::Dungeon;
using scripttest::FixtureEvent;

// The price is written in full-width digits, so a search for a plain "30" would not find it.
constexpr const char* kPriceLine = "　一次需要３０Ｇ。";

class InnCommand : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        // The second and third events turn the price message off, one after a greeting and one
        // with nothing on screen. The last two have prices that do not fit an int.
        boot({
            {9701, 3, 3, {"#宿屋:30", "#フラグ:left\n値:1"}},
            {9702,
             4,
             3,
             {"#メッセージ:\n＊「又见面了", "#宿屋:10\nメッセージ表示:しない",
              "#フラグ:left\n値:1"}},
            {9703, 6, 3, {"#宿屋:10\nメッセージ表示:しない", "#フラグ:left\n値:1"}},
            {9704, 7, 3, {"#宿屋:-500", "#フラグ:left\n値:1"}},
            {9705, 8, 3, {"#宿屋:-99999999999", "#フラグ:left\n値:1"}},
            {9706, 1, 3, {"#宿屋:99999999999", "#フラグ:left\n値:1"}},
        });
        enterMap();
        // The hero (max HP 11, max SP 11), hurt and poisoned; a knocked-out companion.
        auto& hero = game().party[0];
        hero.lv = 1;
        hero.def = hero.mdef = hero.atk = hero.matk = 5;
        hero.current_hp = 3;
        hero.current_mp = 2;
        // In these lists 2 stands for poison and 1 for knocked out; a healed member ends with the
        // single entry 0.
        hero.current_status = {2};
        auto& lina = game().party[1];
        lina.no = 1;
        lina.lv = 2;
        lina.def = 3;
        lina.mdef = 4;
        lina.atk = 6;
        lina.matk = 7;
        lina.current_hp = 0;
        lina.current_status = {1};
    }

    std::string firstLines() const {
        std::string text;
        for (const std::string& line : dungeon()->getMessageTextVector()) {
            text += line + "|";
        }
        return text;
    }
    // A typed line keeps its line break.
    bool messageShows(const std::string& line) const {
        for (const std::string& shown : dungeon()->getMessageTextVector()) {
            if (shown == line || shown == line + "\n") {
                return true;
            }
        }
        return false;
    }
    // Finishes the typing and taps the page away.
    void readPage() {
        tap();
        tap();
        host_->stepFrames(2);
    }
    // Takes both parts, so a window without its choice row does not count as open.
    bool innOpen() const {
        return dungeon()->getChildByTag(Dungeon::kTagFacilityWindow) != nullptr &&
               dungeon()->getChildByTag(Dungeon::kTagChoiceRow) != nullptr;
    }
    void choose(const std::string& label) {
        host_->stepFrames(6);  // the row has opened
        ASSERT_TRUE(host_->tapLabel(label)) << label;
        host_->stepFrames(1);
    }
};

TEST_F(InnCommand, AStayIsChargedAndHealsOrIsRefused) {
    struct Case {
        int money;
        const char* choice;
        int moneyAfter;
        bool healed;
        const char* farewell;  // the last message before the script goes on, or none
    };
    // Having exactly the price is enough: 30 - 30 leaves 0. With 20 the stay is refused with a
    // message, while declining ends without one.
    const Case cases[] = {
        {300, "接受", 270, true, "　下次再来哦。"},
        {30, "接受", 0, true, "　下次再来哦。"},
        {20, "接受", 20, false, "　你的钱不够。"},
        {300, "拒绝", 300, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " with " + std::to_string(c.money));
        auto& hero = game().party[0];
        // An earlier case may have healed the hero and set the flag, so both are put back before
        // the event starts again.
        hero.current_hp = 3;
        hero.current_status = {2};
        game().money = c.money;
        game::CommonFunction::setFlag("left", "0");
        start(9701);
        host_->stepSeconds(1);
        EXPECT_TRUE(messageShows("＊「这里是关怀包厢。")) << firstLines();
        EXPECT_TRUE(messageShows(kPriceLine)) << firstLines();
        EXPECT_FALSE(innOpen());
        // The price is held while the inn waits for an answer and is back at 0 once a choice is
        // made.
        EXPECT_EQ(dungeon()->getInnPrice(), 30);
        readPage();
        ASSERT_TRUE(innOpen());
        EXPECT_NE(host_->findLabel(std::to_string(c.money) + "G"), nullptr);
        EXPECT_TRUE(messageShows(kPriceLine)) << "the price stays above the choice";

        host_->audio().clear();
        choose(c.choice);
        EXPECT_FALSE(innOpen());
        EXPECT_EQ(dungeon()->getInnPrice(), 0);
        // The money has already changed one frame after the choice, ahead of the flash and the
        // farewell.
        EXPECT_EQ(game().money, c.moneyAfter);
        const auto& lina = game().party[1];
        if (c.healed) {
            EXPECT_EQ(hero.current_hp, 11);
            EXPECT_EQ(hero.current_mp, 11);
            EXPECT_EQ(hero.current_status, std::vector<int>{0});
            EXPECT_EQ(lina.current_hp, 9);
            EXPECT_EQ(lina.current_mp, 15);
            EXPECT_EQ(lina.current_status, std::vector<int>{0}) << "the knocked-out get up";
            EXPECT_EQ(game().party[2].current_hp, 0) << "an empty slot is not touched";
            const auto effects = host_->audio().effectPaths();
            EXPECT_NE(std::find(effects.begin(), effects.end(), "sound/effect/recovery.m4a"),
                      effects.end());
        } else {
            EXPECT_EQ(hero.current_hp, 3);
            EXPECT_EQ(hero.current_status, std::vector<int>{2});
        }
        if (c.farewell != nullptr) {
            host_->stepSeconds(1.5);  // the flash, then the message
            EXPECT_TRUE(messageShows(c.farewell)) << firstLines();
            // The flag must not be set while the farewell is still up; the script goes on when
            // that page is read.
            EXPECT_EQ(flag("left"), "0");
            readPage();
        }
        EXPECT_EQ(flag("left"), "1");
        EXPECT_FALSE(dungeon()->isEventRunning());
    }
}

TEST_F(InnCommand, MoneyStaysWithinItsBoundsWhateverThePrice) {
    const struct {
        int event;
        int money;
        // A negative price pays out: 100 + 500 = 600, while 999999800 + 500 would pass the limit
        // and stops at 999999999. In the last case the price is above the most money one can have,
        // so the stay is refused and nothing is taken.
        int moneyAfter;
    } cases[] = {
        {9704, 100, 600},
        {9704, 999999800, 999999999},
        {9705, 5, 999999999},
        {9706, 999999999, 999999999},  // held at the largest int: never affordable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + " with " + std::to_string(c.money));
        game().money = c.money;
        start(c.event);
        host_->stepSeconds(1);
        readPage();
        ASSERT_TRUE(innOpen());
        choose("接受");
        EXPECT_EQ(game().money, c.moneyAfter);
        // Paid or refused, a message follows, and it has to be read before the event can end.
        host_->stepSeconds(1.5);
        readPage();
        EXPECT_FALSE(dungeon()->isEventRunning());
    }
}

TEST_F(InnCommand, WithoutItsPriceMessageTheInnOpensUnderTheGreeting) {
    game().money = 50;
    start(9702);
    host_->stepSeconds(1);
    tap();
    tap();
    // One frame instead of the two in readPage, so the window is still opening when its first box
    // is measured.
    host_->stepFrames(1);
    ASSERT_TRUE(innOpen());
    EXPECT_TRUE(messageShows("＊「又见面了")) << firstLines();
    // The money window hangs from just under the message window's lower edge.
    engine::Node* message = dungeon()->getChildByTag(Dungeon::kTagMessageWindow);
    engine::Node* layer = dungeon()->getChildByTag(Dungeon::kTagFacilityWindow);
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(layer->getChildren().size(), 1u);
    const engine::Rect box =
        testing_support::EngineHarness::worldBoundingBox(layer->getChildren()[0]);
    host_->stepFrames(6);
    const engine::Rect opened =
        testing_support::EngineHarness::worldBoundingBox(layer->getChildren()[0]);
    // The right edge is at 320 and the width is 140, so the open window covers x from 180 to 320.
    EXPECT_FLOAT_EQ(opened.getMaxY(), message->getPositionY() + 8);
    EXPECT_FLOAT_EQ(opened.getMaxX(), 320);
    EXPECT_FLOAT_EQ(opened.size.width, 140);
    // The height grows between the two measurements while the top edge stays put.
    EXPECT_LT(box.size.height, opened.size.height);
    EXPECT_FLOAT_EQ(box.getMaxY(), opened.getMaxY()) << "the window opens downwards";
    EXPECT_TRUE(
        testing_support::keepPictureShowing(*host_, "cmd_world_inn", {"50G", "接受", "拒绝"}));

    choose("接受");
    EXPECT_EQ(game().money, 40);
}

TEST_F(InnCommand, WithoutAMessageOnScreenThePriceMessageShowsAnyway) {
    // This event turns its price message off just as 9702 does, but there is no greeting to open
    // under, so the message is shown and the inn stays closed until it is read.
    start(9703);
    host_->stepSeconds(1);
    EXPECT_TRUE(messageShows("　一次需要１０Ｇ。")) << firstLines();
    EXPECT_FALSE(innOpen());
}

}  // namespace
