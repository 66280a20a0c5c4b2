#include "tools/dbtool/script_text.h"

#include <algorithm>
#include <array>

#include "game/field/event_keywords.h"

namespace dbtool {
namespace {

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Kinds of condition and the left operands they accept (empty: any, e.g. a flag name).
struct ConditionKind {
    std::string_view kind;
    std::vector<std::string_view> leftOperands;
};

const std::vector<ConditionKind>& conditionKinds() {
    static const std::vector<ConditionKind> kinds = {
        {"フラグ", {}},
        {"装備", {"1", "2", "3", "4"}},
        {"スキル上", {}},
        {"スキル下", {}},
        {"アイテム", {}},
        {"パーティ", {"人数", "キャラクター"}},
        {"お金", {"お金", "レアお金"}},
        {"課金", {"金額"}},
        {"周回", {"回数"}},
        {"クリア", {"回数"}},
        {"乱数", {}},
    };
    return kinds;
}

// The keyword lines that must end at their colon: what follows is read from the next line.
constexpr std::array<std::string_view, 4> kBareKeywords = {
    "#選択肢:", "#ジャンプボタン:", "#Twitter:", "#LINE:"};

}  // namespace

const std::vector<std::string_view>& scriptKeywords() {
#define CROWNBAND_KEYWORD(keyword, member) std::string_view(keyword),
    static const std::vector<std::string_view> keywords = {
        CROWNBAND_EVENT_COMMANDS(CROWNBAND_KEYWORD)};
#undef CROWNBAND_KEYWORD
    return keywords;
}

std::string_view keywordOf(std::string_view command) {
    for (const auto keyword : scriptKeywords()) {
        if (command.substr(0, keyword.size()) == keyword) {
            return keyword;
        }
    }
    return {};
}

std::string tagValue(std::string_view text, std::string_view key) {
    const auto at = text.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    auto rest = text.substr(at + key.size());
    rest = rest.substr(0, rest.find('\n'));
    return std::string(trimSpaces(rest));
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(',', start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<Choice> readChoices(std::string_view command) {
    std::vector<Choice> choices;
    const auto lines = splitLines(command);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto colon = lines[i].find(':');
        if (lines[i].empty() || colon == 0 || colon == std::string_view::npos) {
            break;
        }
        const std::string label(trimSpaces(lines[i].substr(0, colon)));
        choices.push_back({label, tagValue(command, label + ":")});
    }
    return choices;
}

std::optional<std::string> conditionProblem(std::string_view condition) {
    const auto colon = condition.find(':');
    if (colon == std::string_view::npos) {
        return "condition \"" + std::string(condition) + "\" has no kind";
    }
    const auto kind = trimSpaces(condition.substr(0, colon));
    const auto found = std::find_if(conditionKinds().begin(), conditionKinds().end(),
                                    [&](const ConditionKind& k) { return k.kind == kind; });
    if (found == conditionKinds().end()) {
        return "condition \"" + std::string(condition) + "\" has the unknown kind \"" +
               std::string(kind) + "\"";
    }
    const auto expression = condition.substr(colon + 1);
    static constexpr std::array<std::string_view, 6> kOperators = {
        "==", "!=", ">=", "<=", ">", "<"};
    for (const auto op : kOperators) {
        const auto at = expression.find(op);
        if (at == std::string_view::npos) {
            continue;
        }
        const auto left = expression.substr(0, at);
        const auto right = expression.substr(at + op.size());
        if (left.empty() || trimSpaces(right).empty()) {
            return "condition \"" + std::string(condition) + "\" lacks an operand";
        }
        if (left.back() == ' ' || right.front() == ' ') {
            return "condition \"" + std::string(condition) + "\" has a blank next to " +
                   std::string(op);
        }
        const auto& accepted = found->leftOperands;
        if (!accepted.empty() &&
            std::find(accepted.begin(), accepted.end(), left) == accepted.end()) {
            return "condition \"" + std::string(condition) + "\": \"" + std::string(left) +
                   "\" is not something " + std::string(kind) + " compares";
        }
        if (kind == "乱数" && (left.front() != '[' || left.back() != ']' ||
                               left.find('-', 2) == std::string_view::npos)) {
            return "condition \"" + std::string(condition) + "\": the range must be [a-b]";
        }
        return std::nullopt;
    }
    return "condition \"" + std::string(condition) + "\" has no operator";
}

std::vector<std::string> lintCommand(std::string_view command) {
    std::vector<std::string> problems;
    if (command.find('\r') != std::string_view::npos) {
        problems.push_back("holds a CR byte");
    }
    if (!command.empty() && command.back() == '\n') {
        problems.push_back("ends with a line break");
    }
    const auto keyword = keywordOf(command);
    if (keyword.empty()) {
        problems.push_back("does not begin with a keyword: \"" +
                           std::string(splitLines(command).front()) + "\"");
        return problems;
    }
    const auto lines = splitLines(command);
    const auto keywordLine = lines.front();
    if (keywordLine.size() > keyword.size() && keywordLine[keyword.size()] == ' ') {
        problems.push_back("blank after the colon of " + std::string(keyword));
    }
    if (endsWith(keywordLine, " ")) {
        problems.push_back("trailing blank on the keyword line");
    }
    if (std::find(kBareKeywords.begin(), kBareKeywords.end(), keyword) != kBareKeywords.end() &&
        keywordLine.size() != keyword.size()) {
        problems.push_back(std::string(keyword) + " must end its line");
    }
    if (keyword == "#選択肢:") {
        // The target of a label is found by its first occurrence anywhere in the text, so a
        // label that also occurs earlier (the tail of an earlier label) takes that one's target.
        std::size_t lineStart = keywordLine.size() + 1;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto colon = lines[i].find(':');
            if (lines[i].empty() || colon == 0 || colon == std::string_view::npos) {
                break;
            }
            const std::string key = std::string(lines[i].substr(0, colon + 1));
            if (command.find(key) != lineStart) {
                problems.push_back("choice label \"" + key.substr(0, key.size() - 1) +
                                   "\" is the tail of an earlier label");
            }
            lineStart += lines[i].size() + 1;
        }
    }
    for (const auto line : lines) {
        if (line.substr(0, std::string_view("条件:").size()) == "条件:") {
            const auto value = trimSpaces(line.substr(std::string_view("条件:").size()));
            if (value.empty()) {
                problems.push_back("empty condition line");
            } else if (auto problem = conditionProblem(value)) {
                problems.push_back(*problem);
            }
        }
    }
    return problems;
}

}  // namespace dbtool
