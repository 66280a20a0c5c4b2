/*
 * The lookups that turn script texts and codes into types, names, image paths and colours are
 * compared with literal tables. Their shared rule is an exact match: a stray space, a wrong length
 * or a number out of range gives the neutral result, such as -1, an empty text or the no-element
 * colours. Skill types are checked first as single codes, then as lists, whose order, repeats and
 * mixture decide the combined name and the groups they belong to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/core/game_config.h"

namespace game {
namespace {

using Types = std::vector<kSkillType>;

// Builds a list from plain numbers. The cast lets a case include -1, the value an unreadable code
// turns into.
Types types(std::initializer_list<int> values) {
    Types result;
    for (int v : values) {
        result.push_back(static_cast<kSkillType>(v));
    }
    return result;
}

// A code needs exactly two digits and a value of at most 29. "30" has the right form but is too
// large, " 7" and "-1" have the right length but are not all digits, and "007" is too long.
TEST(SkillTypeTexts, OnlyTwoDigitCodesUpTo29) {
    const std::pair<const char*, int> cases[] = {
        {"00", 0},  {"07", 7},  {"29", 29},  {"7", -1},  {"30", -1}, {"", -1},
        {" 7", -1}, {"ab", -1}, {"007", -1}, {"-1", -1}, {"1a", -1},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(GameConfig::SKILL_TYPE(text), expected) << "'" << text << "'";
    }
    EXPECT_EQ(CommonFunction::convertStringToVectorSkillType("01,,05"), types({1, 5}));
    // An empty piece between commas is dropped, as in the line above, but an unreadable one keeps
    // its place as -1. Pieces are not trimmed, so " 02" with its leading space is unreadable too.
    EXPECT_EQ(CommonFunction::convertStringToVectorSkillType("01,x, 02,29"),
              types({1, -1, -1, 29}));
    EXPECT_EQ(CommonFunction::convertStringToVectorSkillType(""), Types{});
}

TEST(SkillTypeNames, SingleTypes) {
    const std::pair<int, const char*> cases[] = {
        {0, "攻击"},      {1, "ＨＰ"},  {2, "ＳＰ"},  {3, "复活"},  {4, "异常"},  {5, "全体"},
        {7, "攻击"},      {9, "防御"},  {10, "特攻"}, {13, "特防"}, {15, "敏捷"}, {17, "能力值"},
        {18, "打消效果"}, {19, "中毒"}, {20, "麻痹"}, {21, "睡眠"}, {22, "混乱"}, {23, "幻觉"},
        {24, "魅惑"},     {25, "自爆"}, {26, "牺牲"}, {27, "逃脱"}, {28, "传送"}, {29, "遇敌"},
        {30, ""},         {-1, ""},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(GameConfig::SKILL_TYPE_NAME(static_cast<kSkillType>(type)), name) << type;
    }
}

// The list is sorted and its parts are joined in a fixed order, so the order in the script does
// not matter. {7, 6, 5, 1, 0, 0} becomes the whole-group word, attack raised, attack lowered, HP
// recovery and then attack x 2. Types of one group share a single ending, as attack and defence
// raised do for {6, 8}. The hit count appears for two to nine attacks and is left out for one or
// ten. An unknown type adds nothing.
TEST(SkillTypeNames, CombinedNameOfAList) {
    const std::pair<Types, const char*> cases[] = {
        {types({5, 1}), "全体ＨＰ回复"},
        {types({0, 0, 0}), "攻击ｘ３"},
        {types({6, 8}), "攻击防御提升"},
        {types({0, 19}), "中毒攻击"},
        {types({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "攻击"},  // ten hits carry no count
        {types({0, 0, 0, 0, 0, 0, 0, 0, 0}), "攻击ｘ９"},
        {types({0}), "攻击"},
        {types({9, 7}), "攻击防御降低"},  // sorted first
        {types({4, 2, 1}), "ＨＰＳＰ异常回复"},
        {types({3, 5}), "全体复活"},
        {types({7, 6, 5, 1, 0, 0}), "全体攻击提升攻击降低ＨＰ回复攻击ｘ２"},
        {types({-1, 19}), "中毒"},
        {Types{}, ""},
    };
    for (const auto& [list, name] : cases) {
        EXPECT_EQ(GameConfig::SKILL_TYPE_NAME(list), name) << name;
    }
}

// A list belongs to the map, party or enemy group as soon as one of its types does, so {0, 1} is
// in all three. The noPower column works the other way: one type such as 0 or 1 makes it false,
// and an empty list, with nothing to spoil it, is true. An unknown type belongs to no group and
// makes noPower false as well.
TEST(SkillTypeGroups, MapPartyEnemyAndPowerless) {
    struct Case {
        Types list;
        bool map, party, enemy, noPower;
    };
    const Case cases[] = {
        {Types{}, false, false, false, true},         {types({0}), false, false, true, false},
        {types({1}), true, true, false, false},       {types({3}), true, true, false, false},
        {types({4}), true, true, false, true},        {types({5}), false, false, false, true},
        {types({16}), false, true, false, false},     {types({17}), false, false, true, false},
        {types({18}), false, false, false, true},     {types({25}), false, false, true, false},
        {types({26}), false, true, false, false},     {types({27}), true, false, false, false},
        {types({29}), true, false, false, false},     {types({0, 1}), true, true, true, false},
        {types({4, 5, 18}), true, true, false, true}, {types({-1}), false, false, false, false},
    };
    for (const auto& c : cases) {
        // The combined name serves only as a label in failure messages.
        const std::string name = GameConfig::SKILL_TYPE_NAME(c.list);
        EXPECT_EQ(GameConfig::IS_SKILL_TYPE_USE_MAP(c.list), c.map) << name;
        EXPECT_EQ(GameConfig::IS_SKILL_TYPE_USE_PARTY(c.list), c.party) << name;
        EXPECT_EQ(GameConfig::IS_SKILL_TYPE_USE_ENEMY(c.list), c.enemy) << name;
        EXPECT_EQ(CommonFunction::isSkillTypeChangeValue(c.list), c.noPower) << name;
    }
}

TEST(PropertyAndCategory, ExactTextsOnly) {
    EXPECT_TRUE(GameConfig::IS_PROPERTY_NOT_LOST_GROUP("使い放題"));
    EXPECT_TRUE(GameConfig::IS_PROPERTY_NOT_LOST_GROUP("大事な物"));
    EXPECT_FALSE(GameConfig::IS_PROPERTY_NOT_LOST_GROUP("使い放題 "));
    EXPECT_FALSE(GameConfig::IS_PROPERTY_NOT_LOST_GROUP(""));
    // The two known categories come back unchanged, and other text becomes empty.
    EXPECT_EQ(GameConfig::SKILL_CATEGORY_NAME("物理"), "物理");
    EXPECT_EQ(GameConfig::SKILL_CATEGORY_NAME("特殊"), "特殊");
    EXPECT_EQ(GameConfig::SKILL_CATEGORY_NAME("魔法"), "");
}

TEST(StatusAndGrowth, IconsAndScriptWords) {
    const std::pair<int, const char*> icons[] = {
        {0, ""},
        {1, "menu_status/dead.png"},
        {2, "menu_status/poison.png"},
        {3, "menu_status/paralysis.png"},
        {4, "menu_status/confusion.png"},
        {5, "menu_status/sleep.png"},
        {6, "menu_status/phantom.png"},
        {7, "menu_status/charm.png"},
        {8, ""},
        {-1, ""},
    };
    // Status 0 has no icon, and numbers outside the range return the same empty path, so an empty
    // result does not tell the two apart.
    for (const auto& [status, path] : icons) {
        EXPECT_EQ(GameConfig::STATUS_PATH(status), path) << status;
    }
    const std::pair<const char*, kGrowthType> words[] = {
        {"攻击", kGrowthTypeAtk},  {"防御", kGrowthTypeDef},   {"特攻", kGrowthTypeMatk},
        {"特防", kGrowthTypeMdef}, {"敏捷", kGrowthTypeAgi},   {"バランス", kGrowthTypeBalance},
        {"", kGrowthTypeNone},     {"攻击 ", kGrowthTypeNone},
    };
    for (const auto& [word, growth] : words) {
        EXPECT_EQ(GameConfig::GROWTH_TYPE(word), growth) << word;
    }
}

// Red lies below 20 %, yellow from 20 % to below 50 %, and green from 50 % up; 1 of 5 is exactly
// 20 % and so yellow. A maximum of 0 has no share to compute and shows green.
TEST(Colours, HpGaugeThresholds) {
    const engine::Color3B red{255, 38, 0}, yellow{255, 255, 0}, green{0, 255, 0};
    struct Case {
        int current, maximum;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {19, 100, red},    {20, 100, yellow}, {49, 100, yellow}, {50, 100, green},
        {100, 100, green}, {0, 10, red},      {0, 0, green},     {1, 5, yellow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameConfig::HP_GAUGE_COLOR(c.current, c.maximum), c.colour)
            << c.current << "/" << c.maximum;
    }
}

// Back and text colours are separate lookups and differ for "1", "4" and no element, so one cannot
// stand in for the other. "5" and "00" are treated like an empty element.
TEST(Elements, NamesAndColours) {
    struct Case {
        const char* element;
        const char* name;
        engine::Color3B back, text;
    };
    const Case cases[] = {
        {"0", "红", {255, 42, 42}, {255, 42, 42}},   {"1", "绿", {0, 216, 0}, {0, 255, 0}},
        {"2", "蓝", {96, 192, 255}, {96, 192, 255}}, {"3", "白", {255, 255, 255}, {255, 255, 255}},
        {"4", "黑", {128, 128, 128}, {96, 96, 96}},  {"", "无", {255, 255, 255}, {0, 0, 0}},
        {"5", "无", {255, 255, 255}, {0, 0, 0}},     {"00", "无", {255, 255, 255}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameConfig::ELEMENT_NAME(c.element), c.name) << c.element;
        EXPECT_EQ(GameConfig::ELEMENT_COLOR_BACK(c.element), c.back) << c.element;
        EXPECT_EQ(GameConfig::ELEMENT_COLOR_TEXT(c.element), c.text) << c.element;
    }
}

TEST(Elements, Wheel) {
    // Rows: element of the skill; columns: element of the target, both "" then "0" to "4".
    // G good, B bad, - neither.
    const char* elements[] = {"", "0", "1", "2", "3", "4"};
    const char* wheel[] = {
        "------",  // no element
        "--GB--",  // red beats green, loses to blue
        "-B-G--",  // green beats blue, loses to red
        "-GB---",  // blue beats red, loses to green
        "-----G",  // white against black
        "----G-",  // black against white
    };
    for (int s = 0; s < 6; ++s) {
        for (int t = 0; t < 6; ++t) {
            const bool good = GameConfig::IS_GOOD_ELEMENT(elements[s], elements[t]);
            const bool bad = GameConfig::IS_BAD_ELEMENT(elements[s], elements[t]);
            // A pair that is both good and bad shows as '?', which no cell of the wheel contains,
            // so a contradiction between the two lookups fails. For s = 1 and t = 2, skill "0" on
            // target "1" must give G.
            const char got = good && bad ? '?' : good ? 'G' : bad ? 'B' : '-';
            EXPECT_EQ(got, wheel[s][t])
                << "skill '" << elements[s] << "' target '" << elements[t] << "'";
        }
    }
}

}  // namespace
}  // namespace game
