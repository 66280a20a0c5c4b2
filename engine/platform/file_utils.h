#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

struct FileData {
    bool ok = false;
    Bytes bytes;
};

// Where the program finds its assets and where it may write. One per process.
class FileUtils {
  public:
    static FileUtils& instance();

    // Folder the assets are installed in (kept absolute); relative search entries hang below it.
    void setAssetRoot(const std::string& root);
    const std::string& assetRoot() const { return root_; }

    // A relative name is tried under each entry in order, then under the asset root.
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Absolute names pass unchanged; a relative name that is found nowhere gives "".
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    FileData getDataFromFile(const std::string& name) const;
    // Reads exactly `path`, searching nothing: for paths the search already resolved.
    static FileData readFile(const std::string& path);

    // Always ends with "/"; the folder is created when missing.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;
    // The folder as set ("" for the working directory), without looking at the disk.
    const std::string& writablePathSetting() const { return writablePath_; }

  private:
    FileUtils() = default;
    std::string searchBase(const std::string& entry) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
