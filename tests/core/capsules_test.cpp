/*
 * Checks how capsule halves are counted in the owned lists and moved to and from the skill slots
 * of party members. setSkillQty creates or changes a row in the top or the bottom list, equipping
 * takes one from that row and copies it into a slot, and releasing gives it back. The isTop flag
 * picks the list and the matching slots, so the table-driven tests run every case for both. All
 * calls work on the one state behind game(), which those tests must clear between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/save_fixture.h"

namespace {

using game::CommonFunction;

// The dates expected before and after later(): 3600 seconds turn 09:07:30 into 10:07:30.
constexpr const char* kStamp = "2017-03-05 09:07:30";
constexpr const char* kLater = "2017-03-05 10:07:30";

class Capsules : public gstest::GameStateTest {
  protected:
    void later() { clock().advance(3600); }
};

TEST_F(Capsules, QuantityChangesOfTopsAndBottoms) {
    // The columns are the quantity owned before (-1: no row), the capsule number, the change, the
    // expected result and the quantity afterwards (-1: no row). The result is 1 only when a row
    // was created. Taking 5 from nothing creates a row at 0, and a first entry of 1500 is not
    // capped, while 999 + 1 stays at 999.
    const gstest::QtyCase cases[] = {
        {"not owned, taken away", -1, 1, -5, 1, 0},
        {"not owned, more than the cap", -1, 1, 1500, 1, 1500},
        {"owned 3, five taken away", 3, 1, -5, 0, 0},
        {"owned 999, one more", 999, 1, 1, 0, 999},
        {"owned 999, registered (+1 then -1)", 999, 1, 0, 0, 998},
        {"number 0", -1, 0, 1, 0, -1},
        {"a negative number", -1, -3, 1, 0, -1},
        {"no such capsule in the master", -1, 55, 1, 0, -1},
    };
    for (const bool isTop : {true, false}) {
        for (const gstest::QtyCase& c : cases) {
            game().skill_top_list.clear();
            game().skill_bottom_list.clear();
            // Adding to an empty list creates the row, hence the result 1. A starting quantity of
            // -1 skips this and leaves both lists empty.
            if (c.ownedQty >= 0) {
                ASSERT_EQ(CommonFunction::setSkillQty(c.no, c.ownedQty, isTop), 1);
            }
            // A change of 0 in the table stands for two calls, not for a change by zero. From 999,
            // the +1 is lost to the cap and the -1 then counts, which leaves 998. Only the second
            // result is compared.
            const bool registering = c.change == 0;
            if (registering) {
                CommonFunction::setSkillQty(c.no, 1, isTop);
                EXPECT_EQ(CommonFunction::setSkillQty(c.no, -1, isTop), c.result) << c.what;
            } else {
                EXPECT_EQ(CommonFunction::setSkillQty(c.no, c.change, isTop), c.result)
                    << c.what << (isTop ? " (top)" : " (bottom)");
            }
            const int qty =
                isTop ? (top(c.no) ? top(c.no)->qty : -1) : (bottom(c.no) ? bottom(c.no)->qty : -1);
            EXPECT_EQ(qty, c.qty) << c.what << (isTop ? " (top)" : " (bottom)");
            // Counting both lists together also shows that nothing was added to the list of the
            // other half.
            const size_t entries = game().skill_top_list.size() + game().skill_bottom_list.size();
            EXPECT_EQ(entries, c.qty < 0 ? 0u : 1u) << c.what;
        }
    }
}

TEST_F(Capsules, ANewHalfCopiesItsMasterRowAndEveryChangeStampsItsDate) {
    EXPECT_EQ(CommonFunction::setSkillQty(2, 1, true), 1);
    EXPECT_EQ(CommonFunction::setSkillQty(3, 1, false), 1);
    // Capsule 2 is already owned as a top, but the bottoms are a separate list, so this creates a
    // row and returns 1. Adding it after capsule 3 lets the check on front() tell appending from
    // sorting.
    EXPECT_EQ(CommonFunction::setSkillQty(2, 1, false), 1);
    const auto& t = *top(2);
    EXPECT_EQ(t.get_date, kStamp);
    EXPECT_EQ(t.name, "风");
    EXPECT_EQ(t.element, "1");
    EXPECT_EQ(t.rare, 2);
    EXPECT_EQ(t.buy_price, 200);
    EXPECT_EQ(t.sell_price, 100);
    EXPECT_EQ(t.description, "风之力");
    const auto& spell = *bottom(3);
    EXPECT_EQ(spell.name, "咒文");
    EXPECT_EQ(spell.mp, 7);
    EXPECT_EQ(spell.type.size(), 3u);
    EXPECT_EQ(spell.value, (std::vector<int>{0, 0, 0})) << "no values: zeros";
    EXPECT_EQ(spell.hit, 90);
    EXPECT_EQ(spell.category, "特殊");
    EXPECT_EQ(spell.property, "大事な物");
    EXPECT_EQ(spell.effect_no, 13);
    EXPECT_EQ(bottom(2)->value, (std::vector<int>{30, 30})) << "short list: first value";
    // New halves are appended, never sorted.
    EXPECT_EQ(game().skill_bottom_list.front().no, 3);

    // Even a change of 0 stamps the date, though it creates no row and leaves the quantity at 1.
    later();
    EXPECT_EQ(CommonFunction::setSkillQty(2, 0, true), 0);
    EXPECT_EQ(top(2)->get_date, kLater);
    EXPECT_EQ(top(2)->qty, 1);
}

TEST_F(Capsules, Equipping) {
    // Member in party slot 1 with top 1 / bottom 1 in skill slot 2.
    struct Case {
        const char* what;
        int party;
        int slot;
        int no;
        int equippedNo;   // the half in (1, 2) afterwards
        int qtyOfNo;      // qty of capsule no afterwards (-1: no entry)
        int qtyOfFormer;  // qty of capsule 1 afterwards
    };
    // Each case starts with 5 of capsule 1 and 2 of capsule 2, and equipping capsule 1 has left 4.
    // Putting capsule 2 over it lowers that to 1 and returns capsule 1 to 5. A capsule not owned
    // yet gets a row at 0. A number missing from the master, or a slot outside 0 to 3, changes
    // nothing, so capsule 1 stays equipped with 4 left.
    const Case cases[] = {
        {"the same capsule again", 1, 2, 1, 1, 4, 4}, {"over another one", 1, 2, 2, 2, 1, 5},
        {"one not owned yet", 1, 2, 4, 4, 0, 5},      {"one the master lacks", 1, 2, 9, 1, -1, 4},
        {"party slot -1", -1, 2, 2, 1, 2, 4},         {"party slot 4", 4, 2, 2, 1, 2, 4},
        {"skill slot -1", 1, -1, 2, 1, 2, 4},         {"skill slot 4", 1, 4, 2, 1, 2, 4},
    };
    for (const bool isTop : {true, false}) {
        for (const Case& c : cases) {
            // Slots and quantities carry over from case to case, so each one starts from a reset
            // state.
            game().reset();
            game().party[1].no = 1;
            CommonFunction::setSkillQty(1, 5, isTop);
            CommonFunction::setSkillQty(2, 2, isTop);
            CommonFunction::setEquipSkill(1, 2, 1, isTop);
            // The clock moves on within every case, so the date is read back here instead of being
            // taken as kStamp.
            const std::string stamped = isTop ? top(1)->get_date : bottom(1)->get_date;
            later();
            CommonFunction::setEquipSkill(c.party, c.slot, c.no, isTop);
            const std::string what = std::string(c.what) + (isTop ? " (top)" : " (bottom)");
            const auto& member = game().party[1];
            const int equipped =
                isTop ? member.equip_skill_top[2].no : member.equip_skill_bottom[2].no;
            EXPECT_EQ(equipped, c.equippedNo) << what;
            // -1 keeps a missing row apart from one at 0, which separates the case the master
            // lacks from the one not owned yet.
            auto qtyOf = [&](int no) {
                if (isTop) {
                    return top(no) ? top(no)->qty : -1;
                }
                return bottom(no) ? bottom(no)->qty : -1;
            };
            EXPECT_EQ(qtyOf(c.no), c.qtyOfNo) << what;
            EXPECT_EQ(qtyOf(1), c.qtyOfFormer) << what;
            if (c.no == 1) {
                // Re-equipping does not touch the date either.
                EXPECT_EQ(isTop ? top(1)->get_date : bottom(1)->get_date, stamped) << what;
            }
            // The other three slots must stay empty in both halves, whichever half was equipped.
            for (int other = 0; other < 4; ++other) {
                if (other != 2) {
                    EXPECT_EQ(member.equip_skill_top[other].no, 0) << what;
                    EXPECT_EQ(member.equip_skill_bottom[other].no, 0) << what;
                }
            }
        }
    }
}

TEST_F(Capsules, AnEquippedHalfIsACopyOfTheOwnedRow) {
    // A member whose character number is 0 can be equipped like any other.
    game().party[0].no = 0;
    CommonFunction::setSkillQty(2, 1, false);
    // This uses up the only one, but the row stays in the list at 0, so the slot can be compared
    // with it field by field.
    CommonFunction::setEquipSkill(0, 0, 2, false);
    const auto& half = game().party[0].equip_skill_bottom[0];
    const auto& row = *bottom(2);
    EXPECT_EQ(half.no, row.no);
    EXPECT_EQ(half.name, row.name);
    EXPECT_EQ(half.mp, row.mp);
    EXPECT_EQ(half.type, row.type);
    EXPECT_EQ(half.value, row.value);
    EXPECT_EQ(half.hit, row.hit);
    EXPECT_EQ(half.category, row.category);
    EXPECT_EQ(half.rare, row.rare);
    EXPECT_EQ(half.buy_price, row.buy_price);
    EXPECT_EQ(half.sell_price, row.sell_price);
    EXPECT_EQ(half.description, row.description);
    EXPECT_EQ(half.effect_no, row.effect_no);
    EXPECT_EQ(row.qty, 0);
    // A row already at 0 still fills a slot and stays at 0.
    CommonFunction::setEquipSkill(0, 1, 2, false);
    EXPECT_EQ(game().party[0].equip_skill_bottom[1].no, 2);
    EXPECT_EQ(bottom(2)->qty, 0);
}

TEST_F(Capsules, Unequipping) {
    game().party[2].no = 5;
    CommonFunction::setSkillQty(1, 1, true);
    CommonFunction::setEquipSkill(2, 3, 1, true);
    // Written directly, so that the release starts at the cap. setSkillQty would hold 999 + 1 at
    // 999, whereas the release makes it 1000.
    top(1)->qty = 999;
    CommonFunction::setReleaseEquipSkill(2, 3, true);
    EXPECT_EQ(top(1)->qty, 1000) << "giving back is not capped";
    EXPECT_EQ(game().party[2].equip_skill_top[3], game::STRUCT_EQUIP_SKILL_DATA_TOP{});

    // An empty half, and a half whose number no owned row holds, stay as they are.
    CommonFunction::setReleaseEquipSkill(2, 3, true);
    EXPECT_EQ(top(1)->qty, 1000);
    // The slot is filled by hand, without an owned row to return the half to. The release must
    // then neither empty the slot nor create a row for capsule 4.
    game().party[2].equip_skill_bottom[0].no = 4;
    game().party[2].equip_skill_bottom[0].name = "突刺";
    CommonFunction::setReleaseEquipSkill(2, 0, false);
    EXPECT_EQ(game().party[2].equip_skill_bottom[0].no, 4);
    EXPECT_EQ(game().party[2].equip_skill_bottom[0].name, "突刺");
    EXPECT_TRUE(game().skill_bottom_list.empty());
}

TEST_F(Capsules, ByCharacterNumberOnlyPartyMembersAreChanged) {
    // The FromCharacterNo calls take the member's number instead of the party slot, so 6 has to
    // lead to slot 3.
    game().party[3].no = 6;
    CommonFunction::setSkillQty(4, 2, true);
    // A copy of the whole state, so the comparison catches any change made by the refused calls,
    // not just one in slots or quantities.
    const auto before = game();
    CommonFunction::setEquipSkillFromCharacterNo(1, 0, 4, true);  // not in the party
    CommonFunction::setEquipSkillFromCharacterNo(6, 4, 4, true);  // skill slot 4
    EXPECT_EQ(game(), before);

    CommonFunction::setEquipSkillFromCharacterNo(6, 1, 4, true);
    EXPECT_EQ(game().party[3].equip_skill_top[1].no, 4);
    EXPECT_EQ(top(4)->qty, 1);
    // Character 1 is not in the party, so the quantity stays at 1. The same call for character 6
    // empties the slot and brings it back to 2.
    CommonFunction::setReleaseEquipSkillFromCharacterNo(1, 1, true);
    EXPECT_EQ(top(4)->qty, 1);
    CommonFunction::setReleaseEquipSkillFromCharacterNo(6, 1, true);
    EXPECT_EQ(game().party[3].equip_skill_top[1].no, 0);
    EXPECT_EQ(top(4)->qty, 2);
}

}  // namespace
