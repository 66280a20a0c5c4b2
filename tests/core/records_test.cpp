#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/game_records.h"

namespace game {
namespace {

template <class Record>
using Mutators = std::vector<std::pair<const char*, std::function<void(Record&)>>>;

// Each mutator must be visible to the comparison, and reset must undo it, one field at a time
// and all of them together.
template <class Record>
void expectResetRestoresDefaults(const Mutators<Record>& mutators) {
    const Record fresh;
    Record all;
    for (const auto& [field, mutate] : mutators) {
        Record one;
        mutate(one);
        EXPECT_NE(one, fresh) << field << " was not changed";
        one.reset();
        EXPECT_EQ(one, fresh) << field << " survived reset";
        mutate(all);
    }
    all.reset();
    EXPECT_EQ(all, fresh);
}

STRUCT_EQUIP_SKILL_DATA_TOP someTop() {
    STRUCT_EQUIP_SKILL_DATA_TOP top;
    top.no = 12;
    top.name = "火";
    top.element = "0";
    return top;
}

STRUCT_EQUIP_SKILL_DATA_BOTTOM someBottom() {
    STRUCT_EQUIP_SKILL_DATA_BOTTOM bottom;
    bottom.no = 34;
    bottom.type = {kSkillTypeAttack};
    bottom.value = {30};
    return bottom;
}

TEST(RecordDefaults, CapsuleHalvesAreEmpty) {
    const STRUCT_EQUIP_SKILL_DATA_TOP top;
    EXPECT_EQ(top.no, 0);
    EXPECT_EQ(top.name, "");
    EXPECT_EQ(top.element, "");
    EXPECT_EQ(top.rare, 0);
    EXPECT_EQ(top.buy_price, 0);
    EXPECT_EQ(top.sell_price, 0);
    EXPECT_EQ(top.description, "");
    EXPECT_EQ(top.property, "");

    const STRUCT_EQUIP_SKILL_DATA_BOTTOM bottom;
    EXPECT_EQ(bottom.no, 0);
    EXPECT_EQ(bottom.name, "");
    EXPECT_EQ(bottom.mp, 0);
    EXPECT_TRUE(bottom.type.empty());
    EXPECT_TRUE(bottom.value.empty());
    EXPECT_EQ(bottom.hit, 0);
    EXPECT_EQ(bottom.category, "");
    EXPECT_EQ(bottom.rare, 0);
    EXPECT_EQ(bottom.buy_price, 0);
    EXPECT_EQ(bottom.sell_price, 0);
    EXPECT_EQ(bottom.description, "");
    EXPECT_EQ(bottom.property, "");
    EXPECT_EQ(bottom.effect_no, 0);

    const STRUCT_SKILL_DATA_TOP ownedTop;
    EXPECT_EQ(ownedTop.qty, 0);
    EXPECT_EQ(ownedTop.get_date, "");
    EXPECT_EQ(ownedTop.no, 0);
    const STRUCT_SKILL_DATA_BOTTOM ownedBottom;
    EXPECT_EQ(ownedBottom.qty, 0);
    EXPECT_EQ(ownedBottom.get_date, "");
    EXPECT_EQ(ownedBottom.no, 0);
    EXPECT_TRUE(ownedBottom.type.empty());
}

TEST(RecordDefaults, EmptyPartySlot) {
    // An empty slot: no -1, level 1, level-up capsules received up to 100, no HP.
    const STRUCT_STATUS_DATA s;
    EXPECT_EQ(s.no, -1);
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.sex, "");
    EXPECT_EQ(s.file_source, "");
    EXPECT_EQ(s.growth_type, 0);
    EXPECT_TRUE(s.lv_up_bonus_list.empty());
    EXPECT_EQ(s.current_hp, 0);
    EXPECT_EQ(s.current_mp, 0);
    EXPECT_TRUE(s.current_status.empty());
    EXPECT_EQ(s.exp, 0);
    EXPECT_EQ(s.lv_up_bonus, 100);
    EXPECT_EQ(s.lv, 1);
    EXPECT_EQ(s.atk, 0);
    EXPECT_EQ(s.def, 0);
    EXPECT_EQ(s.matk, 0);
    EXPECT_EQ(s.mdef, 0);
    EXPECT_EQ(s.agi, 0);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(s.equip_skill_top[slot], STRUCT_EQUIP_SKILL_DATA_TOP{});
        EXPECT_EQ(s.equip_skill_bottom[slot], STRUCT_EQUIP_SKILL_DATA_BOTTOM{});
    }
    EXPECT_FALSE(s.is_possible_party);
    EXPECT_TRUE(s.is_leave_party);
    EXPECT_EQ(s.entry_party, 0);
}

TEST(RecordDefaults, RunningGame) {
    const STRUCT_CURRENT_GAME_SET g;
    EXPECT_FALSE(g.is_game_loaded);
    EXPECT_FLOAT_EQ(g.transition_duration, 1.0f);
    EXPECT_EQ(g.sex, "男");
    EXPECT_EQ(g.player_name, "");
    EXPECT_EQ(g.player_growth_type, 0);
    EXPECT_EQ(g.money, 0);
    EXPECT_EQ(g.rare_money, 0);
    EXPECT_TRUE(g.map_menu_on.empty());
    EXPECT_EQ(g.map_type, "");
    EXPECT_EQ(g.map_name, "");
    EXPECT_EQ(g.map_pos, engine::Vec2(0, 0));
    EXPECT_EQ(g.map_direction, 0);
    EXPECT_EQ(g.current_bgm, "");
    EXPECT_EQ(g.dungeon_gate_map_type, "");
    EXPECT_EQ(g.dungeon_gate_map_name, "");
    EXPECT_EQ(g.dungeon_gate_pos, engine::Vec2(0, 0));
    EXPECT_FALSE(g.dungeon_no_escape);
    EXPECT_FALSE(g.dungeon_no_encount);
    EXPECT_EQ(g.dungeon_encount_change_count, 0);
    EXPECT_EQ(g.nearest_facility_map_type, "");
    EXPECT_EQ(g.nearest_facility_map_name, "");
    EXPECT_EQ(g.nearest_facility_map_pos, engine::Vec2(0, 0));
    EXPECT_FALSE(g.nearest_facility_in_dungeon);
    EXPECT_EQ(g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type, "");
    EXPECT_EQ(g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name, "");
    EXPECT_EQ(g.nearest_facility_in_dungeon_tmp_dungeon_gate_pos, engine::Vec2(0, 0));
    EXPECT_EQ(g.status_sort_skill_condition, "");
    EXPECT_EQ(g.friend_sort_condition, "");
    EXPECT_EQ(g.player_file_source, "");
    for (const auto& member : g.party) {
        EXPECT_EQ(member, STRUCT_STATUS_DATA{});
    }
    EXPECT_TRUE(g.skill_top_list.empty());
    EXPECT_TRUE(g.skill_bottom_list.empty());
    EXPECT_TRUE(g.item_list.empty());
    EXPECT_TRUE(g.character_list.empty());
    EXPECT_TRUE(g.myset_list.empty());
    EXPECT_EQ(g.ending_count, 0);
    EXPECT_EQ(g.new_game_count, 0);
    EXPECT_EQ(g.purchase_price, 0);
    EXPECT_FLOAT_EQ(g.current_version, 0.0f);
}

TEST(RecordDefaults, ConstantSettingsSlotsMailAndHandOver) {
    const STRUCT_CONST_GAME_SET c;
    EXPECT_EQ(c.support_id, "");
    EXPECT_EQ(c.support_pass, "");
    EXPECT_EQ(c.last_login_date, "");
    EXPECT_TRUE(c.mail_list.empty());
    EXPECT_EQ(c.sound_extension, "");
    EXPECT_EQ(c.game_no, 0);
    for (const auto& slot : c.save_data) {
        EXPECT_EQ(slot.player_name, "");
        EXPECT_EQ(slot.lv, 1);
        EXPECT_EQ(slot.map_name, "");
        EXPECT_EQ(slot.save_date, "");  // an unused slot
        EXPECT_EQ(slot.ending_count, 0);
        EXPECT_EQ(slot.new_game_count, 0);
    }

    const STRUCT_MAIL_DATA mail;
    EXPECT_EQ(mail.no, 0);
    EXPECT_EQ(mail.post_date, "");
    EXPECT_EQ(mail.message, "");
    EXPECT_EQ(mail.data_type, "");
    EXPECT_EQ(mail.data_qty, 0);

    const STRUCT_CURRENT_BATTLE_STATUS b;
    EXPECT_EQ(b.enemy_group_no, -1);
    EXPECT_EQ(b.battle_staging_no, -1);
    EXPECT_EQ(b.return_bgm, "");
    EXPECT_FALSE(b.is_event_battle);
    EXPECT_EQ(b.resume_event_no, -1);
    EXPECT_EQ(b.resume_command_index, -1);
    EXPECT_EQ(b.lose_command_index, -1);

    const STRUCT_ITEM_DATA item;
    EXPECT_EQ(item.no, 0);
    EXPECT_EQ(item.qty, 0);
    EXPECT_EQ(item.name, "");
    EXPECT_TRUE(item.type.empty());
    EXPECT_TRUE(item.value.empty());
    EXPECT_EQ(item.buy_price, 0);
    EXPECT_EQ(item.sell_price, 0);
    EXPECT_EQ(item.description, "");
    EXPECT_EQ(item.property, "");
}

TEST(RecordDefaults, LoadoutIsUnlockedAndEmpty) {
    const STRUCT_MYSET_DATA m;
    EXPECT_TRUE(m.is_unlocked);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(m.equip_skill_top[slot], STRUCT_EQUIP_SKILL_DATA_TOP{});
        EXPECT_EQ(m.equip_skill_bottom[slot], STRUCT_EQUIP_SKILL_DATA_BOTTOM{});
    }
}

TEST(RecordReset, CapsuleHalves) {
    expectResetRestoresDefaults<STRUCT_EQUIP_SKILL_DATA_TOP>({
        {"no", [](auto& r) { r.no = 5; }},
        {"name", [](auto& r) { r.name = "炎"; }},
        {"element", [](auto& r) { r.element = "2"; }},
        {"rare", [](auto& r) { r.rare = 3; }},
        {"buy_price", [](auto& r) { r.buy_price = 100; }},
        {"sell_price", [](auto& r) { r.sell_price = 50; }},
        {"description", [](auto& r) { r.description = "説明"; }},
        {"property", [](auto& r) { r.property = "大事な物"; }},
    });
    expectResetRestoresDefaults<STRUCT_EQUIP_SKILL_DATA_BOTTOM>({
        {"no", [](auto& r) { r.no = 5; }},
        {"name", [](auto& r) { r.name = "斬"; }},
        {"mp", [](auto& r) { r.mp = 4; }},
        {"type",
         [](auto& r) {
             r.type = {kSkillTypeAttack, kSkillTypePoison};
         }},
        {"value",
         [](auto& r) {
             r.value = {10, 20};
         }},
        {"hit", [](auto& r) { r.hit = 95; }},
        {"category", [](auto& r) { r.category = "物理"; }},
        {"rare", [](auto& r) { r.rare = 2; }},
        {"buy_price", [](auto& r) { r.buy_price = 100; }},
        {"sell_price", [](auto& r) { r.sell_price = 50; }},
        {"description", [](auto& r) { r.description = "x"; }},
        {"property", [](auto& r) { r.property = "y"; }},
        {"effect_no", [](auto& r) { r.effect_no = 7; }},
    });
}

TEST(RecordReset, PartyMember) {
    expectResetRestoresDefaults<STRUCT_STATUS_DATA>({
        {"no", [](auto& r) { r.no = 0; }},
        {"name", [](auto& r) { r.name = "勇者"; }},
        {"sex", [](auto& r) { r.sex = "女"; }},
        {"file_source", [](auto& r) { r.file_source = "charas/a.png"; }},
        {"growth_type", [](auto& r) { r.growth_type = kGrowthTypeBalance; }},
        {"lv_up_bonus_list",
         [](auto& r) {
             r.lv_up_bonus_list = {{5, 1, 2}};
         }},
        {"current_hp", [](auto& r) { r.current_hp = 30; }},
        {"current_mp", [](auto& r) { r.current_mp = 20; }},
        {"current_status", [](auto& r) { r.current_status = {kStatusNormal}; }},
        {"exp", [](auto& r) { r.exp = 27; }},
        {"lv_up_bonus", [](auto& r) { r.lv_up_bonus = 3; }},
        {"lv", [](auto& r) { r.lv = 3; }},
        {"atk", [](auto& r) { r.atk = 9; }},
        {"def", [](auto& r) { r.def = 9; }},
        {"matk", [](auto& r) { r.matk = 9; }},
        {"mdef", [](auto& r) { r.mdef = 9; }},
        {"agi", [](auto& r) { r.agi = 9; }},
        {"equip_skill_top", [](auto& r) { r.equip_skill_top[3] = someTop(); }},
        {"equip_skill_bottom", [](auto& r) { r.equip_skill_bottom[0] = someBottom(); }},
        {"is_possible_party", [](auto& r) { r.is_possible_party = true; }},
        {"is_leave_party", [](auto& r) { r.is_leave_party = false; }},
        {"entry_party", [](auto& r) { r.entry_party = 2; }},
    });
}

TEST(RecordReset, LoadoutAndSlotSummary) {
    expectResetRestoresDefaults<STRUCT_MYSET_DATA>({
        {"equip_skill_top", [](auto& r) { r.equip_skill_top[1] = someTop(); }},
        {"equip_skill_bottom", [](auto& r) { r.equip_skill_bottom[2] = someBottom(); }},
        {"is_unlocked", [](auto& r) { r.is_unlocked = false; }},
    });
    expectResetRestoresDefaults<STRUCT_SAVE_DATA>({
        {"player_name", [](auto& r) { r.player_name = "勇者"; }},
        {"lv", [](auto& r) { r.lv = 42; }},
        {"map_name", [](auto& r) { r.map_name = "town"; }},
        {"save_date", [](auto& r) { r.save_date = "2017/3/5 09:07"; }},
        {"ending_count", [](auto& r) { r.ending_count = 1; }},
        {"new_game_count", [](auto& r) { r.new_game_count = 1; }},
    });
}

TEST(RecordReset, RunningGame) {
    STRUCT_STATUS_DATA hero;
    hero.no = 0;
    hero.lv = 12;
    STRUCT_SKILL_DATA_TOP ownedTop;
    ownedTop.no = 3;
    ownedTop.qty = 2;
    STRUCT_SKILL_DATA_BOTTOM ownedBottom;
    ownedBottom.no = 4;
    STRUCT_ITEM_DATA item;
    item.no = 1;
    item.qty = 5;
    STRUCT_MYSET_DATA locked;
    locked.is_unlocked = false;
    const std::vector<STRUCT_MYSET_DATA> loadouts = {STRUCT_MYSET_DATA{}, locked};

    expectResetRestoresDefaults<STRUCT_CURRENT_GAME_SET>({
        {"is_game_loaded", [](auto& r) { r.is_game_loaded = true; }},
        {"transition_duration", [](auto& r) { r.transition_duration = 2.0f; }},
        {"sex", [](auto& r) { r.sex = "女"; }},
        {"player_name", [](auto& r) { r.player_name = "ああ"; }},
        {"player_growth_type", [](auto& r) { r.player_growth_type = 6; }},
        {"money", [](auto& r) { r.money = 999; }},
        {"rare_money", [](auto& r) { r.rare_money = 5; }},
        {"map_menu_on",
         [](auto& r) {
             r.map_menu_on = {1, 3};
         }},
        {"map_type", [](auto& r) { r.map_type = "dungeon"; }},
        {"map_name", [](auto& r) { r.map_name = "cave"; }},
        {"map_pos",
         [](auto& r) {
             r.map_pos = {3, 4};
         }},
        {"map_direction", [](auto& r) { r.map_direction = 3; }},
        {"current_bgm", [](auto& r) { r.current_bgm = "field.m4a"; }},
        {"dungeon_gate_map_type", [](auto& r) { r.dungeon_gate_map_type = "dungeon"; }},
        {"dungeon_gate_map_name", [](auto& r) { r.dungeon_gate_map_name = "gate"; }},
        {"dungeon_gate_pos",
         [](auto& r) {
             r.dungeon_gate_pos = {1, 0};
         }},
        {"dungeon_no_escape", [](auto& r) { r.dungeon_no_escape = true; }},
        {"dungeon_no_encount", [](auto& r) { r.dungeon_no_encount = true; }},
        {"dungeon_encount_change_count", [](auto& r) { r.dungeon_encount_change_count = -3; }},
        {"nearest_facility_map_type", [](auto& r) { r.nearest_facility_map_type = "dungeon"; }},
        {"nearest_facility_map_name", [](auto& r) { r.nearest_facility_map_name = "inn"; }},
        {"nearest_facility_map_pos",
         [](auto& r) {
             r.nearest_facility_map_pos = {0, 9};
         }},
        {"nearest_facility_in_dungeon", [](auto& r) { r.nearest_facility_in_dungeon = true; }},
        {"nearest_facility_in_dungeon_tmp_dungeon_gate_map_type",
         [](auto& r) { r.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type = "dungeon"; }},
        {"nearest_facility_in_dungeon_tmp_dungeon_gate_map_name",
         [](auto& r) { r.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name = "g"; }},
        {"nearest_facility_in_dungeon_tmp_dungeon_gate_pos",
         [](auto& r) {
             r.nearest_facility_in_dungeon_tmp_dungeon_gate_pos = {2, 2};
         }},
        {"status_sort_skill_condition",
         [](auto& r) { r.status_sort_skill_condition = "rare:1##:##no:0"; }},
        {"friend_sort_condition", [](auto& r) { r.friend_sort_condition = "lv:0"; }},
        {"player_file_source", [](auto& r) { r.player_file_source = "charas/player_male.png"; }},
        {"party", [&](auto& r) { r.party[2] = hero; }},
        {"skill_top_list", [&](auto& r) { r.skill_top_list = {ownedTop}; }},
        {"skill_bottom_list", [&](auto& r) { r.skill_bottom_list = {ownedBottom}; }},
        {"item_list", [&](auto& r) { r.item_list = {item}; }},
        {"character_list",
         [](auto& r) {
             r.character_list = {0, 4};
         }},
        {"myset_list", [&](auto& r) { r.myset_list = loadouts; }},
        {"ending_count", [](auto& r) { r.ending_count = 1; }},
        {"new_game_count", [](auto& r) { r.new_game_count = 1; }},
        {"purchase_price", [](auto& r) { r.purchase_price = 120; }},
        {"current_version", [](auto& r) { r.current_version = 1.1f; }},
    });
}

TEST(EffectValues, ValuesAreFittedToTypes) {
    const std::vector<kSkillType> two = {kSkillTypeAttack, kSkillTypePoison};
    const std::vector<kSkillType> three = {kSkillTypeHpRecovery, kSkillTypeSpRecovery,
                                           kSkillTypeAll};
    struct Case {
        const char* what;
        std::vector<kSkillType> types;
        std::vector<int> values;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"same length kept", two, {10, 20}, {10, 20}},
        {"shorter gets its first value repeated", three, {40, 7}, {40, 40, 40}},
        {"empty gives zeros", two, {}, {0, 0}},
        {"longer becomes copies of its first", two, {5, 6, 7}, {5, 5}},
        {"no types, no values", {}, {1, 2}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitEffectValues(c.types, c.values), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace game
