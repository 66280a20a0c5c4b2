/*
 * Parses the texts of the story commands with plain string searches and keeps no state between
 * calls. telopPages cuts a body into pages from which telopLine takes single lines, and the target
 * of a row from readChoices has the form that readJumpTarget takes apart. Missing parts give
 * default values instead of an error.
 */
#include "game/field/story_text.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/common_function.h"

namespace game::story_text {

namespace {

std::string trimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> telopPages(const std::string& body) {
    std::vector<std::string> pages;
    std::string page;
    int breaks = 0;
    for (char c : body) {
        if (c == '\n' && ++breaks == 3) {
            pages.push_back(page);
            page.clear();
            breaks = 0;
            continue;
        }
        page += c;
    }
    pages.push_back(page);
    return pages;
}

std::string telopLine(const std::string& page, int i) {
    size_t start = 0;
    for (int n = 0; n < i; ++n) {
        start = page.find('\n', start);
        if (start == std::string::npos) {
            return "　";
        }
        ++start;
    }
    const size_t end = page.find('\n', start);
    const std::string line =
        trimBlanks(page.substr(start, end == std::string::npos ? std::string::npos : end - start));
    return line.empty() ? "　" : line;
}

std::vector<Choice> readChoices(const std::string& text) {
    std::vector<Choice> choices;
    // The search starts at the break that ends the keyword line, so a text of a single line gives
    // no choices. From then on, at rests on the break before the row being read.
    size_t at = text.find('\n');
    while (at != std::string::npos) {
        const size_t next = text.find('\n', at + 1);
        const std::string line =
            text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        const size_t colon = line.find(':');
        const std::string label =
            colon == std::string::npos ? "" : trimBlanks(line.substr(0, colon));
        if (label.empty()) {
            break;
        }
        choices.push_back({label, CommonFunction::getTagValue(text, label + ":", "\n")});
        at = next;
    }
    return choices;
}

JumpTarget readJumpTarget(const std::string& target) {
    const size_t comma = target.find(',');
    JumpTarget jump;
    // Without a comma the whole target is read as the number. "12, door" gives 12 and "door"; a
    // target that does not begin with a number gives 0.
    jump.commandNumber = std::atoi(target.substr(0, comma).c_str());
    if (comma != std::string::npos) {
        jump.selector = trimBlanks(target.substr(comma + 1));
    }
    return jump;
}

// With the keyword "K:", the text "K:1.5:128\nabc" gives a duration of 1.5, an opacity of 128 and
// a header length of 10. Without a line break the whole text is the header.
AutoTelopHeader readAutoTelopHeader(const std::string& text, const std::string& keyword) {
    AutoTelopHeader header;
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string line = text.substr(0, lineEnd).substr(std::min(keyword.size(), lineEnd));
    const size_t colon = line.find(':');
    header.duration = std::atof(line.substr(0, colon).c_str());
    const std::string opacity = colon == std::string::npos ? "" : line.substr(colon + 1);
    // Only a blank or absent opacity means 255; text that is not a number reads as 0.
    header.opacity = trimBlanks(opacity).empty() ? 255 : std::atoi(opacity.c_str());
    header.headerLength = std::min(text.size(), lineEnd + 1);
    return header;
}

}  // namespace game::story_text
