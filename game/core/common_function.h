#pragma once

#include <string>
#include <vector>

#include "game/core/rule_enums.h"

namespace game {

// The shared game-state operations and helpers every screen uses. All members are static and
// keep no state. Each family lives in its own source file (common_function_<family>.cpp);
// add a family as its own section below so that additions do not collide.
class CommonFunction {
  public:
    CommonFunction() = delete;

    // ---- Texts: tags, lists, dates, share texts (common_function_text.cpp) ----

    // The value after the first occurrence of start, up to end (or the end of the text),
    // trimmed of ASCII spaces; "" when start does not occur or end is empty.
    static std::string getTagValue(const std::string& text, const std::string& start,
                                   const std::string& end);
    static std::string getTagValue(const std::string& text, const std::string& start);
    // The text before the first of the delimiter characters, trimmed of ASCII spaces.
    static std::string getDelimiterCutValue(const std::string& text, const std::string& delimiters);
    // The text before / after the first occurrence of tag; unchanged when tag does not occur.
    static std::string eraseTagRight(const std::string& text, const std::string& tag);
    static std::string eraseTagLeft(const std::string& text, const std::string& tag);
    static std::string replaceString(const std::string& text, const std::string& from,
                                     const std::string& to);
    // Splits at every delimiter and drops empty pieces; pieces are not trimmed.
    static std::vector<std::string> convertStringToVectorString(const std::string& text,
                                                                const std::string& delimiter);
    static std::vector<std::string> convertStringToVectorStringFromNewLine(const std::string& text);
    static std::vector<std::string> convertStringToVectorStringFromOrgFormat(
        const std::string& text);
    // Comma-separated integers read as atoi reads them ("x" gives 0).
    static std::vector<int> convertStringToVectorInt(const std::string& text);
    // Today's local date as "%d-%02d-%02d", the form the daily login check compares.
    static std::string convertTimeToLoginFormatStr();
    // The local date and time as "%d-%02d-%02d %02d:%02d:%02d", stamped on owned capsules.
    static std::string convertTimeToDateTimeFormatStr();
    static std::string convertSnsMessageFormat(const std::string& owner, const std::string& skill,
                                               const std::string& description);

    // ---- Effect-type lists (common_function_skill_type.cpp) ----

    // Comma-separated two-digit type texts; a piece that is no type gives -1.
    static std::vector<kSkillType> convertStringToVectorSkillType(const std::string& text);
    // True when the skill has no power number to show: every type is 4, 5 or 18 (or none).
    static bool isSkillTypeChangeValue(const std::vector<kSkillType>& types);

    // ---- Flags, items and capsules (common_function_flags.cpp, common_function_items.cpp) ----

    // ---- Party roster (common_function_party.cpp, common_function_equip.cpp) ----

    // ---- Saving and loading (common_function_save.cpp) ----

    // ---- Mail list and daily login check ----

    // ---- Labels, digits, colours and sounds ----
};

}  // namespace game
