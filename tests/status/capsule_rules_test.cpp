/*
 * Checks the capsule selection rules as plain functions, with hand-made lists and no running game
 * or window. The helpers build tops and bottoms with just the fields the rules are tested on, and
 * most tests run a table of cases through one function. The recommendation tests build on each
 * other: recommendProfiles() turns four stats into one profile per slot, and pickRecommendBottom()
 * takes such a profile with an SP limit. A pick is a capsule number, with 0 for no pick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/status/status_window_capsule_rules.h"

namespace {

using game::kSkillType;
using game::STRUCT_SKILL_DATA_BOTTOM;
using game::STRUCT_SKILL_DATA_TOP;
namespace rules = game::capsule_rules;

std::vector<kSkillType> types(std::initializer_list<int> list) {
    std::vector<kSkillType> out;
    for (int t : list) {
        out.push_back(static_cast<kSkillType>(t));
    }
    return out;
}

// One row of the filter table: a bottom's effect types and category, the filter codes applied to
// it, and the expected answer. The failure message reads types.front(), so a row needs at least
// one type.
struct FilterCase {
    std::vector<int> types;
    std::string category;
    std::vector<int> filter;
    bool passes;
};

// Filter codes are not the type numbers themselves. Code 0 accepts type 0 or 25 and code 4 asks
// for type 5, so {0, 5} passes {0, 4} while {0} fails on code 4 and {5, 1} fails on code 0. Codes
// 6 and -6 look at the category instead, so asking for both can't succeed, and an empty category
// does not count as special. An empty filter lets the bottom through.
TEST(CapsuleBottomFilter, EveryCodeMustPass) {
    const std::vector<FilterCase> cases = {
        {{0}, "物理", {}, true},       {{25}, "物理", {0}, true},
        {{1}, "特殊", {0}, false},     {{0, 5}, "物理", {0, 4}, true},
        {{0}, "物理", {0, 4}, false},  {{5, 1}, "特殊", {0, 4}, false},
        {{7, 18}, "特殊", {1}, true},  {{7, 18}, "特殊", {3}, true},
        {{6}, "特殊", {3}, false},     {{17}, "特殊", {3}, true},
        {{16}, "特殊", {1}, true},     {{26}, "特殊", {2}, true},
        {{4}, "特殊", {2}, true},      {{24}, "特殊", {5}, true},
        {{25}, "特殊", {5}, false},    {{0}, "物理", {6}, true},
        {{0}, "特殊", {6}, false},     {{0}, "特殊", {-6}, true},
        {{0}, "物理", {6, -6}, false}, {{0}, "", {-6}, false},
        {{0}, "物理", {9, -1}, true},  // unknown codes are ignored
    };
    for (const FilterCase& c : cases) {
        std::vector<kSkillType> list;
        for (int t : c.types) {
            list.push_back(static_cast<kSkillType>(t));
        }
        EXPECT_EQ(rules::passesBottomFilter(list, c.category, c.filter), c.passes)
            << "types[0] " << c.types.front() << " category " << c.category << " filter size "
            << c.filter.size();
    }
}

// An empty key keeps its place in the text, so both flags and the separator are still there: two
// empty keys give ":1##:##:0".
TEST(CapsuleSortCondition, KeysAndFlagsJoinedBySeparator) {
    EXPECT_EQ(rules::formatSortCondition("稀有度", false, "消费ＳＰ", true),
              "稀有度:0##:##消费ＳＰ:1");
    EXPECT_EQ(rules::formatSortCondition("", true, "", false), ":1##:##:0");
}

// Slot 2 compares def with mdef, the other three compare atk with matk. With 20, 5, 10, 5 the
// attack slots become physical, but 5 against 5 makes slot 2 special. With 10, 9, 10, 3 it is the
// other way round: 10 against 10 is special and 9 against 3 physical.
TEST(RecommendProfiles, CategoryFollowsTheStrongerStatAndTiesAreSpecial) {
    auto physical = rules::recommendProfiles(/*atk*/ 20, /*def*/ 5, /*matk*/ 10, /*mdef*/ 5);
    EXPECT_EQ(physical[0].category, "物理");
    EXPECT_EQ(physical[1].category, "物理");
    EXPECT_EQ(physical[2].category, "特殊");  // def equal to mdef
    EXPECT_EQ(physical[3].category, "物理");
    auto even = rules::recommendProfiles(10, 9, 10, 3);
    EXPECT_EQ(even[0].category, "特殊");
    EXPECT_EQ(even[2].category, "物理");
    // Only the main slot's profile is limited to single targets.
    EXPECT_FALSE(even[0].allTargets);
    EXPECT_TRUE(even[1].allTargets && even[2].allTargets && even[3].allTargets);
    EXPECT_EQ(even[2].wanted, (std::vector<int>{1, 3, 4, 18, 5}));
    EXPECT_EQ(rules::recommendSpLimit(10, 20), 50);
}

// The quantity defaults to 1, so a case spells it out only when the copy is missing.
STRUCT_SKILL_DATA_TOP top(int no, const std::string& element, int rare, int qty = 1) {
    STRUCT_SKILL_DATA_TOP t;
    t.no = no;
    t.element = element;
    t.rare = rare;
    t.qty = qty;
    return t;
}

// The element counts before rarity: in the first case number 2 with rarity 5 wins over number 3
// with rarity 6, whose element differs. Other elements are considered only when no copy of the
// wanted one can be used, as in the third case.
TEST(RecommendTop, RarestOfTheElementThenRarestOfAnyOther) {
    struct Case {
        std::vector<STRUCT_SKILL_DATA_TOP> owned;
        std::string element;
        int expected;
    };
    const std::vector<Case> cases = {
        {{top(1, "0", 3), top(2, "0", 5), top(3, "2", 6)}, "0", 2},
        {{top(1, "0", 3), top(2, "0", 5, 0), top(3, "2", 6)}, "0", 1},  // no spare copy
        {{top(1, "1", 3), top(3, "2", 6)}, "0", 3},
        {{top(1, "0", 4), top(2, "0", 4)}, "0", 1},  // equal rarity: earlier in the list
        {{top(1, "0", 0), top(2, "1", 0)}, "0", 0},  // rarity 0 is never chosen
        {{top(1, "1", 2), top(2, "3", 4), top(3, "1", 4)}, "", 2},  // empty element: rarest
        {{}, "0", 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rules::pickRecommendTop(cases[i].owned, cases[i].element), cases[i].expected)
            << "case " << i;
    }
}

STRUCT_SKILL_DATA_BOTTOM bottom(int no, std::initializer_list<int> t, const std::string& category,
                                int rare, int mp, int value = 10, int qty = 1) {
    STRUCT_SKILL_DATA_BOTTOM b;
    b.no = no;
    b.type = types(t);
    // One value per type, so that the two lists keep the same length and can be read by the same
    // index.
    for (size_t i = 0; i < b.type.size(); ++i) {
        b.value.push_back(value);
    }
    b.category = category;
    b.rare = rare;
    b.mp = mp;
    b.qty = qty;
    return b;
}

TEST(RecommendBottom, RankingKeysInTurn) {
    const auto a = bottom(1, {0}, "物理", 1, 5);
    const auto s = bottom(2, {0}, "特殊", 1, 5);
    const auto none = bottom(3, {0}, "", 1, 5);
    // Category texts are compared by bytes. In UTF-8, 物 ends in A9 and 特 in B9 after the same two
    // bytes, so ascending order puts physical first and descending order puts special first.
    EXPECT_TRUE(rules::rankBottomBefore(a, s, "物理"));
    EXPECT_TRUE(rules::rankBottomBefore(s, a, "特殊"));
    // An empty category text sorts first for physical and last for special (byte order).
    EXPECT_TRUE(rules::rankBottomBefore(none, a, "物理"));
    EXPECT_TRUE(rules::rankBottomBefore(a, none, "特殊"));
    // Each of the next four bottoms improves on a in one respect: higher rarity, a second type, a
    // higher value, a lower SP cost.
    EXPECT_TRUE(rules::rankBottomBefore(bottom(4, {0}, "物理", 3, 5), a, "物理"));
    EXPECT_TRUE(rules::rankBottomBefore(bottom(5, {0, 5}, "物理", 1, 5), a, "物理"));
    EXPECT_TRUE(rules::rankBottomBefore(bottom(6, {0}, "物理", 1, 5, 20), a, "物理"));
    EXPECT_TRUE(rules::rankBottomBefore(bottom(7, {0}, "物理", 1, 4), a, "物理"));
    // Bottoms that differ only in number are equal: neither goes before the other, as a strict
    // ordering for sorting requires.
    EXPECT_FALSE(rules::rankBottomBefore(a, bottom(8, {0}, "物理", 1, 5), "物理"));
}

TEST(RecommendBottom, PassesAndLimits) {
    const auto profiles = rules::recommendProfiles(20, 5, 10, 5);  // physical attacker
    struct Case {
        const char* what;
        std::vector<STRUCT_SKILL_DATA_BOTTOM> owned;
        int slot;
        int limit;
        int expected;
    };
    // The search goes from strict to loose. For the main slot, {0, 5} is skipped at first because
    // it hits all targets, and it is taken in the second pass if no single attack was found, even
    // though number 2 is rarer there. For slot 2, number 3 has the wanted type 1 but costs 99
    // against a limit of 50; neither of the others has a wanted type, so the rarer of them, number
    // 2, is taken.
    const std::vector<Case> cases = {
        {"physical single attack before a rarer special one",
         {bottom(1, {0}, "特殊", 5, 3), bottom(2, {0}, "物理", 1, 3)},
         0,
         50,
         2},
        {"mp equal to the limit qualifies", {bottom(1, {0}, "物理", 1, 50)}, 0, 50, 1},
        {"mp one above does not", {bottom(1, {0}, "物理", 1, 51)}, 0, 50, 0},
        {"no spare copy", {bottom(1, {0}, "物理", 1, 3, 10, 0)}, 0, 50, 0},
        {"main slot passes an all-target attack in the first pass",
         {bottom(1, {0, 5}, "物理", 3, 3), bottom(2, {0}, "物理", 1, 3)},
         0,
         50,
         2},
        {"main slot takes the all-target attack in the second pass",
         {bottom(1, {0, 5}, "物理", 3, 3), bottom(2, {1}, "物理", 5, 3)},
         0,
         50,
         1},
        {"slot 1 prefers the all-target attack",
         {bottom(2, {0}, "物理", 3, 3), bottom(1, {0, 5}, "物理", 1, 3)},
         1,
         50,
         1},
        {"wanted order beats ranking",
         {bottom(1, {24}, "物理", 5, 3), bottom(2, {17, 5}, "物理", 1, 3)},
         1,
         50,
         2},
        {"slot 2 falls through to any affordable bottom",
         {bottom(1, {0}, "特殊", 1, 3), bottom(2, {6}, "特殊", 4, 3),
          bottom(3, {1}, "特殊", 9, 99)},
         2,
         50,
         2},
        {"slot 2 takes an all-target attack in the first pass",
         {bottom(1, {0, 5}, "特殊", 1, 3), bottom(2, {6}, "特殊", 4, 3)},
         2,
         50,
         1},
        {"nothing affordable", {bottom(1, {1}, "特殊", 1, 60)}, 2, 50, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::pickRecommendBottom(c.owned, profiles[c.slot], c.limit), c.expected)
            << c.what;
    }
}

}  // namespace
