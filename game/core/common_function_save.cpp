/*
 * Writes the running game to the save database and keeps the summaries of the three save slots. A
 * save turns the game state into one batch of bound statements and runs it, then has DataBase
 * write file 0 and after it the file of the current slot. Each step runs only if the one before
 * succeeded, and the slot's summary is refreshed last. Summaries can also be read back from the
 * slot files, a path that tells a slot which cannot be read now from one that gave no data.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"

namespace game {

namespace {

constexpr const char* kTag = "CommonFunction";

SqlValue number(std::int64_t v) {
    return v;
}
SqlValue tile(float v) {
    return static_cast<std::int64_t>(v);
}  // truncated toward zero
SqlValue flag(bool v) {
    return std::int64_t{v ? 1 : 0};
}
// Credits of mail not claimed yet stay out of every save.
SqlValue claimed(int v, int unclaimed) {
    // With 500 held and 120 of it unclaimed, 380 is saved. The first operand is widened before the
    // subtraction, so the result cannot overflow an int.
    return std::int64_t{v} - unclaimed;
}

// One INSERT OR REPLACE of the named columns, every value bound.
SqlStatement insertRow(const char* table,
                       const std::vector<std::pair<const char*, SqlValue>>& columns) {
    // Names, marks and parameters grow in the same loop, so the nth mark always belongs to the nth
    // column. The columns no and money give "( no, money ) VALUES ( ?, ? )". Table and column
    // names become part of the SQL text and must be constants; only values are bound.
    SqlStatement statement;
    std::string names;
    std::string marks;
    for (const auto& [name, value] : columns) {
        names += names.empty() ? "" : ", ";
        names += name;
        marks += marks.empty() ? "?" : ", ?";
        statement.params.push_back(value);
    }
    // REPLACE deletes a conflicting row before inserting, so a column that is not named falls back
    // to its default. Whatever has to survive a save must be in the column list.
    statement.sql = std::string("INSERT OR REPLACE INTO save.") + table + " ( " + names +
                    " ) VALUES ( " + marks + " )";
    return statement;
}

// The row number is fixed at 0 whatever slot is played; the slot is recorded in game_no. Empty
// party places are written as -1.
SqlStatement gameRow(const STRUCT_CURRENT_GAME_SET& g, int gameNo) {
    return insertRow("table_save",
                     {
                         {"no", number(0)},
                         {"game_no", number(gameNo)},
                         {"sex", g.sex},
                         {"player_name", g.player_name},
                         {"player_growth_type", number(g.player_growth_type)},
                         {"money", claimed(g.money, g.unclaimed_money)},
                         {"rare_money", claimed(g.rare_money, g.unclaimed_rare_money)},
                         {"party_no_1", number(g.party[0].no)},
                         {"party_no_2", number(g.party[1].no)},
                         {"party_no_3", number(g.party[2].no)},
                         {"party_no_4", number(g.party[3].no)},
                         {"map_type", g.map_type},
                         {"map_name", g.map_name},
                         {"map_pos_x", tile(g.map_pos.x)},
                         {"map_pos_y", tile(g.map_pos.y)},
                         {"map_direction", number(g.map_direction)},
                         {"current_bgm", g.current_bgm},
                         {"dungeon_gate_map_type", g.dungeon_gate_map_type},
                         {"dungeon_gate_map_name", g.dungeon_gate_map_name},
                         {"dungeon_gate_pos_x", tile(g.dungeon_gate_pos.x)},
                         {"dungeon_gate_pos_y", tile(g.dungeon_gate_pos.y)},
                         {"dungeon_no_escape", flag(g.dungeon_no_escape)},
                         {"dungeon_no_encount", flag(g.dungeon_no_encount)},
                         {"dungeon_encount_change_count", number(g.dungeon_encount_change_count)},
                         {"nearest_facility_map_type", g.nearest_facility_map_type},
                         {"nearest_facility_map_name", g.nearest_facility_map_name},
                         {"nearest_facility_map_pos_x", tile(g.nearest_facility_map_pos.x)},
                         {"nearest_facility_map_pos_y", tile(g.nearest_facility_map_pos.y)},
                         {"nearest_facility_in_dungeon", flag(g.nearest_facility_in_dungeon)},
                         {"nearest_facility_in_dungeon_tmp_dungeon_gate_map_type",
                          g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type},
                         {"nearest_facility_in_dungeon_tmp_dungeon_gate_map_name",
                          g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name},
                         {"nearest_facility_in_dungeon_tmp_dungeon_gate_pos_x",
                          tile(g.nearest_facility_in_dungeon_tmp_dungeon_gate_pos.x)},
                         {"nearest_facility_in_dungeon_tmp_dungeon_gate_pos_y",
                          tile(g.nearest_facility_in_dungeon_tmp_dungeon_gate_pos.y)},
                         {"status_sort_skill_condition", g.status_sort_skill_condition},
                         {"friend_sort_condition", g.friend_sort_condition},
                         {"map_menu_on", CommonFunction::convertVectorIntToString(g.map_menu_on)},
                         {"ending_count", number(g.ending_count)},
                         {"new_game_count", number(g.new_game_count)},
                         {"purchase_price", number(g.purchase_price)},
                         {"current_version", static_cast<double>(g.current_version)},
                     });
}

// An UPDATE leaves columns it does not name, such as is_leave_party, as they are, where INSERT OR
// REPLACE would reset them. It also means that a member without a save row is not written.
SqlStatement memberRow(const STRUCT_STATUS_DATA& m) {
    SqlStatement statement{
        "UPDATE save.table_character SET current_hp = ?, current_mp = ?, current_status = ?, "
        "exp = ?, lv_up_bonus = ?, lv = ?, atk = ?, def = ?, matk = ?, mdef = ?, agi = ?, "
        "save_skill_no_1_t = ?, save_skill_no_1_b = ?, save_skill_no_2_t = ?, "
        "save_skill_no_2_b = ?, save_skill_no_3_t = ?, save_skill_no_3_b = ?, "
        "save_skill_no_4_t = ?, save_skill_no_4_b = ? WHERE no = ?",
        {number(m.current_hp), number(m.current_mp),
         CommonFunction::convertVectorIntToString(m.current_status), number(m.exp),
         number(m.lv_up_bonus), number(m.lv), number(m.atk), number(m.def), number(m.matk),
         number(m.mdef), number(m.agi)}};
    // The marks carry no numbers, so the parameters must follow their order in the text: eleven
    // values, then top and bottom for each of the four slots, then the character number.
    for (int k = 0; k < 4; ++k) {
        statement.params.push_back(number(m.equip_skill_top[k].no));
        statement.params.push_back(number(m.equip_skill_bottom[k].no));
    }
    statement.params.push_back(number(m.no));
    return statement;
}

// Rows of one list as multi-row inserts: a few statements however long the list is, each
// under SQLite's limit of 999 parameters.
template <typename Entry, typename Values>
void appendRows(std::vector<SqlStatement>& batch, const char* head, int width,
                const std::vector<Entry>& list, Values values) {
    // Three columns allow 330 rows in a statement, nine allow 110; both come to 990 parameters.
    const size_t perStatement = static_cast<size_t>(990 / width);
    std::string tuple = "( ?";
    for (int i = 1; i < width; ++i) {
        tuple += ", ?";
    }
    tuple += " )";
    SqlStatement statement;
    size_t rows = 0;
    auto flush = [&] {
        // Without this check an empty list, or one whose entries are all skipped, would add a
        // statement with no SQL text.
        if (rows > 0) {
            batch.push_back(std::move(statement));
            // A moved-from statement has no guaranteed content, so it is set to empty before the
            // next rows are added.
            statement = {};
            rows = 0;
        }
    };
    for (size_t i = 0; i < list.size(); ++i) {
        // The callback must append exactly width parameters when it returns true and none when it
        // returns false; otherwise marks and values no longer line up.
        if (!values(i, list[i], statement.params)) {
            continue;
        }
        // The first row of a statement brings the INSERT head with it, later rows only a comma and
        // another tuple.
        statement.sql += rows == 0 ? std::string(head) + tuple : ", " + tuple;
        if (++rows == perStatement) {
            flush();
        }
    }
    flush();
}

// Collects the whole save as one list of statements, so that execBatch can apply all of it or
// nothing. It only reads the game state; the values are copied into the statements.
std::vector<SqlStatement> saveBatch(const STRUCT_CURRENT_GAME_SET& g, int gameNo) {
    std::vector<SqlStatement> batch;
    batch.push_back(gameRow(g, gameNo));
    for (const auto& member : g.party) {
        if (member.no != -1) {
            batch.push_back(memberRow(member));
        }
    }
    // Shared by the top and bottom skill lists, whose rows have the same three columns.
    auto owned = [](size_t, const auto& e, std::vector<SqlValue>& p) {
        p.insert(p.end(), {number(e.no), number(e.qty), e.get_date});
        return true;
    };
    appendRows(batch, "INSERT OR REPLACE INTO save.table_skill_top ( no, qty, get_date ) VALUES ",
               3, g.skill_top_list, owned);
    appendRows(batch,
               "INSERT OR REPLACE INTO save.table_skill_bottom ( no, qty, get_date ) VALUES ", 3,
               g.skill_bottom_list, owned);
    appendRows(batch, "INSERT OR REPLACE INTO save.table_item ( no, qty ) VALUES ", 2, g.item_list,
               [](size_t, const auto& e, std::vector<SqlValue>& p) {
                   p.insert(p.end(), {number(e.no), number(e.qty)});
                   return true;
               });
    appendRows(batch,
               "INSERT OR REPLACE INTO save.table_myset ( no, save_skill_no_1_t, "
               "save_skill_no_1_b, save_skill_no_2_t, save_skill_no_2_b, save_skill_no_3_t, "
               "save_skill_no_3_b, save_skill_no_4_t, save_skill_no_4_b ) VALUES ",
               9, g.myset_list, [](size_t i, const auto& e, std::vector<SqlValue>& p) {
                   if (!e.is_unlocked) {
                       return false;  // only unlocked loadouts are kept; the index stays
                   }
                   // The key is the position in the full list. If only loadouts 0 and 2 are
                   // unlocked, rows 0 and 2 are written, and each goes back to its own place.
                   p.push_back(number(static_cast<std::int64_t>(i)));
                   for (int k = 0; k < 4; ++k) {
                       p.push_back(number(e.equip_skill_top[k].no));
                       p.push_back(number(e.equip_skill_bottom[k].no));
                   }
                   return true;
               });
    // Exactly the receipts in memory: one taken back after a failed save must not stay behind.
    batch.push_back({"DELETE FROM save.table_mail_receipt", {}});
    appendRows(batch, "INSERT INTO save.table_mail_receipt ( receipt ) VALUES ", 1, g.mail_receipts,
               [](size_t, const auto& e, std::vector<SqlValue>& p) {
                   p.push_back(e);
                   return true;
               });
    return batch;
}

}  // namespace

// True only if both the batch and file 0 were written. File 0 lies outside the slots 1 to 3 that
// have a summary.
bool CommonFunction::saveGameToTmpNo() {
    bool written = false;
    {
        // The connection lives only in this block and is gone before saveDbFile runs.
        MasterConnection connection;
        if (connection.isOpen()) {
            written = DataBase::execBatch(connection.db(),
                                          saveBatch(currentGame(), constGame().game_no)) == 1;
        }
    }
    if (!written) {
        // Rolled back: the slots keep the last good save.
        engine::log(engine::kLogError, kTag, "saveGame: the running game was not written");
        return false;
    }
    return DataBase::saveDbFile(0);
}

// After a failure in either step the summary stays as it was, so it does not announce a save that
// did not happen.
bool CommonFunction::saveGame() {
    if (!saveGameToTmpNo()) {
        return false;
    }
    const auto& game = currentGame();
    const int slot = constGame().game_no;
    if (!DataBase::saveDbFile(slot)) {
        engine::logf(engine::kLogError, kTag, "saveGame: slot %d was not written", slot);
        return false;
    }
    const int hero = partySlotOf(0);
    // Without the hero in the party the summary shows level 1.
    setCommonGameSet(slot, game.player_name, hero >= 0 ? game.party[hero].lv : 1, game.map_name,
                     game.ending_count, game.new_game_count);
    return true;
}

// Fills the summary from values in memory, without reading the file back, and stamps it with the
// current time. Slots 1 to 3 map to indexes 0 to 2; other numbers, 0 included, are ignored.
void CommonFunction::setCommonGameSet(int slot, const std::string& playerName, int lv,
                                      const std::string& mapName, int endingCount,
                                      int newGameCount) {
    if (slot < 1 || slot > 3) {
        return;
    }
    auto& summary = constGame().save_data[slot - 1];
    summary.player_name = playerName;
    summary.lv = lv;
    summary.map_name = mapName;
    summary.save_date = convertTimeToSaveFormatStr(static_cast<long>(engine::localClock().now()));
    summary.ending_count = endingCount;
    summary.new_game_count = newGameCount;
    summary.unavailable = false;
}

void CommonFunction::setCommonGameSetFromDb(int slot) {
    if (slot < 1 || slot > 3) {
        return;
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // This value stands unless openSaveDataDb or a failed step reports another state.
    SaveFileState state = SaveFileState::kMissing;
    STRUCT_SAVE_DATA& shown = constGame().save_data[slot - 1];
    if (DataBase::openSaveDataDb(&db, &stmt, slot, &state)) {
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            // A fresh summary for each row: where lv or one of the counts is NULL, the default
            // stays instead of a value from an earlier load.
            STRUCT_SAVE_DATA summary;
            readText(stmt, 0, summary.save_date);
            readText(stmt, 1, summary.player_name);
            if (!isNull(stmt, 2)) {
                summary.lv = readInt(stmt, 2);
            }
            readText(stmt, 3, summary.map_name);
            if (!isNull(stmt, 4)) {
                summary.ending_count = readInt(stmt, 4);
            }
            if (!isNull(stmt, 5)) {
                summary.new_game_count = readInt(stmt, 5);
            }
            shown = summary;
        }
        // The loop ends on SQLITE_DONE or on an error. An error can still mark the slot
        // unavailable after a row was read, and the reset below then removes that row's summary.
        if (rc != SQLITE_DONE) {
            state = stateOfSqlFailure(rc);
        }
    }
    // Runs after a failed open as well, so both outcomes share one cleanup.
    DataBase::closeSaveDataDb(&db, &stmt, slot);
    // A slot that cannot be read now shows no old summary; otherwise one that gave no row
    // keeps what it had.
    if (state == SaveFileState::kUnavailable) {
        shown.reset();
        shown.unavailable = true;
        engine::logf(engine::kLogError, kTag, "save slot %d cannot be read now", slot);
    } else {
        // An earlier failed read may have set the flag, so a slot that can be reached again has to
        // clear it.
        shown.unavailable = false;
    }
}

void CommonFunction::setCommonGameSetFromDbAll() {
    for (int slot = 1; slot <= 3; ++slot) {
        setCommonGameSetFromDb(slot);
    }
}

// Month and day are not padded, hour and minute are: five past nine on 7 March ends in "/3/7
// 09:05". Such texts are for display and do not sort by time, since "10" comes before "9" in byte
// order.
std::string CommonFunction::convertTimeToSaveFormatStr(long time) {
    const engine::LocalTime t = engine::localClock().toLocal(time);
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d %02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    return text;
}

// The list 1, 4, 9 becomes "1,4,9" and an empty list an empty text. The comma goes before each
// number but the first, so none trails at the end.
std::string CommonFunction::convertVectorIntToString(const std::vector<int>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += std::to_string(list[i]);
    }
    return text;
}

}  // namespace game
