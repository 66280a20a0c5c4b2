#include "game/online/premium_delivery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/message_box.h"
#include "game/core/app_platform.h"
#include "tests/online/mail_window_fixture.h"

namespace mailtest {
namespace {

namespace fs = std::filesystem;

// Purchases and the rewarded video when their currency cannot be saved at once.
class PremiumDeliveryTest : public MailWindowTest {
  protected:
    void SetUp() override { engine::clearShownMessageBoxes(); }

    Rows waitingMail() const {
        return host.queryDatabase(".save/gl", "SELECT message, data_type, data_qty FROM table_mail",
                                  true);
    }
    std::string lastBox() const {
        const auto& boxes = engine::shownMessageBoxes();
        return boxes.empty() ? "<none>" : boxes.back().text;
    }
    // A folder in the working copy's place: the global database does not open.
    void breakGlobal() {
        fs::rename(host.dataPath(".tmp/gl"), host.dataPath(".tmp/gl.kept"));
        fs::create_directory(host.dataPath(".tmp/gl"));
    }
    void mendGlobal() {
        fs::remove(host.dataPath(".tmp/gl"));
        fs::rename(host.dataPath(".tmp/gl.kept"), host.dataPath(".tmp/gl"));
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PremiumDeliveryTest, APurchaseTheFieldCannotSaveWaitsAsGiftMailAndIsReceivedOnce) {
    enterWithMail({});
    game().rare_money = 3;
    ASSERT_TRUE(game::CommonFunction::saveGame());
    game().money = 77;  // unsaved play before the purchase
    execWorkingSave(
        "CREATE TRIGGER save.full BEFORE INSERT ON table_save BEGIN SELECT RAISE(ABORT, 'full'); "
        "END");

    app().feedBackCharge(120, true);
    EXPECT_EQ(game().rare_money, 3);
    EXPECT_EQ(lastBox(), "存档失败。");
    EXPECT_EQ(waitingMail(), (Rows{{"用户购买文章", "dure", "120"}}));
    EXPECT_NE(mailBadge(), nullptr);

    // After a relaunch the mail is there once, and receiving it credits it once.
    host.relaunch(kLaunch + 600);
    continueGame(1);
    enterField();
    game().map_menu_on = {1, 4, 5};
    field()->setEnableMenuCurrentAll();
    ASSERT_EQ(app().const_game_set.mail_list.size(), 1u);
    ASSERT_NE(openWindow(), nullptr);
    tapNodeAndStep(allMailButton());
    closeResult();
    tapNodeAndStep(exitButton());
    EXPECT_EQ(game().rare_money, 123);
    EXPECT_TRUE(waitingMail().empty());
    EXPECT_EQ(host.querySlot(1, "SELECT rare_money FROM table_save"), (Rows{{"123"}}));
}

TEST_F(PremiumDeliveryTest, APurchaseTheGlobalDatabaseCannotStoreWaitsInAFileUntilItCan) {
    breakGlobal();
    app().feedBackCharge(50, false);
    EXPECT_EQ(lastBox(), "存档失败。");
    const std::string pending = game::PremiumDelivery::pendingPath();
    ASSERT_TRUE(fs::exists(pending));
    const std::string kept = readFile(pending);
    mendGlobal();

    // Back in the foreground: stored as mail, the file gone.
    host.enterBackground();
    host.enterForeground();
    EXPECT_EQ(waitingMail(), (Rows{{"用户购买文章", "dure", "50"}}));
    EXPECT_FALSE(fs::exists(pending));
    EXPECT_EQ(app().const_game_set.mail_list.size(), 1u);

    // A file left behind by a kill after the mail was stored gives no second mail.
    std::ofstream(pending, std::ios::binary) << kept;
    host.relaunch(kLaunch + 600);
    EXPECT_EQ(waitingMail(), (Rows{{"用户购买文章", "dure", "50"}}));
    EXPECT_FALSE(fs::exists(pending));
}

TEST_F(PremiumDeliveryTest, AVideoWatchedBeforeAnyGameIsLoadedWaitsAsMailAndSavesNothing) {
    // The title shows; no game was started in this run.
    ASSERT_EQ(app().const_game_set.game_no, 0);
    const bool latest = host.dataExists(".save/0");
    const std::string before = latest ? readFile(host.dataPath(".save/0")) : "";
    game::AppPlatform::MovieAdClose();
    EXPECT_EQ(lastBox(), "获得2个dure，切换场景后会自动获得。");
    EXPECT_EQ(host.dataExists(".save/0"), latest);
    if (latest) {
        EXPECT_EQ(readFile(host.dataPath(".save/0")), before);
    }
    EXPECT_FALSE(host.dataExists(".save/1"));
    EXPECT_EQ(waitingMail(), (Rows{{"感谢观看", "dure", "2"}}));
}

}  // namespace
}  // namespace mailtest
