// Numbers and names in master rows and scripts that must name existing rows.
#include <regex>

#include "tools/dbtool/content_checks.h"
#include "tools/dbtool/master_rows.h"
#include "tools/dbtool/script_text.h"
#include "tools/dbtool/statement.h"

namespace dbtool {
namespace {

// Reads the numbers and names of the master tables into sets once, then looks up what rows and
// scripts refer to. checkReferences builds the object, runs characterRows and mapRows, and passes
// the event commands one by one to command. Those three parse text and hand the numbers to the
// small lookup methods, which append a finding and return nothing, so one bad reference does not
// stop the rest. The sets are a snapshot taken by the constructor, while drawable queries the
// database again, so the connection must outlive the object.
class References {
  public:
    References(sqlite3* db, Findings* findings)
        : db_(db),
          findings_(findings),
          tops_(numbersOf(db, "table_skill_top")),
          bottoms_(numbersOf(db, "table_skill_bottom")),
          items_(numbersOf(db, "table_item")),
          characters_(numbersOf(db, "table_character")),
          stagings_(numbersOf(db, "table_battle_staging")),
          maps_(mapNames(db)) {
        Statement select(db,
                         "SELECT no, enemy_no_1, enemy_no_2, enemy_no_3, enemy_no_4 "
                         "FROM table_battle_enemy_group");
        while (select.step()) {
            auto& enemies = groups_[select.integer(0)];
            for (int c = 1; c <= 4; ++c) {
                enemies.push_back(select.integer(c));
            }
        }
    }

    void fault(const std::string& where, const std::string& message) {
        findings_->push_back({"references", where, message});
    }

    // Does not treat 0 as "none". A caller whose column may hold 0 for an empty slot, such as
    // characterRows, must skip it first.
    void top(const std::string& where, long long no) {
        if (!tops_.count(no)) {
            fault(where, "capsule top " + std::to_string(no) + " does not exist");
        }
    }
    void bottom(const std::string& where, long long no) {
        if (!bottoms_.count(no)) {
            fault(where, "capsule bottom " + std::to_string(no) + " does not exist");
        }
    }
    void item(const std::string& where, long long no) {
        if (!items_.count(no)) {
            fault(where, "item " + std::to_string(no) + " does not exist");
        }
    }
    void staging(const std::string& where, long long no) {
        if (!stagings_.count(no)) {
            fault(where, "battle staging " + std::to_string(no) + " does not exist");
        }
    }
    void map(const std::string& where, const std::string& name) {
        if (!maps_.count(name)) {
            fault(where, "map \"" + name + "\" is not in table_map");
        }
    }
    // Two levels: the group must exist, and so must the character in each slot that is not -1. A
    // missing group returns early because there are no slots to follow.
    void group(const std::string& where, long long no) {
        const auto found = groups_.find(no);
        if (found == groups_.end()) {
            fault(where, "enemy group " + std::to_string(no) + " does not exist");
            return;
        }
        for (const auto enemy : found->second) {
            if (enemy != -1 && !characters_.count(enemy)) {
                fault(where, "enemy group " + std::to_string(no) + " names character " +
                                 std::to_string(enemy) + ", which does not exist");
            }
        }
        // A hand-over naming 920 fights the four phases before it.
        if (no == 920) {
            for (const long long phase : {926, 927, 928, 929}) {
                // The recursion is one level deep, since none of these numbers is 920. The suffix
                // tells a broken phase apart from a group that the list names itself.
                group(where + " (last battle)", phase);
            }
        }
    }
    void groupList(const std::string& where, const std::string& list) {
        for (const auto piece : splitCommas(list)) {
            if (!isDigits(piece)) {
                // Stops at the first bad piece. With "3,x,5" group 3 has been checked, x is
                // reported and 5 is not looked at.
                fault(where, "\"" + list + "\" is not a list of group numbers");
                return;
            }
            group(where, std::stoll(std::string(piece)));
        }
    }
    // Drawable halves of a rarity named by a capsule machine.
    void drawable(const std::string& where, const std::string& rarity) {
        // IS NOT keeps rows whose property is NULL, which <> would drop. rarity must be digits
        // already, as command makes sure, or std::stoll throws.
        for (const char* table : {"table_skill_top", "table_skill_bottom"}) {
            Statement select(db_, std::string("SELECT count(*) FROM ") + table +
                                      " WHERE rare = ?1 AND property IS NOT '大事な物'");
            select.bind(1, std::stoll(rarity));
            if (select.step() && select.integer(0) == 0) {
                fault(where, std::string(table) + " has no drawable half of rarity " + rarity);
            }
        }
    }

    void characterRows();
    void mapRows();
    void command(const std::string& where, const std::string& text);

  private:
    sqlite3* db_;
    Findings* findings_;
    std::set<long long> tops_, bottoms_, items_, characters_, stagings_;
    std::set<std::string> maps_;
    std::map<long long, std::vector<long long>> groups_;
};

void References::characterRows() {
    Statement select(db_,
                     "SELECT no, master_skill_no_1_t, master_skill_no_1_b, master_skill_no_2_t, "
                     "master_skill_no_2_b, master_skill_no_3_t, master_skill_no_3_b, "
                     "master_skill_no_4_t, master_skill_no_4_b, lv_up_bonus, drop_detail "
                     "FROM table_character");
    // bonusList judges the whole text, while bonusEntry picks out the pairs one at a time, because
    // a repeated group keeps just its last match. For "5:[1,2],10:[3,4]" the entries give tops 1
    // and 3 and bottoms 2 and 4.
    static const std::regex bonusList(R"(\d+:\[\d+,\d+\](,\d+:\[\d+,\d+\])*)");
    static const std::regex bonusEntry(R"(\d+:\[(\d+),(\d+)\])");
    // Group 1 is the tag, 2 the first number, 3 the optional comma part and 4 the second number.
    // "技能:[12,34]:0.5" gives 技能, 12, ",34" and 34; "道具:[7]:10" leaves 3 and 4 unmatched.
    static const std::regex dropLine(R"((道具|技能|稀有货币):\[(\d+)(,(\d+))?\]:\d+(\.\d+)?)");
    while (select.step()) {
        const std::string where = "table_character no " + select.text(0);
        for (int slot = 0; slot < 4; ++slot) {
            // Halves sit in pairs after no: slot 0 reads columns 1 and 2, slot 3 reads 7 and 8.
            // Reordering the SELECT breaks this and the fixed indexes 9 and 10 below.
            const auto t = select.integer(1 + 2 * slot);
            const auto b = select.integer(2 + 2 * slot);
            if (t != 0) {
                top(where, t);
            }
            if (b != 0) {
                bottom(where, b);
            }
        }
        const auto bonus = select.text(9);
        if (!bonus.empty()) {
            // A malformed text is reported but not abandoned; well-formed entries within it are
            // still looked up.
            if (!std::regex_match(bonus, bonusList)) {
                fault(where, "lv_up_bonus \"" + bonus + "\" is not level:[top,bottom],...");
            }
            for (std::sregex_iterator m(bonus.begin(), bonus.end(), bonusEntry), end; m != end;
                 ++m) {
                top(where + " lv_up_bonus", std::stoll((*m)[1]));
                bottom(where + " lv_up_bonus", std::stoll((*m)[2]));
            }
        }
        const auto drops = select.text(10);
        if (drops.empty()) {
            continue;
        }
        for (const auto line : splitLines(drops)) {
            std::smatch m;
            // m points into this string, so it must be a named copy that lives as long as m is
            // read.
            const std::string text(line);
            // The second test ties the tag to the count of numbers: 技能 needs two, a top and a
            // bottom, and the other tags take exactly one.
            if (!std::regex_match(text, m, dropLine) || (m[1] == "技能") != m[3].matched) {
                fault(where, "drop line \"" + text + "\" is not tag:[number]:rate");
                continue;
            }
            if (m[1] == "道具") {
                item(where + " drop", std::stoll(m[2]));
            } else if (m[1] == "技能") {
                top(where + " drop", std::stoll(m[2]));
                bottom(where + " drop", std::stoll(m[4]));
            }
        }
    }
}

void References::mapRows() {
    Statement select(db_, "SELECT map_name, enemy_groups, battle_staging FROM table_map");
    while (select.step()) {
        const std::string where = "table_map " + select.text(0);
        // An empty list is not reported here; checkSpecialRows requires the group 1 that such a
        // map fights.
        if (!select.text(1).empty()) {
            groupList(where, select.text(1));
        }
        staging(where, select.integer(2));
    }
}

void References::command(const std::string& where, const std::string& text) {
    const auto keyword = keywordOf(text);
    const auto value = tagValue(text, keyword);
    // Reports bad text and returns nullopt, so callers skip the lookup and a bad number gives one
    // finding, not two.
    const auto number = [&](const std::string& s, const char* what) -> std::optional<long long> {
        if (!isDigits(s)) {
            fault(where, std::string(what) + " \"" + s + "\" is not a number");
            return std::nullopt;
        }
        return std::stoll(s);
    };
    if (keyword == "#スキル増減:" || keyword == "#スキル装備:") {
        const auto kind = tagValue(text, "種類:");
        // The kind picks the table, so without a valid one the number is not looked at. 外す in
        // place of a number is accepted for #スキル装備: alone.
        if (kind != "上" && kind != "下") {
            fault(where, "種類 \"" + kind + "\" is neither 上 nor 下");
        } else if (!(keyword == "#スキル装備:" && value == "外す")) {
            if (const auto no = number(value, "capsule half")) {
                kind == "上" ? top(where, *no) : bottom(where, *no);
            }
        }
    } else if (keyword == "#アイテム増減:") {
        if (const auto no = number(value, "item")) {
            item(where, *no);
        }
    } else if (keyword == "#アイテム屋:") {
        for (const auto piece : splitCommas(value)) {
            const std::string p(piece);
            const auto dash = p.find('-');
            if (dash == std::string::npos) {
                if (const auto no = number(p, "item")) {
                    item(where, *no);
                }
                continue;
            }
            // Both ends are parsed before they are compared, so "a-b" gives a finding for each.
            // "3-5" looks up items 3, 4 and 5.
            const auto from = number(p.substr(0, dash), "item");
            const auto to = number(p.substr(dash + 1), "item");
            if (from && to && *to < *from) {
                fault(where, "item range \"" + p + "\" is empty");
            }
            // value_or(1) is a filler for a missing start: from && to is tested before *to is
            // read, so the body then runs zero times, as it does for a reversed range.
            for (auto no = from.value_or(1); from && to && no <= *to; ++no) {
                item(where, no);
            }
        }
    } else if (keyword == "#スキル屋:") {
        static const std::regex pairs(R"(\[\d+,\d+\](,\[\d+,\d+\])*)");
        static const std::regex pair(R"(\[(\d+),(\d+)\])");
        if (!std::regex_match(value, pairs)) {
            fault(where, "\"" + value + "\" is not a list of [top,bottom] pairs");
        }
        for (std::sregex_iterator m(value.begin(), value.end(), pair), end; m != end; ++m) {
            top(where, std::stoll((*m)[1]));
            bottom(where, std::stoll((*m)[2]));
        }
    } else if (keyword == "#戦闘:") {
        groupList(where, value);
        const auto staged = tagValue(text, "戦闘演出:");
        if (!staged.empty()) {
            if (const auto no = number(staged, "battle staging")) {
                staging(where, *no);
            }
        }
    } else if (keyword == "#ガチャ:") {
        const auto lines = splitLines(text);
        for (std::size_t i = 1; i < lines.size() && lines[i].rfind("#フラグ:", 0) != 0; ++i) {
            const std::string line(lines[i]);
            const auto colon = line.find(':');
            if (colon == std::string::npos || !isDigits(line.substr(0, colon))) {
                fault(where, "rarity line \"" + line + "\" is not rarity:weight");
                continue;
            }
            drawable(where, line.substr(0, colon));
        }
    } else if (keyword == "#マップ移動:" || keyword == "#脱出位置:" || keyword == "#最寄り施設:" ||
               keyword == "#エンディング:") {
        // Just the name is tested here. checkPositions lists the same four keywords for the tile,
        // so a new one belongs in both.
        map(where, value);
    }
}

}  // namespace

void checkReferences(sqlite3* db, Findings* findings) {
    References refs(db, findings);
    refs.characterRows();
    refs.mapRows();
    std::string error;
    for (const auto& event : loadEvents(db, &error)) {
        for (std::size_t n = 0; n < event.commands.size(); ++n) {
            if (event.commands[n] && !event.commands[n]->empty()) {
                refs.command(
                    "event " + std::to_string(event.no) + " command " + std::to_string(n + 1),
                    *event.commands[n]);
            }
        }
    }
    // Comes after the loop, so the events that did load are still checked.
    if (!error.empty()) {
        findings->push_back({"references", "table_event", error});
    }
}

}  // namespace dbtool
