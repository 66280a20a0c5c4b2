/*
 * Exercises the window in which the player names the hero, from typing to the white screen at the
 * end. SetUp opens it over the title with the keyboard up; type() submits a text, after which the
 * window holds the filtered name and asks for confirmation. "否" leads back to the keyboard, while
 * "是" writes the name into the game state and starts the welcome text. Animations advance as the
 * tests step the host, so the waits are part of each check.
 */
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/edit_box.h"
#include "game/title/name_input_window.h"
#include "tests/title/title_fixture.h"

namespace game::title_test {
namespace {

// The window opened over the title scene (any parent but the field): it never hands back.
class NameWindow : public TitleTest {
  protected:
    void SetUp() override {
        TitleTest::SetUp();
        skipIntro();
        host->app().current_game_set.player_file_source = "charas/player_male.png";
        // The hero stands in the second party slot: the name goes to the record of character 0.
        host->app().current_game_set.party[1].no = 0;
        // A different character in the first slot lets a test tell a lookup by character number
        // from one by slot position.
        host->app().current_game_set.party[0].no = 3;
        window = NameInputWindow::create(host->scene());
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // the window without checking it again.
        ASSERT_NE(window, nullptr);
        // Tag 9 is how a later test sees that the window is still in the scene. The frames that
        // follow let the keyboard open, which type() requires.
        host->scene()->addChild(window, 100, 9);
        host->stepFrames(3);
    }

    engine::EditBox* box() const {
        return window->getChildByTag<engine::EditBox>(NameInputWindow::kTagEditBox);
    }
    engine::Node* confirmation() const {
        return window->getChildByTag(NameInputWindow::kTagConfirmWindow);
    }
    void type(const std::string& text) {
        ASSERT_TRUE(box()->isEditing());
        box()->insertText(text);
        // Cleared between typing and return, so the record begins with the sounds of the
        // submission.
        host->audio().clear();
        box()->pressReturn();
        // Long enough for the question to reach full height, which one test checks through its
        // vertical scale.
        host->stepSeconds(0.25);
    }
    // Gives the texts in child order. The question has to be open, so assert confirmation() before
    // calling this.
    std::vector<std::string> confirmationLines() const {
        std::vector<std::string> lines;
        auto* frame = static_cast<Window*>(confirmation());
        for (engine::Node* child : frame->getContentNode()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                lines.push_back(label->getString());
            }
        }
        return lines;
    }

    NameInputWindow* window = nullptr;
};

TEST_F(NameWindow, OpensWithTheKeyboardAndTheWalkingHero) {
    EXPECT_TRUE(box()->isEditing());
    // The same limit of eight that the name filter applies, here set on the text as it is typed.
    EXPECT_EQ(box()->getMaxLength(), 8);
    EXPECT_EQ(box()->getPlaceHolder(), "ＵＳＥＲＮＡＭＥ");
    EXPECT_EQ(window->getContentSize(), engine::Size(320, 430));
    engine::Sprite* hero = window->getHeroSprite();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getTextureRect(), engine::Rect(0, 0, 18, 18));
    // An 18 by 18 frame at this scale covers 36 by 36 points.
    EXPECT_EQ(hero->getScale(), 2.0f);
    ASSERT_NE(host->findLabel("请输入名字"), nullptr);
    EXPECT_NE(host->findLabel("※ 无法使用汉字与特殊记号"), nullptr);
}

TEST_F(NameWindow, ReturnFiltersTheNameAndAsksForConfirmation) {
    type("abc");
    EXPECT_EQ(box()->getText(), "ａｂｃ");
    EXPECT_EQ(window->getInputName(), "ａｂｃ");
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmationLines(),
              (std::vector<std::string>{"你的名字是", "ａｂｃ", "，确定吗？"}));
    auto* content = static_cast<Window*>(confirmation())->getContentNode();
    // The question is split into three labels, so the name, child 1, can have a colour of its own.
    auto* name = dynamic_cast<engine::Label*>(content->getChildren()[1]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getColor(), engine::Color3B(254, 219, 24));
    EXPECT_EQ(host->audio().effectPaths(), (std::vector<std::string>{"sound/effect/decision.m4a"}));
    EXPECT_FLOAT_EQ(confirmation()->getScaleY(), 1.0f);
}

TEST_F(NameWindow, ANameThatFiltersToNothingBecomesTheDefault) {
    // The filter drops both Chinese characters, which leaves "" for the window to replace.
    type("汉字");
    EXPECT_EQ(window->getInputName(), "修马");
    EXPECT_EQ(box()->getText(), "修马");
}

TEST_F(NameWindow, NoReopensTheKeyboardAndEditingClosesTheOldConfirmation) {
    type("abc");
    ASSERT_TRUE(host->tapLabel("否"));
    host->stepFrames(3);  // the keyboard opens 0.01 s later, which closes the question
    EXPECT_TRUE(box()->isEditing());
    EXPECT_EQ(confirmation(), nullptr);
    host->stepSeconds(0.2);
    // Searching by text covers the scene, so it also notices a question that can no longer be
    // found by its tag.
    EXPECT_EQ(host->findLabel("你的名字是"), nullptr);
    // The first round wrote its filtered name back into the box; it is emptied so that the second
    // name stands alone.
    box()->setText("");
    type("ｶﾞ");
    EXPECT_EQ(window->getInputName(), "カ゛");
}

TEST_F(NameWindow, YesNamesTheHeroTypesTheWelcomeAndEndsInWhite) {
    type("あい");
    ASSERT_TRUE(host->tapLabel("是"));
    host->stepFrames(1);
    const auto& game = host->app().current_game_set;
    EXPECT_EQ(game.player_name, "あい");
    EXPECT_EQ(game.party[1].name, "あい");
    EXPECT_NE(game.party[0].name, "あい");

    auto* welcome = window->getChildByTag<engine::Label>(NameInputWindow::kTagWelcomeLabel);
    ASSERT_NE(welcome, nullptr);
    host->audio().clear();
    std::vector<std::string> typed;
    // Samples every 0.1 s and notes a text only when it has changed. Eight steps for seven texts
    // leave one to spare, and stopping at the seventh keeps later sounds out of the record.
    for (int i = 0; i < 8 && typed.size() < 7; ++i) {
        host->stepSeconds(0.1);
        if (typed.empty() || typed.back() != welcome->getString()) {
            typed.push_back(welcome->getString());
        }
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"欢", "欢迎", "欢迎你", "欢迎你！", "欢迎你！あ",
                                               "欢迎你！あい", "欢迎你！あい！"}));
    std::vector<std::string> ticks = host->audio().effectPaths();
    // One tick per character: four for the greeting, two for the name and one for the closing
    // mark.
    EXPECT_EQ(ticks, std::vector<std::string>(7, "sound/effect/message.m4a"));

    // The white line crosses, grows into a white screen with the level-up sound.
    host->stepSeconds(1.3);
    EXPECT_EQ(host->audio().effectPaths().back(), "sound/effect/level_up.m4a");
    host->stepSeconds(1.2);
    engine::PixelImage shot = host->screenshot();
    // Opaque white, with red in the highest byte and alpha in the lowest. The centre and a point
    // near a corner together show that the white has spread beyond the line.
    EXPECT_EQ(shot.pixelAt(160, 240), 0xFFFFFFFFu);
    EXPECT_EQ(shot.pixelAt(10, 10), 0xFFFFFFFFu);
    // Opened by something other than the field: it stays.
    EXPECT_EQ(host->scene()->getChildByTag(9), window);
}

TEST_F(NameWindow, TheHeroWalksInPlaceAndTurnsAtRandomAfterTenSeconds) {
    // Replaces the host's seeded source before the turn is due, so the direction drawn is known.
    engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{6}));
    engine::Sprite* hero = window->getHeroSprite();
    host->stepSeconds(0.5);
    // The walk alternates between two columns of the sheet, 18 apart, at half-second steps, while
    // the row stays 0 until the turn.
    EXPECT_EQ(hero->getTextureRect().origin.x, 18);
    host->stepSeconds(0.5);
    EXPECT_EQ(hero->getTextureRect().origin.x, 0);
    EXPECT_EQ(hero->getTextureRect().origin.y, 0);
    EXPECT_FALSE(window->isTurnStarted());
    host->stepSeconds(10.0);
    EXPECT_TRUE(window->isTurnStarted());
    // The low two bits choose among four rows: 6 & 3 is 2, so y becomes 36.
    EXPECT_EQ(hero->getTextureRect().origin.y, 2 * 18);  // 6 & 3
    EXPECT_EQ(hero->getTextureRect().size, engine::Size(18, 18));
}

TEST_F(NameWindow, SwallowsTapsMeantForTheTitleBeneath) {
    host->audio().clear();
    host->tap(160, 20);
    host->stepFrames(2);
    // The title would answer a tap that reached it by opening this window.
    EXPECT_EQ(dataWindow(), nullptr);
    EXPECT_TRUE(host->audio().effectPaths().empty());
}

// 100,000 bytes of 0x80 once went in whole and spilled far past the frame.
TEST_F(NameWindow, TypedBytesThatAreNotUtf8NeverReachTheBoxAndTheNameStaysInItsFrame) {
    const float frameWidth = box()->getContentSize().width;
    for (int line = 0; line < 50; ++line) {
        // 0x80 is a UTF-8 continuation byte and invalid without a lead byte, so each insert has to
        // be refused whole. Repeating it shows that nothing builds up.
        box()->insertText(std::string(100000, '\x80'));
    }
    EXPECT_EQ(box()->getText(), "");
    EXPECT_TRUE(box()->getPlaceholderLabel()->isVisible());
    box()->insertText("ｶﾞﾝﾊﾞﾚﾆｯﾎﾟﾝ");
    // The limit counts characters, not bytes, and a half-width voiced mark counts as one: ｶ ﾞ ﾝ ﾊ
    // ﾞ ﾚ ﾆ ｯ make eight, so the last three are cut off. It also shows that valid text is still
    // accepted after the refused bytes.
    EXPECT_EQ(box()->getText(), "ｶﾞﾝﾊﾞﾚﾆｯ");
    EXPECT_LE(box()->getTextLabel()->getContentSize().width, frameWidth);
}

}  // namespace
}  // namespace game::title_test
