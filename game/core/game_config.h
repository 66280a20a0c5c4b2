#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "game/core/rule_enums.h"

namespace game {

// The game's rule tables and formulas: static, without state. Arithmetic is single precision
// with every conversion to an integer truncating toward zero; randomness comes only from
// engine::randomU32(), reduced by an unsigned remainder.
class GameConfig {
  public:
    GameConfig() = delete;

    // ---- Effect types (game_config_skill_type.cpp) ----

    // "00" to "29" give the type; any other text (also "7") gives -1.
    static kSkillType SKILL_TYPE(const std::string& text);
    // The name of one type; "" for a value outside 0 to 29.
    static std::string SKILL_TYPE_NAME(kSkillType type);
    // The combined name of a skill, for example 全体ＨＰ回复 or 攻击ｘ３.
    static std::string SKILL_TYPE_NAME(const std::vector<kSkillType>& types);
    static std::string SKILL_CATEGORY_NAME(const std::string& category);
    static bool IS_SKILL_TYPE_USE_MAP(const std::vector<kSkillType>& types);
    static bool IS_SKILL_TYPE_USE_PARTY(const std::vector<kSkillType>& types);
    static bool IS_SKILL_TYPE_USE_ENEMY(const std::vector<kSkillType>& types);
    static bool IS_PROPERTY_NOT_LOST_GROUP(const std::string& property);

    // ---- Ailments, growth types, elements and colours (game_config_tables.cpp) ----

    // The icon frame of a kStatus code; "" for healthy and unknown codes.
    static std::string STATUS_PATH(int status);
    // The kGrowthType that an event script's word names; 0 for any other word.
    static kGrowthType GROWTH_TYPE(const std::string& word);
    static engine::Color3B HP_GAUGE_COLOR(int current, int maximum);
    static std::string ELEMENT_NAME(const std::string& element);
    static engine::Color3B ELEMENT_COLOR_BACK(const std::string& element);
    static engine::Color3B ELEMENT_COLOR_TEXT(const std::string& element);

    // ---- Recovery and revival (game_config_recovery.cpp) ----

    // Points restored; the level takes no part. 0 when the target cannot be healed (down).
    static int GET_BATTILE_POINT_RECOVERY(int base, int bonus, int level, int current, int maximum,
                                          bool boosted, bool down);
    // HP of a revived member; 0 unless the target is fallen (down).
    static int GET_BATTILE_POINT_RESUSCITATION(int percent, int bonus, int maximum, bool boosted,
                                               bool down);

    // ---- Battle rules (game_config_battle.cpp) ----

    static bool IS_BATTILE_ATTACK_HIT(int hit, int attackerAgi, int targetAgi, bool attackerPhantom,
                                      bool targetParalysed, bool targetAsleep);
    // The element wheel, as (element of the skill, element of the target).
    static bool IS_GOOD_ELEMENT(const std::string& skillElement, const std::string& targetElement);
    static bool IS_BAD_ELEMENT(const std::string& skillElement, const std::string& targetElement);
    // Damage of an attack; the two levels take no part.
    static int GET_BATTILE_POINT_ATTACK(int power, int atk, int attackerLevel, int def,
                                        int targetLevel, bool guard, bool sameElement,
                                        bool critical, bool weak, bool strong, bool hit);
    // Whether an ailment takes hold.
    static bool IS_ABNORMAL_STATUS(int attackerAgi, const std::string& skillElement, int targetAgi,
                                   const std::string& targetElement, bool guard, int rate,
                                   bool sameElement);
    // Whether a carried ailment acts this turn.
    static bool IS_ABNORMAL_STATUS_ACTIVE(int status);

    // ---- Level-up growth (game_config_growth.cpp) ----

    // One level's increments of attack, defence, special attack, special defence and agility.
    static std::vector<int> GET_AUTO_ASSIGN_STATUS_POINT(int growthType,
                                                         const std::array<int, 5>& stats);
};

}  // namespace game
