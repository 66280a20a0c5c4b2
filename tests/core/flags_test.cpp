/*
 * The tests write flags through CommonFunction::setFlag and setFlags, then read the table back
 * with SQL of their own, so what is checked is the stored data and not the game's view of it. The
 * absolute row counts hold only if table_flag is empty when a test begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/save_fixture.h"

namespace {

using game::CommonFunction;

class Flags : public gstest::GameStateTest {
  protected:
    static std::string flag(const std::string& name) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(tmp("0").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT flag_value FROM table_flag WHERE flag_name = ?1", -1, &stmt,
                           nullptr);
        sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        std::string value = "<none>";
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            // The text belongs to the statement, so it must be copied into the string before
            // sqlite3_finalize.
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return value;
    }
    static std::string flagCount() { return saved("SELECT count(*) FROM table_flag"); }
};

TEST_F(Flags, SetFlagPairsTheLinesOfNamesAndValuesAndReplacesOldValues) {
    CommonFunction::setFlag("door\nchest", "1\n0");
    CommonFunction::setFlag("chest", "1");
    EXPECT_EQ(flag("door"), "1");
    EXPECT_EQ(flag("chest"), "1");
    EXPECT_EQ(flagCount(), "2");
}

TEST_F(Flags, ListsThatDoNotPairUpWriteNothing) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, {"1", "2"}},
        {{}, {"1"}},
        {{"a"}, {}},
    };
    for (const Case& c : cases) {
        CommonFunction::setFlags(c.names, c.values);
        EXPECT_EQ(flagCount(), "0") << c.names.size() << " names, " << c.values.size();
    }
    CommonFunction::setFlag("a\nb\nc", "1\n2");
    EXPECT_EQ(flagCount(), "0");
}

TEST_F(Flags, APatternChangesEveryMatchingFlagAndCreatesNone) {
    CommonFunction::setFlags({"a1", "ab", "ba", "b1"}, {"0", "0", "0", "0"});
    // The pattern sits between two plain names: "x" and "y" are inserted, "a*" rewrites a1 and ab,
    // and the four rows become six.
    CommonFunction::setFlags({"x", "a*", "y"}, {"1", "9", "2"});
    EXPECT_EQ(flag("a1"), "9");
    EXPECT_EQ(flag("ab"), "9");
    EXPECT_EQ(flag("ba"), "0");
    EXPECT_EQ(flag("b1"), "0");
    EXPECT_EQ(flag("a*"), "<none>");
    EXPECT_EQ(flag("a%"), "<none>");
    // The pairs after the pattern are still written.
    EXPECT_EQ(flag("x"), "1");
    EXPECT_EQ(flag("y"), "2");
    EXPECT_EQ(flagCount(), "6");
}

TEST_F(Flags, OnlyTheStarOfAPatternIsAWildcard) {
    const std::vector<std::string> names = {"lina_1", "linaX1", "lina%1", "door1", "Door1",
                                            "a?b",    "axb",    "[ab]c",  "ac",    "a]b"};
    struct Case {
        std::string pattern;
        std::vector<std::string> changed;
    };
    // "_" and "%" are wildcards of SQL LIKE, which also ignores ASCII case, while "?" and "[ab]"
    // are wildcards of GLOB. Handing the pattern on unescaped to either would change extra rows,
    // for example linaX1 for "lina_*" or "ac" for "[ab]*".
    const Case cases[] = {
        {"lina_*", {"lina_1"}},
        {"lina%*", {"lina%1"}},
        {"Door*", {"Door1"}},
        {"door*", {"door1"}},
        {"a?*", {"a?b"}},
        {"[ab]*", {"[ab]c"}},
        {"a]*", {"a]b"}},
        {"*1", {"lina_1", "linaX1", "lina%1", "door1", "Door1"}},
        {"a*b", {"a?b", "axb", "a]b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Puts all ten flags back to "0", so that a "1" found below comes from this case's
        // pattern.
        CommonFunction::setFlags(names, std::vector<std::string>(names.size(), "0"));
        CommonFunction::setFlags({c.pattern}, {"1"});
        std::vector<std::string> changed;
        for (const std::string& name : names) {
            if (flag(name) == "1") {
                changed.push_back(name);
            }
        }
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(flagCount(), std::to_string(names.size()));
    }
}

TEST_F(Flags, NamesAndValuesAreStoredAsTheScriptWroteThem) {
    const std::string name = "o'clock";
    const std::string value = "it's '); DROP TABLE table_flag; --";
    CommonFunction::setFlags({name, "plain"}, {value, "％😀"});
    EXPECT_EQ(flag(name), value);
    EXPECT_EQ(flag("plain"), "％😀");
    // The pattern route needs the same care with quotes, in the pattern as well as in the value.
    CommonFunction::setFlags({"o'*"}, {"'"});
    EXPECT_EQ(flag(name), "'");
}

}  // namespace
