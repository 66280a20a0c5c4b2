/*
 * Opens the item and skill shops asked for by script commands and keeps the script waiting while
 * one is open. The stock text is parsed into numbers, which go to the window's create();
 * openFacilityWindow() then adds the window under one shared tag. Nothing here calls
 * runNextEvent() after that until a feedBack method removes the window by its tag and lets the
 * script go on. A command without stock, or a window that cannot be created, lets the script
 * continue at once.
 */
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/core/game_state_sql.h"
#include "game/field/dungeon.h"
#include "game/shops/item_shop_window.h"
#include "game/shops/skill_shop_window.h"

namespace game {

namespace {

constexpr int kFacilityWindowZ = 100;

// Strips spaces and tabs only. The early return is needed because substr() throws when its start
// is npos.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The last item number of the master: no range of a shop goes past it.
int highestItemNo() {
    // A failed open or query gives 0, which drops the ranges that start above 0 but leaves a
    // shop's single numbers.
    MasterConnection connection;
    if (!connection.isOpen() || !connection.prepare("SELECT MAX(no) FROM main.table_item") ||
        !connection.step()) {
        return 0;
    }
    return readInt(connection.row(), 0);
}

}  // namespace

// Turns text such as 5,1-3,2-4 into a sorted list without repeats, here 1, 2, 3, 4, 5 if highest
// is 10. Only ranges are held to highest; single numbers are taken as written.
std::vector<int> Dungeon::parseItemShopNumbers(const std::string& value, int highest) {
    std::vector<int> numbers;
    if (value.find('-') == std::string::npos) {
        numbers = CommonFunction::convertStringToVectorInt(value);
    } else {
        // Ranges are merged before they are expanded, so repeated ones cost nothing more.
        std::vector<std::pair<int, int>> ranges;
        for (const std::string& element : CommonFunction::convertStringToVectorString(value, ",")) {
            const auto dash = element.find('-');
            if (dash == std::string::npos) {
                numbers.push_back(std::atoi(element.c_str()));
                continue;
            }
            const std::string from = trimmed(element.substr(0, dash));
            const std::string to = trimmed(element.substr(dash + 1));
            // An open-ended range such as 5- or -5 is skipped, as is a reversed one such as 9-3
            // below.
            if (from.empty() || to.empty()) {
                continue;
            }
            const int first = CommonFunction::convertStringToInt(from);
            const int last = CommonFunction::convertStringToInt(to);
            if (first > last) {
                continue;
            }
            if (last > highest) {
                engine::logf(engine::kLogWarn, "Dungeon",
                             "item shop range %d-%d cut at the last item number %d", first, last,
                             highest);
            }
            // With highest at 10, 8-12 becomes 8-10 and 11-12 is dropped.
            if (first <= highest) {
                ranges.emplace_back(first, std::min(last, highest));
            }
        }
        // The sweep relies on ascending starts. For 1-3 and 2-4 the first range adds 1, 2, 3 and
        // sets next to 4, so the second adds just 4.
        std::sort(ranges.begin(), ranges.end());
        long long next = std::numeric_limits<long long>::min();  // first number not yet taken
        for (const auto& [first, last] : ranges) {
            // long long lets n and last + 1 pass the largest int without overflow.
            for (long long n = std::max<long long>(first, next); n <= last; ++n) {
                numbers.push_back(static_cast<int>(n));
            }
            // max() matters for nested ranges: after 1-10, the range 2-3 must not pull next back
            // from 11 to 4.
            next = std::max<long long>(next, static_cast<long long>(last) + 1);
        }
    }
    // unique() removes neighbouring repeats only, so the sort has to come first; a single number
    // may repeat one from a range.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Reads pairs such as [1,2][3,4] into {1,2} and {3,4}, skipping text between the brackets. The
// first pair with a missing half ends the reading, so [1,2][3][4,5] gives just {1,2}, while a last
// pair without its closing bracket still counts.
std::vector<std::vector<int>> Dungeon::parseSkillShopStock(const std::string& value) {
    std::vector<std::vector<int>> stock;
    size_t at = 0;
    while (true) {
        const size_t open = value.find('[', at);
        if (open == std::string::npos) {
            break;
        }
        const size_t close = value.find(']', open);
        const std::string pair = value.substr(
            open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        const size_t comma = pair.find(',');
        const std::string top = trimmed(pair.substr(0, comma));
        const std::string bottom =
            comma == std::string::npos ? "" : trimmed(pair.substr(comma + 1));
        if (top.empty() || bottom.empty()) {
            break;
        }
        stock.push_back({std::atoi(top.c_str()), std::atoi(bottom.c_str())});
        if (close == std::string::npos) {
            break;
        }
        at = close + 1;
    }
    return stock;
}

void Dungeon::runEventItemShop(const std::string& text) {
    const std::string value = getEventTagValue(text, "#アイテム屋:");
    // The lower of the two limits bounds how many numbers a range can expand to.
    const std::vector<int> numbers =
        value.empty() ? std::vector<int>{}
                      : parseItemShopNumbers(value, std::min(highestItemNo(), kItemShopNumberCap));
    if (numbers.empty()) {
        runNextEvent();
        return;
    }
    removeChildByTag(kTagFacilityWindow);
    openFacilityWindow(ItemShopWindow::create(this, numbers), "item shop");
}

void Dungeon::runEventSkillShop(const std::string& text) {
    const std::string value = getEventTagValue(text, "#スキル屋:");
    if (value.empty()) {
        runNextEvent();
        return;
    }
    removeChildByTag(kTagFacilityWindow);
    // Unlike in the item shop, a stock that parses to an empty list is still handed to the window.
    openFacilityWindow(SkillShopWindow::create(this, parseSkillShopStock(value)), "capsule shop");
}

bool Dungeon::openFacilityWindow(engine::Node* window, const char* what) {
    if (window == nullptr) {
        // Nothing would ever hand the script back.
        engine::logf(engine::kLogError, "Dungeon", "the %s could not be opened; the script goes on",
                     what);
        runNextEvent();
        return false;
    }
    addChild(window, kFacilityWindowZ, kTagFacilityWindow);
    return true;
}

void Dungeon::feedBackItemShopWindow() {
    // Remove before going on: the next command may open another window under the same tag, and a
    // later removal would take that one away.
    removeChildByTag(kTagFacilityWindow);
    runNextEvent();
}

void Dungeon::feedBackSkillShopWindow() {
    removeChildByTag(kTagFacilityWindow);
    runNextEvent();
}

}  // namespace game
