#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/message_box.h"
#include "game/core/file_replace.h"
#include "tests/online/mail_window_fixture.h"

namespace mailtest {
namespace {

namespace fs = std::filesystem;

// Gift mail received and the window closed with one step failing; then the game is launched
// again on the same files, as after a kill, and the slot continued.
class GiftReceive : public MailWindowTest {
  public:
    std::string path(const std::string& relative) const { return host.dataPath(relative); }

  protected:
    void SetUp() override {
        enterWithMail({money(1, 50), premium(2, 4)});
        game().money = 10;
        game().rare_money = 1;
        ASSERT_TRUE(game::CommonFunction::saveGame());
        engine::clearShownMessageBoxes();
    }
    void TearDown() override { game::setFileWriteFault(nullptr); }

    void receiveAllAndClose() {
        ASSERT_NE(openWindow(), nullptr);
        tapNodeAndStep(allMailButton());
        closeResult();
        ASSERT_EQ(game().money, 60);
        tapNodeAndStep(exitButton());
        ASSERT_EQ(window(), nullptr);
    }

  protected:
    bool saidSaveFailed() const {
        for (const auto& box : engine::shownMessageBoxes()) {
            if (box.text == "存档失败。") {
                return true;
            }
        }
        return false;
    }

    Rows savedMails() const {
        return host.queryDatabase(".save/gl",
                                  "SELECT data_type, data_qty FROM table_mail ORDER BY no", true);
    }

    // After a relaunch: what the slot holds when continued, and what mail waits.
    void expectAfterRelaunch(int money, int premium, size_t mails) {
        host.relaunch(kLaunch + 600);
        EXPECT_EQ(app().const_game_set.mail_list.size(), mails);
        EXPECT_EQ(savedMails().size(), mails);
        continueGame(1);
        EXPECT_EQ(game().money, money);
        EXPECT_EQ(game().rare_money, premium);
        // The latest game agrees with its slot.
        EXPECT_EQ(host.querySlot(0, "SELECT money, rare_money FROM table_save"),
                  (Rows{{std::to_string(money), std::to_string(premium)}}));
    }
};

// One step of the close failing: how to make it fail and how to lift it before the relaunch.
struct Fault {
    const char* name;
    void (*inject)(GiftReceive&);
    void (*lift)(GiftReceive&);
    bool saved;         // the close keeps the amounts and says nothing
    size_t shown;       // mail the list shows after the close
    size_t mailsAfter;  // waiting mail after the relaunch
    int moneyAfter;
    int premiumAfter;
};

sqlite3* reader = nullptr;

const Fault kFaults[] = {
    {"GlobalDatabaseDoesNotOpen",
     [](GiftReceive& t) {
         // A folder in the working copy's place cannot be opened as a database.
         fs::rename(t.path(".tmp/gl"), t.path(".tmp/gl.kept"));
         fs::create_directory(t.path(".tmp/gl"));
     },
     [](GiftReceive& t) {
         fs::remove(t.path(".tmp/gl"));
         fs::rename(t.path(".tmp/gl.kept"), t.path(".tmp/gl"));
     },
     false, 0, 2, 10, 1},
    {"DeleteFails",
     [](GiftReceive&) {
         GiftReceive::execGlobal(
             "CREATE TRIGGER keep BEFORE DELETE ON table_mail BEGIN SELECT RAISE(ABORT, 'kept'); "
             "END");
     },
     [](GiftReceive&) { GiftReceive::execGlobal("DROP TRIGGER keep"); }, false, 2, 2, 10, 1},
    {"CommitFails",
     [](GiftReceive& t) {
         // A reader that keeps its lock makes the commit busy.
         ASSERT_EQ(sqlite3_open(t.path(".tmp/gl").c_str(), &reader), SQLITE_OK);
         ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM table_mail;", nullptr, nullptr,
                                nullptr),
                   SQLITE_OK);
     },
     [](GiftReceive&) {
         sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
         sqlite3_close(reader);
         reader = nullptr;
     },
     false, 2, 2, 10, 1},
    {"SaveFails",
     [](GiftReceive&) {
         GiftReceive::execWorkingSave(
             "CREATE TRIGGER save.full BEFORE INSERT ON table_save BEGIN SELECT RAISE(ABORT, "
             "'full'); END");
     },
     [](GiftReceive&) {}, false, 2, 2, 10, 1},
    // The latest game holds the amounts: the next start-up finishes the copy into the slot.
    {"SlotFileFailsAfterTheLatestGame",
     [](GiftReceive& t) {
         const std::string slot = t.path(".save/1");
         game::setFileWriteFault([slot](game::FileWriteStep step, const std::string& path) {
             return path == slot && step == game::FileWriteStep::kRename ? EIO : 0;
         });
     },
     [](GiftReceive&) { game::setFileWriteFault(nullptr); }, false, 0, 0, 60, 5},
    // The disk fills after the rows were set aside: nothing but the global copy can be
    // written, a copy of a slot to read it through neither.
    {"DiskFullAfterTheRowsWereSetAside",
     [](GiftReceive& t) {
         const std::string global = t.path(".save/gl");
         game::setFileWriteFault([global](game::FileWriteStep step, const std::string& path) {
             return path != global && step == game::FileWriteStep::kWrite ? ENOSPC : 0;
         });
     },
     [](GiftReceive&) { game::setFileWriteFault(nullptr); }, false, 2, 2, 10, 1},
    // The scrambled global copy is not replaced: the next launch reads the one before.
    {"GlobalCopyRenameFails",
     [](GiftReceive& t) {
         const std::string global = t.path(".save/gl");
         game::setFileWriteFault([global](game::FileWriteStep step, const std::string& path) {
             return path == global && step == game::FileWriteStep::kRename ? EIO : 0;
         });
     },
     [](GiftReceive&) { game::setFileWriteFault(nullptr); }, false, 2, 2, 10, 1},
    // Saved, then cut short as by a kill: the next start-up drops the rows.
    {"RowsCannotBeDroppedAfterTheSave",
     [](GiftReceive&) {
         GiftReceive::execGlobal(
             "CREATE TRIGGER keep BEFORE DELETE ON table_mail_claim BEGIN SELECT RAISE(ABORT, "
             "'kept'); END");
     },
     [](GiftReceive&) { GiftReceive::execGlobal("DROP TRIGGER keep"); }, true, 0, 0, 60, 5},
};

class GiftReceiveFault : public GiftReceive, public ::testing::WithParamInterface<Fault> {};

TEST_P(GiftReceiveFault, MoneyPremiumAndMailAgreeInTheRunAndAfterARelaunch) {
    const Fault& fault = GetParam();
    fault.inject(*this);
    receiveAllAndClose();
    fault.lift(*this);
    EXPECT_EQ(saidSaveFailed(), !fault.saved);
    EXPECT_EQ(game().money, fault.saved ? 60 : 10);
    EXPECT_EQ(game().rare_money, fault.saved ? 5 : 1);
    // Mail that is not saved as received can be received again at once.
    EXPECT_EQ(app().const_game_set.mail_list.size(), fault.shown);
    EXPECT_EQ(mailBadge() != nullptr, fault.shown > 0);
    expectAfterRelaunch(fault.moneyAfter, fault.premiumAfter, fault.mailsAfter);
}

INSTANTIATE_TEST_SUITE_P(Steps, GiftReceiveFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftReceive, AClosingThatWorksSavesOnceAndAfterARelaunchNothingWaits) {
    receiveAllAndClose();
    EXPECT_FALSE(saidSaveFailed());
    EXPECT_TRUE(savedMails().empty());
    expectAfterRelaunch(60, 5, 0);
    // The slot keeps the receipt of that close, the global database nothing of it.
    EXPECT_EQ(host.querySlot(1, "SELECT count(*) FROM table_mail_receipt"), (Rows{{"1"}}));
    EXPECT_EQ(host.queryDatabase(".save/gl", "SELECT count(*) FROM table_mail_claim", true),
              (Rows{{"0"}}));
}

TEST_F(GiftReceive, RowsSetAsideByAKilledCloseThatNoSaveHoldsComeBackUnderTheirNumbers) {
    // As a kill leaves it between setting the rows aside and saving.
    execGlobal(
        "INSERT INTO table_mail_claim SELECT "
        "'cut', 1, no, post_date, message, data_type, data_qty FROM table_mail WHERE no = 2; "
        "DELETE FROM table_mail WHERE no = 2");
    host.relaunch(kLaunch + 600);
    EXPECT_EQ(
        host.queryDatabase(".save/gl", "SELECT no, data_type, data_qty FROM table_mail", true),
        (Rows{{"1", "金钱", "50"}, {"2", "dure", "4"}}));
    EXPECT_EQ(app().const_game_set.mail_list.size(), 2u);
    continueGame(1);
    EXPECT_EQ(game().money, 10);
}

// The slot keeps the receipt of every close: a later save of the continued game stores it
// again beside its new values.
TEST_F(GiftReceive, AContinuedGameThatHoldsAReceiptSavesAgain) {
    receiveAllAndClose();
    host.relaunch(kLaunch + 600);
    continueGame(1);
    ASSERT_EQ(game().money, 60);
    game().money = 75;
    ASSERT_TRUE(game::CommonFunction::saveGame());
    EXPECT_EQ(host.querySlot(1, "SELECT money FROM table_save"), (Rows{{"75"}}));
    EXPECT_EQ(host.querySlot(1, "SELECT count(*) FROM table_mail_receipt"), (Rows{{"1"}}));
    host.relaunch(kLaunch + 1200);
    continueGame(1);
    EXPECT_EQ(game().money, 75);
}

// Rows set aside under a number a later mail took: each comes back, none is lost.
TEST_F(GiftReceive, RowsSetAsideWhoseNumberANewMailTookComeBackBesideIt) {
    execGlobal(
        "INSERT INTO table_mail_claim SELECT "
        "'cut', 1, no, post_date, message, data_type, data_qty FROM table_mail WHERE no = 2; "
        "DELETE FROM table_mail WHERE no = 2; "
        "INSERT INTO table_mail ( no, post_date, message, data_type, data_qty ) VALUES "
        "( 2, '2019/8/2', 'new', '金钱', 7 )");
    host.relaunch(kLaunch + 600);
    EXPECT_EQ(host.queryDatabase(".save/gl",
                                 "SELECT message, data_type, data_qty FROM table_mail ORDER BY "
                                 "data_qty",
                                 true),
              (Rows{{"dure礼物", "dure", "4"}, {"new", "金钱", "7"}, {"金币礼物", "金钱", "50"}}));
    EXPECT_EQ(host.queryDatabase(".save/gl", "SELECT count(*) FROM table_mail_claim", true),
              (Rows{{"0"}}));
    EXPECT_EQ(app().const_game_set.mail_list.size(), 3u);
}

// A slot whose receipts cannot be read through (a damaged page) may hold them: the rows set
// aside for it wait, neither dropped nor put back to be received a second time.
TEST_F(GiftReceive, RowsSetAsideForASlotThatCannotBeReadWait) {
    execGlobal(
        "INSERT INTO table_mail_claim SELECT "
        "'cut', 1, no, post_date, message, data_type, data_qty FROM table_mail WHERE no = 2; "
        "DELETE FROM table_mail WHERE no = 2");
    // The slot's receipt table gets a page of garbage; its schema still reads.
    const std::string slot = path(".save/1"), plain = path("slot_plain");
    ASSERT_TRUE(game::DataBase::xorEncodeFile(slot, plain));
    // The table's pages and its index's.
    const Rows roots = host.queryDatabase(
        "slot_plain",
        "SELECT rootpage, page_size FROM sqlite_master, pragma_page_size WHERE tbl_name = "
        "'table_mail_receipt'",
        false);
    ASSERT_FALSE(roots.empty());
    {
        std::fstream file(plain, std::ios::in | std::ios::out | std::ios::binary);
        for (const auto& row : roots) {
            const int root = std::stoi(row[0]), page = std::stoi(row[1]);
            file.seekp(std::streamoff(root - 1) * page);
            const std::string garbage(size_t(page), '\xff');
            file.write(garbage.data(), std::streamsize(garbage.size()));
        }
    }
    ASSERT_TRUE(game::DataBase::xorEncodeFile(plain, slot));
    host.relaunch(kLaunch + 600);
    EXPECT_EQ(host.queryDatabase(".save/gl", "SELECT receipt, no FROM table_mail_claim", true),
              (Rows{{"cut", "2"}}));
    EXPECT_EQ(host.queryDatabase(".save/gl", "SELECT no FROM table_mail", true), (Rows{{"1"}}));
}

}  // namespace
}  // namespace mailtest
