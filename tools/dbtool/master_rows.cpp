/*
 * Reads rows of the master database into plain structures and sets that the content checks can
 * query without SQL. loadEvents keeps every script column, even after a gap, so the EventRow
 * methods can tell the part that runs from commands stranded behind it.
 */
#include "tools/dbtool/master_rows.h"

#include "tools/dbtool/statement.h"

namespace dbtool {

// For commands "a", NULL, "c" this gives 1, although hasCommand(3) is true.
std::size_t EventRow::scriptLength() const {
    std::size_t n = 0;
    while (n < commands.size() && commands[n] && !commands[n]->empty()) {
        ++n;
    }
    return n;
}

bool EventRow::hasCommand(int number) const {
    return number >= 1 && static_cast<std::size_t>(number) <= commands.size() &&
           commands[number - 1] && !commands[number - 1]->empty();
}

std::vector<EventRow> loadEvents(sqlite3* db, std::string* error) {
    std::vector<EventRow> events;
    Statement select(db, "SELECT * FROM table_event ORDER BY no");
    if (!select.ok()) {
        *error = select.error();
        return events;
    }
    // Script columns are found by name; the twelve before them by position.
    std::vector<int> scriptColumns;
    for (int c = 0; c < select.columns(); ++c) {
        const auto name = select.columnName(c);
        if (name.rfind("event", 0) == 0 && name.size() > 5) {
            // The rest of the name must start as a number, or std::stoul throws.
            const auto number = std::stoul(name.substr(5));
            // Slots with no column stay at -1 and load as nullopt, so commands[n] is still event n
            // + 1 when a number is skipped or the columns are out of order.
            if (scriptColumns.size() < number) {
                scriptColumns.resize(number, -1);
            }
            scriptColumns[number - 1] = c;
        }
    }
    while (select.step()) {
        EventRow row;
        row.no = static_cast<int>(select.integer(0));
        row.map = select.text(1);
        row.graphic = select.text(2);
        row.visible = select.integer(3) != 0;
        row.collision = select.integer(4) != 0;
        row.startMethod = static_cast<int>(select.integer(5));
        row.x = static_cast<int>(select.integer(7));
        row.y = static_cast<int>(select.integer(8));
        row.appearIf = select.text(10);
        row.disappearIf = select.text(11);
        for (const int c : scriptColumns) {
            if (c < 0 || select.isNull(c)) {
                row.commands.emplace_back(std::nullopt);
            } else {
                row.commands.emplace_back(select.text(c));
            }
        }
        events.push_back(std::move(row));
    }
    // Rows read before a failure are still returned, so callers must look at the error as well as
    // the list.
    if (!select.error().empty()) {
        *error = select.error();
    }
    return events;
}

// A table name cannot be a bound SQL parameter, so it is joined into the text. Repeated numbers
// collapse in the set, which answers whether a number exists, not how often.
std::set<long long> numbersOf(sqlite3* db, const std::string& table) {
    std::set<long long> numbers;
    Statement select(db, "SELECT no FROM " + table);
    while (select.step()) {
        numbers.insert(select.integer(0));
    }
    return numbers;
}

std::set<std::string> mapNames(sqlite3* db) {
    std::set<std::string> names;
    Statement select(db, "SELECT map_name FROM table_map");
    while (select.step()) {
        names.insert(select.text(0));
    }
    return names;
}

}  // namespace dbtool
