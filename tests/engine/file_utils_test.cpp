/*
 * Runs the process-wide file lookup object against a real temporary folder and checks how names
 * turn into paths, how files are read and how the writable folder is kept. The fixture points the
 * asset root at a folder "root" inside the temporary one and empties the search list, so a lookup
 * sees just what a test has written and listed. As the object is shared by the whole process, its
 * root and search list are saved before a test and put back after it.
 */
#include "engine/platform/file_utils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/crownband_files_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        engine::FileUtils& files = engine::FileUtils::instance();
        savedRoot_ = files.assetRoot();
        savedSearch_ = files.searchPaths();
        files.setAssetRoot(dir_ + "/root");
        files.setSearchPaths({});
    }
    void TearDown() override {
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setAssetRoot(savedRoot_);
        files.setSearchPaths(savedSearch_);
        // getWritablePath creates its folder when it is missing, so a path still pointing into
        // dir_ could bring the folder back after it is removed.
        files.setWritablePath("");
        fs::remove_all(dir_);
    }
    // An output stream does not create folders, so the parents are made first. The stream is a
    // temporary and closes at the end of its statement, so the content can be read as soon as this
    // returns.
    void put(const std::string& relative, const std::string& content) {
        fs::path path = dir_ + "/" + relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    engine::FileUtils& files() { return engine::FileUtils::instance(); }
    std::string dir_;

  private:
    std::string savedRoot_;
    std::vector<std::string> savedSearch_;
};

TEST_F(FileUtilsTest, ResolvesThroughTheSearchListThenTheRoot) {
    put("root/image/both.png", "image");
    put("root/both.png", "root");
    put("root/only_root.txt", "r");
    put("extra/far.txt", "x");
    put("root/image/maps/town.tmx", "m");
    // A relative entry is taken below the asset root and an absolute one as it stands, so "image"
    // means root/image while the second entry reaches a folder outside the root.
    files().setSearchPaths({"image", dir_ + "/extra"});

    struct Case {
        std::string name;
        std::string expected;
    };
    // both.png lies in root/image and in root, and the listed folder wins; only_root.txt falls
    // through to the root. A relative name that is found nowhere gives an empty string, but an
    // absolute name comes back unchanged even when nothing is there, so a non-empty result does
    // not prove that the file exists.
    const Case cases[] = {
        {"both.png", dir_ + "/root/image/both.png"},
        {"maps/town.tmx", dir_ + "/root/image/maps/town.tmx"},
        {"only_root.txt", dir_ + "/root/only_root.txt"},
        {"far.txt", dir_ + "/extra/far.txt"},
        {"missing.png", ""},
        {"", ""},
        {"/absolute/not/there", "/absolute/not/there"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files().fullPathForFilename(c.name), c.expected) << c.name;
    }
    EXPECT_TRUE(files().isFileExist("far.txt"));
    EXPECT_FALSE(files().isFileExist("missing.png"));
    EXPECT_FALSE(files().isFileExist("/absolute/not/there"));
}

TEST_F(FileUtilsTest, ACachedHitFollowsAChangedListAndAMissIsNotRemembered) {
    put("root/image/a.png", "1");
    put("root/other/a.png", "2");
    files().setSearchPaths({"image"});
    EXPECT_EQ(files().fullPathForFilename("a.png"), dir_ + "/root/image/a.png");
    files().setSearchPaths({"other"});
    // Both folders hold an a.png, so an answer kept from the earlier list would show here as the
    // image path.
    EXPECT_EQ(files().fullPathForFilename("a.png"), dir_ + "/root/other/a.png");

    EXPECT_EQ(files().fullPathForFilename("late.png"), "");
    // Neither the root nor the list changes between the two lookups, so the second can succeed
    // only if the first miss was not stored.
    put("root/other/late.png", "3");
    EXPECT_EQ(files().fullPathForFilename("late.png"), dir_ + "/root/other/late.png");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsBytes) {
    // The explicit length of 4 keeps the zero byte; built from the literal alone, the string would
    // end after "a".
    put("root/image/bin", std::string("a\0b\xff", 4));
    put("root/empty", "");
    files().setSearchPaths({"image"});

    engine::FileData data = files().getDataFromFile("bin");
    ASSERT_TRUE(data.ok);
    EXPECT_EQ(data.bytes, (engine::Bytes{'a', 0, 'b', 0xff}));
    EXPECT_EQ(files().getDataFromFile(dir_ + "/root/image/bin").bytes, data.bytes);

    engine::FileData empty = files().getDataFromFile("empty");
    // An empty file has no bytes either, so ok is what tells it from a failed read.
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.bytes.empty());
    EXPECT_FALSE(files().getDataFromFile("missing").ok);
    EXPECT_FALSE(files().getDataFromFile(dir_ + "/root").ok) << "a folder is no file";
}

// A root given relative to the current folder resolves to absolute paths, so a cache that hands a
// resolved path on (textures, sheets, maps) reads that file and does not look it up again.
TEST_F(FileUtilsTest, ARelativeRootResolvesToPathsThatReadBack) {
    put("root/image/menus/title.png", "t");
    files().setAssetRoot(fs::relative(dir_ + "/root", fs::current_path()).string());
    files().setSearchPaths({"image"});
    EXPECT_EQ(files().assetRoot(), dir_ + "/root/");
    const std::string path = files().fullPathForFilename("menus/title.png");
    EXPECT_EQ(path, dir_ + "/root/image/menus/title.png");
    EXPECT_EQ(files().getDataFromFile(path).bytes, (engine::Bytes{'t'}));
    EXPECT_EQ(engine::FileUtils::readFile(path).bytes, (engine::Bytes{'t'}));
    EXPECT_FALSE(engine::FileUtils::readFile("menus/title.png").ok) << "readFile searches nothing";
}

TEST_F(FileUtilsTest, WritablePathEndsWithASlashAndIsCreated) {
    files().setWritablePath(dir_ + "/deep/er/data");
    EXPECT_EQ(files().getWritablePath(), dir_ + "/deep/er/data/");
    EXPECT_TRUE(fs::is_directory(dir_ + "/deep/er/data"));

    fs::remove_all(dir_ + "/deep");
    // No setter is called after the folder is removed, so the getter itself has to create it
    // again.
    EXPECT_EQ(files().getWritablePath(), dir_ + "/deep/er/data/");
    EXPECT_TRUE(fs::is_directory(dir_ + "/deep/er/data")) << "recreated when missing";

    files().setWritablePath(dir_ + "/slash/");
    EXPECT_EQ(files().getWritablePath(), dir_ + "/slash/");
}

}  // namespace
