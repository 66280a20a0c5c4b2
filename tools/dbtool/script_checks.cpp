// Lint of the event scripts: command texts, gaps, jump targets and event selectors.
#include <map>

#include "tools/dbtool/content_checks.h"
#include "tools/dbtool/master_rows.h"
#include "tools/dbtool/script_text.h"

namespace dbtool {
namespace {

constexpr int kEndScript = 99;  // "#ジャンプ:99": no such column, so the script ends

class ScriptChecks {
  public:
    ScriptChecks(const std::vector<EventRow>& events, Findings* findings) : findings_(findings) {
        for (const auto& e : events) {
            byNo_[e.no] = &e;
        }
    }

    void event(const EventRow& e);

  private:
    void fault(const std::string& where, const std::string& message) {
        findings_->push_back({"scripts", where, message});
    }
    const EventRow* sameMapEvent(const EventRow& from, int no) const {
        const auto found = byNo_.find(no);
        return found != byNo_.end() && found->second->map == from.map ? found->second : nullptr;
    }
    // "PLAYER" and "" (the running event) are always fine; otherwise an event of this map.
    void selector(const EventRow& e, const std::string& where, const std::string& value) {
        if (value.empty() || value == "PLAYER") {
            return;
        }
        if (!isDigits(value) || !sameMapEvent(e, std::stoi(value))) {
            fault(where, "\"" + value + "\" names no event of map " + e.map);
        }
    }
    // A jump to command `number` (text) of the event chosen by `who` (text, possibly empty).
    void jump(const EventRow& e, const std::string& where, const std::string& number,
              const std::string& who);
    void command(const EventRow& e, int n, const std::string& text);

    Findings* findings_;
    std::map<int, const EventRow*> byNo_;
};

void ScriptChecks::jump(const EventRow& e, const std::string& where, const std::string& number,
                        const std::string& who) {
    const EventRow* target = &e;
    if (who == "NEXT" || who == "PREV") {
        target = sameMapEvent(e, e.no + (who == "NEXT" ? 1 : -1));
    } else if (!who.empty()) {
        target = isDigits(who) ? sameMapEvent(e, std::stoi(who)) : nullptr;
    }
    if (!target) {
        fault(where, "jump selector \"" + who + "\" names no event of map " + e.map);
        return;
    }
    if (number.empty() && !who.empty()) {
        return;  // command 1 of the other event
    }
    if (!isDigits(number)) {
        fault(where, "jump target \"" + number + "\" is not a command number");
        return;
    }
    const int n = std::stoi(number);
    if (n != kEndScript && !target->hasCommand(n)) {
        fault(where,
              "jump target " + number + " is not a command of event " + std::to_string(target->no));
    }
}

void ScriptChecks::command(const EventRow& e, int n, const std::string& text) {
    const std::string where = "event " + std::to_string(e.no) + " command " + std::to_string(n);
    for (const auto& problem : lintCommand(text)) {
        fault(where, problem);
    }
    const auto keyword = keywordOf(text);
    const auto value = tagValue(text, keyword);
    if (keyword == "#選択肢:") {
        for (const auto& choice : readChoices(text)) {
            if (choice.target.empty()) {
                continue;  // goes on with the next command
            }
            const auto comma = choice.target.find(',');
            std::string who;
            if (comma != std::string::npos) {
                who = tagValue(choice.target.substr(comma + 1), "");
            }
            jump(e, where, tagValue(choice.target.substr(0, comma), ""), who);
        }
    } else if (keyword == "#ジャンプ:") {
        // One clause per "#ジャンプ:"; a clause names a command, an event or both.
        std::size_t at = 0;
        while ((at = text.find(keyword, at)) != std::string::npos) {
            const auto next = text.find(keyword, at + keyword.size());
            const auto clause = text.substr(at, next - at);
            const auto number = tagValue(clause, keyword);
            const auto who = tagValue(clause, "誰:");
            if (!number.empty() || !who.empty()) {
                jump(e, where, number, who);
            }
            at = next;
        }
    } else if (keyword == "#ジャンプボタン:") {
        const auto lines = splitLines(text);
        const auto colon = lines.size() > 1 ? lines[1].find(':') : std::string_view::npos;
        if (colon == std::string_view::npos || colon == 0) {
            fault(where, "the jump button has no label:command line");
        } else {
            jump(e, where, tagValue(text, std::string(lines[1].substr(0, colon + 1))), "");
        }
    } else if (keyword == "#戦闘:") {
        const auto lose = tagValue(text, "負け:");
        if (!lose.empty()) {
            jump(e, where, lose, "");
        }
    } else if (keyword == "#基本情報変更:" || keyword == "#イベント無効:") {
        selector(e, where, value);
    } else if (keyword == "#向き:") {
        static const std::set<std::string> directions = {"下", "上", "左", "右"};
        if (!directions.count(value)) {
            selector(e, where, value);
        }
        selector(e, where, tagValue(text, "誰:"));
    } else if (keyword == "#吹き出し:" || keyword == "#移動:") {
        selector(e, where, tagValue(text, "誰:"));
    }
}

void ScriptChecks::event(const EventRow& e) {
    const std::string where = "event " + std::to_string(e.no);
    for (const auto* condition : {&e.appearIf, &e.disappearIf}) {
        if (!condition->empty()) {
            if (auto problem = conditionProblem(*condition)) {
                fault(where, *problem);
            }
        }
    }
    const auto length = e.scriptLength();
    for (std::size_t n = length; n < e.commands.size(); ++n) {
        if (e.commands[n] && !e.commands[n]->empty()) {
            fault(where, "command " + std::to_string(n + 1) + " follows the end of the script at " +
                             "command " + std::to_string(length + 1));
            break;
        }
    }
    for (std::size_t n = 0; n < e.commands.size(); ++n) {
        if (e.commands[n] && !e.commands[n]->empty()) {
            command(e, static_cast<int>(n + 1), *e.commands[n]);
        }
    }
}

}  // namespace

void checkScripts(sqlite3* db, Findings* findings) {
    std::string error;
    const auto events = loadEvents(db, &error);
    if (!error.empty()) {
        findings->push_back({"scripts", "table_event", error});
    }
    ScriptChecks checks(events, findings);
    for (const auto& e : events) {
        checks.event(e);
    }
}

}  // namespace dbtool
