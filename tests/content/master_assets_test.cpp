// Assets named by the master database: the pictures and sounds of its rows and of the event
// scripts exist in the tree, and the database and the maps themselves are there.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "tests/content/asset_tree.h"

namespace {

using asset_tree::imageDir;

// Names are collected first and looked up later, so the origin travels with the path.
struct Reference {
    std::string path;  // relative to the image folder
    std::string from;  // where the name was found, for the failure message
};

// A sound's file: the folder, the name up to its first "." without surrounding blanks, ".m4a".
std::string soundFile(const std::string& folder, std::string name) {
    // "cancel.wav" becomes "cancel". A name without a dot stays whole, since find then returns
    // npos and substr takes everything.
    name = name.substr(0, name.find('.'));
    auto first = name.find_first_not_of(' ');
    auto last = name.find_last_not_of(' ');
    // For " door " the first and last letters are at 1 and 4, so 4 characters are kept. A blank
    // name gives just the folder and ".m4a", which then fails as a missing file instead of being
    // passed over.
    name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
    return folder + name + ".m4a";
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // The "<=" gives the empty piece after a final line break: "a\n" has size 2, and the second
    // pass starts at 2 and adds "". Empty text likewise gives one empty line.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start, so the rest of a long
    // string is not scanned.
    return s.rfind(prefix, 0) == 0;
}

// The file names one event command refers to.
void scriptReferences(const std::string& command, const std::string& from,
                      std::vector<Reference>& out) {
    std::vector<std::string> ls = lines(command);
    if (ls.empty()) {
        return;
    }
    const std::string& head = ls[0];
    // Cuts the keyword off by its length in bytes. It may be called only once startsWith has
    // matched, because substr throws when the start lies past the end of the line. The order of
    // the conditions below ensures this.
    auto value = [&](const std::string& key) { return head.substr(key.size()); };
    if (startsWith(head, "#グラフィック:") && value("#グラフィック:") != "PLAYER") {
        out.push_back({value("#グラフィック:"), from});
    } else if (startsWith(head, "#タイトル:")) {
        out.push_back({value("#タイトル:"), from});
    } else if (startsWith(head, "#画像追加:")) {
        out.push_back({value("#画像追加:"), from});
    } else if (startsWith(head, "#BGM:")) {
        std::string name = value("#BGM:");
        // These two words are settings and not track names, so they refer to no file.
        if (name != "停止" && name != "デフォルト") {
            out.push_back({soundFile("sound/bgm/", name), from});
        }
    } else if (startsWith(head, "#効果音:")) {
        if (value("#効果音:") != "停止") {
            out.push_back({soundFile("sound/effect/", value("#効果音:")), from});
        }
    } else if (startsWith(head, "#説明:")) {
        // Pages follow the keyword line, each ending in "," at a line end.
        std::string pages = command.substr(
            command.find('\n') == std::string::npos ? command.size() : command.find('\n') + 1);
        std::size_t at = 0;
        while (at < pages.size()) {
            std::size_t end = pages.find(",\n", at);
            std::string page =
                pages.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // For a page of nothing but blanks, find_last_not_of gives npos, and npos + 1 wraps to
            // 0, so the whole text is erased.
            page.erase(page.find_last_not_of(' ') + 1);
            // A blank page ends the list, so names after it are not collected.
            if (page.empty()) {
                break;
            }
            out.push_back({page, from});
            // Steps over both the comma and the line break. After the last page there is no
            // separator, and moving to the end stops the loop.
            at = end == std::string::npos ? pages.size() : end + 2;
        }
    } else if (startsWith(head, "#マップ移動:")) {
        // The sound may stand on any line after the head. A key with no value after it means no
        // sound and adds nothing.
        for (const std::string& l : ls) {
            if (startsWith(l, "効果音:") && l.size() > std::string("効果音:").size()) {
                out.push_back(
                    {soundFile("sound/effect/", l.substr(std::string("効果音:").size())), from});
            }
        }
    }
}

class MasterAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, so the tests below can assume an open
        // database.
        if (!std::filesystem::exists(asset_tree::masterDb())) {
            GTEST_SKIP() << "no master database at " << asset_tree::masterDb()
                         << " (content_db has not built it): skipping the assets its rows name";
        }
        ASSERT_EQ(
            sqlite3_open_v2(asset_tree::masterDb().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(db_); }

    // Runs a fixed query; each row's columns as texts ("" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* stmt = nullptr;
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. After a
        // failed prepare the statement is null: the loop is passed over, finalize does nothing and
        // the caller gets no rows.
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                auto text = sqlite3_column_text(stmt, i);
                // Copied at once, because SQLite's text pointer is good only until the next step
                // or finalize.
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        return out;
    }

    void expectExist(const std::vector<Reference>& refs) {
        for (const Reference& r : refs) {
            // Asks for a regular file, so an empty name, which would lead to the image folder
            // itself, does not pass.
            EXPECT_TRUE(std::filesystem::is_regular_file(imageDir() / r.path))
                << r.path << " (named by " << r.from << ") is missing";
        }
    }

    // Character sheets are 36 x 72 or single 18 x 18 frames.
    void expectSheet(const std::string& path, const std::string& from) {
        auto h = asset_tree::readPngHeader(imageDir() / path);
        // ASSERT leaves only this helper, so the calling loop goes on and reports further missing
        // sheets. The ASSERT in the battle picture branch below sits in the test body and ends
        // that test.
        ASSERT_TRUE(h.has_value()) << path << " (named by " << from << ") is missing";
        bool sheet = (h->width == 36 && h->height == 72) || (h->width == 18 && h->height == 18);
        EXPECT_TRUE(sheet) << path << " is " << h->width << "x" << h->height;
    }

    // Stays null when SetUp skips. TearDown still runs then, and sqlite3_close accepts null.
    sqlite3* db_ = nullptr;
};

TEST_F(MasterAssets, CharacterPicturesExistAtSheetOrBattleSizes) {
    for (const auto& r : rows("SELECT no, file_source, battle_file_source FROM table_character")) {
        const std::string from = "character " + r[0];
        if (!r[1].empty()) {
            expectSheet(r[1], from);
        }
        const std::string& battle = r[2];
        if (battle.empty()) {
            continue;
        }
        // A long name with "_CHIP_.png" is drawn as a sheet; other battle pictures hold two
        // frames side by side.
        if (battle.size() > 9 && battle.find("_CHIP_.png") != std::string::npos) {
            expectSheet(battle, from);
        } else {
            auto h = asset_tree::readPngHeader(imageDir() / battle);
            ASSERT_TRUE(h.has_value())
                << battle << " (battle picture of " << from << ") is missing";
            EXPECT_EQ(h->width % 2, 0) << battle << " has an odd width";
        }
    }
}

TEST_F(MasterAssets, EventSpritesExistAtSheetSizes) {
    // The condition drops NULL as well as empty text, because comparing NULL with <> is not true
    // in SQL.
    for (const auto& r : rows("SELECT no, graphic FROM table_event WHERE graphic <> ''")) {
        expectSheet(r[1], "event " + r[0]);
    }
}

TEST_F(MasterAssets, MapsStagingsAndTheirSoundsExist) {
    std::vector<Reference> refs;
    for (const auto& r : rows("SELECT map_name, map_file, map_bgm FROM table_map")) {
        // The map file is added without a check for emptiness: an empty one gives "maps/", which
        // is a folder and is reported. Music is optional.
        refs.push_back({"maps/" + r[1], "map " + r[0]});
        if (!r[2].empty()) {
            refs.push_back({soundFile("sound/bgm/", r[2]), "map " + r[0]});
        }
    }
    for (const auto& r : rows("SELECT no, encount_bgm, battle_bgm, battle_background, fanfare_bgm, "
                              "win_bgm FROM table_battle_staging")) {
        const std::string from = "staging " + r[0];
        // Entry i - 1 belongs to column i of the query, as column 0 is the number. The empty third
        // entry only keeps the places aligned, for the picture is handled apart.
        const std::string folders[] = {"sound/effect/", "sound/bgm/", "", "sound/effect/",
                                       "sound/bgm/"};
        for (int i = 1; i <= 5; ++i) {
            if (r[static_cast<std::size_t>(i)].empty()) {
                continue;
            }
            if (i == 3) {  // a picture under battles/, unless it is a "[r,g,b]" colour
                // Reading the first character relies on the emptiness check above.
                if (r[3][0] != '[') {
                    refs.push_back({"battles/" + r[3], from});
                }
            } else {
                refs.push_back({soundFile(folders[i - 1], r[static_cast<std::size_t>(i)]), from});
            }
        }
    }
    expectExist(refs);
}

TEST_F(MasterAssets, FilesNamedByScriptsExist) {
    std::string columns;
    for (int n = 1; n <= 40; ++n) {
        columns += ", event" + std::to_string(n);
    }
    std::vector<Reference> refs;
    for (const auto& r : rows("SELECT no" + columns + " FROM table_event")) {
        // Column 0 is the event number, so index n is also the command number shown in a failure.
        // A NULL command arrives as "" and names nothing.
        for (std::size_t n = 1; n < r.size(); ++n) {
            scriptReferences(r[n], "event " + r[0] + " command " + std::to_string(n), refs);
        }
    }
    // Without this, a query or parser that yields nothing would let the test pass with no file
    // checked.
    EXPECT_FALSE(refs.empty()) << "the scripts name no file at all";
    expectExist(refs);
}

TEST(ScriptReferences, ReadsEveryKindOfNamedFile) {
    struct Case {
        const char* command;
        std::vector<std::string> files;
    };
    // The last case shows that a sound line counts only under a map move: the same line under a
    // message yields nothing.
    const Case cases[] = {
        {"#グラフィック:charas/dog_happy.png", {"charas/dog_happy.png"}},
        {"#グラフィック:PLAYER\n誰:PLAYER", {}},
        {"#タイトル:menus/story/title_logo.png", {"menus/story/title_logo.png"}},
        {"#画像追加:objects/moon.png\nタグ:1", {"objects/moon.png"}},
        {"#BGM:song\n音量:0.5", {"sound/bgm/song.m4a"}},
        {"#BGM:停止", {}},
        {"#BGM:デフォルト\n音量:1", {}},
        {"#効果音:chime\nループ:する", {"sound/effect/chime.m4a"}},
        {"#効果音:cancel.wav", {"sound/effect/cancel.m4a"}},
        {"#効果音:停止", {}},
        {"#説明:\nmenus/help/help1.png,\nmenus/help/help2.png,\nmenus/help/help3.png",
         {"menus/help/help1.png", "menus/help/help2.png", "menus/help/help3.png"}},
        {"#マップ移動:银冠镇\nx:4\ny:7\n効果音:door\n時間:1", {"sound/effect/door.m4a"}},
        {"#マップ移動:开篇\nx:5\ny:7", {}},
        {"#メッセージ:\n効果音:door", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::vector<Reference> refs;
        scriptReferences(c.command, "test", refs);
        std::vector<std::string> files;
        for (const Reference& r : refs) {
            files.push_back(r.path);
        }
        // Compares order as well as content, so pages must come out as they are listed.
        EXPECT_EQ(files, c.files);
    }
}

// The scrambled database and the maps are built by their own content parts; once a part is
// in the tree its outputs must be in the asset tree too.
TEST(ContentTree, DatabaseAndMapsOfTheirPartsExist) {
    struct Part {
        const char* folder;
        std::vector<std::string> files;
    };
    const Part parts[] = {
        {"content/db", {"main"}},
        {"content/maps",
         {"maps/opening.tmx", "maps/town.tmx", "maps/cave1.tmx", "maps/cave2.tmx",
          "maps/void.tmx"}},
    };
    bool checked = false;
    for (const Part& part : parts) {
        // A part counts as present when its source folder has a CMakeLists.txt; its outputs are
        // then required.
        if (!std::filesystem::exists(asset_tree::sourceDir() / part.folder / "CMakeLists.txt")) {
            continue;
        }
        checked = true;
        for (const std::string& f : part.files) {
            // Existence is tested first because file_size throws for a missing file. A missing
            // file counts as size 0 and fails like an empty one.
            EXPECT_GT(std::filesystem::exists(imageDir() / f)
                          ? std::filesystem::file_size(imageDir() / f)
                          : 0u,
                      0u)
                << f << " is missing or empty";
        }
    }
    if (!checked) {
        GTEST_SKIP() << "the database and map parts are not in the tree yet";
    }
}

}  // namespace
