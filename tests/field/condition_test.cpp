/*
 * Evaluates condition strings of the form "kind:left operator right" against a game state with
 * fixed contents. The fixture fills the numbers, party, owned lists and flags, and expectAll
 * compares a table of strings with their expected results. Conditions on chance read the engine's
 * global random source, which the tests replace with listed draws or a fixed seed. The last test
 * joins several conditions in one parameter text, where the order of the lines decides which of
 * them are evaluated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "game/core/common_function.h"
#include "game/field/event_condition.h"
#include "tests/core/save_fixture.h"

namespace {

using game::EventCondition;

// A running game with known numbers, party, owned lists and flags.
class Condition : public gstest::GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        auto& g = game();
        g.money = 500;
        g.rare_money = 3;
        g.purchase_price = 1200;
        g.new_game_count = 2;
        g.ending_count = 1;
        // The hero leads nothing: it is found by its number, not by its slot.
        g.party[0].no = 5;
        g.party[1].no = 0;
        g.party[1].equip_skill_top[0].no = 1;  // slot 1: a top half only
        g.party[1].equip_skill_top[1].no = 2;  // slot 2: a whole capsule
        g.party[1].equip_skill_bottom[1].no = 4;
        // Item 1 is owned in quantity 0, which must stay distinct from an item that is not in the
        // list.
        g.item_list = {item(1, "药草", 0), item(3, "圣水", 5)};
        // The name of the first top is the number of the second, so a search for "12" shows
        // whether digits mean a number or a name.
        g.skill_top_list = {top(3, "12", 4), top(12, "火", 2)};
        g.skill_bottom_list = {bottom(4, "突刺", 7)};
        game::CommonFunction::setFlags({"门", "层"}, {"1", "10"});
    }

    void TearDown() override {
        // The random source is global: without this, the draws of one test would carry over into
        // the next.
        engine::setRandomSource(std::make_unique<engine::SeededRandom>(1));
        GameStateTest::TearDown();
    }

    static game::STRUCT_ITEM_DATA item(int no, const std::string& name, int qty) {
        game::STRUCT_ITEM_DATA e;
        e.no = no;
        e.name = name;
        e.qty = qty;
        return e;
    }
    static game::STRUCT_SKILL_DATA_TOP top(int no, const std::string& name, int qty) {
        game::STRUCT_SKILL_DATA_TOP e;
        e.no = no;
        e.name = name;
        e.qty = qty;
        return e;
    }
    static game::STRUCT_SKILL_DATA_BOTTOM bottom(int no, const std::string& name, int qty) {
        game::STRUCT_SKILL_DATA_BOTTOM e;
        e.no = no;
        e.name = name;
        e.qty = qty;
        return e;
    }

    static void draws(std::vector<uint32_t> values) {
        engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::move(values)));
    }

    struct Case {
        const char* condition;
        bool expected;
    };
    static void expectAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(EventCondition::isIf(c.condition), c.expected) << c.condition;
        }
    }
};

TEST_F(Condition, EachKindComparesItsQuantity) {
    // A character condition asks about membership, so only == and != can hold: number 1 is absent,
    // which makes "!=1" true, while ">=0" is false. Items and skills accept a name or a number, as
    // in "3==5" for 圣水 in quantity 5.
    expectAll({
        {"お金:お金==500", true},
        {"お金:お金<500", false},
        {"お金:レアお金>2", true},
        {"課金:金額>=1200", true},
        {"周回:回数==2", true},
        {"クリア:回数!=1", false},
        {"パーティ:人数==2", true},
        {"パーティ:人数>=4", false},
        {"パーティ:キャラクター==5", true},
        {"パーティ:キャラクター==1", false},
        {"パーティ:キャラクター!=1", true},
        {"パーティ:キャラクター>=0", false},
        {"アイテム:圣水>4", true},
        {"アイテム:3==5", true},
        {"スキル下:突刺==7", true},
        {"スキル下:4<7", false},
    });
}

TEST_F(Condition, OperatorsAreTakenInListOrder) {
    // Read with ">" instead of ">=", the right operand would be "=501", i.e. 0.
    expectAll({
        {"お金:お金>=501", false},
        {"お金:お金>=500", true},
        {"お金:お金<=500", true},
        {"お金:お金<=499", false},
        {"お金:お金!=500", false},
        {"お金:お金 >= 500", false},  // the left operand keeps its blank
        {"お金:お金>=  500  ", true},
    });
}

TEST_F(Condition, MalformedConditionsAreFalse) {
    // Covers missing parts, unknown kinds and unknown quantities. "課金:回数>=0" would hold if an
    // unknown quantity counted as 0, so its false result shows that the name is rejected.
    expectAll({
        {"", false},
        {"お金", false},
        {"お金:お金", false},
        {"お金:>=5", false},
        {"お金:お金>=", false},
        {"不明:x==1", false},
        {"お金:金==500", false},
        {"課金:回数>=0", false},
        {"パーティ:誰==0", false},
    });
}

TEST_F(Condition, FlagsCompareAsTextAndAbsenceSatisfiesOnlyNotEqual) {
    expectAll({
        {"フラグ:门==1", true},
        {"フラグ:门!=1", false},
        {"フラグ:门!=2", true},
        {"フラグ:层>=9", false},  // "10" is below "9"
        {"フラグ:层<9", true},
        {"フラグ:从未==1", false},
        {"フラグ:从未!=1", true},
        {"フラグ:从未>=0", false},
        {"フラグ:门 == 1", false},  // "门 " is no flag
        {"フラグ:门 != 1", true},
        {"フラグ:门' OR '1'='1==1", false},  // a name is a value, never statement text
    });
}

TEST_F(Condition, FlagsWithoutADatabaseAreFalseExceptNotEqual) {
    std::filesystem::remove(tmp("main"));
    std::filesystem::remove(root_ + "/assets/image/main");
    // With the database files gone, a flag that was set to 1 answers like one that was never set.
    expectAll({
        {"フラグ:门==1", false},
        {"フラグ:门!=1", true},
        {"フラグ:门>=0", false},
    });
}

TEST_F(Condition, OwnedQuantitiesNeedAnOwnedEntry) {
    // Unlike flags, an entry that is not owned fails even "!=": number 2 is in no item list, so
    // "2!=5" is false.
    expectAll({
        {"アイテム:药草==0", true},   // owned in quantity 0
        {"アイテム:钥匙==0", false},  // never owned
        {"アイテム:2!=5", false},
        {"スキル上:12==2", true},  // digits search by number: the top numbered 12
        {"スキル上:3==4", true},   // the top named "12" answers only to its number
        {"スキル上:火==2", true},
    });
}

TEST_F(Condition, EquipAsksForAWholeCapsuleInTheHerosSlot) {
    // Slots count from 1, so "装備:2" reads index 1, where both halves are set. Slots 0 and 5
    // satisfy neither answer, which keeps a slot outside the range from passing as an empty one.
    expectAll({
        {"装備:1==はい", false},  // a top half alone is no capsule
        {"装備:1==いいえ", true},
        {"装備:1!=はい", true},
        {"装備:2==はい", true},
        {"装備:2!=はい", false},
        {"装備:2>=はい", false},
        {"装備:3==はい", false},
        {"装備:5==はい", false},
        {"装備:5==いいえ", false},
        {"装備:0==いいえ", false},
    });
    // Now no party member has number 0. Without the hero both answers fail, even "no" for a slot
    // that was never filled.
    game().party[1].no = -1;
    EXPECT_FALSE(EventCondition::isIf("装備:2==はい"));
    EXPECT_FALSE(EventCondition::isIf("装備:3==いいえ"));
}

TEST_F(Condition, RandomDrawsFromTheRangeEitherWayRound) {
    // r = 1 + draw % 100
    for (const char* range : {"乱数:[1-100]<=30", "乱数:[100-1]<=30"}) {
        // Each evaluation takes one draw, so the order matters. 129 wraps to 29 and gives 30
        // again; the list is set anew for each spelling of the range.
        draws({29, 30, 129, 99});
        EXPECT_TRUE(EventCondition::isIf(range)) << range;   // 30
        EXPECT_FALSE(EventCondition::isIf(range)) << range;  // 31
        EXPECT_TRUE(EventCondition::isIf(range)) << range;   // 30
        EXPECT_FALSE(EventCondition::isIf(range)) << range;  // 100
    }
    // A range of one value has width 1: 5 + 7 % 1 = 5, whatever is drawn.
    draws({7});
    EXPECT_TRUE(EventCondition::isIf("乱数:[5-5]==5"));
}

TEST_F(Condition, RandomHoldsAboutThreeTimesInTen) {
    engine::setRandomSource(std::make_unique<engine::SeededRandom>(12345));
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        hits += EventCondition::isIf("乱数:[1-100]<=30") ? 1 : 0;
    }
    // The fixed seed makes the count repeatable. For 2000 draws at 0.3 the standard deviation is
    // about 0.01, so the tolerance is roughly four of them.
    EXPECT_NEAR(hits / 2000.0, 0.3, 0.04);
}

TEST_F(Condition, AllConditionLinesMustHoldAndEvaluationStopsAtTheFirstFalse) {
    EXPECT_TRUE(EventCondition::isIfsFromParameters(""));
    // Lines without the condition prefix are skipped, and so is a condition line with nothing
    // after it.
    EXPECT_TRUE(EventCondition::isIfsFromParameters("#ジャンプ:3\n\n其他:1\n条件:\n"));
    EXPECT_TRUE(EventCondition::isIfsFromParameters("条件:お金:お金==500\n条件:フラグ:门==1"));
    EXPECT_FALSE(EventCondition::isIfsFromParameters("条件:お金:お金==500\n条件:フラグ:门==2"));

    // The draw after a false first condition is left for the next evaluation.
    draws({0, 50});
    // Had this call drawn, it would have used up the 0, and the next line would get 1 + 50 = 51
    // instead of 1.
    EXPECT_FALSE(EventCondition::isIfsFromParameters("条件:お金:お金==1\n条件:乱数:[1-100]==1"));
    EXPECT_TRUE(EventCondition::isIf("乱数:[1-100]==1"));
    EXPECT_TRUE(EventCondition::isIfsFromParameters("条件:お金:お金==500\n条件:乱数:[1-100]==51"));
}

}  // namespace
