#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbtool {

// The keywords of the event-script language, colon included: the game's own list.
const std::vector<std::string_view>& scriptKeywords();

// The keyword `command` begins with, or empty when it begins with none.
std::string_view keywordOf(std::string_view command);

// The parameter rule of the scripts: the text after the first occurrence of `key`, up to the next
// line break, with ASCII spaces trimmed; empty when `key` does not occur.
std::string tagValue(std::string_view text, std::string_view key);

// Splits at '\n' (empty pieces kept).
std::vector<std::string_view> splitLines(std::string_view text);

// Splits a comma list into its pieces, untrimmed.
std::vector<std::string_view> splitCommas(std::string_view text);

// True when `text` is a non-empty run of ASCII digits.
bool isDigits(std::string_view text);

// One choice of "#選択肢:": its label and its target text (possibly empty).
struct Choice {
    std::string label;
    std::string target;
};
// The choices as the field scene reads them: lines after the keyword line up to the first line
// without a label.
std::vector<Choice> readChoices(std::string_view command);

// What is wrong with a condition text (event columns or "条件:" lines), or nothing. Rejects
// unknown kinds and left operands, a missing operator or operand and blanks beside the operator,
// all of which the game silently reads as false.
std::optional<std::string> conditionProblem(std::string_view condition);

// The authoring faults visible in one command text by itself.
std::vector<std::string> lintCommand(std::string_view command);

}  // namespace dbtool
