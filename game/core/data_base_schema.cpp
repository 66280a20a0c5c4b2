/*
 * Creates the tables of the save and global databases, and starts a new global database when the
 * old one turns out to be damaged. The column lists are plain data: saveTables() and
 * globalTables() hold them, and createTableSql() turns one into a CREATE TABLE statement. That
 * statement leaves an existing table as it is, so later columns of table_save go through
 * kSaveMigrations, where hasSaveColumn() decides which still need an ALTER TABLE. Tables therefore
 * come first and migrations second.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "game/core/data_base.h"
#include "game/core/file_replace.h"
#include "game/core/scrambled_copy.h"

namespace game {

namespace {

// Both strings are pasted into SQL as they stand and are not owned here, so they must be plain SQL
// words in storage that outlives the lists, such as string literals.
struct ColumnDef {
    const char* name;
    const char* type;
};

// table_save as first released; the migrations below append the rest.
const std::vector<ColumnDef> kSaveColumns = {
    {"no", "INTEGER PRIMARY KEY"},
    {"game_no", "INTEGER"},
    {"sex", "TEXT"},
    {"player_name", "TEXT"},
    {"player_growth_type", "INTEGER"},
    {"money", "INTEGER"},
    {"rare_money", "INTEGER"},
    {"party_no_1", "INTEGER"},
    {"party_no_2", "INTEGER"},
    {"party_no_3", "INTEGER"},
    {"party_no_4", "INTEGER"},
    {"map_menu_on", "TEXT"},
    {"map_type", "TEXT"},
    {"map_name", "TEXT"},
    {"map_pos_x", "INTEGER"},
    {"map_pos_y", "INTEGER"},
    {"map_direction", "INTEGER"},
    {"current_bgm", "TEXT"},
    {"dungeon_gate_map_type", "TEXT"},
    {"dungeon_gate_map_name", "TEXT"},
    {"dungeon_gate_pos_x", "INTEGER"},
    {"dungeon_gate_pos_y", "INTEGER"},
    {"dungeon_no_escape", "INTEGER"},
    {"dungeon_no_encount", "INTEGER"},
    {"dungeon_encount_change_count", "INTEGER"},
    {"nearest_facility_map_type", "TEXT"},
    {"nearest_facility_map_name", "TEXT"},
    {"nearest_facility_map_pos_x", "INTEGER"},
    {"nearest_facility_map_pos_y", "INTEGER"},
    {"nearest_facility_in_dungeon", "INTEGER"},
    {"nearest_facility_in_dungeon_tmp_dungeon_gate_map_type", "TEXT"},
    {"nearest_facility_in_dungeon_tmp_dungeon_gate_map_name", "TEXT"},
    {"nearest_facility_in_dungeon_tmp_dungeon_gate_pos_x", "INTEGER"},
    {"nearest_facility_in_dungeon_tmp_dungeon_gate_pos_y", "INTEGER"},
    {"status_sort_skill_condition", "TEXT"},
};

// Columns later versions added, in the order they were added.
const std::vector<ColumnDef> kSaveMigrations = {
    {"ending_count", "INTEGER"},       {"new_game_count", "INTEGER"}, {"purchase_price", "INTEGER"},
    {"friend_sort_condition", "TEXT"}, {"current_version", "REAL"},
};

// Works on its own copy of the list and appends eight INTEGER columns, a _t and a _b one for slots
// 1 to 4. table_character and table_myset both pass through here, which keeps their slot columns
// alike.
std::vector<ColumnDef> withSkillSlots(std::vector<ColumnDef> columns) {
    static const char* const kSlots[] = {
        "save_skill_no_1_t", "save_skill_no_1_b", "save_skill_no_2_t", "save_skill_no_2_b",
        "save_skill_no_3_t", "save_skill_no_3_b", "save_skill_no_4_t", "save_skill_no_4_b"};
    for (const char* slot : kSlots) {
        columns.push_back({slot, "INTEGER"});
    }
    return columns;
}

// The slots land in the middle: 13 columns, then the eight slots, then the two party flags, 23 in
// total. Reordering them changes newly created tables but not those already on disk.
std::vector<ColumnDef> characterColumns() {
    std::vector<ColumnDef> columns = withSkillSlots({
        {"no", "INTEGER PRIMARY KEY"},
        {"entry_party", "INTEGER"},
        {"current_hp", "INTEGER"},
        {"current_mp", "INTEGER"},
        {"current_status", "TEXT"},
        {"exp", "INTEGER"},
        {"lv_up_bonus", "INTEGER"},
        {"lv", "INTEGER"},
        {"atk", "INTEGER"},
        {"def", "INTEGER"},
        {"matk", "INTEGER"},
        {"mdef", "INTEGER"},
        {"agi", "INTEGER"},
    });
    columns.push_back({"is_possible_party", "INTEGER"});
    columns.push_back({"is_leave_party", "INTEGER"});
    return columns;
}

struct TableDef {
    const char* name;
    std::vector<ColumnDef> columns;
};

// Built on the first call and shared from then on. table_save copies kSaveColumns at that moment,
// so the first call must come after this file's globals are initialised, not from another file's
// static initialiser.
const std::vector<TableDef>& saveTables() {
    static const std::vector<TableDef> tables = {
        {"table_save", kSaveColumns},
        {"table_flag", {{"flag_name", "TEXT PRIMARY KEY"}, {"flag_value", "TEXT"}}},
        {"table_item", {{"no", "INTEGER PRIMARY KEY"}, {"qty", "INTEGER"}}},
        {"table_skill_top",
         {{"no", "INTEGER PRIMARY KEY"}, {"qty", "INTEGER"}, {"get_date", "TEXT"}}},
        {"table_skill_bottom",
         {{"no", "INTEGER PRIMARY KEY"}, {"qty", "INTEGER"}, {"get_date", "TEXT"}}},
        {"table_character", characterColumns()},
        {"table_myset", withSkillSlots({{"no", "INTEGER PRIMARY KEY"}})},
        {"table_mail_receipt", {{"receipt", "TEXT PRIMARY KEY"}}},
    };
    return tables;
}

const std::vector<TableDef>& globalTables() {
    static const std::vector<TableDef> tables = {
        {"table_user",
         {{"no", "INTEGER PRIMARY KEY"},
          {"support_id", "TEXT"},
          {"support_pass", "TEXT"},
          {"last_login_date", "TEXT"}}},
        {"table_mail",
         {{"no", "INTEGER PRIMARY KEY"},
          {"post_date", "TEXT"},
          {"message", "TEXT"},
          {"data_type", "TEXT"},
          {"data_qty", "INTEGER"}}},
        {"table_purchase",
         {{"transactionID", "TEXT PRIMARY KEY"},
          {"is_local_process_end", "INTEGER"},
          {"name", "TEXT"},
          {"title", "TEXT"},
          {"description", "TEXT"},
          {"price_value", "REAL"},
          {"price", "TEXT"},
          {"currency_code", "TEXT"},
          {"receipt", "TEXT"}}},
        // Received gift mail set aside until the save that holds it is written.
        {"table_mail_claim",
         {{"receipt", "TEXT"},
          {"slot", "INTEGER"},
          {"no", "INTEGER"},
          {"post_date", "TEXT"},
          {"message", "TEXT"},
          {"data_type", "TEXT"},
          {"data_qty", "INTEGER"}}},
    };
    return tables;
}

// With prefix "save." table_item gives "CREATE TABLE IF NOT EXISTS save.table_item (no INTEGER
// PRIMARY KEY, qty INTEGER)". A column added to the list of an existing table has no effect on it,
// because IF NOT EXISTS skips the whole statement.
std::string createTableSql(const std::string& prefix, const TableDef& table) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + prefix + table.name + " (";
    for (size_t i = 0; i < table.columns.size(); ++i) {
        sql += (i ? ", " : "") + std::string(table.columns[i].name) + " " + table.columns[i].type;
    }
    return sql + ")";
}

// A column counts as present when table_save's recorded definition mentions it.
bool hasSaveColumn(sqlite3** db, sqlite3_stmt** stmt, const std::string& prefix,
                   const std::string& column) {
    // SQLite keeps this text up to date when ALTER TABLE adds a column, so migrated columns are
    // found too. The match is on a substring: "money" would also be found inside "rare_money", so
    // the name of a new migration must not occur within the existing definition.
    const std::string sql = "SELECT count(*) FROM " + prefix +
                            "sqlite_master WHERE name = 'table_save' AND sql LIKE ?1";
    // Stays false when the query fails; the caller then tries the ALTER TABLE, which SQLite
    // rejects if the column is there after all.
    bool present = false;
    if (DataBase::runSql(db, stmt, sql) == 1 &&
        bindSqlValues(*stmt, {std::string("%") + column + "%"}) &&
        sqlite3_step(*stmt) == SQLITE_ROW) {
        present = sqlite3_column_int(*stmt, 0) >= 1;
    }
    DataBase::resetStmt(stmt);
    return present;
}

}  // namespace

int DataBase::createDb() {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (openDb(&db) == 1) {
        createDb(&db, &stmt, 0);
        closeDb(&db, &stmt);
    }
    return 1;
}

int DataBase::createDb(sqlite3** db, sqlite3_stmt** stmt, int slot) {
    // Slot 0 lives in a schema named "save", which the connection must already have; other slots
    // use unqualified names and so the connection's main database.
    const std::string prefix = slot == 0 ? "save." : "";
    // Each statement stands alone: one that fails does not keep the others from running.
    for (const TableDef& table : saveTables()) {
        execSql(db, createTableSql(prefix, table));
    }
    // A new table_save lacks all five columns and gets them here in list order. One that stopped
    // at new_game_count gets the remaining three: purchase_price, friend_sort_condition and
    // current_version. Rows already present hold NULL in an added column.
    for (const ColumnDef& column : kSaveMigrations) {
        if (!hasSaveColumn(db, stmt, prefix, column.name)) {
            execSql(db, "ALTER TABLE " + prefix + "table_save ADD COLUMN " + column.name + " " +
                            column.type);
        }
    }
    return 1;
}

// Returns 0 without creating a table when the database cannot be opened, at first or after a
// damaged one was replaced.
int DataBase::createGlobalDb() {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (openGlobalDb(&db) != 1) {
        return 0;
    }
    // SQLite opens files lazily, so a successful open proves little; reading the schema brings
    // damage to light. A failure that is not classed as kDamaged leaves the file in place and goes
    // on to the table statements.
    if (const int rc =
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        rc != SQLITE_OK && stateOfSqlFailure(rc) == SaveFileState::kDamaged) {
        // Closed without scrambling the damage over its kept copy, which is set aside.
        sqlite3_close(db);
        // closeGlobalDb() is bypassed on this path, so the handle and the open flag are reset by
        // hand before the database is opened again.
        db = nullptr;
        isGlobalOpen = false;
        // When no kept copy exists, one is encoded from the damaged plain file first, so that
        // there is something to set aside.
        const std::string plain = tmpPath("gl"), kept = savePath("gl");
        if (!engine::FileUtils::instance().isFileExist(kept)) {
            xorEncodeFile(plain, kept);
        }
        keepFileAside(kept, ".unreadable",
                      "the global database cannot be read (" + std::string(sqlite3_errstr(rc)) +
                          "); a new one is made");
        // The journal beside the plain file belongs to the damaged database, so it is removed
        // before the empty replacement is opened.
        ScrambledCopy::forget();
        ::unlink((plain + "-journal").c_str());
        // An empty file is an empty database; the open below then needs no start-up step.
        if (!replaceFile(plain, {}) || openGlobalDb(&db) != 1) {
            return 0;
        }
    }
    int created = 0;
    for (const TableDef& table : globalTables()) {
        created = execGlobalSql(&db, createTableSql("", table));
    }
    // Closing clears the flag and refreshes the scrambled copy.
    closeGlobalDb(&db, &stmt);
    return created;
}

}  // namespace game
