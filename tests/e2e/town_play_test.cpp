/*
 * Plays the first visits to the home and the town: doors, saving, music and the talks that teach,
 * pay or greet. Most tests start from afterTheOpening(), which builds the state in memory and
 * enters the field; the music test loads a written slot instead. Arrivals write the working save
 * and slot 0, while the player's own slot changes through the save menu, and the tests read each
 * of them separately to keep these paths apart. Talks are driven by taps with fixed limits and
 * checked by the messages on screen and the game state they leave.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "tests/e2e/e2e_fixture.h"

namespace {

using e2e::Vec2;
using Rows = testing_support::TestHost::Rows;

class TownPlay : public e2e::PlayTest {
  protected:
    // The state the opening leaves: slot 1 chosen, nothing saved in it yet.
    void afterTheOpening(const std::string& map = "开篇", Vec2 tile = {5, 5}) {
        // The new game comes first because the lines below overwrite parts of its state. Entering
        // the field comes last, so that the map is entered with the name, tile and menu list set
        // here.
        newGame(1);
        game().player_name = "ａｂｃ";
        game().party[0].name = "ａｂｃ";
        game().money = 300;
        game().map_name = map;
        game().map_pos = tile;
        game().map_menu_on = {1, 5};
        game::CommonFunction::setFlag("opening", "1");
        enterField();
        host.stepFrames(3);
    }
    // Gives false when the window has no button container, so callers assert on the result. The
    // two frames pass in either case and let the tap take effect.
    bool tapMenuButton(int n) {
        engine::Node* buttons = field()->getMenuWindow()->getContentNode()->getChildByTag(
            game::Dungeon::kTagMenuButtons);
        const bool tapped = buttons && host.tapNode(buttons->getChildByTag(n));
        host.stepFrames(2);
        return tapped;
    }
    // Read as binary so that save files compare byte for byte. A file that cannot be opened gives
    // an empty string.
    std::string fileBytes(const std::string& relative) const {
        std::ifstream in(host.dataPath(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The large copies that drop onto revealed menu icons.
    int menuReveals() const {
        int count = 0;
        for (engine::Node* child : field()->getMenuWindow()->getChildren()) {
            // The condition adds 0 or 1. The z order alone is not enough: the child must also be a
            // sprite.
            count += child->getLocalZOrder() == 105 && dynamic_cast<engine::Sprite*>(child);
        }
        return count;
    }
};

TEST_F(TownPlay, TheDoorSavesTheArrivalTheSaveMenuFillsTheSlotAndHomeSavesAgain) {
    afterTheOpening();
    tapAndArrive({5, 8});
    EXPECT_EQ(game().map_name, "银冠镇");
    EXPECT_EQ(heroTile(), Vec2(4, 7));
    EXPECT_EQ(banner(), "银冠镇");
    host.stepSeconds(0.2);
    EXPECT_TRUE(musicIs("town")) << host.audio().currentMusic();
    // The arrival saved the working save and slot 0, never the player's slot.
    EXPECT_EQ(host.queryWorkingSave("SELECT map_name FROM table_save"), (Rows{{"银冠镇"}}));
    EXPECT_EQ(host.querySlot(0, "SELECT map_name FROM table_save"), (Rows{{"银冠镇"}}));
    // The new game chose slot 1 but wrote no file for it, so the file seen after the menu's save
    // can come from that save alone.
    EXPECT_FALSE(host.dataExists(".save/1"));

    ASSERT_TRUE(tapMenuButton(5));
    // The label is looked up by its full text, line break included.
    ASSERT_TRUE(host.tapLabel("存档并\n继续游戏"));
    host.stepFrames(2);
    ASSERT_TRUE(host.dataExists(".save/1"));
    host.tap(160, 240);  // the "saved" message away
    host.stepFrames(2);

    tapAndArrive({4, 8});
    EXPECT_EQ(game().map_name, "开篇");
    EXPECT_EQ(heroTile(), Vec2(5, 7));
    host.stepFrames(3);
    EXPECT_FALSE(field()->isEventRunning());
    EXPECT_TRUE(isAbsent(1));  // no clear yet
    EXPECT_TRUE(isAbsent(2));  // the opening is done
    // Slot 0 has followed the hero home, while slot 1 still holds the town where the menu saved
    // it.
    EXPECT_EQ(host.querySlot(0, "SELECT map_name, map_pos_x, map_pos_y FROM table_save"),
              (Rows{{"开篇", "5", "7"}}));
    EXPECT_EQ(host.querySlot(1, "SELECT map_name FROM table_save"), (Rows{{"银冠镇"}}));

    // The title's slot list shows the slot as saved in town.
    host.director().replaceScene(game::Title::createScene());
    host.stepFrames(2);
    host.tap(160, 240);
    host.stepFrames(2);
    host.tap(160, 240);
    host.stepSeconds(0.35);
    const auto& summary = app().const_game_set.save_data[0];  // slot 1
    EXPECT_EQ(summary.player_name, "ａｂｃ");
    EXPECT_EQ(summary.lv, 1);
    EXPECT_EQ(summary.map_name, "银冠镇");
    EXPECT_NE(host.findLabel("ａｂｃ"), nullptr);
    EXPECT_NE(host.findLabel("银冠镇"), nullptr);
}

TEST_F(TownPlay, AContinuedSlotKeepsTheBattleMusicItWasSavedWithAndDoesNotSave) {
    // An arrival through the door plays "town" on this map, so hearing "battle" shows that the
    // saved track wins on a load.
    writeFixtureSlot(2, "银冠镇", {4, 7}, {"UPDATE table_save SET current_bgm = 'battle'"});
    continueFromTitle(2);
    EXPECT_EQ(game().map_name, "银冠镇");
    host.stepSeconds(1.0);
    EXPECT_TRUE(musicIs("battle")) << host.audio().currentMusic();
    // The load mirrors the slot into slot 0; any later write would change its bytes.
    EXPECT_EQ(fileBytes(".save/0"), fileBytes(".save/2")) << "the loaded arrival saved";
}

TEST_F(TownPlay, TheSageEquipsHisCapsuleOpensTwoMenusAndGivesMoneyOnlyOnALuckyDraw) {
    // The draws sit on the edges: 29 gives 30 and still pays 100, 30 gives 31 and pays nothing,
    // while 0 and 99 give the two ends, 1 and 100.
    const struct {
        uint32_t draw;  // the 1..100 draw is 1 + draw % 100
        int moneyGift;
    } cases[] = {{0, 100}, {29, 100}, {30, 0}, {99, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        game::FieldMenuWindows::clear();
        afterTheOpening("银冠镇", {17, 7});
        // Low values make the recovery visible: both stand at 11 after the talk.
        game().party[0].current_hp = 3;
        game().party[0].current_mp = 1;
        // Set after the set-up, so that nothing there can use up the single value meant for the
        // talk.
        engine::setRandomSource(
            std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{c.draw}));
        talkTo({17, 8});
        ASSERT_TRUE(messageShows("我来教你如何装备胶囊。"));
        tapMessage();  // the lesson's commands 3 to 7 run at once
        EXPECT_EQ(menuReveals(), 1) << "menu 2 drops in animated, menu 4 appears at once";
        tapUntilTheEventEnds();
        const auto& hero = game().party[0];
        EXPECT_EQ(hero.equip_skill_top[1].no, 2);
        EXPECT_EQ(hero.equip_skill_bottom[1].no, 3);
        // The two capsules now sit in the hero's slots and are not left in stock as well.
        EXPECT_EQ(topQty(2), 0);
        EXPECT_EQ(bottomQty(3), 0);
        EXPECT_EQ(game().rare_money, 5);
        // The vector compares in order, so 2 and 4 must be placed between the 1 and 5 of the
        // set-up, not appended.
        EXPECT_EQ(game().map_menu_on, (std::vector<int>{1, 2, 4, 5}));
        EXPECT_EQ(hero.current_hp, 11);
        EXPECT_EQ(hero.current_mp, 11);
        // 300 is the money from afterTheOpening().
        EXPECT_EQ(game().money, 300 + c.moneyGift);

        // The second talk starts at the lesson's end: nothing more is given.
        talkTo({17, 8});
        EXPECT_FALSE(messageShows("我来教你如何装备胶囊。"));
        tapUntilTheEventEnds();
        EXPECT_EQ(game().rare_money, 5);
    }
}

TEST_F(TownPlay, TheGuildMasterGreetsLinaOnlyWhenSheIsInTheParty) {
    for (const bool withLina : {true, false}) {
        SCOPED_TRACE(withLina);
        game::FieldMenuWindows::clear();
        afterTheOpening("银冠镇", {17, 3});
        if (withLina) {
            // The character gets her default status before she enters the party. The asserts stop
            // the test if either step failed, so a missing greeting cannot come from the set-up.
            ASSERT_EQ(game::CommonFunction::setDefaultStatus(1), 1);
            game::CommonFunction::setEntryParty(1);
            ASSERT_EQ(game().party[1].no, 1);
        }
        talkTo({17, 2});
        host.stepSeconds(0.2);
        // The two openings exclude each other: each run expects one message and the absence of the
        // other.
        EXPECT_EQ(messageShows("莉娜，要帮助"), withLina);
        EXPECT_EQ(messageShows("这里是冒险者公会。"), !withLina);
        choose("算了");
        tapUntilTheEventEnds();
    }
}

TEST_F(TownPlay, TheMotherRepeatsHerselfOrTurnsAwayAndWelcomesTheHeroBackAfterAClear) {
    afterTheOpening("开篇", {6, 4});
    talkTo({7, 4});
    choose("再说一遍");
    host.stepSeconds(0.2);
    EXPECT_TRUE(messageShows("北方洞窟很危险。"));
    // Taps on until the choice is on screen, six times at most.
    for (int i = 0; i < 6 && !host.findLabel("我会小心的"); ++i) {
        tapMessage();
    }
    host.stepFrames(6);
    // Counted with the choice already open, so a sound added after this point belongs to tapping
    // it.
    const size_t effects = host.audio().effectPaths().size();
    ASSERT_TRUE(host.tapLabel("我会小心的"));
    host.stepFrames(2);
    const auto paths = host.audio().effectPaths();
    // The text after the check, and with it paths.back(), is evaluated only when the check fails.
    EXPECT_EQ(paths.size(), effects) << "an empty target plays nothing, got " << paths.back();
    tapUntilTheEventEnds();
    EXPECT_EQ(field()->getEvent(3)->getDirection(), game::CEvent::kDown);

    // The count alone switches her talk to the welcome; no ending has to be played.
    game().ending_count = 1;
    talkTo({7, 4});
    host.stepSeconds(0.2);
    EXPECT_TRUE(messageShows("欢迎回来，ａｂｃ。"));
    // Looked up anew on each call, because the balloon appears and goes during the talk and a kept
    // pointer could outlive it.
    auto balloon = [this] { return field()->getMap()->getChildByTag(game::Dungeon::kTagBalloon); };
    for (int i = 0; i < 6 && !balloon(); ++i) {
        tapMessage();
    }
    ASSERT_NE(balloon(), nullptr) << "her balloon";
    // The mark is the balloon's last child. The cast gives null if that child is not a label,
    // which the next check catches.
    auto* mark = dynamic_cast<engine::Label*>(balloon()->getChildren().back());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getString(), "！");
    EXPECT_EQ(mark->getColor(), engine::Color3B(255, 64, 128));
    EXPECT_EQ(balloon()->getPosition(), field()->getEvent(3)->getPosition() + Vec2(-16, 18));
    tapUntilTheEventEnds();
}

}  // namespace
