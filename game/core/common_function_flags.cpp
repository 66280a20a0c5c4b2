#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state_sql.h"

namespace game {

namespace {
// A flag pattern as a GLOB: "*" stays the one wildcard, every other character matches itself
// (GLOB compares case by case; "?" and "[" are put inside brackets to stand for themselves).
std::string flagGlob(const std::string& pattern) {
    std::string glob;
    glob.reserve(pattern.size());
    for (char c : pattern) {
        if (c == '?' || c == '[') {
            glob += '[';
            glob += c;
            glob += ']';
        } else {
            glob += c;
        }
    }
    return glob;
}
}  // namespace

void CommonFunction::setFlag(const std::string& names, const std::string& values) {
    setFlags(convertStringToVectorStringFromNewLine(names),
             convertStringToVectorStringFromNewLine(values));
}

void CommonFunction::setFlags(const std::vector<std::string>& names,
                              const std::vector<std::string>& values) {
    if (names.empty() || values.empty() || names.size() != values.size()) {
        return;
    }
    // Names and values come from the scripts, so both are bound, never written into the text.
    std::vector<SqlStatement> batch;
    batch.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].find('*') == std::string::npos) {
            batch.push_back(
                {"INSERT OR REPLACE INTO save.table_flag( flag_name, flag_value ) "
                 "VALUES( ?1, ?2 )",
                 {names[i], values[i]}});
        } else {
            // A pattern changes every existing flag it matches and creates none.
            batch.push_back({"UPDATE save.table_flag SET flag_value = ?1 WHERE flag_name GLOB ?2",
                             {values[i], flagGlob(names[i])}});
        }
    }
    MasterConnection connection;
    if (connection.isOpen()) {
        DataBase::execBatch(connection.db(), batch);
    }
}

}  // namespace game
