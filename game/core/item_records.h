#pragma once

#include <string>
#include <vector>

#include "game/core/rule_enums.h"

namespace game {

// One owned kind of item with its master row. The owned list is kept sorted by no.
struct STRUCT_ITEM_DATA {
    int no = 0;
    int qty = 0;
    std::string name;
    std::vector<kSkillType> type;  // what using it does
    std::vector<int> value;        // one per entry of type
    int buy_price = 0;
    int sell_price = 0;
    std::string description;
    std::string property;  // "使い放題" or "大事な物": not used up

    bool operator==(const STRUCT_ITEM_DATA&) const = default;
};

}  // namespace game
