/*
 * Checks that a saved game comes back equal, both from the working save and from the chosen slot,
 * and how the loadout list maps to its table. The main test fills the game through playALittle(),
 * derives the expected state with asLoaded() while the game is still in memory, saves, wipes the
 * memory, loads and compares. The loadout tests write rows or lists directly and look at the other
 * side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/core/save_fixture.h"

namespace {

using game::CommonFunction;
using game::DataBase;

// A new saved field needs a value other than its default in playALittle(); at its default it would
// pass even if it were never written. If loading does not give it back as it was, asLoaded() has
// to say so too.
class SaveRoundTrip : public gstest::GameStateTest {
  protected:
    // A game in which every saved field holds something other than its default.
    void playALittle() {
        // The quote would end an SQL literal if it were not escaped, and the emoji takes four
        // bytes in UTF-8.
        startNewGame("O'Neil ％😀");
        // With the hero these make a party of four. They join out of number order, so a load that
        // sorted the members by number would be noticed.
        for (int no : {5, 6, 1}) {
            CommonFunction::setEntryParty(no);
        }
        auto& g = game();
        g.sex = "女";
        g.player_file_source = "charas/player_female.png";
        g.player_growth_type = 4;
        g.money = 123456789;
        g.rare_money = 678;
        g.map_menu_on = {1, 3, 5};
        g.map_type = "dungeon";
        g.map_name = "北方洞窟:一层'";
        g.map_pos = {7, 12};
        g.map_direction = 2;
        g.current_bgm = "cave'.m4a";
        g.dungeon_gate_map_type = "dungeon";
        g.dungeon_gate_map_name = "银冠镇";
        g.dungeon_gate_pos = {3, 4};
        g.dungeon_no_escape = true;
        g.dungeon_no_encount = true;
        // A negative value, so the sign has to survive as well.
        g.dungeon_encount_change_count = -20;
        g.nearest_facility_map_type = "dungeon";
        g.nearest_facility_map_name = "北方洞窟:深处";
        g.nearest_facility_map_pos = {9, 1};
        g.nearest_facility_in_dungeon = true;
        g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_type = "dungeon";
        g.nearest_facility_in_dungeon_tmp_dungeon_gate_map_name = "开篇";
        g.nearest_facility_in_dungeon_tmp_dungeon_gate_pos = {5, 6};
        g.status_sort_skill_condition = "rare:1##:##name:0";
        g.friend_sort_condition = "lv:1";
        g.ending_count = 2;
        g.new_game_count = 3;
        g.purchase_price = 480;
        // 2.5 has an exact binary form, so the comparison is free of rounding. It is also above
        // the 1.1 that an upgraded old save gets, and the game is expected back without upgrade
        // changes.
        g.current_version = 2.5f;
        // The hero's record shows the running game's hero.
        g.party[0].sex = g.sex;
        g.party[0].file_source = g.player_file_source;
        g.party[0].growth_type = g.player_growth_type;

        // The two halves of a number get different amounts, 10 to 40 against 21 to 24, so mixing
        // up the two lists would show.
        for (int no = 1; no <= 4; ++no) {
            CommonFunction::setSkillQty(no, 10 * no, true);
            CommonFunction::setSkillQty(no, 20 + no, false);
        }
        CommonFunction::setItemQty(1, 5);
        CommonFunction::setItemQty(2, 1);
        CommonFunction::setItemQty(3, 1200);
        // Values differ between the slots and between the stats of one slot, so swapped rows or
        // columns show: slot 2 gets atk 22, def 23, matk 24, mdef 25 and agi 26.
        for (int slot = 0; slot < 4; ++slot) {
            auto& m = g.party[slot];
            m.current_hp = 11 + slot;
            m.current_mp = 7 + slot;
            m.current_status = {2, 5 + slot};
            m.exp = 1000 + slot;
            m.lv_up_bonus = 3 + slot;
            m.lv = 10 + slot;
            m.atk = 20 + slot;
            m.def = 21 + slot;
            m.matk = 22 + slot;
            m.mdef = 23 + slot;
            m.agi = 24 + slot;
            // Tops rise and bottoms fall with the slot: slot 0 takes top 1 and bottom 4, slot 3
            // takes top 4 and bottom 1. The loadouts below copy from these positions, so they have
            // to be filled first.
            CommonFunction::setEquipSkill(slot, 1, 1 + slot, true);
            CommonFunction::setEquipSkill(slot, 2, 4 - slot, false);
        }
        // Three loadouts and the locked placeholder.
        g.myset_list.clear();
        // Loadout i has a top at i and a bottom at 3 - i, so loadout 0 uses positions 0 and 3. Its
        // other six positions stay empty and must come back empty.
        for (int i = 0; i < 3; ++i) {
            game::STRUCT_MYSET_DATA loadout;
            loadout.reset();
            loadout.equip_skill_top[i] = g.party[i].equip_skill_top[1];
            loadout.equip_skill_bottom[3 - i] = g.party[i].equip_skill_bottom[2];
            g.myset_list.push_back(loadout);
        }
        // The locked entry is not saved; loading adds it again at the end, so the expected list
        // has to end with it.
        game::STRUCT_MYSET_DATA placeholder;
        placeholder.reset();
        placeholder.is_unlocked = false;
        g.myset_list.push_back(placeholder);
    }

    // What loading gives back of that game: prices and effect numbers are not read with
    // equipped halves and loadouts, a bottom's effect number not with the owned list, and
    // entry_party is written only when a member leaves.
    static game::STRUCT_CURRENT_GAME_SET asLoaded(game::STRUCT_CURRENT_GAME_SET g) {
        // Works on the copy passed by value, so the running game keeps its prices.
        auto clear = [](auto& tops, auto& bottoms) {
            for (auto& t : tops) {
                t.buy_price = t.sell_price = 0;
            }
            for (auto& b : bottoms) {
                b.buy_price = b.sell_price = b.effect_no = 0;
            }
        };
        for (auto& m : g.party) {
            clear(m.equip_skill_top, m.equip_skill_bottom);
            m.entry_party = 0;
        }
        for (auto& loadout : g.myset_list) {
            clear(loadout.equip_skill_top, loadout.equip_skill_bottom);
        }
        // Prices stay here, since the owned list does get them back.
        for (auto& b : g.skill_bottom_list) {
            b.effect_no = 0;
        }
        // The rows come back in number order.
        auto byNo = [](const auto& a, const auto& b) { return a.no < b.no; };
        // Items and characters are not sorted, so they must come back in the order they have in
        // memory.
        std::stable_sort(g.skill_top_list.begin(), g.skill_top_list.end(), byNo);
        std::stable_sort(g.skill_bottom_list.begin(), g.skill_bottom_list.end(), byNo);
        // Loading is expected to leave this at 1, whatever the game had before.
        g.transition_duration = 1.0f;
        return g;
    }

    // The single comparisons name the field that differs. If just the last one fails, the
    // difference is in a field without a line of its own.
    static void expectSameGame(const game::STRUCT_CURRENT_GAME_SET& got,
                               const game::STRUCT_CURRENT_GAME_SET& want) {
        EXPECT_EQ(got.sex, want.sex);
        EXPECT_EQ(got.player_name, want.player_name);
        EXPECT_EQ(got.player_file_source, want.player_file_source);
        EXPECT_EQ(got.map_menu_on, want.map_menu_on);
        EXPECT_EQ(got.map_name, want.map_name);
        EXPECT_EQ(got.current_bgm, want.current_bgm);
        EXPECT_EQ(got.status_sort_skill_condition, want.status_sort_skill_condition);
        EXPECT_EQ(got.current_version, want.current_version);
        using gstest::describe;
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(describe(got.party[slot]), describe(want.party[slot])) << "slot " << slot;
        }
        EXPECT_EQ(describe(got.skill_top_list), describe(want.skill_top_list));
        EXPECT_EQ(describe(got.skill_bottom_list), describe(want.skill_bottom_list));
        EXPECT_EQ(describe(got.item_list), describe(want.item_list));
        EXPECT_EQ(got.character_list, want.character_list);
        EXPECT_EQ(describe(got.myset_list), describe(want.myset_list));
        // And every other field at once.
        EXPECT_TRUE(got == want);
    }
};

TEST_F(SaveRoundTrip, EverySavedFieldComesBackFromTheWorkingSaveAndFromTheSlot) {
    playALittle();
    constSet().game_no = 2;
    // Taken before the save, because the reset below wipes the game it is derived from.
    const auto expected = asLoaded(game());
    ASSERT_TRUE(CommonFunction::saveGame());

    game().reset();
    game().money = 1;
    CommonFunction::loadGame();
    expectSameGame(game(), expected);

    // The slot the player chose holds the same game.
    game().reset();
    // The failed load comes first on purpose: it must not hinder the load of slot 2 after it.
    ASSERT_TRUE(DataBase::loadDbFile(1) == false);  // slot 1 was never written
    // Loading a slot takes two steps: this brings the slot's file into the working save, and
    // loadGame() reads that into memory.
    ASSERT_TRUE(DataBase::loadDbFile(2));
    CommonFunction::loadGame();
    expectSameGame(game(), expected);
    EXPECT_EQ(saved("SELECT game_no FROM table_save WHERE no = 0"), "2");
}

TEST_F(SaveRoundTrip, LoadingAWorkingSaveWithoutItsFirstRowKeepsTheDefaults) {
    // Values that loading has to replace with the defaults even though there is no row to read.
    game().money = 50;
    game().sex = "女";
    CommonFunction::loadGame();
    game::STRUCT_CURRENT_GAME_SET fresh;
    fresh.reset();
    fresh.player_file_source = "charas/player_male.png";
    fresh.current_version = 1.1f;  // an old save is upgraded
    // Two empty loadouts and the placeholder.
    game::STRUCT_MYSET_DATA empty;
    empty.reset();
    fresh.myset_list = {empty, empty, empty};
    fresh.myset_list[2].is_unlocked = false;
    EXPECT_TRUE(game() == fresh);
}

TEST_F(SaveRoundTrip, LoadoutTable) {
    struct Case {
        int rows;
        size_t entries;
        bool placeholder;
    };
    // The list has at least two usable loadouts and then the placeholder, up to 30 entries in all:
    // 0 and 1 rows give 2 + 1, 29 rows give 29 + 1, and 30 rows leave no room for the placeholder.
    for (const Case c :
         {Case{0, 3, true}, Case{1, 3, true}, Case{29, 30, true}, Case{30, 30, false}}) {
        // The cases share one save, so the rows of the previous case have to go.
        execSaved("DELETE FROM table_myset");
        for (int i = 0; i < c.rows; ++i) {
            execSaved(
                "INSERT INTO table_myset (no, save_skill_no_1_t, save_skill_no_1_b) "
                "VALUES (" +
                std::to_string(i) + ", 2, 2)");
        }
        CommonFunction::loadGame();
        const auto& list = game().myset_list;
        ASSERT_EQ(list.size(), c.entries) << c.rows << " rows";
        EXPECT_EQ(!list.back().is_unlocked, c.placeholder) << c.rows << " rows";
        // Stops before the placeholder if there is one. With 1 row, entry 0 comes from the table
        // and entry 1 is an empty loadout.
        for (size_t i = 0; i + (c.placeholder ? 1 : 0) < list.size(); ++i) {
            EXPECT_TRUE(list[i].is_unlocked) << c.rows << " rows, entry " << i;
            const bool fromRow = static_cast<int>(i) < c.rows;
            EXPECT_EQ(list[i].equip_skill_top[0].name, fromRow ? "风" : "") << i;
            // Bottom half 2 has the types 01,05 but the single value 30 in the master; the one
            // value serves both types, hence {30, 30}.
            const std::vector<int> values = fromRow ? std::vector<int>{30, 30} : std::vector<int>{};
            EXPECT_EQ(list[i].equip_skill_bottom[0].value, values) << i;
        }
    }
}

TEST_F(SaveRoundTrip, OnlyUnlockedLoadoutsAreSavedUnderTheirListIndex) {
    startNewGame();
    game::STRUCT_MYSET_DATA a;
    a.reset();
    a.equip_skill_top[0].no = 4;
    // The locked entries carry the same half as the unlocked one, so the lock alone decides what
    // is saved.
    game::STRUCT_MYSET_DATA locked = a;
    locked.is_unlocked = false;
    game().myset_list = {locked, a, locked};
    ASSERT_TRUE(CommonFunction::saveGameToTmpNo());
    // Saving the locked entries too would give "0,1,2", and renumbering the saved one would give
    // "0".
    EXPECT_EQ(saved("SELECT group_concat(no) FROM table_myset"), "1");
    EXPECT_EQ(saved("SELECT save_skill_no_1_t FROM table_myset WHERE no = 1"), "4");
}

}  // namespace
