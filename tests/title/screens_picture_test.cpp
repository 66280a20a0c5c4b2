#include "engine/ui/edit_box.h"
#include "game/core/common_function.h"
#include "game/title/name_input_window.h"
#include "tests/support/picture_checks.h"
#include "tests/support/test_host.h"
#include "tests/title/title_fixture.h"

namespace game::title_test {
namespace {

using testing_support::TestHost;

// Pictures of the three screens, kept in $CROWNBAND_SCREENSHOT_DIR for looking at, with pixel
// checks at points whose colour the layout fixes (in design points, y up).
class ScreenPictures : public TitleTest {
  protected:
    static uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) {
        return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | 0xFF;
    }
    uint32_t at(const engine::PixelImage& shot, float x, float designY) const {
        return shot.pixelAt(int(x), int(designY));
    }
};

TEST_F(ScreenPictures, TitleWaitingForATap) {
    skipIntro();
    host->stepSeconds(0.8);  // "ＳＴＡＲＴ" at full opacity, the credit button faded in
    engine::PixelImage shot = host->screenshot();
    TestHost::keepPicture(shot, "title.png");
    EXPECT_EQ(at(shot, 160, 20), rgb(0, 0, 0));  // rights bar
    // The title picture fills the upper half; it is not all black.
    int lit = 0;
    for (int y = 240; y < 480; y += 8) {
        for (int x = 0; x < 320; x += 8) {
            lit += shot.pixelAt(x, y) != rgb(0, 0, 0);
        }
    }
    EXPECT_GT(lit, 300);
    EXPECT_TRUE(testing_support::showsLabels(shot, {"ＳＴＡＲＴ"}));
}

TEST_F(ScreenPictures, SlotWindowAskingAboutASavedSlot) {
    ASSERT_NE(startFromSlot(1), nullptr);
    host->app().current_game_set.player_name = "ゆうしゃ";
    ASSERT_TRUE(CommonFunction::saveGame());
    backToTitle();
    openSlotWindow();
    ASSERT_TRUE(tapSlot(1));
    host->stepSeconds(0.2);
    engine::PixelImage shot = host->screenshot();
    TestHost::keepPicture(shot, "slot_window.png");
    // Row 1 lit yellow left of the delete column; rows 2 and 3 black; the delete column black.
    EXPECT_EQ(at(shot, 30, 262), rgb(254, 219, 24));
    EXPECT_EQ(at(shot, 30, 190), rgb(0, 0, 0));
    EXPECT_EQ(at(shot, 300, 262), rgb(0, 0, 0));
    // The "最新" button's bottom frame line at the top, the confirmation bar's frame line at its
    // top edge.
    EXPECT_EQ(at(shot, 50, 442 + 3), rgb(255, 255, 255));
    EXPECT_EQ(at(shot, 160, 66 + 44 - 3), rgb(255, 255, 255));
    EXPECT_TRUE(testing_support::showsLabels(shot, {"ゆうしゃ"}));
}

TEST_F(ScreenPictures, NameWindowAskingForConfirmation) {
    skipIntro();
    host->app().current_game_set.player_file_source = "charas/player_male.png";
    NameInputWindow* window = NameInputWindow::create(host->scene());
    host->scene()->addChild(window, 100, 9);
    host->stepFrames(3);
    auto* box = window->getChildByTag<engine::EditBox>(NameInputWindow::kTagEditBox);
    box->insertText("ﾕｳﾀ");
    box->pressReturn();
    host->stepSeconds(0.3);
    engine::PixelImage shot = host->screenshot();
    TestHost::keepPicture(shot, "name_window.png");
    EXPECT_EQ(at(shot, 4, 300), rgb(24, 117, 155));  // the blue background
    EXPECT_EQ(at(shot, 160, 40), rgb(0, 0, 0));      // the bottom bar
    EXPECT_EQ(at(shot, 160, 200), rgb(0, 0, 0));     // the confirmation window
    EXPECT_TRUE(testing_support::showsLabels(shot, {"是", "否"}));
}

TEST_F(ScreenPictures, CreditsWindowAtTheTopOfItsRoll) {
    skipIntro();
    host->stepSeconds(0.6);
    ASSERT_TRUE(host->tapNode(titleChild(Title::kTagCreditMenu)->getChildren().front()));
    host->stepSeconds(0.4);
    engine::PixelImage shot = host->screenshot();
    TestHost::keepPicture(shot, "credits.png");
    // The header's divider under "信息", and the back bar's frame line.
    EXPECT_EQ(at(shot, 160, 88 + 392 - 44 - 1), rgb(255, 255, 255));
    EXPECT_EQ(at(shot, 160, 66 + 3), rgb(255, 255, 255));
    EXPECT_TRUE(testing_support::showsLabels(shot, {"信息"}));
}

}  // namespace
}  // namespace game::title_test
