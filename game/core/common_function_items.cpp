#include <algorithm>
#include <cstdint>
#include <string>

#include "game/core/common_function.h"
#include "game/core/effect_values.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"

namespace game {

namespace {

constexpr int kMaxQty = 999;

// A change of an owned quantity is clamped to 0..999; computed wide so a huge change cannot
// overflow.
int changedQty(int qty, int change) {
    const std::int64_t sum = std::int64_t{qty} + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMaxQty));
}

void readTopRow(sqlite3_stmt* row, STRUCT_SKILL_DATA_TOP& top) {
    readText(row, 1, top.name);
    readText(row, 2, top.element);
    top.rare = readInt(row, 3);
    top.buy_price = readInt(row, 4);
    top.sell_price = readInt(row, 5);
    readText(row, 6, top.description);
    readText(row, 7, top.property);
}

void readBottomRow(sqlite3_stmt* row, STRUCT_SKILL_DATA_BOTTOM& bottom) {
    readText(row, 1, bottom.name);
    bottom.mp = readInt(row, 2);
    std::string type;
    std::string value;
    readText(row, 3, type);
    readText(row, 4, value);
    bottom.type = CommonFunction::convertStringToVectorSkillType(type);
    bottom.value = fitEffectValues(bottom.type, CommonFunction::convertStringToVectorInt(value));
    bottom.hit = readInt(row, 5);
    readText(row, 6, bottom.category);
    bottom.rare = readInt(row, 7);
    bottom.buy_price = readInt(row, 8);
    bottom.sell_price = readInt(row, 9);
    readText(row, 10, bottom.description);
    readText(row, 11, bottom.property);
    bottom.effect_no = readInt(row, 12);
}

// Appends the owned entries of capsule no read from the master; true when one was added.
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
        entry.get_date = CommonFunction::getDateFormatSkillGetDate();
        read(connection.row(), entry);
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
    bool added = false;
    {
        MasterConnection connection;
        if (connection.prepare("SELECT name, type, value, buy_price, sell_price, description, "
                               "property FROM main.table_item WHERE no = ?1",
                               {std::int64_t{no}})) {
            while (connection.step()) {
                sqlite3_stmt* row = connection.row();
                STRUCT_ITEM_DATA item;
                item.no = no;
                item.qty = std::max(change, 0);
                readText(row, 0, item.name);
                std::string type;
                std::string value;
                readText(row, 1, type);
                readText(row, 2, value);
                item.type = convertStringToVectorSkillType(type);
                item.value = fitEffectValues(item.type, convertStringToVectorInt(value));
                item.buy_price = readInt(row, 3);
                item.sell_price = readInt(row, 4);
                readText(row, 5, item.description);
                readText(row, 6, item.property);
                items.push_back(std::move(item));
                added = true;
            }
        }
    }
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
                        "SELECT datetime(), name, element, rare, buy_price, sell_price, "
                        "description, property FROM main.table_skill_top WHERE no = ?1",
                        no, change, readTopRow)
                   ? 1
                   : 0;
    }
    if (auto* owned = findOwned(game.skill_bottom_list, no)) {
        refresh(owned);
        return 0;
    }
    return addOwned(game.skill_bottom_list,
                    "SELECT datetime(), name, mp, type, value, hit, category, rare, buy_price, "
                    "sell_price, description, property, effect_no FROM main.table_skill_bottom "
                    "WHERE no = ?1",
                    no, change, readBottomRow)
               ? 1
               : 0;
}

}  // namespace game
