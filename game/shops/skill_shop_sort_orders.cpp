/*
 * Orders the shop's rows by the key in use and reads the stored sort settings. readSortCondition
 * fills a key string and a direction for each half; sortRows finds where the current half's key
 * stands in its key list, and sortComparator turns that position into a comparison function. The
 * key lists and the comparator tables are therefore parallel: entry i in one must mean the same
 * key as entry i in the other.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "game/core/common_function.h"
#include "game/shops/skill_shop_window.h"

namespace game {

namespace {

using Row = SkillShopWindow::CELL_DATA;

// Orders two rows by a key in its normal direction (or reversed); equal keys fall back to
// the half's number, smallest first, in both directions.
template <class Key>
bool byKey(const Row& a, const Row& b, bool top, Key key, bool ascending, bool reverse) {
    const auto ka = key(a);
    const auto kb = key(b);
    if (ka != kb) {
        // A key marked ascending puts the smaller value first, and reverse flips that. With
        // ascending false, rares 3 and 5 sort as 5, 3; with reverse also true, as 3, 5.
        return ascending != reverse ? ka < kb : kb < ka;
    }
    return top ? a.top.no < b.top.no : a.bottom.no < b.bottom.no;
}

// A row without values counts as 0, so front() is not called on an empty list and the row ties
// with real zeros.
int firstValue(const Row& r) {
    return r.bottom.value.empty() ? 0 : r.bottom.value.front();
}

// No types gives -1, which puts the row ahead of types numbered 0 and up in the normal direction.
int firstType(const Row& r) {
    return r.bottom.type.empty() ? -1 : static_cast<int>(r.bottom.type.front());
}

// One key of a kind: how it reads a row and which way it runs normally.
#define SHOP_SORT_PAIR(name, top, expr, ascending)                           \
    bool SkillShopWindow::name(const Row& a, const Row& b) {                 \
        return byKey(                                                        \
            a, b, top, [](const Row& r) { return expr; }, ascending, false); \
    }                                                                        \
    bool SkillShopWindow::name##Reverse(const Row& a, const Row& b) {        \
        return byKey(                                                        \
            a, b, top, [](const Row& r) { return expr; }, ascending, true);  \
    }

}  // namespace

// Expanded outside the unnamed namespace because these are member definitions. The last argument
// is the normal direction: false puts the largest first, true the smallest.
SHOP_SORT_PAIR(sortRareT, true, r.top.rare, false)
SHOP_SORT_PAIR(sortABCT, true, r.top.name, true)
SHOP_SORT_PAIR(sortDateT, true, r.top.get_date, false)
SHOP_SORT_PAIR(sortQtyT, true, r.top.qty, false)
SHOP_SORT_PAIR(sortElementT, true, r.top.element, true)
SHOP_SORT_PAIR(sortSellPriceT, true, r.top.sell_price, false)
SHOP_SORT_PAIR(sortRareB, false, r.bottom.rare, false)
SHOP_SORT_PAIR(sortABCB, false, r.bottom.name, true)
SHOP_SORT_PAIR(sortDateB, false, r.bottom.get_date, false)
SHOP_SORT_PAIR(sortQtyB, false, r.bottom.qty, false)
SHOP_SORT_PAIR(sortValueB, false, firstValue(r), false)
SHOP_SORT_PAIR(sortTypeB, false, firstType(r), true)
SHOP_SORT_PAIR(sortCategoryB, false, r.bottom.category, true)
SHOP_SORT_PAIR(sortMpB, false, r.bottom.mp, false)
SHOP_SORT_PAIR(sortSellPriceB, false, r.bottom.sell_price, false)

#undef SHOP_SORT_PAIR

const std::vector<std::string>& SkillShopWindow::topSortKeys() {
    // These strings serve both as option labels and as sort keys, and sortRows matches them
    // exactly, so changing a text makes settings stored with the old one match nothing.
    static const std::vector<std::string> keys = {"稀有度", "首字母", "获得时间",
                                                  "个数",   "属性",   "价格"};
    return keys;
}

const std::vector<std::string>& SkillShopWindow::bottomSortKeys() {
    static const std::vector<std::string> keys = {"稀有度", "首字母", "获得时间", "个数", "威力",
                                                  "效果",   "分类",   "消费ＳＰ", "价格"};
    return keys;
}

SkillShopWindow::Comparator SkillShopWindow::sortComparator(bool top, int index, bool reverse) {
    static constexpr std::array<std::array<Comparator, 2>, 6> kTop = {{
        {sortRareT, sortRareTReverse},
        {sortABCT, sortABCTReverse},
        {sortDateT, sortDateTReverse},
        {sortQtyT, sortQtyTReverse},
        {sortElementT, sortElementTReverse},
        {sortSellPriceT, sortSellPriceTReverse},
    }};
    static constexpr std::array<std::array<Comparator, 2>, 9> kBottom = {{
        {sortRareB, sortRareBReverse},
        {sortABCB, sortABCBReverse},
        {sortDateB, sortDateBReverse},
        {sortQtyB, sortQtyBReverse},
        {sortValueB, sortValueBReverse},
        {sortTypeB, sortTypeBReverse},
        {sortCategoryB, sortCategoryBReverse},
        {sortMpB, sortMpBReverse},
        {sortSellPriceB, sortSellPriceBReverse},
    }};
    const int size = top ? static_cast<int>(kTop.size()) : static_cast<int>(kBottom.size());
    if (index < 0 || index >= size) {
        return nullptr;
    }
    return (top ? kTop[index] : kBottom[index])[reverse ? 1 : 0];
}

void SkillShopWindow::sortRows() {
    const auto& keys = topMode_ ? topSortKeys() : bottomSortKeys();
    const std::string& key = topMode_ ? topSortKey_ : bottomSortKey_;
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) {
        return;  // the owned list's order
    }
    // The key was found, and list and table have equal lengths (6 for top, 9 for bottom), so
    // compare is not null here.
    const Comparator compare = sortComparator(topMode_, static_cast<int>(found - keys.begin()),
                                              topMode_ ? topSortReverse_ : bottomSortReverse_);
    std::stable_sort(rows_.begin(), rows_.end(), compare);
}

void SkillShopWindow::readSortCondition(const std::string& condition) {
    const auto entries = CommonFunction::convertStringToVectorStringFromOrgFormat(condition);
    // The top half's entry comes first, then the bottom's; with fewer than two, keys and
    // directions stay as they were.
    if (entries.size() < 2) {
        return;
    }
    auto read = [](const std::string& entry, std::string& key, bool& reverse) {
        const size_t colon = entry.find(':');
        key = CommonFunction::getDelimiterCutValue(entry, ":");
        const std::string flag = colon == std::string::npos ? "" : entry.substr(colon + 1);
        // Only the text between the first colon and a newline counts: "1" reads as reversed, while
        // "0", no number or no colon gives the normal direction.
        reverse = std::atoi(flag.substr(0, flag.find('\n')).c_str()) != 0;
    };
    read(entries[0], topSortKey_, topSortReverse_);
    read(entries[1], bottomSortKey_, bottomSortReverse_);
}

}  // namespace game
