/*
 * Cuts, splits, replaces and converts strings, and formats local time. Searches run from the left
 * with no escaping, and a tag that is not found gives an ordinary result, not an error. The list
 * converters all go through convertStringToVectorString, which drops empty pieces. Methods that
 * cut out a value trim ASCII spaces; those that erase or split do not.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/platform/clock.h"
#include "game/core/common_function.h"

namespace game {

namespace {

// Only the ASCII space counts as a blank; tabs, line ends and "　" stay.
std::string trimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

// Takes what lies between the first start and the next end after it. For "a=[ 5 ]" with "[" and
// "]", from is 3 and stop is 6, so " 5 " is cut out and trimmed to "5". An empty result can mean a
// missing start, an empty end or a blank value.
std::string CommonFunction::getTagValue(const std::string& text, const std::string& start,
                                        const std::string& end) {
    const auto at = text.find(start);
    if (at == std::string::npos || end.empty()) {
        return {};
    }
    const auto from = at + start.size();
    const auto stop = text.find(end, from);
    // Without a closing tag the value runs to the end of the text.
    const auto length = stop == std::string::npos ? std::string::npos : stop - from;
    return trimBlanks(text.substr(from, length));
}

std::string CommonFunction::getTagValue(const std::string& text, const std::string& start) {
    return getTagValue(text, start, "\n");
}

std::string CommonFunction::getDelimiterCutValue(const std::string& text,
                                                 const std::string& delimiters) {
    if (text.empty() || delimiters.empty()) {
        return trimBlanks(text);
    }
    // Each character of delimiters cuts on its own, unlike the whole-string tags above; if none
    // occurs, the whole text is kept.
    return trimBlanks(text.substr(0, text.find_first_of(delimiters)));
}

// Drops the first tag and all after it, while eraseTagLeft drops the tag and all before it:
// "a#b#c" gives "a" here and "b#c" there.
std::string CommonFunction::eraseTagRight(const std::string& text, const std::string& tag) {
    const auto at = text.find(tag);
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string CommonFunction::eraseTagLeft(const std::string& text, const std::string& tag) {
    const auto at = text.find(tag);
    return at == std::string::npos ? text : text.substr(at + tag.size());
}

std::string CommonFunction::replaceString(const std::string& text, const std::string& from,
                                          const std::string& to) {
    if (from.empty()) {
        return text;  // nothing to look for; searching for "" would never end
    }
    std::string result = text;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends and never
    // replaces its own output.
    for (auto at = result.find(from); at != std::string::npos;
         at = result.find(from, at + to.size())) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::vector<std::string> CommonFunction::convertStringToVectorString(const std::string& text,
                                                                     const std::string& delimiter) {
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        // No place to cut: the whole text is the one piece.
        if (!text.empty()) {
            pieces.push_back(text);
        }
        return pieces;
    }
    std::string::size_type from = 0;
    while (from <= text.size()) {
        const auto at = text.find(delimiter, from);
        const auto stop = at == std::string::npos ? text.size() : at;
        // Empty pieces are skipped: "1,,2," gives "1" and "2", so an index in the result need not
        // match the field's position in the text.
        if (stop > from) {
            pieces.push_back(text.substr(from, stop - from));
        }
        if (at == std::string::npos) {
            break;
        }
        from = at + delimiter.size();
    }
    return pieces;
}

std::vector<std::string> CommonFunction::convertStringToVectorStringFromNewLine(
    const std::string& text) {
    return convertStringToVectorString(text, "\n");
}

std::vector<std::string> CommonFunction::convertStringToVectorStringFromOrgFormat(
    const std::string& text) {
    return convertStringToVectorString(text, "##:##");
}

int CommonFunction::convertStringToInt(const std::string& text) {
    // Reads leading digits and ignores the rest: "12abc" gives 12, "abc" gives 0. Clamping before
    // the cast turns "3000000000" into the largest int instead of a wrapped value.
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(
        std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<int> CommonFunction::convertStringToVectorInt(const std::string& text) {
    std::vector<int> numbers;
    for (const auto& piece : convertStringToVectorString(text, ",")) {
        numbers.push_back(convertStringToInt(piece));
    }
    return numbers;
}

std::string CommonFunction::convertTimeToLoginFormatStr() {
    // The day changes at local midnight; month and day are padded to two digits.
    const engine::LocalTime t = engine::localClock().localNow();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d", t.year, t.month, t.day);
    return buffer;
}

std::string CommonFunction::convertTimeToDateTimeFormatStr() {
    const engine::LocalTime t = engine::localClock().localNow();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return buffer;
}

std::string CommonFunction::convertSnsMessageFormat(const std::string& owner,
                                                    const std::string& skill,
                                                    const std::string& description) {
    // Line breaks in the description become spaces, so it stays on one line below the heading.
    return owner + "的 技能！【" + skill + "】\n" + replaceString(description, "\n", " ");
}

}  // namespace game
