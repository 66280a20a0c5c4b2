/*
 * Turns the column tables of the header into SQL select lists and checks a database against them.
 * The check asks SQLite for the real columns of each table and reports those it cannot match, by
 * name for most tables and by position for table_event.
 */
#include "game/core/master_tables.h"

#include <sqlite3.h>

#include <vector>

namespace game {

namespace {

// Column names of schema.table in their declared order; empty when the table is missing.
std::vector<std::string> tableColumns(sqlite3* db, std::string_view schema,
                                      std::string_view table) {
    std::vector<std::string> names;
    const std::string sql =
        "PRAGMA " + std::string(schema) + ".table_info(" + std::string(table) + ")";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Column 1 of table_info is the name. A null one is stored as an empty text so that
            // later names keep their positions.
            const unsigned char* name = sqlite3_column_text(stmt, 1);
            names.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
        }
    }
    // Also reached when preparing failed; finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
    return names;
}

}  // namespace

std::string masterSelectList(const MasterTable& table, std::string_view alias) {
    std::string list;
    for (const MasterColumn& column : table.columns) {
        if (!list.empty()) {
            list += ", ";
        }
        if (!alias.empty()) {
            list.append(alias).append(".");
        }
        list.append(column.name);
    }
    return list;
}

std::string eventCommandColumn(int n) {
    return "event" + std::to_string(n);
}

std::vector<std::string> missingMasterColumns(sqlite3* db, std::string_view schema) {
    std::vector<std::string> missing;
    for (const MasterTable& table : master::kAllTables) {
        const std::vector<std::string> present = tableColumns(db, schema, table.name);
        // A column inserted at index 2 of table_event would shift "graphic" and all nine after it,
        // so ten names would be listed.
        const bool byPosition = table.name == master::kEvent.name;
        for (size_t i = 0; i < table.columns.size(); ++i) {
            const std::string_view name = table.columns[i].name;
            bool found = false;
            if (byPosition) {
                found = i < present.size() && present[i] == name;
            } else {
                // These tables are selected by name, so order and extra columns do not matter. A
                // missing table has no names here, and all its columns are listed.
                for (const std::string& p : present) {
                    found = found || p == name;
                }
            }
            if (!found) {
                missing.push_back(std::string(table.name) + "." + std::string(name));
            }
        }
    }
    return missing;
}

}  // namespace game
