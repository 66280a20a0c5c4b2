// The save-slot window and the three starts when a kept file cannot be read: for lack of
// space (the file-write seam fails the plain copies as a full disk does), because its content
// is damaged, or because it holds no game.
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/scene/label.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/file_replace.h"
#include "tests/title/title_fixture.h"

namespace game::title_test {
namespace {

namespace fs = std::filesystem;
using Rows = testing_support::TestHost::Rows;

// A minute after the test host's first launch.
constexpr std::int64_t kRelaunch = 1564650000 + 60;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SlotFaults : public TitleTest {
  protected:
    void TearDown() override {
        setFileWriteFault(nullptr);
        TitleTest::TearDown();
    }
    // The plain copies of the saves (".tmp/0" to ".tmp/3") cannot be written, as on a disk
    // with only a little space left; the rest of the game's files still can.
    void fillTheDisk() {
        setFileWriteFault([](FileWriteStep step, const std::string& target) {
            const std::string name = fs::path(target).filename().string();
            const bool saveCopy = fs::path(target).parent_path().filename() == ".tmp" &&
                                  name.size() == 1 && name[0] >= '0' && name[0] <= '3';
            return step == FileWriteStep::kWrite && saveCopy ? ENOSPC : 0;
        });
    }
    // The texts of slot row n.
    std::set<std::string> rowTexts(int n) const {
        std::set<std::string> texts;
        if (engine::Node* row = slotNode(n)) {
            for (engine::Node* child : row->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) {
                    texts.insert(label->getString());
                }
            }
        }
        return texts;
    }
    std::set<std::string> keptFiles() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(host->dataPath(".save"))) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    void saveAGameInSlot(int n, const std::string& name, int money) {
        ASSERT_NE(startFromSlot(n), nullptr);
        host->app().current_game_set.player_name = name;
        host->app().current_game_set.money = money;
        ASSERT_TRUE(CommonFunction::saveGame());
    }
    // Confirms a start and lets the loading fade run out.
    void confirm() {
        ASSERT_TRUE(tapText("是"));
        host->stepSeconds(1.0);
    }
};

TEST_F(SlotFaults, ANearlyFullDiskShowsTheGamesAndNeitherLoadsNorReplacesThem) {
    ASSERT_NO_FATAL_FAILURE(saveAGameInSlot(1, "あい", 4321));
    const std::string slot = fileText(host->dataPath(".save/1"));
    const std::string latest = fileText(host->dataPath(".save/0"));
    const std::set<std::string> files = keptFiles();
    fillTheDisk();
    host->relaunch(kRelaunch);

    openSlotWindow();
    EXPECT_TRUE(rowTexts(1).count("あい")) << "the summary needs no space on the disk";
    EXPECT_FALSE(rowTexts(1).count("从头开始")) << "slot 1 is not offered as empty";
    ASSERT_TRUE(tapSlot(1));
    ASSERT_NE(host->findLabel("要读取存档１继续游戏吗？"), nullptr);
    confirm();
    // The working copy cannot be written: back in the window, which says so.
    EXPECT_EQ(host->findByType<Dungeon>(), nullptr);
    ASSERT_NE(dataWindow(), nullptr);
    EXPECT_EQ(rowTexts(1), (std::set<std::string>{"１", "存档暂时无法读取"}));
    EXPECT_NE(host->findLabel("存档１暂时无法读取"), nullptr);

    // The latest game cannot be loaded either, and says so too.
    ASSERT_TRUE(tapText("最新"));
    confirm();
    EXPECT_EQ(host->findByType<Dungeon>(), nullptr);
    EXPECT_NE(host->findLabel("最新的中断存档"), nullptr);
    EXPECT_EQ(fileText(host->dataPath(".save/1")), slot);
    EXPECT_EQ(fileText(host->dataPath(".save/0")), latest);
    EXPECT_EQ(keptFiles(), files) << "nothing set aside, nothing deleted";

    // Space freed: the slot is read afresh when tapped and loads.
    setFileWriteFault(nullptr);
    ASSERT_TRUE(tapSlot(1));
    ASSERT_NE(host->findLabel("要读取存档１继续游戏吗？"), nullptr);
    ASSERT_TRUE(tapText("是"));
    ASSERT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().current_game_set.money, 4321);
    EXPECT_EQ(host->app().const_game_set.game_no, 1);
}

TEST_F(SlotFaults, ASlotThatCannotBeReadIsShownSoAndNeverOfferedForANewGame) {
    testing_support::TestHost::Options options;
    options.launch = false;
    host.reset();
    host = std::make_unique<testing_support::TestHost>(options);
    // Something there that no read succeeds on.
    fs::create_directories(host->dataPath(".save/2"));
    host->launch();

    openSlotWindow();
    EXPECT_EQ(rowTexts(2), (std::set<std::string>{"２", "存档暂时无法读取"}));
    ASSERT_TRUE(tapSlot(2));
    EXPECT_NE(host->findLabel("存档２暂时无法读取"), nullptr);
    EXPECT_EQ(host->findLabel("是"), nullptr) << "no start is offered";
    EXPECT_EQ(host->findLabel("要读取存档２开始游戏吗？"), nullptr);
    EXPECT_EQ(slotButton(2, true), nullptr) << "nor a deletion";
    EXPECT_TRUE(fs::is_directory(host->dataPath(".save/2")));
}

TEST_F(SlotFaults, ANewGameOnADamagedSlotKeepsTheLatestCopyWhenItIsTheOnlyWholeGame) {
    ASSERT_NO_FATAL_FAILURE(saveAGameInSlot(1, "あい", 4321));
    const std::string game = fileText(host->dataPath(".save/1"));
    ASSERT_EQ(fileText(host->dataPath(".save/0")), game);
    writeFile(host->dataPath(".save/1"), "torn apart");
    host->relaunch(kRelaunch);

    openSlotWindow();
    ASSERT_TRUE(rowTexts(1).count("从头开始"));
    ASSERT_TRUE(tapSlot(1));
    confirm();
    ASSERT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().current_game_set.player_name, "？？？？");
    EXPECT_EQ(fileText(host->dataPath(".save/1.unreadable")), "torn apart");
    EXPECT_EQ(fileText(host->dataPath(".save/0.kept")), game);

    // A latest copy whose game a readable slot holds goes as before.
    ASSERT_TRUE(CommonFunction::saveGame());
    backToTitle();
    ASSERT_NE(startFromSlot(2), nullptr);
    EXPECT_EQ(keptFiles(), (std::set<std::string>{"0", "0.kept", "1", "1.unreadable", "gl"}));
    EXPECT_EQ(fileText(host->dataPath(".save/0.kept")), game);
}

TEST_F(SlotFaults, TheLatestGameSetsAsideOnlyWhatCannotBeReadAndNothingTwice) {
    // A new game never saved: its latest copy is a readable save without a game.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(startFromSlot(1), nullptr);
        backToTitle();
        ASSERT_EQ(title()->getLatestGameNo(), 1);
        openSlotWindow();
        ASSERT_TRUE(tapText("最新"));
        ASSERT_TRUE(tapText("是"));
        ASSERT_NE(waitForField(), nullptr);
        EXPECT_EQ(keptFiles(), (std::set<std::string>{"0", "gl"}));
        backToTitle();
    }
    // A damaged latest copy is kept once, however often the same bytes come back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        writeFile(host->dataPath(".save/0"), "torn");
        openSlotWindow();
        ASSERT_TRUE(tapText("最新"));
        ASSERT_TRUE(tapText("是"));
        ASSERT_NE(waitForField(), nullptr);
        EXPECT_EQ(fileText(host->dataPath(".save/0.unreadable")), "torn");
        EXPECT_EQ(keptFiles(), (std::set<std::string>{"0", "0.unreadable", "gl"}));
        backToTitle();
    }
}

// A journal of another database, as a crash in the middle of a write leaves one: hot, with
// the old pages of that database in it.
void makeHotJournal(const std::string& dir, const std::string& target) {
    const std::string other = dir + "/other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE t(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                 "FROM n WHERE i < 200) INSERT INTO t SELECT randomblob(900) FROM n;",
                 nullptr, nullptr, nullptr);
    // A cache of two pages spills the change to the file, so the journal is synced and hot.
    sqlite3_exec(db, "PRAGMA cache_size = 2; BEGIN; UPDATE t SET x = randomblob(900);", nullptr,
                 nullptr, nullptr);
    fs::copy_file(other + "-journal", target, fs::copy_options::overwrite_existing);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(target), 1024u);
}

TEST_F(SlotFaults, AHotJournalBesideTheWorkingSaveNeverReachesTheSlotThatLoads) {
    ASSERT_NO_FATAL_FAILURE(saveAGameInSlot(2, "あい", 4321));
    host->app().current_game_set.money = 1;
    ASSERT_TRUE(CommonFunction::saveGameToTmpNo());
    backToTitle();
    ASSERT_NO_FATAL_FAILURE(makeHotJournal(host->writableDir(), host->dataPath(".tmp/0-journal")));

    openSlotWindow();
    ASSERT_TRUE(tapSlot(2));
    ASSERT_TRUE(tapText("是"));
    ASSERT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().current_game_set.money, 4321);
    const Rows money{{"4321"}};
    EXPECT_EQ(host->queryWorkingSave("SELECT money FROM table_save WHERE no = 0"), money);
    EXPECT_EQ(host->querySlot(0, "SELECT money FROM table_save WHERE no = 0"), money);
    EXPECT_EQ(host->querySlot(2, "SELECT money FROM table_save WHERE no = 0"), money);
    EXPECT_FALSE(fs::exists(host->dataPath(".tmp/0-journal")));
}

}  // namespace
}  // namespace game::title_test
