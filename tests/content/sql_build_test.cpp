// Building a database from SQL files: a fault names its file, line and statement, and leaves
// no database behind.
#include "tools/dbtool/sql_build.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/content/content_paths.h"
#include "tools/dbtool/statement.h"

namespace {

// gtest builds a new fixture object for every test, so no test sees files or a database left by
// another.
class SqlBuild : public ::testing::Test {
  protected:
    // Binary mode keeps line endings exactly as given, which the "\r\n" case below needs. The
    // unnamed stream is destroyed at the end of its statement, so the file is flushed and closed
    // before its path is handed to the builder.
    std::string write(const std::string& name, const std::string& text) {
        const auto path = (dir_.path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string out() const { return (dir_.path() / "out.db").string(); }
    content_test::TempDir dir_{"dbtool-build"};
};

TEST_F(SqlBuild, RunsTheFilesInOrderIntoAFreshDatabase) {
    const auto schema = write("schema.sql", "CREATE TABLE t (no INTEGER PRIMARY KEY, s TEXT);\n");
    // The quoted value contains a line break, so the statement spans two lines and the break must
    // survive as data.
    const auto rows = write("rows.sql", "-- rows\nINSERT INTO t (no, s) VALUES (1, 'a\nb');\n");
    std::string error;
    ASSERT_TRUE(dbtool::buildDatabase(out(), {schema, rows}, &error)) << error;
    // A second build starts from nothing again instead of failing on the existing table.
    ASSERT_TRUE(dbtool::buildDatabase(out(), {schema, rows}, &error)) << error;

    sqlite3* db = dbtool::openReadOnly(out(), &error);
    ASSERT_NE(db, nullptr) << error;
    {
        // The inner scope destroys the Statement before sqlite3_close, which refuses to close a
        // connection that still has unfinalized statements.
        dbtool::Statement select(db, "SELECT count(*), s FROM t");
        ASSERT_TRUE(select.step());
        EXPECT_EQ(select.integer(0), 1);
        EXPECT_EQ(select.text(1), "a\nb");
    }
    sqlite3_close(db);
}

TEST_F(SqlBuild, AFaultNamesFileLineStatementAndSqliteMessage) {
    struct Case {
        const char* sql;
        const char* reported[3];
    };
    const Case cases[] = {
        {"CREATE TABLE t (no INTEGER PRIMARY KEY);\n\nINSERT INTO t (no, x) VALUES (1, 2);\n",
         {"bad.sql:3:", "no column named x", "INSERT INTO t (no, x)"}},
        {"CREATE TABLE t (no INTEGER PRIMARY KEY);\nINSERT INTO t (no) VALUES (1);\n"
         "INSERT INTO t (no) VALUES (1);\n",
         {"bad.sql:3:", "UNIQUE constraint failed", "INSERT INTO t (no) VALUES (1)"}},
        {"CREATE TABLE t (no INTEGER PRIMARY KEY, s TEXT);\r\n", {"bad.sql:1:", "CR byte", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto bad = write("bad.sql", c.sql);
        std::string error;
        EXPECT_FALSE(dbtool::buildDatabase(out(), {bad}, &error));
        for (const char* part : c.reported) {
            EXPECT_NE(error.find(part), std::string::npos) << error;
        }
        // In the first two cases the CREATE TABLE is valid and comes before the fault, yet neither
        // the database nor its ".part" file may remain.
        EXPECT_FALSE(std::filesystem::exists(out()));
        EXPECT_FALSE(std::filesystem::exists(out() + ".part"));
    }
}

}  // namespace
