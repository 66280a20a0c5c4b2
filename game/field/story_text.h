#pragma once

#include <string>
#include <vector>

namespace game {

// How the story commands read their texts: telop pages and lines, the rows of a choice and
// the keyword line of a timed telop.
namespace story_text {

// Pages of up to three lines: every third line break ends a page and belongs to none. The
// text after the last such break is always the last page, even when it is empty.
std::vector<std::string> telopPages(const std::string& body);

// Line i (0 to 2) of a page, ASCII blanks trimmed; "　" when it is empty or missing.
std::string telopLine(const std::string& page, int i);

struct Choice {
    std::string label;
    std::string target;  // command number, optionally "," and an event selector; may be empty
};

// The rows after the keyword line: "label:target", read until the first line without a label.
// A target is the value of "label:" in the whole text, so only its first occurrence counts.
std::vector<Choice> readChoices(const std::string& text);

// A choice or jump target cut into its command number and its event selector.
struct JumpTarget {
    int commandNumber = 0;
    std::string selector;
};
JumpTarget readJumpTarget(const std::string& target);

// The keyword line of "#自動テロップ:": the keyword, a duration, ":", an opacity.
struct AutoTelopHeader {
    double duration = 0;
    int opacity = 255;
    size_t headerLength = 0;  // bytes up to and including the line break
};
AutoTelopHeader readAutoTelopHeader(const std::string& text, const std::string& keyword);

}  // namespace story_text

}  // namespace game
