/*
 * Fills the rows of the capsule list for the current member, slot and mode. setCellData walks the
 * owned records of one half, drops those without stock or outside the filter, copies the rest into
 * entries and sorts them. The order comes from one table of comparators, indexed by the position
 * of the chosen sort label and the direction, so the table and the label lists must keep the same
 * sequence. The result is left in topEntries or bottomEntries together with entryCount, which the
 * table view's callbacks read.
 */
#include <algorithm>
#include <array>
#include <string>

#include "game/core/game_state.h"
#include "game/status/status_window.h"
#include "game/status/status_window_capsule_halves.h"
#include "game/status/status_window_capsule_rules.h"

namespace game {

namespace {

// A bottom without values or types sorts as value 0 and as no type (-1).
int firstValue(const StatusWindow::SKILL_DATA_BOTTOM& b) {
    return b.value.empty() ? 0 : b.value.front();
}
int firstType(const StatusWindow::SKILL_DATA_BOTTOM& b) {
    return b.type.empty() ? -1 : static_cast<int>(b.type.front());
}

// Picks one sort key out of an entry, to be handed to topOrder as a function. Names, dates and
// elements are compared as text, so an element "10" comes before "9".
struct TopKeys {
    static int rare(const StatusWindow::CELL_TOP_DATA& e) { return e.top.rare; }
    static const std::string& name(const StatusWindow::CELL_TOP_DATA& e) { return e.top.name; }
    static const std::string& date(const StatusWindow::CELL_TOP_DATA& e) { return e.get_date; }
    static int qty(const StatusWindow::CELL_TOP_DATA& e) { return e.qty; }
    static const std::string& element(const StatusWindow::CELL_TOP_DATA& e) {
        return e.top.element;
    }
};

// A bottom can carry several values and types, but only the first of each counts for sorting.
struct BottomKeys {
    using E = StatusWindow::CELL_BOTTOM_DATA;
    static int rare(const E& e) { return e.bottom.rare; }
    static const std::string& name(const E& e) { return e.bottom.name; }
    static const std::string& date(const E& e) { return e.get_date; }
    static int qty(const E& e) { return e.qty; }
    static int value(const E& e) { return firstValue(e.bottom); }
    static int type(const E& e) { return firstType(e.bottom); }
    static const std::string& category(const E& e) { return e.bottom.category; }
    static int mp(const E& e) { return e.bottom.mp; }
};

// Equal keys put the smaller capsule number first in both directions.
template <typename Key>
bool topOrder(const StatusWindow::CELL_TOP_DATA& a, const StatusWindow::CELL_TOP_DATA& b, Key key,
              bool reverse) {
    const auto ka = key(a);
    const auto kb = key(b);
    if (ka != kb) {
        // The operands are swapped for the reverse order instead of negating the result. With keys
        // 3 and 5, 3 < 5 puts a first, and reversed 5 < 3 is false, so b leads. Negation would
        // also hold for equal keys, which breaks the strict order std::sort requires.
        return reverse ? kb < ka : ka < kb;
    }
    // std::sort is not stable, so without this tie break rows with equal keys could change places
    // from one redraw to the next.
    return a.top.no < b.top.no;
}

// Follows the same rule as topOrder and is separate because the capsule number lies in the bottom
// half here.
template <typename Key>
bool bottomOrder(const StatusWindow::CELL_BOTTOM_DATA& a, const StatusWindow::CELL_BOTTOM_DATA& b,
                 Key key, bool reverse) {
    const auto ka = key(a);
    const auto kb = key(b);
    if (ka != kb) {
        return reverse ? kb < ka : ka < kb;
    }
    return a.bottom.no < b.bottom.no;
}

}  // namespace

// clang-format off
bool StatusWindow::sortRareT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::rare, false); }
// These wrappers fix a key and a direction, which gives every ordering a plain function whose
// address can stand in the comparator table.
bool StatusWindow::sortABCT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::name, false); }
bool StatusWindow::sortDateT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::date, false); }
bool StatusWindow::sortQtyT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::qty, false); }
bool StatusWindow::sortElementT(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::element, false); }
bool StatusWindow::sortRareTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::rare, true); }
bool StatusWindow::sortABCTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::name, true); }
bool StatusWindow::sortDateTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::date, true); }
bool StatusWindow::sortQtyTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::qty, true); }
bool StatusWindow::sortElementTReverse(const CELL_TOP_DATA& a, const CELL_TOP_DATA& b) { return topOrder(a, b, TopKeys::element, true); }
// The bottom half sorts by eight keys, and the same eight follow again in reverse, in the order
// the table lists them.
bool StatusWindow::sortRareB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::rare, false); }
bool StatusWindow::sortABCB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::name, false); }
bool StatusWindow::sortDateB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::date, false); }
bool StatusWindow::sortQtyB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::qty, false); }
bool StatusWindow::sortValueB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::value, false); }
bool StatusWindow::sortTypeB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::type, false); }
bool StatusWindow::sortCategoryB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::category, false); }
bool StatusWindow::sortMpB(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::mp, false); }
bool StatusWindow::sortRareBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::rare, true); }
bool StatusWindow::sortABCBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::name, true); }
bool StatusWindow::sortDateBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::date, true); }
bool StatusWindow::sortQtyBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::qty, true); }
bool StatusWindow::sortValueBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::value, true); }
bool StatusWindow::sortTypeBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::type, true); }
bool StatusWindow::sortCategoryBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::category, true); }
bool StatusWindow::sortMpBReverse(const CELL_BOTTOM_DATA& a, const CELL_BOTTOM_DATA& b) { return bottomOrder(a, b, BottomKeys::mp, true); }
// clang-format on

const std::array<StatusWindow::CapsuleComparator, 26>& StatusWindow::capsuleComparators() {
    // The positions carry meaning: 0 to 4 are tops ascending, 5 to 9 tops reversed, 10 to 17
    // bottoms ascending and 18 to 25 bottoms reversed. A row fills one side and leaves the other
    // null, so an index from the wrong range would hand std::sort a null function. Inserting a row
    // shifts the offsets used in setCellData.
    static const std::array<CapsuleComparator, 26> table = {{
        {&sortRareT, nullptr},
        {&sortABCT, nullptr},
        {&sortDateT, nullptr},
        {&sortQtyT, nullptr},
        {&sortElementT, nullptr},
        {&sortRareTReverse, nullptr},
        {&sortABCTReverse, nullptr},
        {&sortDateTReverse, nullptr},
        {&sortQtyTReverse, nullptr},
        {&sortElementTReverse, nullptr},
        {nullptr, &sortRareB},
        {nullptr, &sortABCB},
        {nullptr, &sortDateB},
        {nullptr, &sortQtyB},
        {nullptr, &sortValueB},
        {nullptr, &sortTypeB},
        {nullptr, &sortCategoryB},
        {nullptr, &sortMpB},
        {nullptr, &sortRareBReverse},
        {nullptr, &sortABCBReverse},
        {nullptr, &sortDateBReverse},
        {nullptr, &sortQtyBReverse},
        {nullptr, &sortValueBReverse},
        {nullptr, &sortTypeBReverse},
        {nullptr, &sortCategoryBReverse},
        {nullptr, &sortMpBReverse},
    }};
    return table;
}

// Starts from nothing on each call and clears both vectors, so no entries of the other half remain
// after a change of mode. An invalid tab or slot leaves an empty list with a count of 0.
void StatusWindow::setCellData() {
    entryCount = 0;
    topEntries.clear();
    bottomEntries.clear();
    const int member = currentTab;
    const int slot = currentSkillSlot;
    if (member < 0 || member > 3 || slot < 0 || slot > 3) {
        return;
    }
    const auto& game = app->current_game_set;
    const auto& table = capsuleComparators();
    if (capsuleMode) {
        const int held = members[member].tops[slot].no;
        // Only the first filter value counts, and it is compared as text because records keep
        // their element as a string: a filter of 3 matches "3". Without a filter this string is
        // not used.
        const std::string element = topFilter.empty() ? "" : std::to_string(topFilter.front());
        for (const STRUCT_SKILL_DATA_TOP& owned : game.skill_top_list) {
            // A capsule with no stock left is still listed while it sits in this slot. With qty 0
            // and number 12 it appears if held is 12 and is skipped if held is 7. The filter below
            // can still remove it.
            if (owned.qty <= 0 && owned.no != held) {
                continue;
            }
            if (!topFilter.empty() && owned.element != element) {
                continue;
            }
            CELL_TOP_DATA entry;
            // Quantity and date belong to the row and not to the half, so copyTop does not carry
            // them and they are set here for the sort keys.
            entry.qty = owned.qty;
            entry.get_date = owned.get_date;
            capsule_halves::copyTop(owned, entry.top);
            topEntries.push_back(std::move(entry));
        }
        // A sort key that is not among the labels leaves the entries in the order of the owned
        // records.
        const auto key = std::find(topSortLabels.begin(), topSortLabels.end(), topSortKey);
        if (key != topSortLabels.end()) {
            const size_t i = static_cast<size_t>(key - topSortLabels.begin());
            // Label position 2 gives row 2, sortDateT, or row 7, sortDateTReverse, when reversed.
            // The top labels must therefore be no more than five and in the table's order.
            std::sort(topEntries.begin(), topEntries.end(), table[topReverse ? 5 + i : i].top);
        }
        entryCount = static_cast<int>(topEntries.size());
        return;
    }
    // Bottoms go through the same steps, except that their filter looks at types and category
    // together.
    const int held = members[member].bottoms[slot].no;
    for (const STRUCT_SKILL_DATA_BOTTOM& owned : game.skill_bottom_list) {
        if (owned.qty <= 0 && owned.no != held) {
            continue;
        }
        if (!capsule_rules::passesBottomFilter(owned.type, owned.category, bottomFilter)) {
            continue;
        }
        CELL_BOTTOM_DATA entry;
        entry.qty = owned.qty;
        entry.get_date = owned.get_date;
        capsule_halves::copyBottom(owned, entry.bottom);
        bottomEntries.push_back(std::move(entry));
    }
    const auto key = std::find(bottomSortLabels.begin(), bottomSortLabels.end(), bottomSortKey);
    if (key != bottomSortLabels.end()) {
        // Label position 5 leads to row 15, sortTypeB, or to row 23, sortTypeBReverse. At most
        // eight labels fit before the two ranges run into each other.
        const size_t i = static_cast<size_t>(key - bottomSortLabels.begin());
        std::sort(bottomEntries.begin(), bottomEntries.end(),
                  table[bottomReverse ? 18 + i : 10 + i].bottom);
    }
    entryCount = static_cast<int>(bottomEntries.size());
}

}  // namespace game
