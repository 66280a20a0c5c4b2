/*
 * Makes single steps of DataBase's file writes fail and checks that the file being replaced
 * survives. Step and error pairs from a table are installed one at a time through
 * game::setFileWriteFault, narrowed to one target path; a test then runs a save, load, snapshot or
 * copy and looks at what is left on disk. The hook outlives the call that sets it and stays in
 * force until it is replaced or cleared, which the base fixture also does in TearDown.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/core/data_base_fixture.h"

namespace {

namespace fs = std::filesystem;
using dbtest::readBytes;
using game::DataBase;
using game::FileWriteStep;

// One injected failure: the step to break, the errno value the hook returns there, and a label for
// SCOPED_TRACE so that a failed expectation names its case.
struct Fault {
    FileWriteStep step;
    int error;
    const char* what;
};

// kWrite appears twice with different errors, so the label and not the step tells the cases apart.
const Fault kFaults[] = {
    {FileWriteStep::kOpen, EACCES, "open"},       {FileWriteStep::kWrite, EIO, "write"},
    {FileWriteStep::kWrite, ENOSPC, "full disk"}, {FileWriteStep::kSync, EIO, "flush"},
    {FileWriteStep::kClose, EIO, "close"},        {FileWriteStep::kRename, EXDEV, "rename"},
};

// Fails the given step, but only for the file under test.
void failOn(const std::string& target, Fault fault) {
    // Both parameters are captured by value because the hook runs after this function has
    // returned; references to them would dangle.
    game::setFileWriteFault([=](FileWriteStep step, const std::string& path) {
        // Zero lets a step go ahead. With {kSync, EIO} the hook returns EIO for kSync on the
        // target and 0 for other steps and other paths.
        return path == target && step == fault.step ? fault.error : 0;
    });
}

class DataBaseFault : public dbtest::DataBaseTest {
  protected:
    // Slot 1 is saved under the first name and its raw bytes are kept; then the working save gets
    // the second name and is not saved. A later write of slot 1 would change its content, so an
    // unchanged slot proves that the write did not land.
    void SetUp() override {
        DataBaseTest::SetUp();
        DataBase::init();
        setHeroName("旧档");
        ASSERT_TRUE(DataBase::saveDbFile(1));
        oldSlot_ = readBytes(save("1"));
        setHeroName("新档");
    }
    // Nothing but the files the game itself names is left in .save/.
    void expectNoLeftovers() {
        for (const std::string& name : dbtest::entries(DataBase::saveDir())) {
            // Matches anywhere in the name, so a leftover of another target counts too.
            EXPECT_EQ(name.find(".new"), std::string::npos) << name;
        }
    }
    engine::Bytes oldSlot_;
};

TEST_F(DataBaseFault, AFailedSlotWriteKeepsTheOldSlotAndReportsIt) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        failOn(save("1"), fault);
        EXPECT_FALSE(DataBase::saveDbFile(1));
        EXPECT_EQ(readBytes(save("1")), oldSlot_);
        expectNoLeftovers();
    }
    // The same call must succeed once the hook is gone: failed attempts may not block a later
    // save.
    game::setFileWriteFault(nullptr);
    EXPECT_TRUE(DataBase::saveDbFile(1));
    EXPECT_EQ(heroNameInScrambled(save("1")), "新档");
}

TEST_F(DataBaseFault, ACrashBetweenAnyTwoStepsLeavesTheOldOrTheNewSlot) {
    std::vector<FileWriteStep> seen;
    std::vector<std::string> states;
    // The hook refers to two local vectors, so no write to slot 1 may run under it after the test
    // body ends.
    game::setFileWriteFault([&](FileWriteStep step, const std::string& path) {
        if (path == save("1")) {
            // What a crash just before this step would leave behind.
            seen.push_back(step);
            states.push_back(heroNameInScrambled(save("1")));
        }
        return 0;
    });
    ASSERT_TRUE(DataBase::saveDbFile(1));
    game::setFileWriteFault(nullptr);
    EXPECT_EQ(seen, (std::vector<FileWriteStep>{FileWriteStep::kOpen, FileWriteStep::kWrite,
                                                FileWriteStep::kSync, FileWriteStep::kClose,
                                                FileWriteStep::kRename}));
    // The slot was read before each of the five steps, the rename included, so new content may
    // appear only through the rename itself.
    for (const std::string& state : states) {
        EXPECT_EQ(state, "旧档");
    }
    EXPECT_EQ(heroNameInScrambled(save("1")), "新档");
}

TEST_F(DataBaseFault, AFailedBackgroundSnapshotKeepsThePlainFiles) {
    DataBase::doBackgroundProcess();
    DataBase::doForegroundProcess();
    setHeroName("后台之前");
    // The snapshot must be absent at the start, or its absence in the loop would say nothing about
    // the failed writes.
    ASSERT_FALSE(fs::exists(save("back")));
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        failOn(save("back"), fault);
        DataBase::doBackgroundProcess();
        EXPECT_FALSE(fs::exists(save("back")));
        // Without a snapshot the plain working save is the only file holding this name.
        EXPECT_EQ(heroNameIn(tmp("0")), "后台之前");
    }
    expectNoLeftovers();
}

TEST_F(DataBaseFault, AFailedForegroundRestoreKeepsTheBackgroundSnapshot) {
    setHeroName("后台之前");
    DataBase::doBackgroundProcess();
    ASSERT_TRUE(fs::exists(save("back")));
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        // The fault sits on the plain file being rebuilt, not on the snapshot, which may go only
        // after a successful restore.
        failOn(tmp("0"), fault);
        DataBase::doForegroundProcess();
        EXPECT_TRUE(fs::exists(save("back")));
    }
    expectNoLeftovers();
    game::setFileWriteFault(nullptr);
    DataBase::doForegroundProcess();  // the next return to the foreground still restores it
    EXPECT_FALSE(fs::exists(save("back")));
    EXPECT_EQ(heroNameIn(tmp("0")), "后台之前");
}

TEST_F(DataBaseFault, AFailedGlobalCopyKeepsTheOldOneAndReportsIt) {
    const engine::Bytes oldGlobal = readBytes(save("gl"));
    sqlite3* db = nullptr;
    ASSERT_EQ(DataBase::openGlobalDb(&db), 1);
    dbtest::exec(db, "INSERT INTO table_mail (no, message) VALUES (1, '礼物')");
    sqlite3_close(db);
    // The connection was closed through sqlite3 and not closeGlobalDb, so the open flag is cleared
    // by hand.
    DataBase::isGlobalOpen = false;
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        failOn(save("gl"), fault);
        EXPECT_FALSE(DataBase::encodeGlobalDb());
        EXPECT_EQ(readBytes(save("gl")), oldGlobal);
        // The background step then keeps the newer plain file.
        DataBase::doBackgroundProcess();
        EXPECT_TRUE(fs::exists(tmp("gl")));
    }
    expectNoLeftovers();
    game::setFileWriteFault(nullptr);
    EXPECT_TRUE(DataBase::encodeGlobalDb());
    EXPECT_EQ(DataBase::xorEncode(readBytes(save("gl")), dbtest::buildKey()), readBytes(tmp("gl")));
}

TEST_F(DataBaseFault, ASlotThatCannotBeCopiedOutIsNotLoadedAndSlotZeroStays) {
    // Slot 0 gets the second name while slot 1 holds the first, so mirroring slot 1 after the
    // failed copy would show up in slot 0's bytes.
    ASSERT_TRUE(DataBase::saveDbFile(0));
    const engine::Bytes slotZero = readBytes(save("0"));
    failOn(tmp("0"), {FileWriteStep::kWrite, ENOSPC, "full disk"});
    EXPECT_FALSE(DataBase::loadDbFile(1));
    EXPECT_EQ(readBytes(save("0")), slotZero);
    EXPECT_EQ(readBytes(save("1")), oldSlot_);
}

}  // namespace
