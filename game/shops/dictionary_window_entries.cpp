/*
 * Builds the three lists behind the collection book from the database and the running game, and
 * counts what has been found. setCellData picks the list for a mode, builds it if it is still
 * empty, and sets the row count and row height that the table callbacks return. Each query starts
 * from the "main" tables and left-joins the "save" tables, so unfound entries still come back,
 * with a NULL first column. Those entries get their names masked before they are stored.
 */
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/core/data_base.h"
#include "game/core/game_state.h"
#include "game/shops/dictionary_window.h"

namespace game {

namespace {

// _1 is the master row and _2 the saved one. The column order must match the indices read in
// buildCharacterEntries.
constexpr const char* kCharacterSql =
    "SELECT _2.no, _1.name, _1.sex, _1.file_source, _3.name, _3.element FROM ( "
    "%s.table_character AS _1 LEFT JOIN %s.table_character AS _2 ON _1.no = _2.no ) LEFT JOIN "
    "%s.table_skill_top AS _3 ON _1.master_skill_no_1_t = _3.no WHERE _1.is_possible_party > 0 ";
// _1.no is selected as well because _2.no is NULL for a capsule that is not in the save. The last
// %s takes the ORDER BY clause.
constexpr const char* kTopSql =
    "SELECT _2.no, _1.name, _1.element, _1.rare, _1.no FROM %s.table_skill_top _1 LEFT JOIN "
    "%s.table_skill_top _2 ON _1.no = _2.no %s";
constexpr const char* kBottomSql =
    "SELECT _2.no, _1.name, _1.rare, _1.no FROM %s.table_skill_bottom _1 LEFT JOIN "
    "%s.table_skill_bottom _2 ON _1.no = _2.no %s";
constexpr const char* kByName = "ORDER BY _1.name ASC";

bool isNull(sqlite3_stmt* stmt, int column) {
    return sqlite3_column_type(stmt, column) == SQLITE_NULL;
}

// A NULL column leaves the entry's default.
void readText(sqlite3_stmt* stmt, int column, std::string& out) {
    if (!isNull(stmt, column)) {
        out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    }
}

// The format needs exactly three %s. Text beyond 511 characters would be cut off, so longer
// queries need a larger buffer.
std::string formatSql(const char* format, const char* a, const char* b, const char* c) {
    char sql[512];
    std::snprintf(sql, sizeof sql, format, a, b, c);
    return sql;
}

// Takes one occurrence of `no` out of the owned numbers; true when there was one.
bool takeOwned(std::vector<int>& owned, int no) {
    auto it = std::find(owned.begin(), owned.end(), no);
    if (it == owned.end()) {
        return false;
    }
    // Only the first match goes: a number held three times is still there twice.
    owned.erase(it);
    return true;
}

template <class List>
std::vector<int> ownedNumbers(const List& list) {
    std::vector<int> numbers;
    for (const auto& half : list) {
        numbers.push_back(half.no);
    }
    return numbers;
}

}  // namespace

std::string DictionaryWindow::convertStringToQuestion(const std::string& text) {
    std::string mask;
    // Six bytes give two marks, and a text under three bytes gives an empty mask.
    for (size_t i = 0; i < text.size() / 3; ++i) {
        mask += "？";
    }
    return mask;
}

void DictionaryWindow::setCellData(bool character, bool top) {
    characterMode = character;
    topPage = top;
    rowSize.height = character ? 50 : 38;
    if (character) {
        // A filled list is reused on later calls, so changes in the game do not show in it. A list
        // that stayed empty is tried again.
        if (characterEntries.empty()) {
            buildCharacterEntries();
        }
        rowCount = static_cast<int>(characterEntries.size());
    } else if (top) {
        if (topEntries.empty()) {
            buildSkillEntries(true);
        }
        rowCount = static_cast<int>(topEntries.size());
    } else {
        if (bottomEntries.empty()) {
            buildSkillEntries(false);
        }
        rowCount = static_cast<int>(bottomEntries.size());
    }
}

void DictionaryWindow::buildCharacterEntries() {
    charactersFound = 0;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // A failed open leaves the list empty and the count at 0.
    if (DataBase::openDb(&db) != 1) {
        return;
    }
    const STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    if (DataBase::runSql(&db, &stmt, formatSql(kCharacterSql, "main", "save", "main")) == 1) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            CELL_CHARACTER_DATA entry;
            entry.reset();
            // A number is set only for a saved character. The rows and the masking below take -1
            // as not found.
            if (!isNull(stmt, 0)) {
                ++charactersFound;
                entry.number = sqlite3_column_int(stmt, 0);
            }
            readText(stmt, 1, entry.name);
            readText(stmt, 2, entry.sex);
            readText(stmt, 3, entry.picture);
            readText(stmt, 4, entry.skill_name);
            readText(stmt, 5, entry.element);
            if (entry.number == 0) {
                // The hero is the player's own, not the master's.
                entry.name = game.player_name;
                entry.sex = game.sex;
                entry.picture =
                    std::string("charas/player_") + (game.sex == "女" ? "female" : "male") + ".png";
                // The first party member with no 0 supplies the skill. Without one, the master's
                // skill and element stay.
                for (const STRUCT_STATUS_DATA& member : game.party) {
                    if (member.no == 0) {
                        entry.skill_name = member.equip_skill_top[0].name;
                        entry.element = member.equip_skill_top[0].element;
                        break;
                    }
                }
            } else if (entry.number == -1) {
                entry.skill_name = "　";
                entry.name = convertStringToQuestion(entry.name);
            }
            characterEntries.push_back(entry);
        }
    }
    DataBase::closeDb(&db, &stmt);
}

void DictionaryWindow::buildSkillEntries(bool top) {
    // The references let one body fill either half's list and counter.
    int& found = top ? topsFound : bottomsFound;
    std::vector<CELL_SKILL_DATA>& entries = top ? topEntries : bottomEntries;
    found = 0;
    // Halves obtained since the last save are in the running game only.
    std::vector<int> owned = top ? ownedNumbers(app->current_game_set.skill_top_list)
                                 : ownedNumbers(app->current_game_set.skill_bottom_list);
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openDb(&db) != 1) {
        return;
    }
    const std::string sql = formatSql(top ? kTopSql : kBottomSql, "main", "save", kByName);
    // The bottom query has no element column, so its later columns sit one place lower: rare is 2
    // instead of 3.
    const int rareColumn = top ? 3 : 2;
    const int masterColumn = top ? 4 : 3;
    if (DataBase::runSql(&db, &stmt, sql) == 1) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            CELL_SKILL_DATA entry;
            const int master = sqlite3_column_int(stmt, masterColumn);
            bool isFound = false;
            if (!isNull(stmt, 0)) {
                isFound = true;
                ++found;
                entry.number = sqlite3_column_int(stmt, 0);
                // The saved row has already been counted, so the running game's copy is used up
                // without counting it again.
                takeOwned(owned, master);
            }
            readText(stmt, 1, entry.name);
            if (top) {
                readText(stmt, 2, entry.element);
            }
            // Unlike readText, this turns a NULL into 0, which draws no stars.
            entry.rare = sqlite3_column_int(stmt, rareColumn);
            // Reached with a capsule that is not in the save but is held now. Its number comes
            // from the master row, as column 0 is NULL.
            if (!isFound && takeOwned(owned, master)) {
                isFound = true;
                entry.number = master;
                ++found;
            }
            if (!isFound) {
                // The empty element makes fillCapsulePart paint the half black.
                entry.element.clear();
                entry.name = convertStringToQuestion(entry.name);
            }
            entries.push_back(entry);
        }
    }
    DataBase::closeDb(&db, &stmt);
}

}  // namespace game
