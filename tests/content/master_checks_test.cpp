// The shipped master database and maps pass every content check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/content/content_paths.h"
#include "tools/dbtool/content_checks.h"
#include "tools/dbtool/statement.h"

namespace {

using dbtool::Findings;

// Runs dbtool's content checks over the built master database and its maps, one test per group of
// checks. The fixture opens the database read-only before a test and closes it afterwards. The
// checks add to a Findings list, and a test passes when the list stays empty. On failure the
// helper here prints it with one line per finding, so a single run shows all that was found.
std::string listed(const Findings& findings) {
    std::string text;
    for (const auto& f : findings) {
        text += dbtool::describe(f) + "\n";
    }
    return text;
}

class BuiltMaster : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        db_ = dbtool::openReadOnly(content_test::masterDb().string(), &error);
        // A fatal assertion in SetUp keeps the test body from running with a null handle.
        ASSERT_NE(db_, nullptr) << error;
    }
    // Runs even after a failed SetUp; sqlite3_close does nothing when given a null pointer.
    void TearDown() override { sqlite3_close(db_); }
    sqlite3* db_ = nullptr;
};

TEST_F(BuiltMaster, SchemaValuesAndSpecialRowsAreSound) {
    Findings findings;
    dbtool::checkSchema(db_, &findings);
    dbtool::checkValues(db_, &findings);
    dbtool::checkSpecialRows(db_, &findings);
    EXPECT_TRUE(findings.empty()) << listed(findings);
}

TEST_F(BuiltMaster, EveryReferenceNamesAnExistingRow) {
    Findings findings;
    dbtool::checkReferences(db_, &findings);
    EXPECT_TRUE(findings.empty()) << listed(findings);
}

TEST_F(BuiltMaster, ScriptsPassTheLint) {
    Findings findings;
    dbtool::checkScripts(db_, &findings);
    EXPECT_TRUE(findings.empty()) << listed(findings);
}

TEST_F(BuiltMaster, MapsAndEventPositionsAgree) {
    Findings findings;
    // Loading reports into the same list as checkPositions, so the last expectation covers both
    // steps.
    const auto maps = dbtool::loadMaps(db_, content_test::mapDir().string(), &findings);
    // Every map file has its row, and every row's file loads.
    std::set<std::string> loaded;
    for (const auto& [file, map] : maps) {
        loaded.insert(file);
    }
    EXPECT_EQ(loaded, content_test::mapFiles());
    dbtool::checkPositions(db_, maps, &findings);
    EXPECT_TRUE(findings.empty()) << listed(findings);
}

}  // namespace
