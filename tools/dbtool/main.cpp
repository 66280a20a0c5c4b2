// dbtool: builds, checks and scrambles the master database of the sample content.
//   dbtool build OUT.db SQLFILE...   run the SQL into a fresh database
//   dbtool check DB MAPDIR ASSETDIR  run the content checks (maps read from MAPDIR, the
//                                    game's fonts from the asset folder ASSETDIR)
//   dbtool scramble IN OUT           XOR with the database key (the same both ways)
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "build_config.h"
#include "tools/dbtool/content_checks.h"
#include "tools/dbtool/scramble.h"
#include "tools/dbtool/sql_build.h"
#include "tools/dbtool/statement.h"

namespace {

int usage() {
    std::fputs(
        "usage: dbtool build OUT.db SQLFILE...\n"
        "       dbtool check DB MAPDIR ASSETDIR\n"
        "       dbtool scramble IN OUT\n",
        stderr);
    return 2;
}

int build(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        return usage();
    }
    std::string error;
    if (!dbtool::buildDatabase(args[0], {args.begin() + 1, args.end()}, &error)) {
        std::fprintf(stderr, "dbtool build: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int check(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        return usage();
    }
    std::string error;
    sqlite3* db = dbtool::openReadOnly(args[0], &error);
    if (!db) {
        std::fprintf(stderr, "dbtool check: %s\n", error.c_str());
        return 1;
    }
    const auto findings = dbtool::checkAll(db, args[1], args[2]);
    sqlite3_close(db);
    for (const auto& f : findings) {
        std::fprintf(stderr, "dbtool check: %s\n", dbtool::describe(f).c_str());
    }
    if (!findings.empty()) {
        std::fprintf(stderr, "dbtool check: %zu content faults in %s\n", findings.size(),
                     args[0].c_str());
        return 1;
    }
    return 0;
}

int scramble(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        return usage();
    }
    std::string error;
    if (!dbtool::scrambleFile(args[0], args[1], build_config::kDbKey, &error)) {
        std::fprintf(stderr, "dbtool scramble: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string_view command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "build") {
        return build(args);
    }
    if (command == "check") {
        return check(args);
    }
    if (command == "scramble") {
        return scramble(args);
    }
    return usage();
}
