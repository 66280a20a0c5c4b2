// Schema, value and special-row checks of the master database.
#include <algorithm>
#include <string_view>

#include "tools/dbtool/content_checks.h"
#include "tools/dbtool/master_rows.h"
#include "tools/dbtool/script_text.h"
#include "tools/dbtool/statement.h"

namespace dbtool {
namespace {

// Compares the master database with constant lists of what it must contain, and joins all content
// checks into one run. checkSchema tests tables, keys and column order, checkValues tests how
// values are stored and which codes and ranges they use, and checkSpecialRows tests rows that must
// exist. The lists drive the SQL, so most rules change by editing a list and not the loops.
// Findings go through add or reportRows into one vector, which checkAll returns after running the
// checks in sequence.
struct TableColumns {
    const char* table;
    std::vector<std::string> columns;  // every column a reader reads
};

// The first column of an entry is its key: checkSchema tests it as the primary key, and
// checkValues uses it to pick the tables keyed by no. The order within table_event matters as
// well, because checkSchema compares it by position.
const std::vector<TableColumns>& expectedTables() {
    static const std::vector<TableColumns> tables = {
        {"table_character",
         {"no",
          "name",
          "sex",
          "file_source",
          "growth_type",
          "lv_up_bonus",
          "lv",
          "atk",
          "def",
          "matk",
          "mdef",
          "agi",
          "master_skill_no_1_t",
          "master_skill_no_1_b",
          "master_skill_no_2_t",
          "master_skill_no_2_b",
          "master_skill_no_3_t",
          "master_skill_no_3_b",
          "master_skill_no_4_t",
          "master_skill_no_4_b",
          "battle_file_source",
          "ai",
          "actions",
          "option_hp",
          "option_mp",
          "resists",
          "option_money",
          "option_exp",
          "drop_detail",
          "is_possible_party"}},
        {"table_skill_top",
         {"no", "name", "element", "rare", "buy_price", "sell_price", "description", "property",
          "effect_no"}},
        {"table_skill_bottom",
         {"no", "name", "mp", "type", "value", "hit", "category", "rare", "buy_price", "sell_price",
          "description", "property", "effect_no"}},
        {"table_skill_effect",
         {"no", "effect_1", "effect_2", "effect_3", "effect_4", "effect_5", "effect_6", "effect_7",
          "effect_8", "effect_9", "effect_10"}},
        {"table_item",
         {"no", "name", "type", "value", "buy_price", "sell_price", "description", "property"}},
        {"table_map",
         {"map_name", "map_file", "map_bgm", "encount", "enemy_groups", "battle_staging"}},
        {"table_event",
         {"no", "map_name", "graphic", "is_visible", "is_collision", "start_method", "memo",
          "pos_x", "pos_y", "direction", "appear_if", "disappear_if"}},
        {"table_battle_staging",
         {"no", "encount_bgm", "encount_duration", "battle_bgm", "battle_background", "fanfare_bgm",
          "fanfare_duration", "win_bgm"}},
        {"table_battle_enemy_group",
         {"no", "enemy_no_1", "enemy_no_2", "enemy_no_3", "enemy_no_4"}},
    };
    return tables;
}

struct ColumnInfo {
    std::string name;
    std::string type;
    // True for a member of a composite key as well, since pk is the column's position in the key
    // and 0 means it is not in it.
    bool primaryKey;
};

std::vector<ColumnInfo> columnsOf(sqlite3* db, const std::string& table) {
    std::vector<ColumnInfo> columns;
    Statement info(db, "SELECT name, type, pk FROM pragma_table_info(?1)");
    info.bind(1, table);
    while (info.step()) {
        columns.push_back({info.text(0), info.text(1), info.integer(2) != 0});
    }
    return columns;
}

void add(Findings* findings, const char* check, std::string where, std::string message) {
    findings->push_back({check, std::move(where), std::move(message)});
}

// Runs `sql`, whose rows are (where, what), and reports each as a finding.
void reportRows(sqlite3* db, const char* check, const std::string& sql, Findings* findings) {
    Statement select(db, sql);
    // A query that fails, for instance because a column is missing, becomes a finding of its own;
    // otherwise it would look like a check that met no bad rows.
    if (!select.ok()) {
        add(findings, check, "query", select.error() + " in: " + sql);
        return;
    }
    while (select.step()) {
        add(findings, check, select.text(0), select.text(1));
    }
}

std::string rowName(const std::string& table, const std::string& key) {
    return table + " no " + key;
}

// Two-digit skill-type codes between 00 and `highest`.
void checkTypeList(const std::string& where, const std::string& list, int highest,
                   Findings* findings) {
    // The order of the tests matters: std::stoi runs after length and digits have been checked, so
    // it does not throw. With highest 26, "01,26" passes, while "1" fails on length and "27" on
    // range.
    for (const auto piece : splitCommas(list)) {
        if (piece.size() != 2 || !isDigits(piece) || std::stoi(std::string(piece)) > highest) {
            add(findings, "values", where,
                "type \"" + list + "\": \"" + std::string(piece) + "\" is not a code 00 to " +
                    std::to_string(highest));
        }
    }
}

// A comma list of integers (an optional minus sign each).
bool isIntegerList(std::string_view list) {
    // piece is a copy of the view, so dropping the sign leaves list as it was. One sign is
    // removed: "-1,5" passes and "--1" does not. The caller skips empty texts before this.
    for (auto piece : splitCommas(list)) {
        if (!piece.empty() && piece.front() == '-') {
            piece.remove_prefix(1);
        }
        if (!isDigits(piece)) {
            return false;
        }
    }
    return true;
}

struct ListColumn {
    const char* table;
    const char* key;
    const char* column;
    bool integers;  // must be a plain comma list of integers
};

// Number columns: stored as whole numbers (or any numbers), within [lowest, highest].
struct NumberColumns {
    const char* table;
    const char* key;
    std::vector<const char*> columns;
    bool real;
    double lowest;
    double highest;
};

// Stands in for no limit, yet it is compared like the others: an SQLite integer can reach about
// 9.2e18, so a value beyond 1e18 is still reported.
constexpr double kUnbounded = 1e18;

// Columns of an entry share one type and one range, so a table appears once for each range it
// needs; table_character has four entries. The names go into SQL text as they are and must match
// real columns.
const std::vector<NumberColumns>& numberColumns() {
    static const std::vector<NumberColumns> columns = {
        {"table_skill_top",
         "no",
         {"rare", "buy_price", "sell_price", "effect_no"},
         false,
         0,
         kUnbounded},
        {"table_skill_bottom",
         "no",
         {"mp", "hit", "rare", "buy_price", "sell_price", "effect_no"},
         false,
         0,
         kUnbounded},
        {"table_item", "no", {"buy_price", "sell_price"}, false, 0, kUnbounded},
        {"table_character",
         "no",
         {"atk", "def", "matk", "mdef", "agi", "actions", "option_hp", "option_mp", "option_money",
          "option_exp"},
         false,
         0,
         kUnbounded},
        {"table_character", "no", {"growth_type"}, false, 0, 6},
        {"table_character", "no", {"lv"}, false, 1, 100},
        {"table_character", "no", {"is_possible_party"}, false, 0, 1},
        {"table_map", "map_name", {"encount"}, true, -kUnbounded, kUnbounded},
        {"table_map", "map_name", {"battle_staging"}, false, -kUnbounded, kUnbounded},
        {"table_event", "no", {"is_visible", "is_collision"}, false, 0, 1},
        {"table_event", "no", {"start_method"}, false, 0, 4},
        {"table_event", "no", {"pos_x", "pos_y"}, false, 0, kUnbounded},
        {"table_event", "no", {"direction"}, false, 0, 3},
        {"table_battle_staging",
         "no",
         {"encount_duration", "fanfare_duration"},
         true,
         0,
         kUnbounded},
    };
    return columns;
}

std::string numberText(double value) {
    std::string text = std::to_string(value);
    // std::to_string gives six decimals, and the point stops the trimming: 100 goes from
    // "100.000000" to "100." and then to "100", keeping its own zeros, while 6.5 would end as
    // "6.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

void checkNumberColumn(sqlite3* db, const NumberColumns& c, const std::string& column,
                       Findings* findings) {
    // Identifiers cannot be bound, so they are joined into the text and must come from the
    // constant lists above. typeof gives how the value is stored, which in SQLite can differ from
    // the declared type, so text in an INTEGER column shows up here.
    Statement select(db, std::string("SELECT ") + c.key + ", typeof(" + column + "), " + column +
                             " FROM " + c.table);
    while (select.step()) {
        const auto where = rowName(c.table, select.text(0));
        const auto type = select.text(1);
        if (type == "null") {
            continue;
        }
        // An integer passes in both modes and a real just where c.real is set: encount 0.5 passes,
        // lv 5.5 is reported. The continue keeps a wrong type out of the range test, which reads
        // the value as a number.
        if (type != "integer" && !(c.real && type == "real")) {
            add(findings, "values", where,
                column + " \"" + select.text(2) + "\" is not " +
                    (c.real ? "a number" : "a whole number"));
            continue;
        }
        const double value = select.real(2);
        // Both limits are included: lv 1 and 100 pass, 0 and 101 are reported.
        if (value < c.lowest || value > c.highest) {
            add(findings, "values", where,
                column + " " + select.text(2) +
                    (value < c.lowest ? " is below " + numberText(c.lowest)
                                      : " is above " + numberText(c.highest)));
        }
    }
}

// Types and ranges of the number columns (a NULL reads as 0 and is left to the checks that
// care), and no half or item sells for more than it costs.
void checkNumbers(sqlite3* db, Findings* findings) {
    for (const auto& group : numberColumns()) {
        for (const char* column : group.columns) {
            checkNumberColumn(db, group, column, findings);
        }
    }
    // The typeof conditions are needed because SQLite sorts text above numbers, so a text
    // sell_price would count as larger than a numeric buy_price. Equal prices pass.
    for (const char* table : {"table_skill_top", "table_skill_bottom", "table_item"}) {
        reportRows(db, "values",
                   std::string("SELECT '") + table +
                       " no ' || no, 'sell_price ' || sell_price || " +
                       "' is above buy_price ' || buy_price || ' (each purchase would earn "
                       "money)' FROM " +
                       table + " WHERE typeof(sell_price) = 'integer' AND " +
                       "typeof(buy_price) = 'integer' AND sell_price > buy_price",
                   findings);
    }
}

}  // namespace

std::string describe(const Finding& finding) {
    return finding.check + ": " + finding.where + ": " + finding.message;
}

void checkSchema(sqlite3* db, Findings* findings) {
    for (const auto& expected : expectedTables()) {
        const auto columns = columnsOf(db, expected.table);
        if (columns.empty()) {
            add(findings, "schema", expected.table, "table missing");
            // Skips the column tests, so a missing table gives one finding and not one for each of
            // its columns.
            continue;
        }
        for (const auto& name : expected.columns) {
            if (std::none_of(columns.begin(), columns.end(),
                             [&](const ColumnInfo& c) { return c.name == name; })) {
                add(findings, "schema", expected.table, "column " + name + " missing");
            }
        }
        const std::string key = expected.columns.front();
        const auto keyColumn = std::find_if(columns.begin(), columns.end(),
                                            [&](const ColumnInfo& c) { return c.name == key; });
        const bool integerKey = key == "no";
        // An absent key column was reported by the loop above, and the first test keeps keyColumn
        // from being read at the end. For no the type must be INTEGER exactly, because in SQLite
        // an INT PRIMARY KEY does not become the rowid and can hold other types.
        if (keyColumn != columns.end() &&
            (!keyColumn->primaryKey || (integerKey && keyColumn->type != "INTEGER"))) {
            add(findings, "schema", expected.table,
                key + (integerKey ? " must be INTEGER PRIMARY KEY" : " must be the primary key"));
        }
    }
    // The field scene reads the first twelve event columns by position and the rest by name.
    const auto events = columnsOf(db, "table_event");
    // The result is read without a test for the end, so table_event must stay in expectedTables.
    // string_view compares the characters; == on two const char pointers would compare addresses.
    const auto& fixed =
        std::find_if(expectedTables().begin(), expectedTables().end(), [](const TableColumns& t) {
            return std::string_view(t.table) == "table_event";
        })->columns;
    // Positions 0 to 11 take the listed names; position 12 expects event1 and 13 event2. With
    // fewer than twelve columns the loop just ends, and the missing ones were reported by name
    // above.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string expected =
            i < fixed.size() ? fixed[i] : "event" + std::to_string(i - fixed.size() + 1);
        if (events[i].name != expected) {
            add(findings, "schema", "table_event",
                "column " + std::to_string(i) + " is " + events[i].name + ", expected " + expected);
            // One inserted column shifts those after it, so just the first mismatch is reported.
            break;
        }
    }
}

void checkValues(sqlite3* db, Findings* findings) {
    for (const auto& table : expectedTables()) {
        // Passes over table_map, whose key is a name.
        if (table.columns.front() == "no") {
            reportRows(db, "values",
                       std::string("SELECT '") + table.table + " no ' || no, 'no is stored as ' " +
                           "|| typeof(no) FROM " + table.table + " WHERE typeof(no) <> 'integer'",
                       findings);
        }
    }
    // Type codes, elements and lists are texts: a number would read back in another form.
    const ListColumn textColumns[] = {
        {"table_skill_top", "no", "element", false},
        {"table_skill_bottom", "no", "type", false},
        {"table_skill_bottom", "no", "value", true},
        {"table_item", "no", "type", false},
        {"table_item", "no", "value", true},
        {"table_character", "no", "ai", true},
        {"table_character", "no", "resists", true},
        {"table_character", "no", "lv_up_bonus", false},
        {"table_character", "no", "drop_detail", false},
        {"table_map", "map_name", "enemy_groups", true},
    };
    // The storage type is judged first. A code 01 stored as a number would read back as 1, so a
    // value that is not text is reported even if it looks right. NULL passes, and integer lists
    // are parsed as well unless they are empty.
    for (const auto& c : textColumns) {
        Statement select(db, std::string("SELECT ") + c.key + ", typeof(" + c.column + "), " +
                                 c.column + " FROM " + c.table);
        while (select.step()) {
            const auto where = rowName(c.table, select.text(0));
            const auto type = select.text(1);
            if (type != "text" && type != "null") {
                add(findings, "values", where, std::string(c.column) + " is stored as " + type);
            } else if (c.integers && type == "text" && !select.text(2).empty() &&
                       !isIntegerList(select.text(2))) {
                add(findings, "values", where,
                    std::string(c.column) + " \"" + select.text(2) +
                        "\" is not a list of integers");
            }
        }
    }
    {
        // Bottom codes run to 26 and item codes to 29. The query filters out a NULL type for items
        // but not for bottoms.
        Statement select(db, "SELECT no, type FROM table_skill_bottom");
        while (select.step()) {
            checkTypeList(rowName("table_skill_bottom", select.text(0)), select.text(1), 26,
                          findings);
        }
        Statement items(db, "SELECT no, type FROM table_item WHERE type IS NOT NULL");
        while (items.step()) {
            checkTypeList(rowName("table_item", items.text(0)), items.text(1), 29, findings);
        }
    }
    // Each statement returns (where, what) for reportRows. In SQL a comparison with NULL is not
    // true, so a NULL slips past NOT IN and past the sum of the base stats. That is why
    // is_possible_party, the enemy slots, the base stats and battle_staging have IS NULL
    // statements of their own.
    const char* const fixedTexts[] = {
        "SELECT 'table_skill_top no ' || no, 'element \"' || element || '\" is not 0 to 4' "
        "FROM table_skill_top WHERE element NOT IN ('0', '1', '2', '3', '4')",
        "SELECT 'table_character no ' || no, 'sex \"' || sex || '\" is not 男 or 女' "
        "FROM table_character WHERE sex IS NOT NULL AND sex NOT IN ('男', '女')",
        "SELECT 'table_skill_bottom no ' || no, 'category \"' || category || '\" is not 物理 or "
        "特殊' "
        "FROM table_skill_bottom WHERE category IS NOT NULL AND category NOT IN ('物理', '特殊', "
        "'')",
        "SELECT 'table_skill_top no ' || no, 'property \"' || property || '\" is unknown' "
        "FROM table_skill_top WHERE property IS NOT NULL AND property NOT IN ('大事な物', "
        "'使い放題')",
        "SELECT 'table_skill_bottom no ' || no, 'property \"' || property || '\" is unknown' "
        "FROM table_skill_bottom WHERE property IS NOT NULL AND property NOT IN ('大事な物', "
        "'使い放題')",
        "SELECT 'table_item no ' || no, 'property \"' || property || '\" is unknown' "
        "FROM table_item WHERE property IS NOT NULL AND property NOT IN ('大事な物', '使い放題')",
        // NULL reads as recruitable in one place and not in others.
        "SELECT 'table_character no ' || no, 'is_possible_party is NULL' "
        "FROM table_character WHERE is_possible_party IS NULL",
        // A NULL slot reads as character 0, a nameless combatant.
        "SELECT 'table_battle_enemy_group no ' || no, 'an enemy slot is NULL (use -1)' "
        "FROM table_battle_enemy_group WHERE enemy_no_1 IS NULL OR enemy_no_2 IS NULL "
        "OR enemy_no_3 IS NULL OR enemy_no_4 IS NULL",
        // The default status divides by the sum of the base stats.
        "SELECT 'table_character no ' || no, 'a base stat is NULL' FROM table_character "
        "WHERE atk IS NULL OR def IS NULL OR matk IS NULL OR mdef IS NULL OR agi IS NULL",
        "SELECT 'table_character no ' || no, 'base stats sum to ' || (atk + def + matk + mdef + "
        "agi) "
        "FROM table_character WHERE atk + def + matk + mdef + agi <= 0",
        "SELECT 'table_map ' || map_name, 'battle_staging is NULL' FROM table_map "
        "WHERE battle_staging IS NULL",
    };
    for (const char* sql : fixedTexts) {
        reportRows(db, "values", sql, findings);
    }
    checkNumbers(db, findings);
}

void checkSpecialRows(sqlite3* db, Findings* findings) {
    struct Required {
        // Serves as the finding's text, so it states what must hold, not what went wrong.
        const char* what;
        const char* sql;  // one row with a non-zero first column when the requirement holds
    };
    // Most of these count matching rows. Two return a comparison instead, 1 when true and 0 when
    // false: five groups found out of five, and no rows numbered 0. property IS NOT also matches
    // NULL, so a half without a property counts as drawable.
    const Required required[] = {
        {"character 0 (the hero) exists and can join the party",
         "SELECT count(*) FROM table_character WHERE no = 0 AND is_possible_party > 0"},
        {"map 开篇 (the new game's map) exists and has music (the ending saves it)",
         "SELECT count(*) FROM table_map WHERE map_name = '开篇' AND map_bgm <> ''"},
        {"battle staging 1 exists (stagings below 1 read as 1)",
         "SELECT count(*) FROM table_battle_staging WHERE no = 1"},
        {"enemy group 1 exists (an empty group list fights it)",
         "SELECT count(*) FROM table_battle_enemy_group WHERE no = 1"},
        {"groups 920 and 926 to 929 exist (the last battle)",
         "SELECT count(*) = 5 FROM table_battle_enemy_group WHERE no IN (920, 926, 927, 928, 929)"},
        {"group 920 holds the enemy named 负面感情",
         "SELECT count(*) FROM table_battle_enemy_group g JOIN table_character c "
         "ON c.no IN (g.enemy_no_1, g.enemy_no_2, g.enemy_no_3, g.enemy_no_4) "
         "WHERE g.no = 920 AND c.name = '负面感情'"},
        {"top 1 exists and can be drawn (the machine's fallback)",
         "SELECT count(*) FROM table_skill_top WHERE no = 1 AND property IS NOT '大事な物'"},
        {"bottom 1 exists and can be drawn (the machine's fallback)",
         "SELECT count(*) FROM table_skill_bottom WHERE no = 1 AND property IS NOT '大事な物'"},
        {"no capsule half, item or event is numbered 0 (0 means none)",
         "SELECT (SELECT count(*) FROM table_skill_top WHERE no = 0) + "
         "(SELECT count(*) FROM table_skill_bottom WHERE no = 0) + "
         "(SELECT count(*) FROM table_item WHERE no = 0) + "
         "(SELECT count(*) FROM table_event WHERE no = 0) = 0"},
        // The premium machine re-rolls a rarity without drawable halves, but with none at all
        // among its rarities every draw falls back to number 1.
        {"drawable tops exist among rarities 4 to 7 (the premium machine)",
         "SELECT count(*) FROM table_skill_top "
         "WHERE rare BETWEEN 4 AND 7 AND property IS NOT '大事な物'"},
        {"drawable bottoms exist among rarities 4 to 7 (the premium machine)",
         "SELECT count(*) FROM table_skill_bottom "
         "WHERE rare BETWEEN 4 AND 7 AND property IS NOT '大事な物'"},
    };
    for (const auto& r : required) {
        Statement select(db, r.sql);
        // A query that fails or yields no row counts as not met, and its error, if there is one,
        // follows the requirement's text.
        if (!select.step() || select.integer(0) == 0) {
            add(findings, "special rows", "master",
                std::string(r.what) + (select.error().empty() ? "" : ": " + select.error()));
        }
    }
    // Map names are formatted into SQL and looked up by the parameter rule, so they must hold
    // no quote and no parameter key.
    for (const auto& name : mapNames(db)) {
        // x: and y: are the keys checkPositions reads from the same command text as the map name.
        // A name holding two of these strings gives two findings.
        for (const std::string_view bad : {"'", "x:", "y:"}) {
            if (name.find(bad) != std::string::npos) {
                add(findings, "special rows", "table_map " + name,
                    "the map name holds \"" + std::string(bad) + "\"");
            }
        }
    }
}

Findings checkAll(sqlite3* db, const std::string& mapDir, const std::string& assetDir) {
    Findings findings;
    // Schema comes first, so a missing column is listed ahead of the failed queries it causes.
    // loadMaps must run before checkPositions, which keeps pointers into maps while it works. An
    // empty result means that no check reported anything.
    checkSchema(db, &findings);
    checkValues(db, &findings);
    checkSpecialRows(db, &findings);
    checkReferences(db, &findings);
    checkScripts(db, &findings);
    const auto maps = loadMaps(db, mapDir, &findings);
    checkPositions(db, maps, &findings);
    checkMessages(db, assetDir, &findings);
    return findings;
}

}  // namespace dbtool
