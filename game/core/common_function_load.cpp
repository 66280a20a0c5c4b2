/*
 * Rebuilds the shared current game from the save database. The single row of table_save comes
 * first, because it names the party members and the save's version; the party's full records, the
 * owned lists, the known characters, the loadouts and the mail receipts follow. Owned capsules and
 * items are stored as little more than number and quantity, and take the rest from the master
 * tables by a join. Last, a save with an older version is brought up to date, both in its table
 * and in the party already loaded.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"
#include "game/core/master_rows.h"
#include "game/core/skill_slot_sql.h"

namespace game {

namespace {

// Compared as a float: a saved 1.1 is read as a double and narrowed to the same float, so it does
// not count as older.
constexpr float kCurrentVersion = 1.1f;
constexpr size_t kMaxLoadouts = 30;
constexpr int kMenuButtons = 5;

// A coordinate that is not a number reads as -1, a place on no map, which the arrival moves
// to a known place with a log line; read as 0 it would pass for the map's corner.
engine::Vec2 readTile(sqlite3_stmt* row, int column) {
    // Goes by the stored type, so even the text "12" gives -1. The type is asked before the value
    // is read, since SQLite leaves it undefined after a conversion.
    auto coordinate = [row](int c) {
        const int type = sqlite3_column_type(row, c);
        return type == SQLITE_TEXT || type == SQLITE_BLOB ? -1.0f
                                                          : static_cast<float>(readInt(row, c));
    };
    return {coordinate(column), coordinate(column + 1)};
}

// The released field-menu buttons as saved ("1,3,5"). A text that is no such list cannot say
// which were released: the whole bar is, so that the player can still reach the menus.
std::vector<int> readMenuButtons(const std::string& text) {
    const std::vector<std::string> pieces = CommonFunction::convertStringToVectorString(text, ",");
    std::vector<int> buttons;
    for (const std::string& piece : pieces) {
        // Two digits at most, so stoi can neither throw nor overflow. "1,3,5" gives 1, 3, 5 and
        // "05" counts as 5, but a blank as in "1, 3" makes the piece malformed.
        const bool digits = !piece.empty() && piece.size() <= 2 &&
                            std::all_of(piece.begin(), piece.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
        // A piece that is not a number becomes 0 and so fails the same range check as a number too
        // large.
        const int n = digits ? std::stoi(piece) : 0;
        if (n < 1 || n > kMenuButtons) {
            engine::logf(engine::kLogWarn, "CommonFunction",
                         "the saved menu bar \"%s\" is malformed; every button is released",
                         text.c_str());
            // Drops the buttons read so far as well: "1,9" gives all five, not just 1. The list
            // has to grow along with kMenuButtons.
            return {1, 2, 3, 4, 5};
        }
        buttons.push_back(n);
    }
    return buttons;
}

// The numbers are positions in the SELECT of loadGameRow, so a column added in the middle there
// shifts all that follow. A tile takes two places: map_pos reads 11 and 12, and map_direction is
// 13.
void readGameRow(sqlite3_stmt* row, STRUCT_CURRENT_GAME_SET& g) {
    readText(row, 0, g.sex);
    readText(row, 1, g.player_name);
    g.player_growth_type = readInt(row, 2);
    g.money = readInt(row, 3);
    g.rare_money = readInt(row, 4);
    for (int k = 0; k < 4; ++k) {
        // A NULL leaves the number that was there before; -1 is what loadParty takes for an empty
        // place.
        if (!isNull(row, 5 + k)) {
            g.party[k].no = readInt(row, 5 + k);
        }
    }
    readText(row, 9, g.map_type);
    readText(row, 10, g.map_name);
    g.map_pos = readTile(row, 11);
    g.map_direction = readInt(row, 13);
    readText(row, 14, g.current_bgm);
    readText(row, 15, g.dungeon_gate_map_type);
    readText(row, 16, g.dungeon_gate_map_name);
    g.dungeon_gate_pos = readTile(row, 17);
    g.dungeon_no_escape = readInt(row, 19) != 0;
    g.dungeon_no_encount = readInt(row, 20) != 0;
    g.dungeon_encount_change_count = readInt(row, 21);
    readText(row, 22, g.nearest_facility_map_type);
    readText(row, 23, g.nearest_facility_map_name);
    g.nearest_facility_map_pos = readTile(row, 24);
    g.nearest_facility_in_dungeon = readInt(row, 26) != 0;
    readText(row, 27, g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type);
    readText(row, 28, g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name);
    g.nearest_facility_in_dungeon_tmp_dungeon_gate_pos = readTile(row, 29);
    readText(row, 31, g.status_sort_skill_condition);
    readText(row, 32, g.friend_sort_condition);
    // Only a NULL keeps the default bar; a text goes through readMenuButtons and replaces it.
    if (!isNull(row, 33)) {
        std::string menu;
        readText(row, 33, menu);
        g.map_menu_on = readMenuButtons(menu);
    }
    // Columns an older save gained by migration are NULL and keep their defaults.
    if (!isNull(row, 34)) {
        g.ending_count = readInt(row, 34);
    }
    if (!isNull(row, 35)) {
        g.new_game_count = readInt(row, 35);
    }
    if (!isNull(row, 36)) {
        g.purchase_price = readInt(row, 36);
    }
    if (!isNull(row, 37)) {
        g.current_version = static_cast<float>(sqlite3_column_double(row, 37));
    }
}

void loadGameRow(STRUCT_CURRENT_GAME_SET& g) {
    MasterConnection connection;
    if (!connection.prepare(
            "SELECT sex, player_name, player_growth_type, money, rare_money, party_no_1, "
            "party_no_2, party_no_3, party_no_4, map_type, map_name, map_pos_x, map_pos_y, "
            "map_direction, current_bgm, dungeon_gate_map_type, dungeon_gate_map_name, "
            "dungeon_gate_pos_x, dungeon_gate_pos_y, dungeon_no_escape, dungeon_no_encount, "
            "dungeon_encount_change_count, nearest_facility_map_type, nearest_facility_map_name, "
            "nearest_facility_map_pos_x, nearest_facility_map_pos_y, nearest_facility_in_dungeon, "
            "nearest_facility_in_dungeon_tmp_dungeon_gate_map_type, "
            "nearest_facility_in_dungeon_tmp_dungeon_gate_map_name, "
            "nearest_facility_in_dungeon_tmp_dungeon_gate_pos_x, "
            "nearest_facility_in_dungeon_tmp_dungeon_gate_pos_y, status_sort_skill_condition, "
            "friend_sort_condition, map_menu_on, ending_count, new_game_count, purchase_price, "
            "current_version FROM save.table_save WHERE no = 0")) {
        return;
    }
    while (connection.step()) {
        readGameRow(connection.row(), g);
    }
    // Derived from sex rather than saved, so it has to follow the reading of the row. Any text
    // other than the one compared here, an empty one included, gives "charas/player_male.png".
    g.player_file_source =
        std::string("charas/player_") + (g.sex == "女" ? "female" : "male") + ".png";
}

// Needs the party numbers from loadGameRow. It asks for all members' records in one call, then
// replaces each member by its record as a whole, so anything set on a member earlier is lost.
void loadParty(STRUCT_CURRENT_GAME_SET& g) {
    std::vector<int> numbers;
    for (const auto& member : g.party) {
        if (member.no != -1) {
            numbers.push_back(member.no);
        }
    }
    const auto records = CommonFunction::getStatusData(numbers);
    for (auto& member : g.party) {
        if (member.no == -1) {
            continue;
        }
        // Matched by number, not by position, so neither the order of the records nor a gap among
        // them matters. A member without a record keeps its number and its other fields.
        for (const auto& record : records) {
            if (record.no == member.no) {
                member = record;
                break;
            }
        }
    }
}

// The entries of one owned list joined to their master rows: no, qty, get_date where the entry
// has one, then the master's columns.
template <typename Entry, typename Reader>
void loadOwned(MasterConnection& c, const std::string& sql, std::vector<Entry>& list,
               Reader readMaster) {
    if (!c.prepare(sql)) {
        return;
    }
    while (c.step()) {
        sqlite3_stmt* row = c.row();
        Entry entry;
        entry.no = readInt(row, 0);
        entry.qty = readInt(row, 1);
        // The master's columns start at 2, or at 3 when the entry has a get_date. The SELECT must
        // therefore name get_date exactly for the entry types that have that field, or every later
        // column is read one place off.
        int first = 2;
        if constexpr (requires { entry.get_date; }) {
            readText(row, first++, entry.get_date);
        }
        readMaster(row, first, entry);
        list.push_back(std::move(entry));
    }
}

// The LEFT JOIN keeps an owned row whose number the master does not know: its number and quantity
// are loaded and the master's columns come as NULL. The column order after the owned part must be
// the one the given reader expects.
void loadOwnedLists(MasterConnection& c, STRUCT_CURRENT_GAME_SET& g) {
    loadOwned(c,
              "SELECT _1.no, _1.qty, _1.get_date, _2.name, _2.element, _2.rare, "
              "_2.buy_price, _2.sell_price, _2.description, _2.property "
              "FROM save.table_skill_top AS _1 LEFT JOIN main.table_skill_top AS _2 "
              "ON _1.no = _2.no ",
              g.skill_top_list, readTopColumns);
    loadOwned(c,
              "SELECT _1.no, _1.qty, _1.get_date, _2.name, _2.mp, _2.type, _2.value, "
              "_2.hit, _2.category, _2.rare, _2.buy_price, _2.sell_price, _2.description, "
              "_2.property FROM save.table_skill_bottom AS _1 "
              "LEFT JOIN main.table_skill_bottom AS _2 ON _1.no = _2.no ",
              g.skill_bottom_list, readBottomColumns);
    loadOwned(c,
              "SELECT _1.no, _1.qty, _2.name, _2.type, _2.value, _2.buy_price, "
              "_2.sell_price, _2.description, _2.property FROM save.table_item AS _1 "
              "LEFT JOIN main.table_item AS _2 ON _1.no = _2.no ",
              g.item_list, readItemColumns);
}

void loadKnownCharacters(MasterConnection& c, STRUCT_CURRENT_GAME_SET& g) {
    if (!c.prepare("SELECT no FROM save.table_character ")) {
        return;
    }
    while (c.step()) {
        g.character_list.push_back(readInt(c.row(), 0));
    }
}

void loadLoadouts(MasterConnection& c, STRUCT_CURRENT_GAME_SET& g) {
    // The 1 closes the column list after the text from skillSlotSelect() and is not read as part
    // of a slot. Sorting by no gives each loadout a fixed place in the list.
    if (!c.prepare("SELECT " + skillSlotSelect() + "1 FROM save.table_myset _1 " +
                   skillSlotJoins("_1") + "ORDER BY _1.no ASC; ")) {
        return;
    }
    while (c.step()) {
        STRUCT_MYSET_DATA loadout;
        loadout.reset();
        for (int k = 0; k < 4; ++k) {
            // The columns lie slot after slot, so slot k starts at k times kSkillSlotColumns, and
            // one call fills both its top and its bottom half.
            readSkillSlot(c.row(), kSkillSlotColumns * k, loadout.equip_skill_top[k],
                          loadout.equip_skill_bottom[k]);
        }
        g.myset_list.push_back(std::move(loadout));
    }
    STRUCT_MYSET_DATA empty;
    empty.reset();
    // The menu gets at least two loadouts: with none saved two empty ones are added, with one
    // saved a single one.
    while (g.myset_list.size() < 2) {
        g.myset_list.push_back(empty);
    }
    // No saved loadout gives 2 empty ones and the placeholder, 3 in all; 29 saved give 30; with 30
    // saved there is no placeholder. The flag is changed after the fill-ups were copied, so it
    // touches the placeholder alone.
    if (g.myset_list.size() < kMaxLoadouts) {
        // The placeholder the loadout menu offers to unlock.
        empty.is_unlocked = false;
        g.myset_list.push_back(empty);
    }
}

void loadMailReceipts(MasterConnection& c, STRUCT_CURRENT_GAME_SET& g) {
    if (!c.prepare("SELECT receipt FROM save.table_mail_receipt ")) {
        return;
    }
    while (c.step()) {
        // The receipt is read straight into the new element, as emplace_back returns a reference
        // to it.
        readText(c.row(), 0, g.mail_receipts.emplace_back());
    }
}

void upgradeOldSave(STRUCT_CURRENT_GAME_SET& g) {
    if (!(g.current_version < kCurrentVersion)) {
        return;
    }
    {
        MasterConnection connection;
        if (connection.isOpen()) {
            // Nobody but the hero counts as having received level-up capsules yet.
            DataBase::execSql(connection.db(),
                              "UPDATE save.table_character SET lv_up_bonus = 0 WHERE no <> 0 ");
        }
    }
    // The party was copied from the table before the update above, so its members need the same
    // change in memory. Number 0, the hero, keeps its bonus, and -1 is an empty place.
    for (auto& member : g.party) {
        if (member.no != -1 && member.no != 0) {
            member.lv_up_bonus = 0;
        }
    }
    // Changes the version in memory only; table_save is not written here.
    g.current_version = kCurrentVersion;
}

}  // namespace

// The order matters: loadParty needs the numbers from the row, and upgradeOldSave needs both the
// saved version and the loaded party. The lists are appended to, so they rely on the reset at the
// start.
void CommonFunction::loadGame() {
    auto& g = currentGame();
    g.reset();
    // Set after the reset, so that the reset cannot undo it.
    g.transition_duration = 1.0f;
    loadGameRow(g);
    loadParty(g);
    {
        // One connection serves the four loaders, and the block ends it before upgradeOldSave
        // opens its own. If it is not open, these lists are not filled and the load goes on.
        MasterConnection connection;
        if (connection.isOpen()) {
            loadOwnedLists(connection, g);
            loadKnownCharacters(connection, g);
            loadLoadouts(connection, g);
            loadMailReceipts(connection, g);
        }
    }
    upgradeOldSave(g);
}

}  // namespace game
