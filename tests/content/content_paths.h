#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

namespace content_test {

// The build writes the asset tree into <build>/assets and keeps the plain master beside it.
inline std::filesystem::path assetDir() {
    return CROWNBAND_TEST_ASSETS;
}
inline std::filesystem::path masterDb() {
    return assetDir().parent_path() / "content" / "master.db";
}
inline std::filesystem::path masterAsset() {
    return assetDir() / "image" / "main";
}
inline std::filesystem::path mapDir() {
    return assetDir() / "image" / "maps";
}

// The names of the map files the build installed.
inline std::set<std::string> mapFiles() {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(mapDir())) {
        if (entry.path().extension() == ".tmx") {
            files.insert(entry.path().filename().string());
        }
    }
    return files;
}

// An in-memory copy of the built master, so a test can break it without touching the file.
inline sqlite3* masterCopy() {
    sqlite3* file = nullptr;
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(masterDb().c_str(), &file, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open(":memory:", &copy) != SQLITE_OK) {
        sqlite3_close(file);
        sqlite3_close(copy);
        return nullptr;
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", file, "main");
    const bool ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    sqlite3_close(file);
    if (!ok) {
        sqlite3_close(copy);
        return nullptr;
    }
    return copy;
}

// A fresh directory under the system's temporary folder, removed by the destructor.
class TempDir {
  public:
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace content_test
