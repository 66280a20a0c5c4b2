#include "tools/dbtool/sql_build.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dbtool {
namespace {

bool readWhole(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int lineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Where a statement really begins: past the blanks and "--" comments before it.
const char* skipBlanks(const char* p, const char* end) {
    while (p < end) {
        if (*p == ' ' || *p == '\t' || *p == '\n') {
            ++p;
        } else if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
            while (p < end && *p != '\n') {
                ++p;
            }
        } else {
            break;
        }
    }
    return p;
}

std::string excerpt(const char* begin, const char* end) {
    std::string s(begin, end);
    const auto newline = s.find('\n');
    if (newline != std::string::npos && newline < 160) {
        s = s.substr(0, newline) + " ...";
    } else if (s.size() > 160) {
        s = s.substr(0, 160) + "...";
    }
    return s;
}

// Runs every statement of one file; stops at the first failure.
bool runFile(sqlite3* db, const std::string& path, std::string* error) {
    std::string sql;
    if (!readWhole(path, &sql)) {
        *error = path + ": cannot read the file";
        return false;
    }
    // Only the ASCII space counts as a blank when scripts are trimmed: a CR would end up
    // inside keyword values and names.
    if (const auto cr = sql.find('\r'); cr != std::string::npos) {
        *error = path + ":" + std::to_string(lineOf(sql, cr)) + ": CR byte in the SQL text";
        return false;
    }
    const char* tail = sql.c_str();
    const char* end = sql.c_str() + sql.size();
    while (tail < end) {
        const char* start = skipBlanks(tail, end);
        if (start == end) {
            break;
        }
        const std::string where = path + ":" + std::to_string(lineOf(sql, start - sql.c_str()));
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, start, static_cast<int>(end - start), &stmt, &tail) !=
            SQLITE_OK) {
            *error = where + ": " + sqlite3_errmsg(db) + "\n  in: " + excerpt(start, end);
            sqlite3_finalize(stmt);
            return false;
        }
        if (!stmt) {  // only blanks or comments left
            continue;
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            *error = where + ": " + sqlite3_errmsg(db) + "\n  in: " + excerpt(start, tail);
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_finalize(stmt);
    }
    return true;
}

}  // namespace

bool buildDatabase(const std::string& out, const std::vector<std::string>& sqlFiles,
                   std::string* error) {
    const std::string partial = out + ".part";
    std::error_code ec;
    std::filesystem::remove(partial, ec);

    sqlite3* db = nullptr;
    if (sqlite3_open(partial.c_str(), &db) != SQLITE_OK) {
        *error = "cannot create " + partial + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& file : sqlFiles) {
        if (!ok) {
            break;
        }
        ok = runFile(db, file, error);
    }
    if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        *error = std::string("cannot commit: ") + sqlite3_errmsg(db);
        ok = false;
    }
    sqlite3_close(db);
    if (ok) {
        std::filesystem::rename(partial, out, ec);
        if (ec) {
            *error = "cannot rename " + partial + " to " + out + ": " + ec.message();
            ok = false;
        }
    }
    if (!ok) {
        std::filesystem::remove(partial, ec);
    }
    return ok;
}

}  // namespace dbtool
