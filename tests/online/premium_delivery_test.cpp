#include "game/online/premium_delivery.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/message_box.h"
#include "game/core/app_platform.h"
#include "game/core/file_replace.h"
#include "game/title/title.h"
#include "tests/online/mail_window_fixture.h"

namespace mailtest {
namespace {

namespace fs = std::filesystem;

// Purchases and the rewarded video when their currency cannot be saved at once.
class PremiumDeliveryTest : public MailWindowTest {
  protected:
    void SetUp() override { engine::clearShownMessageBoxes(); }
    void TearDown() override { game::setFileWriteFault(nullptr); }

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
    std::string slotPremium(int slot) const {
        const Rows rows = host.querySlot(slot, "SELECT rare_money FROM table_save");
        return rows.empty() ? "<none>" : rows[0][0];
    }
    // A game of slot 1 in the town, saved with 3 premium currency.
    void savedGameInTheField() {
        enterWithMail({});
        game().rare_money = 3;
        ASSERT_TRUE(game::CommonFunction::saveGame());
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PremiumDeliveryTest, APurchaseTheFieldCannotSaveWaitsAsGiftMailAndIsReceivedOnce) {
    savedGameInTheField();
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

TEST_F(PremiumDeliveryTest, AVideoRewardIsKeptWhenTheProcessEndsAsThePlayerIsToldOfIt) {
    savedGameInTheField();
    // From the moment the box shows nothing more reaches the disk, as when the process is
    // killed there.
    game::setFileWriteFault([](game::FileWriteStep, const std::string&) {
        return engine::shownMessageBoxes().empty() ? 0 : EIO;
    });
    game::AppPlatform::MovieAdClose();
    EXPECT_EQ(lastBox(), "获得2个dure，切换场景后会自动获得。");
    game::setFileWriteFault(nullptr);

    host.relaunch(kLaunch + 600);
    EXPECT_EQ(slotPremium(1), "5");
    EXPECT_TRUE(waitingMail().empty());
}

TEST_F(PremiumDeliveryTest, AVideoWatchedAtTheTitleAfterAGameWaitsAsMailAndSavesNothing) {
    savedGameInTheField();
    const std::string slot = readFile(host.dataPath(".save/1"));
    const std::string latest = readFile(host.dataPath(".save/0"));
    field()->goBackTitle();
    ASSERT_TRUE(host.stepUntil([this] { return host.findByType<game::Title>() != nullptr; }));
    ASSERT_TRUE(host.stepUntil([this] { return field() == nullptr; }));

    game::AppPlatform::MovieAdClose();
    EXPECT_TRUE(readFile(host.dataPath(".save/1")) == slot) << "the slot changed";
    EXPECT_TRUE(readFile(host.dataPath(".save/0")) == latest) << "the latest game changed";
    EXPECT_EQ(waitingMail(), (Rows{{"感谢观看", "dure", "2"}}));

    // The game continued from its slot receives it as mail.
    game().reset();
    continueGame(1);
    EXPECT_EQ(game().rare_money, 3);
    EXPECT_EQ(app().const_game_set.mail_list.size(), 1u);
}

TEST_F(PremiumDeliveryTest, TwoPurchasesWaitingForTheGlobalDatabaseAreKeptScrambledAndBothArrive) {
    breakGlobal();
    app().feedBackCharge(50, false);
    app().feedBackCharge(70, false);
    const std::string pending = game::PremiumDelivery::pendingPath();
    ASSERT_TRUE(fs::exists(pending));
    // At rest the file says nothing in plain: neither what was bought nor how much.
    const std::string kept = readFile(pending);
    EXPECT_EQ(kept.find("用户购买文章"), std::string::npos);
    EXPECT_EQ(kept.find(" 50 "), std::string::npos);
    EXPECT_EQ(kept.find(" 70 "), std::string::npos);
    mendGlobal();

    host.relaunch(kLaunch + 600);
    EXPECT_EQ(waitingMail(),
              (Rows{{"用户购买文章", "dure", "50"}, {"用户购买文章", "dure", "70"}}));
    EXPECT_FALSE(fs::exists(pending));
}

TEST_F(PremiumDeliveryTest, APlainPendingFileOfAnEarlierBuildIsStillDelivered) {
    std::ofstream(game::PremiumDelivery::pendingPath(), std::ios::binary)
        << "0123456789abcdef0123456789abcdef 30 用户购买文章\n";
    host.relaunch(kLaunch + 600);
    EXPECT_EQ(waitingMail(), (Rows{{"用户购买文章", "dure", "30"}}));
    EXPECT_FALSE(fs::exists(game::PremiumDelivery::pendingPath()));
}

}  // namespace
}  // namespace mailtest
