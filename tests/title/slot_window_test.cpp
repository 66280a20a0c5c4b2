/*
 * Drives the title's save-slot window by taps and reads the result back from the scene tree: label
 * texts, colours, opacities and buttons. Summaries are either placed straight into
 * const_game_set.save_data, where index 0 is slot 1, or come from a real save made after starting
 * a game from the title. Both happen before the window is opened, and the rows are then compared
 * with them. Row n carries tag n and its delete cell tag n + 3, so slot 1 is nodes 1 and 4.
 */
#include <fstream>

#include "engine/scene/label.h"
#include "game/core/common_function.h"
#include "tests/support/partial_assets.h"
#include "tests/title/title_fixture.h"

namespace game::title_test {
namespace {

using SlotWindow = TitleTest;

// Level and date are fixed, so a row built from this summary reads "12" and "2019/8/1 09:00". With
// both counters left at 0 the row gets no playthrough label, which keeps its label list at six
// entries.
STRUCT_SAVE_DATA savedSlot(const std::string& name, const std::string& map, int newGames = 0,
                           int endings = 0) {
    STRUCT_SAVE_DATA save;
    save.player_name = name;
    save.lv = 12;
    save.map_name = map;
    save.save_date = "2019/8/1 09:00";
    save.new_game_count = newGames;
    save.ending_count = endings;
    return save;
}

// Takes direct children in child order and skips those that are not labels, so callers can compare
// by position. `node` must not be null: the window has to be open first.
std::vector<std::string> labelTexts(engine::Node* node) {
    std::vector<std::string> texts;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

std::vector<std::string> bannerLines(engine::Node* window) {
    return labelTexts(window->getChildByTag(Title::kTagBanner));
}

TEST_F(SlotWindow, RowsShowTheSummariesAndEmptySlotsOnlyTheirNumber) {
    host->app().const_game_set.save_data[0] = savedSlot("あい", "洞窟:深处");
    openSlotWindow();
    EXPECT_EQ(labelTexts(slotNode(1)),
              (std::vector<std::string>{"１", "あい", "12", "Lv.", "洞窟", "2019/8/1 09:00"}));
    EXPECT_NE(slotButton(1, true), nullptr);
    for (int n : {2, 3}) {
        EXPECT_EQ(labelTexts(slotNode(n)),
                  (std::vector<std::string>{CommonFunction::convertItoEm(n), "从头开始"}));
        EXPECT_EQ(slotButton(n, true), nullptr) << "an empty slot has no delete button";
    }
    EXPECT_EQ(bannerLines(dataWindow()), (std::vector<std::string>{"开始游戏", "请选择存档"}));
}

TEST_F(SlotWindow, WithoutAnyFontTheRowsStillTakeTapsAndStartAGame) {
    // `assets` is a local, while `host` is a fixture member that outlives the test body. The host
    // built on this root therefore has to be reset before the body ends.
    testing_support::PartialAssets assets({"image/fonts"});
    testing_support::TestHost::Options options;
    options.assets = assets.root();
    // Resetting first keeps two hosts from being alive at once; the assignment alone would build
    // the new one before releasing the old.
    host.reset();
    host = std::make_unique<testing_support::TestHost>(options);
    host->app().const_game_set.save_data[0] = savedSlot("あい", "洞窟");
    openSlotWindow();
    EXPECT_EQ(labelTexts(slotNode(1)),
              (std::vector<std::string>{"１", "あい", "12", "Lv.", "洞窟", "2019/8/1 09:00"}));
    EXPECT_EQ(labelTexts(slotNode(2)), (std::vector<std::string>{"２", "从头开始"}));
    ASSERT_TRUE(tapSlot(2));
    ASSERT_TRUE(tapText("是"));
    EXPECT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().const_game_set.game_no, 2);
    host.reset();  // before its assets go
}

struct PlaythroughCase {
    int newGames;
    int endings;
    const char* label;  // "" for none
};

class Playthrough : public TitleTest, public ::testing::WithParamInterface<PlaythroughCase> {};

TEST_P(Playthrough, LabelCountsNewGamesAndClears) {
    host->app().const_game_set.save_data[1] =
        savedSlot("x", "town", GetParam().newGames, GetParam().endings);
    openSlotWindow();
    // A missing child makes the cast yield null, which is the expected outcome when the case's
    // label is empty.
    auto* label = dynamic_cast<engine::Label*>(slotNode(2)->getChildByTag(1));
    if (std::string(GetParam().label).empty()) {
        EXPECT_EQ(label, nullptr);
    } else {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), GetParam().label);
        EXPECT_EQ(label->getColor(), engine::Color3B(254, 219, 24));
    }
}

// The number is new games plus one and appears from the first new game on; "CLEAR!" shows while
// endings exceed new games. So {1, 2} gives "@2  CLEAR!", and {2, 2} gives "@3  " with its
// trailing spaces.
INSTANTIATE_TEST_SUITE_P(Table, Playthrough,
                         ::testing::Values(PlaythroughCase{0, 0, ""},
                                           PlaythroughCase{0, 1, "CLEAR!"},
                                           PlaythroughCase{1, 1, "@2  "},
                                           PlaythroughCase{1, 2, "@2  CLEAR!"},
                                           PlaythroughCase{2, 2, "@3  "}),
                         [](const auto& info) {
                             return "NewGames" + std::to_string(info.param.newGames) + "Endings" +
                                    std::to_string(info.param.endings);
                         });

TEST_F(SlotWindow, MapNamesAreCutBeforeTheirFirstColon) {
    const char* maps[] = {"洞窟:深处:底", "town", ":x"};
    const char* shown[] = {"洞窟", "town", ""};
    for (int i = 0; i < 3; ++i) {
        host->app().const_game_set.save_data[i] = savedSlot("n", maps[i]);
    }
    openSlotWindow();
    for (int i = 0; i < 3; ++i) {
        // Index 4 is the map name, after number, name, level and "Lv.". For ":x" the cut leaves an
        // empty text, but the label must still exist or the date would move into its place.
        EXPECT_EQ(labelTexts(slotNode(i + 1))[4], shown[i]) << maps[i];
    }
}

TEST_F(SlotWindow, ChoosingARowLightsItAndAsksInTheBanner) {
    // One new game and two endings give the row its playthrough label (tag 1), which the colour
    // check after the second tap needs.
    host->app().const_game_set.save_data[0] = savedSlot("あい", "town", 1, 2);
    openSlotWindow();
    ASSERT_TRUE(tapSlot(1));
    EXPECT_EQ(slotNode(1)->getOpacity(), 255);
    EXPECT_EQ(slotNode(4)->getOpacity(), 0);
    for (engine::Node* child : slotNode(1)->getChildren()) {
        EXPECT_EQ(child->getColor(), engine::Color3B::BLACK);
    }
    // The banner keeps three labels; the two unused lines hold a full-width space instead of being
    // removed.
    EXPECT_EQ(bannerLines(dataWindow()),
              (std::vector<std::string>{"要读取存档１继续游戏吗？", "　", "　"}));
    EXPECT_NE(host->findLabel("是"), nullptr);
    EXPECT_EQ(host->findLabel("放弃"), nullptr);
    EXPECT_EQ(title()->getSelectedSlot(), 1);

    // Another row replaces the question; the first row goes back to white on nothing.
    ASSERT_TRUE(tapSlot(2));
    EXPECT_EQ(slotNode(1)->getOpacity(), 0);
    // The playthrough label returns to its own gold, not to the white of the other texts.
    EXPECT_EQ(slotNode(1)->getChildByTag(1)->getColor(), engine::Color3B(254, 219, 24));
    EXPECT_EQ(slotNode(1)->getChildren().front()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(slotNode(2)->getOpacity(), 255);
    EXPECT_EQ(bannerLines(dataWindow()),
              (std::vector<std::string>{"要读取存档２开始游戏吗？", "存档号", "将无法更改"}));
    EXPECT_EQ(title()->getSelectedSlot(), 2);
}

TEST_F(SlotWindow, NoAndCancelCloseTheWholeWindow) {
    skipIntro();
    // "放弃" is there as soon as the window opens, but "否" belongs to the question, so that round
    // picks a row first. The second round also shows that a closed window can be opened again.
    for (const char* closer : {"否", "放弃"}) {
        SCOPED_TRACE(closer);
        tapScreen();
        host->stepSeconds(0.35);
        if (std::string(closer) == "否") {
            ASSERT_TRUE(tapSlot(3));
        }
        // Drops the sounds of opening and choosing, so the list below holds the closing tap's
        // sound alone.
        host->audio().clear();
        ASSERT_TRUE(tapText(closer));
        EXPECT_EQ(dataWindow(), nullptr);
        EXPECT_NE(titleChild(Title::kTagStartLabel), nullptr);
        EXPECT_EQ(host->audio().effectPaths(),
                  (std::vector<std::string>{"sound/effect/cancel.m4a"}));
    }
}

TEST_F(SlotWindow, AMisdirectedTapIsIgnored) {
    openSlotWindow();
    engine::Node* stray = engine::Node::create();
    // Tag 7 matches no slot. The handlers are called directly because no tap on the window could
    // deliver such a node.
    stray->setTag(7);
    title()->selectDataWindow(stray);
    title()->selectDelete(stray);
    EXPECT_EQ(title()->getSelectedSlot(), -1);
    EXPECT_NE(host->findLabel("放弃"), nullptr);
}

TEST_F(SlotWindow, DeletingResetsTheSummaryRemovesTheFileAndKeepsTheLatestButton) {
    ASSERT_NE(startFromSlot(1), nullptr);
    host->app().current_game_set.player_name = "あい";
    ASSERT_TRUE(CommonFunction::saveGame());
    backToTitle();
    ASSERT_TRUE(host->dataExists(".save/1"));
    openSlotWindow();

    ASSERT_TRUE(tapSlot(1, true));
    EXPECT_EQ(slotNode(4)->getOpacity(), 255);
    EXPECT_EQ(dataWindow()->getChildByTag(Title::kTagBanner)->getColor(),
              engine::Color3B(127, 0, 0));
    EXPECT_EQ(bannerLines(dataWindow()),
              (std::vector<std::string>{"要将存档１删除吗？", "dure等", "信息也会被删除"}));
    host->audio().clear();
    ASSERT_TRUE(tapText("是"));

    EXPECT_EQ(host->app().const_game_set.save_data[0], STRUCT_SAVE_DATA{});
    EXPECT_FALSE(host->dataExists(".save/1"));
    // Just the last effect is compared, as the confirming tap may play others before it.
    EXPECT_EQ(host->audio().effectPaths().back(), "sound/effect/attack_miss.m4a");
    EXPECT_EQ(title()->getSelectedSlot(), -1);
    // Rebuilt: the slot is empty, the latest game can still be resumed.
    host->stepSeconds(0.35);
    // Slot 1 has lost its file, yet the resumed game below still has its name: the latest game is
    // read from a separate copy.
    EXPECT_EQ(labelTexts(slotNode(1)), (std::vector<std::string>{"１", "从头开始"}));
    ASSERT_NE(dataWindow()->getChildByTag(Title::kTagLatestWindow), nullptr);
    ASSERT_TRUE(tapText("最新"));
    ASSERT_TRUE(tapText("是"));
    ASSERT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().current_game_set.player_name, "あい");
    EXPECT_EQ(host->app().const_game_set.game_no, 1);
}

TEST_F(SlotWindow, TheLatestButtonLightsAndClearsTheRows) {
    ASSERT_NE(startFromSlot(2), nullptr);
    ASSERT_TRUE(CommonFunction::saveGame());
    backToTitle();
    openSlotWindow();
    engine::Node* latest = dataWindow()->getChildByTag(Title::kTagLatestWindow);
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(latest->getPosition(), engine::Vec2(0, 442));
    ASSERT_TRUE(tapSlot(2));
    ASSERT_TRUE(tapText("最新"));
    // Rows and latest button exclude each other: choosing one puts out the other, and the latest
    // button leaves the selected slot at -1.
    EXPECT_EQ(latest->getChildByTag(1)->getOpacity(), 255);
    EXPECT_EQ(latest->getChildByTag(1)->getChildByTag(1)->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(slotNode(2)->getOpacity(), 0);
    EXPECT_EQ(title()->getSelectedSlot(), -1);
    ASSERT_TRUE(tapSlot(2));
    EXPECT_EQ(latest->getChildByTag(1)->getOpacity(), 0);
}

}  // namespace
}  // namespace game::title_test
