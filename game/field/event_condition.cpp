/*
 * Evaluates the conditions of event scripts against the running game. isIf() takes the kind before
 * the colon, has parseExpression() split the rest into operand, operator and value, and passes
 * these to the check for that kind. Quantities end in compare(), yes-or-no questions in
 * comparePresence(), and flags are looked up in the save database. isIfsFromParameters() joins the
 * condition lines of a command with a logical "and".
 */
#include "game/field/event_condition.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/platform/random.h"
#include "game/core/common_function.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"

namespace game {

namespace {

// Searched in this order, so ">=" wins over ">" in the same expression.
constexpr std::array<std::string_view, 6> kOperators = {"==", "!=", ">=", "<=", ">", "<"};

struct Comparison {
    // Points into the literals of kOperators, so it stays valid after the expression is gone.
    std::string_view op;
    std::string left;   // exactly as written, blanks included
    std::string right;  // trimmed
};

std::optional<Comparison> parseExpression(const std::string& expression) {
    for (std::string_view op : kOperators) {
        // The order of kOperators decides, not the place in the text. If ">" were tried first,
        // "x>=5" would yield the value "=5", which toInt() reads as 0.
        const auto at = expression.find(op);
        if (at == std::string::npos) {
            continue;
        }
        Comparison c{op, expression.substr(0, at),
                     CommonFunction::getTagValue(expression, std::string(op))};
        if (c.left.empty() || c.right.empty()) {
            return std::nullopt;
        }
        return c;
    }
    return std::nullopt;
}

// Reads leading digits and ignores the rest: "12a" gives 12, and text without a number gives 0.
int toInt(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool compare(int actual, std::string_view op, int operand) {
    if (op == "==")
        return actual == operand;
    if (op == "!=")
        return actual != operand;
    if (op == ">=")
        return actual >= operand;
    if (op == "<=")
        return actual <= operand;
    if (op == ">")
        return actual > operand;
    // Only "<" is left, as the operators come from kOperators.
    return actual < operand;
}

// "==" asks for presence, "!=" for absence; the ordering operators have no meaning here.
bool comparePresence(bool present, std::string_view op) {
    if (op == "==")
        return present;
    if (op == "!=")
        return !present;
    return false;
}

bool isFlag(const Comparison& c) {
    // Text comparison in SQL, as the column is text: "10" is below "9".
    const std::string sqlOp = c.op == "!=" ? "=" : std::string(c.op);
    MasterConnection connection;
    bool found = false;
    if (connection.isOpen() &&
        connection.prepare(
            "SELECT * FROM save.table_flag WHERE flag_name = ?1 AND flag_value " + sqlOp + " ?2",
            {c.left, c.right})) {
        found = connection.step();
    }
    return c.op == "!=" ? !found : found;
}

bool isEquip(const Comparison& c) {
    const int heroSlot = partySlotOf(0);
    const int slot = toInt(c.left);
    // Scripts number the slots 1 to 4, the arrays 0 to 3.
    if (heroSlot < 0 || slot < 1 || slot > 4) {
        return false;
    }
    const auto& hero = currentGame().party[heroSlot];
    const bool whole =
        hero.equip_skill_top[slot - 1].no >= 1 && hero.equip_skill_bottom[slot - 1].no > 0;
    // Any value other than "はい" asks for an incomplete slot: with slot 2 lacking its bottom skill,
    // "2==いいえ" is true.
    return comparePresence(whole == (c.right == "はい"), c.op);
}

// The first owned row with the number (when the operand is all digits) or with the name.
template <typename List>
bool isOwnedQty(const List& list, const Comparison& c) {
    // The operand is not trimmed, so "12 " with a blank is taken as a name.
    const bool byNumber = c.left.find_first_not_of("0123456789") == std::string::npos;
    const int no = byNumber ? toInt(c.left) : 0;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& row) {
        return byNumber ? row.no == no : row.name == c.left;
    });
    // Something not in the list fails under every operator, even "==0" or "<1".
    return it != list.end() && compare(it->qty, c.op, toInt(c.right));
}

bool isParty(const Comparison& c) {
    const auto& party = currentGame().party;
    if (c.left == "人数") {
        // A number of -1 marks an empty party slot.
        const auto count = std::count_if(party.begin(), party.end(),
                                         [](const auto& member) { return member.no != -1; });
        return compare(static_cast<int>(count), c.op, toInt(c.right));
    }
    if (c.left == "キャラクター") {
        return comparePresence(partySlotOf(toInt(c.right)) >= 0, c.op);
    }
    return false;
}

bool isRandom(const Comparison& c) {
    const std::int64_t a = toInt(CommonFunction::getTagValue(c.left, "[", "-"));
    const std::int64_t b = toInt(CommonFunction::getTagValue(c.left, "-", "]"));
    // Both ends are included, and 64 bits keep the difference from overflowing. For "[1-6]" the
    // span is 6, and a random 7 gives 1 + 7 % 6 = 2. Taking the smaller bound as the base allows
    // them in either order.
    const std::uint64_t span = static_cast<std::uint64_t>(std::llabs(b - a)) + 1;
    const std::int64_t r = std::min(a, b) + static_cast<std::int64_t>(engine::randomU32() % span);
    return compare(static_cast<int>(r), c.op, toInt(c.right));
}

// A kind whose left operand names one number of the running game.
std::optional<int> gameNumber(const std::string& kind, const std::string& left) {
    const auto& game = currentGame();
    if (kind == "お金" && left == "お金")
        return game.money;
    if (kind == "お金" && left == "レアお金")
        return game.rare_money;
    if (kind == "課金" && left == "金額")
        return game.purchase_price;
    if (kind == "周回" && left == "回数")
        return game.new_game_count;
    if (kind == "クリア" && left == "回数")
        return game.ending_count;
    // An unknown kind or operand makes isIf() false, even with "!=".
    return std::nullopt;
}

}  // namespace

bool EventCondition::isIf(const std::string& condition) {
    if (condition.empty()) {
        return false;
    }
    const std::string kind = CommonFunction::getDelimiterCutValue(condition, ":");
    const auto c = parseExpression(CommonFunction::getTagValue(condition, ":"));
    if (!c) {
        return false;
    }
    const auto& game = currentGame();
    if (kind == "フラグ")
        return isFlag(*c);
    if (kind == "装備")
        return isEquip(*c);
    if (kind == "スキル上")
        return isOwnedQty(game.skill_top_list, *c);
    if (kind == "スキル下")
        return isOwnedQty(game.skill_bottom_list, *c);
    if (kind == "アイテム")
        return isOwnedQty(game.item_list, *c);
    if (kind == "パーティ")
        return isParty(*c);
    if (kind == "乱数")
        return isRandom(*c);
    const auto actual = gameNumber(kind, c->left);
    return actual && compare(*actual, c->op, toInt(c->right));
}

bool EventCondition::isIfsFromParameters(const std::string& text) {
    for (const auto& line : CommonFunction::convertStringToVectorStringFromNewLine(text)) {
        const std::string condition = CommonFunction::getTagValue(line, "条件:");
        // Lines without a condition, or with nothing after the tag, are skipped, although isIf()
        // itself treats empty text as false.
        if (!condition.empty() && !isIf(condition)) {
            return false;
        }
    }
    return true;
}

}  // namespace game
