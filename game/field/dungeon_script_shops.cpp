#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/field/dungeon.h"
#include "game/shops/item_shop_window.h"
#include "game/shops/skill_shop_window.h"

namespace game {

namespace {

constexpr int kShopWindowTag = 8;  // the facility window
constexpr int kShopWindowZ = 100;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<int> Dungeon::parseItemShopNumbers(const std::string& value) {
    std::vector<int> numbers;
    if (value.find('-') == std::string::npos) {
        numbers = CommonFunction::convertStringToVectorInt(value);
    } else {
        for (const std::string& element : CommonFunction::convertStringToVectorString(value, ",")) {
            const auto dash = element.find('-');
            if (dash == std::string::npos) {
                numbers.push_back(std::atoi(element.c_str()));
                continue;
            }
            const std::string from = trimmed(element.substr(0, dash));
            const std::string to = trimmed(element.substr(dash + 1));
            if (from.empty() || to.empty()) {
                continue;
            }
            for (int n = std::atoi(from.c_str()), last = std::atoi(to.c_str()); n <= last; ++n) {
                numbers.push_back(n);
            }
        }
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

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
    const std::vector<int> numbers =
        value.empty() ? std::vector<int>{} : parseItemShopNumbers(value);
    if (numbers.empty()) {
        runNextEvent();
        return;
    }
    removeChildByTag(kShopWindowTag);
    if (ItemShopWindow* shop = ItemShopWindow::create(this, numbers)) {
        addChild(shop, kShopWindowZ, kShopWindowTag);
    }
}

void Dungeon::runEventSkillShop(const std::string& text) {
    const std::string value = getEventTagValue(text, "#スキル屋:");
    if (value.empty()) {
        runNextEvent();
        return;
    }
    removeChildByTag(kShopWindowTag);
    if (SkillShopWindow* shop = SkillShopWindow::create(this, parseSkillShopStock(value))) {
        addChild(shop, kShopWindowZ, kShopWindowTag);
    }
}

void Dungeon::feedBackItemShopWindow() {
    removeChildByTag(kShopWindowTag);
    runNextEvent();
}

void Dungeon::feedBackSkillShopWindow() {
    removeChildByTag(kShopWindowTag);
    runNextEvent();
}

}  // namespace game
