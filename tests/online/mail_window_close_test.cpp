#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/online/mail_window_fixture.h"

namespace mailtest {
namespace {

class MailClose : public MailWindowTest {
  protected:
    std::string savedMoney(int slot) const {
        const auto rows =
            host.querySlot(slot, "SELECT money, rare_money FROM table_save WHERE no = 0");
        return rows.empty() ? "<none>" : rows[0][0] + "/" + rows[0][1];
    }
    std::string workingMoney() const {
        const auto rows =
            host.queryWorkingSave("SELECT money, rare_money FROM table_save WHERE no = 0");
        return rows.empty() ? "<none>" : rows[0][0] + "/" + rows[0][1];
    }
};

TEST_F(MailClose, ClosingDeletesExactlyTheReceivedRowsAndSaves) {
    enterWithMail({money(3, 100), premium(5, 2), money(8, 40), premium(12, 1)});
    game().money = 1;
    game().rare_money = 0;
    ASSERT_NE(openWindow(), nullptr);
    tapRow(1);  // no 5
    closeResult();
    tapRow(2);  // no 12, moved up by one
    closeResult();
    EXPECT_EQ(window()->getReceivedNos(), (std::vector<int>{5, 12}));
    // Until the window closes, the rows and the save are as they were.
    EXPECT_EQ(globalNos(false), (std::vector<std::string>{"3", "5", "8", "12"}));

    host.audio().clear();
    tapNodeAndStep(exitButton());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(host.audio().effectPaths(), std::vector<std::string>{"sound/effect/cancel.m4a"});
    EXPECT_EQ(globalNos(false), (std::vector<std::string>{"3", "8"}));
    EXPECT_EQ(globalNos(true), (std::vector<std::string>{"3", "8"}));
    EXPECT_EQ(savedMoney(1), "1/3");
    EXPECT_EQ(workingMoney(), "1/3");
    // The badge counts what is left, and the window opens again on it.
    ASSERT_NE(mailBadge(), nullptr);
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(table()->numberOfCells(), 2);
    EXPECT_EQ(rowText(1, MailWindow::kTagRowAmount), "４０Ｇ");
}

TEST_F(MailClose, ClosingAfterReceiveAllEmptiesTheTableAndRemovesTheBadge) {
    enterWithMail({money(1, 1000), money(2, 500), premium(3, 3)});
    game().money = 0;
    game().rare_money = 0;
    ASSERT_NE(mailBadge(), nullptr);
    ASSERT_NE(openWindow(), nullptr);
    tapNodeAndStep(allMailButton());
    closeResult();
    // The badge is redrawn only through the field's call-back as the window closes.
    ASSERT_NE(mailBadge(), nullptr);
    tapNodeAndStep(exitButton());
    EXPECT_EQ(mailBadge(), nullptr);
    EXPECT_TRUE(globalNos(false).empty());
    EXPECT_TRUE(globalNos(true).empty());
    EXPECT_EQ(savedMoney(1), "1500/3");
    // The field takes taps again.
    EXPECT_TRUE(field()->preMenu());
}

TEST_F(MailClose, ClosingWithoutReceivingNeitherDeletesNorSaves) {
    enterWithMail({money(1, 1000), premium(2, 3)});
    const std::string before = workingMoney();
    game().money = 4321;
    ASSERT_NE(openWindow(), nullptr);
    host.audio().clear();
    tapNodeAndStep(exitButton());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(host.audio().effectPaths(), std::vector<std::string>{"sound/effect/cancel.m4a"});
    EXPECT_EQ(globalNos(false), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(workingMoney(), before);
    EXPECT_EQ(app().const_game_set.mail_list.size(), 2u);
    ASSERT_NE(mailBadge(), nullptr);
}

TEST_F(MailClose, AGlobalDatabaseThatDoesNotOpenKeepsItsRowsAndTakesTheAmountsBack) {
    enterWithMail({money(1, 50), premium(2, 4)});
    game().money = 0;
    game().rare_money = 0;
    ASSERT_NE(openWindow(), nullptr);
    tapNodeAndStep(allMailButton());
    closeResult();
    // A folder in the working copy's place cannot be opened as a database.
    namespace fs = std::filesystem;
    const fs::path working = host.dataPath(".tmp/gl");
    const fs::path kept = host.dataPath(".tmp/gl.kept");
    fs::rename(working, kept);
    fs::create_directory(working);
    tapNodeAndStep(exitButton());
    fs::remove(working);
    fs::rename(kept, working);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(globalNos(false), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(globalNos(true), (std::vector<std::string>{"1", "2"}));
    // Nothing is saved: the same mail can be received again, so the amounts go back.
    EXPECT_FALSE(host.dataExists(".save/1"));
    EXPECT_EQ(game().money, 0);
    EXPECT_EQ(game().rare_money, 0);
    // The list is what the database holds once it opens again.
    game::CommonFunction::setMailFromDb();
    EXPECT_EQ(app().const_game_set.mail_list.size(), 2u);
}

// Mails whose totals pass the int range: each kind stops at the cap, and a close that cannot
// save takes back exactly what the cap let in.
TEST_F(MailClose, TotalsPastTheIntRangeStopAtTheCapAndAFailedCloseGivesBackWhatWasLetIn) {
    for (const bool closeFails : {false, true}) {
        SCOPED_TRACE(closeFails ? "the close fails" : "the close saves");
        constexpr int kIntMax = 2147483647;
        enterWithMail({money(1, kIntMax), money(2, kIntMax), premium(3, kIntMax), premium(4, 5)});
        game().money = 999990000;
        game().rare_money = 7;
        ASSERT_NE(openWindow(), nullptr);
        tapNodeAndStep(allMailButton());
        EXPECT_EQ(game().money, MailWindow::kMaxAmount);
        EXPECT_EQ(game().rare_money, MailWindow::kMaxAmount);
        closeResult();
        namespace fs = std::filesystem;
        const fs::path working = host.dataPath(".tmp/gl");
        const fs::path kept = host.dataPath(".tmp/gl.kept");
        if (closeFails) {
            fs::rename(working, kept);
            fs::create_directory(working);
        }
        tapNodeAndStep(exitButton());
        if (closeFails) {
            fs::remove(working);
            fs::rename(kept, working);
            EXPECT_EQ(game().money, 999990000);
            EXPECT_EQ(game().rare_money, 7);
            EXPECT_EQ(globalNos(true).size(), 4u);
        } else {
            EXPECT_EQ(savedMoney(1), "999999999/999999999");
            EXPECT_TRUE(globalNos(true).empty());
        }
    }
}

}  // namespace
}  // namespace mailtest
