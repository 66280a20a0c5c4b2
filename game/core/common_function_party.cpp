/*
 * Moves characters between the save database and the four party slots of the running game. A join
 * reads master and save data into one record, creating a starting row first if there is none, and
 * places the record in a slot. A leave releases equipment, empties the slot and writes the record
 * back to its row. In between, the copy in the slot is the one the game changes. Number -1 marks
 * an empty slot and number 0 is the hero, whose level sets the level of new characters.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"
#include "game/core/skill_slot_sql.h"

namespace game {

namespace {

constexpr int kMaxStat = 255;

// Strips spaces only. A text of nothing but spaces becomes empty, which getLvUpBonus takes as an
// incomplete entry.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The query of getStatusData: master and save rows and the master data of the saved skills.
std::string statusQuery(const std::vector<int>& numbers) {
    // The column order is a contract with readStatusRow, which reads by index: 0 to 16 are listed
    // here, the skill columns must fill 17 to 80, and the three party columns come last as 81 to
    // 83. A column added anywhere shifts all that follow.
    std::string sql =
        "SELECT _2.no, _2.name, _2.sex, _2.file_source, _2.growth_type, _2.lv_up_bonus, "
        "_3.current_hp, _3.current_mp, _3.current_status, _3.exp, _3.lv_up_bonus, _3.lv, "
        "_3.atk, _3.def, _3.matk, _3.mdef, _3.agi, ";
    sql += skillSlotSelect();
    // The LEFT JOIN keeps a character that has no save row; its save columns are then NULL. A
    // returned row therefore does not prove that the character was ever saved.
    sql +=
        "_3.is_possible_party, _3.is_leave_party, _3.entry_party "
        "FROM main.table_character AS _2 LEFT JOIN save.table_character AS _3 "
        "ON _2.no = _3.no ";
    sql += skillSlotJoins("_3");
    sql += "WHERE ";
    // The numbers 3 and 7 give "WHERE _2.no = 3 OR _2.no = 7". An empty list would leave a bare
    // WHERE, so getStatusData returns before it gets here.
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            sql += "OR ";
        }
        sql += "_2.no = " + std::to_string(numbers[i]) + " ";
    }
    return sql;
}

STRUCT_STATUS_DATA readStatusRow(sqlite3_stmt* row) {
    STRUCT_STATUS_DATA s;
    s.no = readInt(row, 0);
    readText(row, 1, s.name);
    readText(row, 2, s.sex);
    readText(row, 3, s.file_source);
    s.growth_type = readInt(row, 4);
    if (!isNull(row, 5)) {
        std::string bonus;
        readText(row, 5, bonus);
        s.lv_up_bonus_list = CommonFunction::getLvUpBonus(bonus);
    }
    s.current_hp = readInt(row, 6);
    s.current_mp = readInt(row, 7);
    std::string status;
    readText(row, 8, status);
    s.current_status = CommonFunction::convertStringToVectorInt(status);
    std::sort(s.current_status.begin(), s.current_status.end());
    s.exp = readInt(row, 9);
    s.lv_up_bonus = readInt(row, 10);
    s.lv = readInt(row, 11);
    s.atk = readInt(row, 12);
    s.def = readInt(row, 13);
    s.matk = readInt(row, 14);
    s.mdef = readInt(row, 15);
    s.agi = readInt(row, 16);
    // Below level 1 the skill columns are not read and the slots keep the defaults of the record.
    if (s.lv > 0) {
        for (int k = 0; k < 4; ++k) {
            // Slot k starts kSkillSlotColumns after the one before it; four slots must end exactly
            // at column 80.
            readSkillSlot(row, 17 + kSkillSlotColumns * k, s.equip_skill_top[k],
                          s.equip_skill_bottom[k]);
        }
    }
    s.is_possible_party = readInt(row, 81) != 0;
    s.is_leave_party = readInt(row, 82) != 0;
    s.entry_party = readInt(row, 83);
    if (s.no == 0) {
        // The hero is who the player made, not the master row.
        const auto& game = currentGame();
        s.name = game.player_name;
        s.sex = game.sex;
        s.file_source = game.player_file_source;
        s.growth_type = game.player_growth_type;
    }
    return s;
}

// False also means that the query could not run. A caller that then tries to create the row does
// no harm, since the insert in setDefaultStatus does not replace an existing one.
bool hasSaveRow(int no) {
    MasterConnection connection;
    return connection.prepare("SELECT no FROM save.table_character WHERE no = ?1",
                              {std::int64_t{no}}) &&
           connection.step();
}

// The initial values stand when the query fails or finds no master row: five equal bases, so the
// points are spread evenly.
struct MasterStart {
    int base[5] = {5, 5, 5, 5, 5};  // atk, def, matk, mdef, agi
    int skillTop = 0;
    int skillBottom = 0;
    bool isPossibleParty = true;
    std::string name;
};

MasterStart readMasterStart(int no) {
    MasterStart start;
    MasterConnection connection;
    if (!connection.prepare("SELECT atk, def, matk, mdef, agi, master_skill_no_1_t, "
                            "master_skill_no_1_b, is_possible_party, name "
                            "FROM main.table_character WHERE no = ?1",
                            {std::int64_t{no}})) {
        return start;
    }
    while (connection.step()) {
        sqlite3_stmt* row = connection.row();
        for (int i = 0; i < 5; ++i) {
            // Only a NULL stat becomes 5. A stored 0 stays 0 and gets no proportional share.
            start.base[i] = isNull(row, i) ? 5 : readInt(row, i);
        }
        start.skillTop = readInt(row, 5);
        start.skillBottom = readInt(row, 6);
        // A NULL here counts as allowed to join; only a stored 0 forbids it.
        start.isPossibleParty = isNull(row, 7) || readInt(row, 7) != 0;
        readText(row, 8, start.name);
    }
    return start;
}

// Spreads 17 + 8 × level points over the five stats in proportion to the base stats.
std::array<int, 5> startingStats(const int (&base)[5], int level) {
    // Level 1 gives 25 points. With bases 10, 5, 5, 5, 5 (sum 30) the shares are cut down to 8, 4,
    // 4, 4, 4, which is 24; the point left over goes to the first stat, so the result is 9, 4, 4,
    // 4, 4.
    const int points = 17 + 8 * level;
    int sum = 0;
    for (int b : base) {
        sum += b;
    }
    std::array<int, 5> stats{};
    int left = points;
    for (int i = 0; i < 5; ++i) {
        // All-zero bases share nothing here; the round below then spreads the points evenly,
        // as equal bases would.
        const int share =
            sum == 0 ? 0
                     : static_cast<int>(static_cast<float>(points) * static_cast<float>(base[i]) /
                                        static_cast<float>(sum));
        // What the cap cuts off stays in left, and the round below hands it to stats that still
        // have room.
        stats[i] = std::min(share, kMaxStat);
        left -= stats[i];
    }
    for (int i = 0; left > 0; i = (i + 1) % 5) {
        // Five full stats hold 1275 points, but level 158 already gives 17 + 1264 = 1281. Without
        // this exit the loop would never end.
        if (std::all_of(stats.begin(), stats.end(), [](int s) { return s >= kMaxStat; })) {
            break;
        }
        if (stats[i] < kMaxStat) {
            ++stats[i];
            --left;
        }
    }
    return stats;
}

// The quantity ends where it began, but the capsule has passed through setSkillQty once. Adding
// comes first so that the count does not dip below its starting value.
void registerCapsule(int no, bool top) {
    CommonFunction::setSkillQty(no, 1, top);
    CommonFunction::setSkillQty(no, -1, top);
}

void addKnownCharacter(int no) {
    auto& known = currentGame().character_list;
    known.push_back(no);
    // Sorting has to come before std::unique, which drops only neighbouring duplicates.
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());
}

}  // namespace

// Records come in the order the database returns them, not in the order of the numbers. An unknown
// number gives no record and a repeated one no second match, so callers must not pair results with
// numbers by index.
std::vector<STRUCT_STATUS_DATA> CommonFunction::getStatusData(const std::vector<int>& numbers) {
    std::vector<STRUCT_STATUS_DATA> result;
    if (numbers.empty()) {
        return result;
    }
    MasterConnection connection;
    if (!connection.prepare(statusQuery(numbers))) {
        return result;
    }
    while (connection.step()) {
        result.push_back(readStatusRow(connection.row()));
    }
    return result;
}

// The text "5:[101,102],10:[103,104]" gives {5, 101, 102} and {10, 103, 104}. Entries read before
// an incomplete one are kept.
std::vector<std::vector<int>> CommonFunction::getLvUpBonus(const std::string& text) {
    // Entries "level:[top,bottom]" joined by ","; reading stops at the first incomplete one.
    std::vector<std::vector<int>> bonus;
    std::string rest = text;
    while (true) {
        const auto open = rest.find(":[");
        if (open == std::string::npos) {
            break;
        }
        const auto comma = rest.find(',', open + 2);
        if (comma == std::string::npos) {
            break;
        }
        const auto close = rest.find("],", comma + 1);
        const std::string level = trimmed(rest.substr(0, open));
        const std::string top = trimmed(rest.substr(open + 2, comma - open - 2));
        // The last entry has no "]," after it, so its bottom part is taken to the end of the text,
        // as in "104]"; atoi stops at the bracket and gives 104.
        const std::string bottom = trimmed(rest.substr(
            comma + 1, close == std::string::npos ? std::string::npos : close - comma - 1));
        if (level.empty() || top.empty() || bottom.empty()) {
            break;
        }
        bonus.push_back(
            {std::atoi(level.c_str()), std::atoi(top.c_str()), std::atoi(bottom.c_str())});
        if (close == std::string::npos) {
            break;
        }
        // Drops the entry together with its "],", so the next search starts at the following
        // level.
        rest.erase(0, close + 2);
    }
    return bonus;
}

std::vector<int> CommonFunction::convertIntToVectorInt(int n) {
    return {n};
}

// Creates the starting save row of a character at the hero's level, so it needs the hero in the
// party. Returns 1 only when a new row was written; 0 also covers a row that was already there.
int CommonFunction::setDefaultStatus(int no) {
    if (no == -1) {
        return 0;
    }
    const int heroSlot = partySlotOf(0);
    if (heroSlot < 0) {
        return 0;
    }
    int level = currentGame().party[heroSlot].lv;
    const MasterStart start = readMasterStart(no);
    std::array<int, 5> stats = startingStats(start.base, level);
    if (start.isPossibleParty) {
        registerCapsule(start.skillTop, true);
        registerCapsule(start.skillBottom, false);
    }
    // Two characters, picked by their master name, ignore the hero's level. With every stat at 255
    // and level 100 they start with 610 HP, 610 MP and 1000000 exp.
    if (start.name == "房东" || start.name == "破灭") {
        stats.fill(kMaxStat);
        level = 100;
    }
    // The names follow the column order of the SELECT in readMasterStart.
    const auto [atk, def, matk, mdef, agi] = stats;
    int written = 0;
    {
        // The block ends the life of this connection before hasSaveRow makes its own.
        MasterConnection connection;
        if (connection.isOpen()) {
            // The order must match ?1 to ?13 below. At level 10 with equal bases, 97 points give
            // stats 20, 20, 19, 19, 19, so HP is 10 + 20 + 19 = 49, MP is 49 too, and exp is the
            // level cubed, 1000. Widening the first factor keeps the cube in 64 bits.
            const std::vector<SqlValue> values = {
                std::int64_t{no},
                std::int64_t{level} + def + mdef,
                std::int64_t{level} + atk + matk,
                std::int64_t{level} * level * level,
                std::int64_t{level},
                std::int64_t{atk},
                std::int64_t{def},
                std::int64_t{matk},
                std::int64_t{mdef},
                std::int64_t{agi},
                std::int64_t{start.skillTop},
                std::int64_t{start.skillBottom},
                std::int64_t{start.isPossibleParty ? 1 : 0},
            };
            // A character that already has a row keeps it: the insert fails.
            written = DataBase::execSql(
                connection.db(),
                "INSERT INTO save.table_character ( no, current_hp, current_mp, current_status, "
                "exp, lv, atk, def, matk, mdef, agi, save_skill_no_1_t, save_skill_no_1_b, "
                "is_possible_party, is_leave_party ) VALUES ( ?1, ?2, ?3, '0', ?4, ?5, ?6, ?7, "
                "?8, ?9, ?10, ?11, ?12, ?13, 1 )",
                values);
        }
    }
    // The known list mirrors the save rows, so a row that could not be written is not added.
    if (written == 1 || hasSaveRow(no)) {
        addKnownCharacter(no);
    }
    return written == 1 ? 1 : 0;
}

// Joins by number into a free slot. Nothing happens when the party is full or the character is
// already in it.
void CommonFunction::setEntryParty(int no) {
    if (partySlotOf(-1) < 0 || partySlotOf(no) >= 0) {
        return;
    }
    // A recruit without a save row gets its starting row first, so it neither joins at
    // level 0 nor is written over an empty row when it leaves.
    auto records = getStatusData({no});
    // The record alone is not enough to go by, because getStatusData also returns characters that
    // have only a master row.
    if (records.empty() || !hasSaveRow(no)) {
        if (setDefaultStatus(no) != 1) {
            return;
        }
        // The first read came before the starting row existed, so level, stats and skills have to
        // be read again.
        records = getStatusData({no});
    }
    if (!records.empty()) {
        setEntryParty(records.front());
    }
}

void CommonFunction::setEntryParty(const STRUCT_STATUS_DATA& record) {
    const int slot = partySlotOf(-1);
    if (slot >= 0) {
        setEntryParty(slot, record);
    }
}

// Takes the record by value because it raises the join count and then moves the record into the
// slot. The check for a character already present keeps anyone from standing in two slots.
void CommonFunction::setEntryParty(int slot, STRUCT_STATUS_DATA record) {
    if (slot < 0 || slot > 3 || record.no == -1 || partySlotOf(record.no) >= 0) {
        return;
    }
    auto& party = currentGame().party;
    if (party[slot].no != -1) {
        // The occupant leaves by the normal path, which releases its equipment and writes its row;
        // simply overwriting the slot would lose its progress.
        setLeaveParty(slot, party[slot].no);
    }
    if (record.entry_party <= 0) {
        // First join: the member's capsules become known without adding copies.
        for (int k = 0; k < 4; ++k) {
            setSkillQty(record.equip_skill_top[k].no, 1, true);
            setSkillQty(record.equip_skill_bottom[k].no, 1, false);
            setSkillQty(record.equip_skill_top[k].no, -1, true);
            setSkillQty(record.equip_skill_bottom[k].no, -1, false);
        }
    }
    // The count stops at INT_MAX, as raising it further would overflow a signed int.
    if (record.entry_party < INT_MAX) {
        ++record.entry_party;
    }
    party[slot] = std::move(record);
}

// The slot decides whose values are written and no decides which row receives them, so both must
// name the same character. Callers here take one from the other.
STRUCT_STATUS_DATA CommonFunction::setLeaveParty(int slot, int no) {
    if (slot < 0 || slot > 3 || no == -1) {
        return {};
    }
    auto& party = currentGame().party;
    if (party[slot].no == -1) {
        return {};
    }
    // Equipment is released while the member still stands in the slot, since setReleaseEquipSkill
    // works by slot. The bottom of slot 0 is released as well.
    for (int k = 0; k < 4; ++k) {
        if (k > 0) {
            setReleaseEquipSkill(slot, k, true);  // the main skill's top stays with the member
        }
        setReleaseEquipSkill(slot, k, false);
    }
    // Copied after the release and before the reset, so the written row and the returned record
    // show the member without the released skills.
    STRUCT_STATUS_DATA member = party[slot];
    party[slot].reset();

    MasterConnection connection;
    if (connection.isOpen()) {
        // Order matters: these twelve values are ?1 to ?12, the four top and bottom pairs added
        // below are ?13 to ?20, and the character number comes last as ?21.
        std::vector<SqlValue> values = {
            std::int64_t{member.entry_party}, std::int64_t{member.current_hp},
            std::int64_t{member.current_mp},  convertVectorIntToString(member.current_status),
            std::int64_t{member.exp},         std::int64_t{member.lv_up_bonus},
            std::int64_t{member.lv},          std::int64_t{member.atk},
            std::int64_t{member.def},         std::int64_t{member.matk},
            std::int64_t{member.mdef},        std::int64_t{member.agi},
        };
        for (int k = 0; k < 4; ++k) {
            values.emplace_back(std::int64_t{member.equip_skill_top[k].no});
            values.emplace_back(std::int64_t{member.equip_skill_bottom[k].no});
        }
        values.emplace_back(std::int64_t{no});
        DataBase::execSql(connection.db(),
                          "UPDATE save.table_character SET entry_party = ?1, current_hp = ?2, "
                          "current_mp = ?3, current_status = ?4, exp = ?5, lv_up_bonus = ?6, "
                          "lv = ?7, atk = ?8, def = ?9, matk = ?10, mdef = ?11, agi = ?12, "
                          "save_skill_no_1_t = ?13, save_skill_no_1_b = ?14, "
                          "save_skill_no_2_t = ?15, save_skill_no_2_b = ?16, "
                          "save_skill_no_3_t = ?17, save_skill_no_3_b = ?18, "
                          "save_skill_no_4_t = ?19, save_skill_no_4_b = ?20 WHERE no = ?21",
                          values);
    }
    return member;
}

STRUCT_STATUS_DATA CommonFunction::setLeavePartyByPartyNo(int slot) {
    // The range is tested before the party is indexed. A bad slot turns into -1, for which
    // setLeaveParty returns an empty record.
    const int no = slot >= 0 && slot <= 3 ? currentGame().party[slot].no : -1;
    return setLeaveParty(slot, no);
}

STRUCT_STATUS_DATA CommonFunction::setLeavePartyByCharacterNo(int no) {
    const int slot = partySlotOf(no);
    if (slot < 0) {
        return {};
    }
    return setLeaveParty(slot, no);
}

namespace {

// Sets one yes/no column in the save row and the matching field of the party copy. The column name
// is joined into the SQL because SQLite cannot bind identifiers, so it must be a constant, as it
// is in both callers.
void setPartySwitch(int no, bool value, const char* column, bool STRUCT_STATUS_DATA::*field) {
    // An UPDATE on a missing row changes nothing, so the character gets its starting row first.
    if (!hasSaveRow(no)) {
        CommonFunction::setDefaultStatus(no);
    }
    {
        MasterConnection connection;
        if (connection.isOpen()) {
            DataBase::execSql(
                connection.db(),
                std::string("UPDATE save.table_character SET ") + column + " = ?1 WHERE no = ?2",
                {std::int64_t{value ? 1 : 0}, std::int64_t{no}});
        }
    }
    // A party member is also held in memory, and that copy would go on showing the old value.
    if (const int slot = partySlotOf(no); slot >= 0) {
        currentGame().party[slot].*field = value;
    }
}

}  // namespace

void CommonFunction::setIsPossibleParty(int no, bool value) {
    setPartySwitch(no, value, "is_possible_party", &STRUCT_STATUS_DATA::is_possible_party);
}

void CommonFunction::setIsLeaveParty(int no, bool value) {
    setPartySwitch(no, value, "is_leave_party", &STRUCT_STATUS_DATA::is_leave_party);
}

// Keeps the list sorted, without duplicates and within 1 to 5. Turning on 2 in {1, 4} gives {1, 2,
// 4}; turning it on again, or turning off an entry that is not there, changes nothing.
void CommonFunction::setMapMenu(bool on, int n) {
    if (n < 1 || n > 5) {
        return;
    }
    auto& menu = currentGame().map_menu_on;
    const auto at = std::find(menu.begin(), menu.end(), n);
    if (on && at == menu.end()) {
        menu.push_back(n);
    } else if (!on && at != menu.end()) {
        menu.erase(at);
    }
    std::sort(menu.begin(), menu.end());
}

}  // namespace game
