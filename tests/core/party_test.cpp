#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/save_fixture.h"

namespace {

using game::CommonFunction;
using game::STRUCT_STATUS_DATA;

class Party : public gstest::GameStateTest {
  protected:
    // One column of a character's save row.
    static std::string row(int no, const std::string& column) {
        return saved("SELECT " + column + " FROM table_character WHERE no = " + std::to_string(no));
    }
    static std::vector<int> stats(const STRUCT_STATUS_DATA& s) {
        return {s.atk, s.def, s.matk, s.mdef, s.agi};
    }
    static std::vector<int> savedStats(int no) {
        std::vector<int> v;
        for (const char* c : {"atk", "def", "matk", "mdef", "agi"}) {
            v.push_back(std::stoi(row(no, c)));
        }
        return v;
    }
    int qtyTop(int no) {
        for (const auto& e : game().skill_top_list) {
            if (e.no == no) {
                return e.qty;
            }
        }
        return -1;
    }
    int qtyBottom(int no) {
        for (const auto& e : game().skill_bottom_list) {
            if (e.no == no) {
                return e.qty;
            }
        }
        return -1;
    }
};

TEST_F(Party, LevelUpBonusTables) {
    struct Case {
        const char* text;
        std::vector<std::vector<int>> bonus;
    };
    const Case cases[] = {
        {"5:[1,2],10:[3,4]", {{5, 1, 2}, {10, 3, 4}}},
        {"5:[1,2]", {{5, 1, 2}}},
        {"", {}},
        {"5:[1,2],10:[3", {{5, 1, 2}}},
        {"5:[,2],10:[3,4]", {}},
        {"5:[1,2],:[3,4]", {{5, 1, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonFunction::getLvUpBonus(c.text), c.bonus) << c.text;
    }
    EXPECT_EQ(CommonFunction::convertIntToVectorInt(7), std::vector<int>{7});
}

TEST_F(Party, ReadingCharacters) {
    startNewGame("O'Neil");
    EXPECT_TRUE(CommonFunction::getStatusData({}).empty());
    EXPECT_TRUE(CommonFunction::getStatusData({42}).empty());

    const auto both = CommonFunction::getStatusData({1, 0, 42});
    ASSERT_EQ(both.size(), 2u);
    const auto& hero = both[0].no == 0 ? both[0] : both[1];
    const auto& lina = both[0].no == 1 ? both[0] : both[1];

    // The hero is who the player made; the master's name is not used.
    EXPECT_EQ(hero.name, "O'Neil");
    EXPECT_EQ(hero.sex, "男");
    EXPECT_EQ(hero.lv, 1);
    EXPECT_EQ(hero.equip_skill_top[0].name, "火");
    EXPECT_EQ(hero.equip_skill_bottom[0].name, "斩击");
    EXPECT_EQ(hero.equip_skill_top[0].buy_price, 0) << "prices are not read here";

    // A master row without a save row: level 0, save values 0, empty skills.
    EXPECT_EQ(lina.name, "莉娜");
    EXPECT_EQ(lina.growth_type, 3);
    EXPECT_EQ(lina.lv_up_bonus_list, (std::vector<std::vector<int>>{{5, 1, 2}, {10, 3, 4}}));
    EXPECT_EQ(lina.lv, 0);
    EXPECT_EQ(lina.current_hp, 0);
    EXPECT_EQ(lina.lv_up_bonus, 0);
    EXPECT_EQ(stats(lina), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(lina.equip_skill_top[0].no, 0);
    EXPECT_FALSE(lina.is_possible_party);
    EXPECT_TRUE(lina.current_status.empty());
}

TEST_F(Party, SavedSkillsAndAilmentsAreReadBack) {
    startNewGame();
    execSaved(
        "UPDATE table_character SET current_status = '5,2', save_skill_no_2_t = 4, "
        "save_skill_no_2_b = 2, save_skill_no_4_b = 3 WHERE no = 0");
    const auto hero = CommonFunction::getStatusData({0}).at(0);
    EXPECT_EQ(hero.current_status, (std::vector<int>{2, 5}));
    EXPECT_EQ(hero.equip_skill_top[1].name, "光");
    EXPECT_EQ(hero.equip_skill_bottom[1].value, (std::vector<int>{30, 30}));
    EXPECT_EQ(hero.equip_skill_bottom[3].value, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(hero.equip_skill_bottom[3].category, "特殊");
    EXPECT_EQ(hero.equip_skill_top[3].no, 0);
}

TEST_F(Party, DefaultStatus) {
    struct Case {
        const char* what;
        int no;
        int heroLevel;
        int level;
        std::vector<int> stats;
    };
    const Case cases[] = {
        {"equal bases at level 1", 1, 1, 1, {5, 5, 5, 5, 5}},
        {"equal bases at level 2: the rest from atk on", 1, 2, 2, {7, 7, 7, 6, 6}},
        {"uneven bases: 97 points over 12, 14, 6, 8, 10", 5, 10, 10, {24, 28, 11, 15, 19}},
        {"all-zero bases spread evenly", 3, 2, 2, {7, 7, 7, 6, 6}},
        {"the landlord", 2, 3, 100, {255, 255, 255, 255, 255}},
        {"the ruin, the other name at the top", 7, 3, 100, {255, 255, 255, 255, 255}},
        {"stats stop at 255", 5, 200, 200, {255, 255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        TearDown();  // a fresh data folder for each case
        SetUp();
        game().party[0].no = 0;
        game().party[0].lv = c.heroLevel;
        EXPECT_EQ(CommonFunction::setDefaultStatus(c.no), 1) << c.what;
        const std::vector<int> s = savedStats(c.no);
        EXPECT_EQ(s, c.stats) << c.what;
        const int lv = c.level;
        EXPECT_EQ(row(c.no, "lv"), std::to_string(lv)) << c.what;
        EXPECT_EQ(row(c.no, "exp"), std::to_string(lv * lv * lv)) << c.what;
        EXPECT_EQ(row(c.no, "current_hp"), std::to_string(lv + s[1] + s[3])) << c.what;
        EXPECT_EQ(row(c.no, "current_mp"), std::to_string(lv + s[0] + s[2])) << c.what;
        EXPECT_EQ(row(c.no, "current_status"), "0") << c.what;
        EXPECT_EQ(row(c.no, "is_leave_party"), "1") << c.what;
        EXPECT_EQ(row(c.no, "entry_party"), "<null>") << c.what;
        EXPECT_EQ(game().character_list, std::vector<int>{c.no}) << c.what;
    }
}

TEST_F(Party, DefaultStatusRegistersTheFirstSkillOfRecruitsOnly) {
    game().party[0].no = 0;
    CommonFunction::setSkillQty(2, 7, true);
    ASSERT_EQ(CommonFunction::setDefaultStatus(1), 1);
    EXPECT_EQ(row(1, "save_skill_no_1_t"), "2");
    EXPECT_EQ(row(1, "save_skill_no_1_b"), "2");
    EXPECT_EQ(row(1, "is_possible_party"), "1");
    EXPECT_EQ(qtyTop(2), 7) << "a known capsule keeps its count";
    EXPECT_EQ(qtyBottom(2), 0) << "a new one is known with none spare";

    ASSERT_EQ(CommonFunction::setDefaultStatus(4), 1);
    EXPECT_EQ(row(4, "is_possible_party"), "0");
    EXPECT_EQ(qtyTop(4), -1) << "an enemy's capsules stay unknown";
}

TEST_F(Party, DefaultStatusWritesNothingWithoutTheHeroOrOverAnExistingRow) {
    EXPECT_EQ(CommonFunction::setDefaultStatus(1), 0);
    EXPECT_EQ(row(1, "lv"), "<none>");
    EXPECT_EQ(CommonFunction::setDefaultStatus(-1), 0);

    game().party[2].no = 0;
    ASSERT_EQ(CommonFunction::setDefaultStatus(1), 1);
    execSaved("UPDATE table_character SET lv = 40 WHERE no = 1");
    EXPECT_EQ(CommonFunction::setDefaultStatus(1), 0);
    EXPECT_EQ(row(1, "lv"), "40");
    EXPECT_EQ(game().character_list, std::vector<int>{1});
}

TEST_F(Party, ARecruitWithoutASaveRowJoinsWithItsStartingRow) {
    startNewGame();
    game().party[0].lv = 2;
    CommonFunction::setEntryParty(1);
    const auto& lina = game().party[1];
    ASSERT_EQ(lina.no, 1);
    EXPECT_EQ(lina.lv, 2);
    EXPECT_EQ(stats(lina), (std::vector<int>{7, 7, 7, 6, 6}));
    EXPECT_EQ(lina.current_hp, 2 + 7 + 6);
    EXPECT_EQ(lina.entry_party, 1);
    EXPECT_EQ(lina.equip_skill_top[0].no, 2);
    EXPECT_EQ(row(1, "lv"), "2");
    EXPECT_EQ(game().character_list, (std::vector<int>{0, 1}));

    // Already in the party: not twice.
    CommonFunction::setEntryParty(1);
    EXPECT_EQ(game().party[2].no, -1);
}

TEST_F(Party, AFullPartyTakesNoFifthMember) {
    startNewGame();
    for (int no : {1, 5, 6}) {
        CommonFunction::setEntryParty(no);
    }
    const auto before = game();
    CommonFunction::setEntryParty(2);
    EXPECT_EQ(game(), before);
    EXPECT_EQ(row(2, "lv"), "<none>");
    CommonFunction::setEntryParty(before.party[1]);
    EXPECT_EQ(game(), before);
}

TEST_F(Party, LeavingGivesBackEveryHalfButTheMainTopAndWritesTheSaveRow) {
    startNewGame();
    CommonFunction::setEntryParty(5);
    ASSERT_EQ(game().party[1].no, 5);
    // Its main skill is top 3 / bottom 4; the sub skills get other capsules.
    const int tops[] = {0, 1, 2, 4};
    const int bottoms[] = {0, 1, 2, 3};
    for (int k = 1; k < 4; ++k) {
        CommonFunction::setEquipSkill(1, k, tops[k], true);
        CommonFunction::setEquipSkill(1, k, bottoms[k], false);
    }
    auto& knight = game().party[1];
    knight.current_hp = 3;
    knight.exp = 999;
    knight.lv_up_bonus = 12;
    knight.current_status = {2, 5};
    const int topQty = qtyTop(3);        // its main top is capsule 3
    const int bottomQty = qtyBottom(4);  // its main bottom is capsule 4

    const STRUCT_STATUS_DATA left = CommonFunction::setLeavePartyByCharacterNo(5);
    EXPECT_EQ(left.no, 5);
    EXPECT_EQ(game().party[1].no, -1);
    EXPECT_EQ(left.equip_skill_top[0].no, 3) << "the main skill's top stays";
    EXPECT_EQ(left.equip_skill_bottom[0].no, 0);
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(left.equip_skill_top[k].no, 0) << k;
        EXPECT_EQ(left.equip_skill_bottom[k].no, 0) << k;
    }
    EXPECT_EQ(qtyTop(3), topQty);
    EXPECT_EQ(qtyBottom(4), bottomQty + 1);
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(qtyTop(tops[k]), 1) << k;
        EXPECT_EQ(qtyBottom(bottoms[k]), 1) << k;
    }

    EXPECT_EQ(row(5, "current_hp"), "3");
    EXPECT_EQ(row(5, "exp"), "999");
    EXPECT_EQ(row(5, "lv_up_bonus"), "12");
    EXPECT_EQ(row(5, "current_status"), "2,5");
    EXPECT_EQ(row(5, "entry_party"), "1");
    EXPECT_EQ(row(5, "save_skill_no_1_t"), "3");
    EXPECT_EQ(row(5, "save_skill_no_1_b"), "0");
    EXPECT_EQ(row(5, "save_skill_no_3_t"), "0");

    // Nothing to take out: empty records, nothing changes.
    const auto before = game();
    EXPECT_EQ(CommonFunction::setLeavePartyByCharacterNo(5).no, -1);
    EXPECT_EQ(CommonFunction::setLeavePartyByPartyNo(1).no, -1);
    EXPECT_EQ(CommonFunction::setLeavePartyByPartyNo(4).no, -1);
    EXPECT_EQ(CommonFunction::setLeaveParty(-1, 0).no, -1);
    EXPECT_EQ(CommonFunction::setLeaveParty(0, -1).no, -1);
    EXPECT_EQ(game(), before);

    // Coming back reads the row as it was written.
    CommonFunction::setEntryParty(5);
    EXPECT_EQ(game().party[1].current_hp, 3);
    EXPECT_EQ(game().party[1].entry_party, 2);
    EXPECT_EQ(game().party[1].current_status, (std::vector<int>{2, 5}));
}

TEST_F(Party, JoiningAnOccupiedSlotTakesTheOccupantOutFirst) {
    startNewGame();
    CommonFunction::setEntryParty(5);
    game().party[1].current_hp = 1;
    CommonFunction::setDefaultStatus(6);
    auto mage = CommonFunction::getStatusData({6}).at(0);
    CommonFunction::setEntryParty(1, mage);
    EXPECT_EQ(game().party[1].no, 6);
    EXPECT_EQ(row(5, "current_hp"), "1");
    // Slots out of range, an empty record, a member already in a slot: nothing.
    const auto before = game();
    CommonFunction::setEntryParty(4, mage);
    CommonFunction::setEntryParty(-1, mage);
    CommonFunction::setEntryParty(2, STRUCT_STATUS_DATA{});
    CommonFunction::setEntryParty(2, game().party[1]);
    EXPECT_EQ(game(), before);
}

TEST_F(Party, AFirstJoinRegistersTheMembersCapsulesWithoutCopies) {
    startNewGame();
    CommonFunction::setDefaultStatus(6);
    execSaved(
        "UPDATE table_character SET save_skill_no_3_t = 1, save_skill_no_3_b = 1 "
        "WHERE no = 6");
    game().skill_top_list.clear();
    game().skill_bottom_list.clear();
    CommonFunction::setEntryParty(6);
    EXPECT_EQ(qtyTop(4), 0);
    EXPECT_EQ(qtyBottom(3), 0);
    EXPECT_EQ(qtyTop(1), 0);
    EXPECT_EQ(qtyBottom(1), 0);
    EXPECT_EQ(game().skill_top_list.size(), 2u);

    // A member who joined before is not registered again.
    CommonFunction::setLeavePartyByCharacterNo(6);
    game().skill_top_list.clear();
    CommonFunction::setEntryParty(6);
    EXPECT_EQ(qtyTop(4), -1);
}

TEST_F(Party, LockedMembersKeepTheirSwitchesThroughLeavingAndRejoining) {
    startNewGame();
    CommonFunction::setIsLeaveParty(0, false);
    EXPECT_FALSE(game().party[0].is_leave_party);
    EXPECT_EQ(row(0, "is_leave_party"), "0");

    // A character without a row gets its starting row first.
    CommonFunction::setIsLeaveParty(1, false);
    EXPECT_EQ(row(1, "is_leave_party"), "0");
    EXPECT_EQ(row(1, "lv"), "1");
    CommonFunction::setEntryParty(1);
    EXPECT_FALSE(game().party[1].is_leave_party);
    CommonFunction::setLeavePartyByCharacterNo(1);
    EXPECT_EQ(row(1, "is_leave_party"), "0");
    CommonFunction::setEntryParty(1);
    EXPECT_FALSE(game().party[1].is_leave_party);

    CommonFunction::setIsPossibleParty(1, false);
    EXPECT_FALSE(game().party[1].is_possible_party);
    EXPECT_EQ(row(1, "is_possible_party"), "0");
    CommonFunction::setIsLeaveParty(1, true);
    EXPECT_TRUE(game().party[1].is_leave_party);
    EXPECT_EQ(row(1, "is_leave_party"), "1");
}

TEST_F(Party, FieldMenuSwitches) {
    CommonFunction::setMapMenu(true, 3);
    CommonFunction::setMapMenu(true, 1);
    CommonFunction::setMapMenu(true, 3);
    CommonFunction::setMapMenu(true, 6);
    CommonFunction::setMapMenu(true, 0);
    EXPECT_EQ(game().map_menu_on, (std::vector<int>{1, 3}));
    CommonFunction::setMapMenu(false, 1);
    CommonFunction::setMapMenu(false, 5);
    EXPECT_EQ(game().map_menu_on, std::vector<int>{3});
}

}  // namespace
