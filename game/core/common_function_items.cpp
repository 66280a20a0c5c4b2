#include <algorithm>
#include <cstdint>
#include <string>

#include "game/core/common_function.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"
#include "game/core/master_rows.h"

namespace game {

namespace {

constexpr int kMaxQty = 999;

// A change of an owned quantity is clamped to 0..999; computed wide so a huge change cannot
// overflow.
int changedQty(int qty, int change) {
    const std::int64_t sum = std::int64_t{qty} + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMaxQty));
}

void readBottomRow(sqlite3_stmt* row, int first, STRUCT_SKILL_DATA_BOTTOM& bottom) {
    readBottomColumns(row, first, bottom);
    bottom.effect_no = readInt(row, first + 11);
}

// Appends the owned entries of item or capsule no read from the master (its columns from the
// first on); true when one was added.
template <typename Entry, typename Reader>
bool addOwned(std::vector<Entry>& list, const char* sql, int no, int change, Reader read) {
    MasterConnection connection;
    if (!connection.prepare(sql, {std::int64_t{no}})) {
        return false;
    }
    bool added = false;
    while (connection.step()) {
        Entry entry;
        entry.no = no;
        entry.qty = std::max(change, 0);  // a new entry takes the amount without the upper cap
        if constexpr (requires { entry.get_date; }) {
            entry.get_date = CommonFunction::getDateFormatSkillGetDate();
        }
        read(connection.row(), 0, entry);
        list.push_back(std::move(entry));
        added = true;
    }
    return added;
}

}  // namespace

std::string CommonFunction::getDateFormatSkillGetDate() {
    return convertTimeToDateTimeFormatStr();
}

int CommonFunction::setItemQty(int no, int change) {
    auto& items = currentGame().item_list;
    if (auto* owned = findOwned(items, no)) {
        owned->qty = changedQty(owned->qty, change);
        return 0;
    }
    const bool added = addOwned(items,
                                "SELECT name, type, value, buy_price, sell_price, description, "
                                "property FROM main.table_item WHERE no = ?1",
                                no, change, readItemColumns);
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.no < b.no; });
    // Reports only what happened: an unknown number or a closed database adds nothing.
    return added ? 1 : 0;
}

int CommonFunction::setSkillQty(int no, int change, bool top) {
    if (no < 1) {
        return 0;
    }
    auto& game = currentGame();
    auto refresh = [&](auto* owned) {
        owned->qty = changedQty(owned->qty, change);
        owned->get_date = getDateFormatSkillGetDate();
    };
    if (top) {
        if (auto* owned = findOwned(game.skill_top_list, no)) {
            refresh(owned);
            return 0;
        }
        return addOwned(game.skill_top_list,
                        "SELECT name, element, rare, buy_price, sell_price, description, "
                        "property FROM main.table_skill_top WHERE no = ?1",
                        no, change, readTopColumns)
                   ? 1
                   : 0;
    }
    if (auto* owned = findOwned(game.skill_bottom_list, no)) {
        refresh(owned);
        return 0;
    }
    return addOwned(game.skill_bottom_list,
                    "SELECT name, mp, type, value, hit, category, rare, buy_price, sell_price, "
                    "description, property, effect_no FROM main.table_skill_bottom WHERE no = ?1",
                    no, change, readBottomRow)
               ? 1
               : 0;
}

}  // namespace game
