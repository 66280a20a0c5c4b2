/*
 * Describes the master database as compile-time data: for each table, an enum of positions and an
 * array of column names with their types. masterSelectList writes the array out as a select list,
 * so an enum value is also the index of that column in a result row. The enum and the array of a
 * table must therefore change together. missingMasterColumns walks kAllTables to compare the same
 * data with a real database.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declared here so that users of the tables need not include sqlite3.h.
struct sqlite3;

namespace game {

// How readers read a column of the master database.
enum class MasterColumnType {
    kInt,
    kReal,
    kText,
    kIntList,   // decimal integers joined by ","
    kTypeList,  // two-digit kSkillType codes joined by ","
};

// The name goes into SQL and is compared with the database's own column names, so it must be
// spelled as it is there.
struct MasterColumn {
    std::string_view name;
    MasterColumnType type;
};

// Both members are views: the text and the array they point to must outlive the table, as the
// constants below do.
struct MasterTable {
    std::string_view name;
    std::span<const MasterColumn> columns;
};

// The master tables and every column the program reads. Readers select the columns of a table
// in this order (masterSelectList) and read them by these positions.
namespace master {

using enum MasterColumnType;

// The enum sits in a struct so that kNo or kName can exist for each table, yet its values still
// convert to int for the column readers. kCount, always last, sizes the array.
struct CharacterColumn {
    enum : int {
        kNo,
        kName,
        kSex,
        kFileSource,
        kGrowthType,
        kLvUpBonus,
        kLv,
        kAtk,
        kDef,
        kMatk,
        kMdef,
        kAgi,
        // Tops and bottoms alternate, so the top of skill n is at kSkill1Top + 2 * (n - 1): for n
        // = 3 that is 12 + 4 = 16, kSkill3Top.
        kSkill1Top,
        kSkill1Bottom,
        kSkill2Top,
        kSkill2Bottom,
        kSkill3Top,
        kSkill3Bottom,
        kSkill4Top,
        kSkill4Bottom,
        kBattleFileSource,
        kAi,
        kActions,
        kOptionHp,
        kOptionMp,
        kResists,
        kOptionMoney,
        kOptionExp,
        kDropDetail,
        kIsPossibleParty,
        kCount
    };
};
// One row per enum value, in the same order. Too many rows do not compile, but too few do: the
// rest would have empty names and break the select list. The outer braces are for std::array, the
// inner ones for the array inside it.
inline constexpr std::array<MasterColumn, CharacterColumn::kCount> kCharacterColumns = {{
    {"no", kInt},
    {"name", kText},
    {"sex", kText},
    {"file_source", kText},
    {"growth_type", kInt},
    {"lv_up_bonus", kText},
    {"lv", kInt},
    {"atk", kInt},
    {"def", kInt},
    {"matk", kInt},
    {"mdef", kInt},
    {"agi", kInt},
    {"master_skill_no_1_t", kInt},
    {"master_skill_no_1_b", kInt},
    {"master_skill_no_2_t", kInt},
    {"master_skill_no_2_b", kInt},
    {"master_skill_no_3_t", kInt},
    {"master_skill_no_3_b", kInt},
    {"master_skill_no_4_t", kInt},
    {"master_skill_no_4_b", kInt},
    {"battle_file_source", kText},
    {"ai", kIntList},
    {"actions", kInt},
    {"option_hp", kInt},
    {"option_mp", kInt},
    {"resists", kIntList},
    {"option_money", kInt},
    {"option_exp", kInt},
    {"drop_detail", kText},
    {"is_possible_party", kInt},
}};

// kName to kProperty run in the order readTopColumns reads, so it can start at kName on a row
// selected with the full list. kEffectNo lies outside that run.
struct SkillTopColumn {
    enum : int {
        kNo,
        kName,
        kElement,
        kRare,
        kBuyPrice,
        kSellPrice,
        kDescription,
        kProperty,
        kEffectNo,
        kCount
    };
};
inline constexpr std::array<MasterColumn, SkillTopColumn::kCount> kSkillTopColumns = {{
    {"no", kInt},
    {"name", kText},
    {"element", kText},
    {"rare", kInt},
    {"buy_price", kInt},
    {"sell_price", kInt},
    {"description", kText},
    {"property", kText},
    {"effect_no", kInt},
}};

// kName to kProperty match the eleven columns of readBottomColumns. kType and kValue must stay
// neighbours, because readEffects reads the second right after the first.
struct SkillBottomColumn {
    enum : int {
        kNo,
        kName,
        kMp,
        kType,
        kValue,
        kHit,
        kCategory,
        kRare,
        kBuyPrice,
        kSellPrice,
        kDescription,
        kProperty,
        kEffectNo,
        kCount
    };
};
inline constexpr std::array<MasterColumn, SkillBottomColumn::kCount> kSkillBottomColumns = {{
    {"no", kInt},
    {"name", kText},
    {"mp", kInt},
    {"type", kTypeList},
    {"value", kIntList},
    {"hit", kInt},
    {"category", kText},
    {"rare", kInt},
    {"buy_price", kInt},
    {"sell_price", kInt},
    {"description", kText},
    {"property", kText},
    {"effect_no", kInt},
}};

// effect_1 ... effect_10 follow kNo; steps are read in order up to the first NULL.
struct SkillEffectColumn {
    // kFirstStep is 1, kStepCount is a count and not a position, and kCount is 1 + 10 = 11. Step
    // i, counted from 0, is at kFirstStep + i, so the last is at 10.
    enum : int { kNo, kFirstStep, kStepCount = 10, kCount = kFirstStep + kStepCount };
};
inline constexpr std::array<MasterColumn, SkillEffectColumn::kCount> kSkillEffectColumns = {{
    {"no", kInt},
    {"effect_1", kText},
    {"effect_2", kText},
    {"effect_3", kText},
    {"effect_4", kText},
    {"effect_5", kText},
    {"effect_6", kText},
    {"effect_7", kText},
    {"effect_8", kText},
    {"effect_9", kText},
    {"effect_10", kText},
}};

// kName to kProperty match the seven columns of readItemColumns, with kType and kValue side by
// side for readEffects.
struct ItemColumn {
    enum : int {
        kNo,
        kName,
        kType,
        kValue,
        kBuyPrice,
        kSellPrice,
        kDescription,
        kProperty,
        kCount
    };
};
inline constexpr std::array<MasterColumn, ItemColumn::kCount> kItemColumns = {{
    {"no", kInt},
    {"name", kText},
    {"type", kTypeList},
    {"value", kIntList},
    {"buy_price", kInt},
    {"sell_price", kInt},
    {"description", kText},
    {"property", kText},
}};

struct MapColumn {
    // This table has no number column; the map name stands at position 0.
    enum : int { kMapName, kMapFile, kMapBgm, kEncount, kEnemyGroups, kBattleStaging, kCount };
};
inline constexpr std::array<MasterColumn, MapColumn::kCount> kMapColumns = {{
    {"map_name", kText},
    {"map_file", kText},
    {"map_bgm", kText},
    {"encount", kReal},
    {"enemy_groups", kIntList},
    {"battle_staging", kInt},
}};

// table_event is read with "SELECT *", so these twelve stand first in this order; the
// script commands follow as event1, event2, ... (eventCommandColumn).
struct EventColumn {
    // Since the commands follow the fixed columns, kCount is also the index of event1: command n
    // is at kCount + n - 1, so event3 is at 14. Some names differ from the column they stand for:
    // kPicture is "graphic" and kUnread is "memo".
    enum : int {
        kNo,
        kMapName,
        kPicture,
        kVisible,
        kCollision,
        kStartMethod,
        kUnread,
        kTileX,
        kTileY,
        kDirection,
        kAppearCondition,
        kDisappearCondition,
        kCount
    };
};
// Here the order must match the database itself, not just the enum, since no select list puts the
// columns in order.
inline constexpr std::array<MasterColumn, EventColumn::kCount> kEventColumns = {{
    {"no", kInt},
    {"map_name", kText},
    {"graphic", kText},
    {"is_visible", kInt},
    {"is_collision", kInt},
    {"start_method", kInt},
    {"memo", kText},
    {"pos_x", kInt},
    {"pos_y", kInt},
    {"direction", kInt},
    {"appear_if", kText},
    {"disappear_if", kText},
}};

struct BattleStagingColumn {
    enum : int {
        kNo,
        kEncountBgm,
        kEncountDuration,
        kBattleBgm,
        kBattleBackground,
        kFanfareBgm,
        kFanfareDuration,
        kWinBgm,
        kCount
    };
};
// The two durations are real columns, so fractions of a unit are kept.
inline constexpr std::array<MasterColumn, BattleStagingColumn::kCount> kBattleStagingColumns = {{
    {"no", kInt},
    {"encount_bgm", kText},
    {"encount_duration", kReal},
    {"battle_bgm", kText},
    {"battle_background", kText},
    {"fanfare_bgm", kText},
    {"fanfare_duration", kReal},
    {"win_bgm", kText},
}};

// kNo is 0, so enemy slot n, from 1 to 4, is at position n.
struct BattleEnemyGroupColumn {
    enum : int { kNo, kEnemy1, kEnemy2, kEnemy3, kEnemy4, kCount };
};
inline constexpr std::array<MasterColumn, BattleEnemyGroupColumn::kCount> kBattleEnemyGroupColumns =
    {{
        {"no", kInt},
        {"enemy_no_1", kInt},
        {"enemy_no_2", kInt},
        {"enemy_no_3", kInt},
        {"enemy_no_4", kInt},
    }};

// Each span takes its length from the array's type, so a table's column count follows its kCount.
inline constexpr MasterTable kCharacter{"table_character", kCharacterColumns};
inline constexpr MasterTable kSkillTop{"table_skill_top", kSkillTopColumns};
inline constexpr MasterTable kSkillBottom{"table_skill_bottom", kSkillBottomColumns};
inline constexpr MasterTable kSkillEffect{"table_skill_effect", kSkillEffectColumns};
inline constexpr MasterTable kItem{"table_item", kItemColumns};
inline constexpr MasterTable kMap{"table_map", kMapColumns};
// missingMasterColumns picks this table out by its name to check it by position.
inline constexpr MasterTable kEvent{"table_event", kEventColumns};
inline constexpr MasterTable kBattleStaging{"table_battle_staging", kBattleStagingColumns};
inline constexpr MasterTable kBattleEnemyGroup{"table_battle_enemy_group",
                                               kBattleEnemyGroupColumns};

// Only tables listed here are checked by missingMasterColumns, in this order. A new table needs an
// entry and a higher count. A database with none of the nine gives 102 missing columns.
inline constexpr std::array<MasterTable, 9> kAllTables = {
    kCharacter, kSkillTop, kSkillBottom,   kSkillEffect,      kItem,
    kMap,       kEvent,    kBattleStaging, kBattleEnemyGroup,
};

}  // namespace master

// "a.no, a.name, ..." (or without "a." for an empty alias), in the table's column order.
std::string masterSelectList(const MasterTable& table, std::string_view alias = "");

// The name of script command n of table_event: "event1", "event2", ...
std::string eventCommandColumn(int n);

// Columns the readers need that the master database under schema lacks, as "table.column";
// a fixed column of table_event in another position is listed as well. Empty when complete.
std::vector<std::string> missingMasterColumns(sqlite3* db, std::string_view schema = "main");

}  // namespace game
