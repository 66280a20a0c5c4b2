/*
 * Resolves asset names to disk paths, reads whole files and manages the writable folder. Lookups
 * go through fullPathForFilename, which remembers its hits in found_; changing the root or the
 * search paths empties that cache, since the same name may then lead elsewhere. Errors from the
 * disk come back as empty results or a false ok flag, not as exceptions from the filesystem calls,
 * which use the error_code overloads.
 */
#include "engine/platform/file_utils.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/platform/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setAssetRoot(const std::string& root) {
    // Absolute, so that a resolved name passes unchanged wherever it is handed on.
    std::error_code ec;
    // The trailing slash lets names be appended directly. An empty root stays empty, which leaves
    // names relative to the working directory.
    root_ = root.empty() ? "" : withSlash(fs::absolute(root, ec).lexically_normal().string());
    found_.clear();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    found_.clear();
}

std::string FileUtils::searchBase(const std::string& entry) const {
    if (!entry.empty() && entry.front() == '/') {
        return withSlash(entry);
    }
    // An empty entry adds nothing, so it stands for the asset root itself.
    return root_ + withSlash(entry);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return "";
    }
    // Returned without looking at the disk, so a non-empty result does not prove that the file
    // exists; isFileExist checks again for this reason.
    if (name.front() == '/') {
        return name;
    }
    if (auto hit = found_.find(name); hit != found_.end()) {
        return hit->second;
    }
    std::vector<std::string> candidates;
    for (const auto& entry : searchPaths_) {
        // With root "/app/" and entries "hd" and "/mnt", "a.png" is tried as /app/hd/a.png,
        // /mnt/a.png and then /app/a.png.
        candidates.push_back(searchBase(entry) + name);
    }
    candidates.push_back(root_ + name);
    for (const auto& candidate : candidates) {
        if (isRegularFile(candidate)) {
            found_.emplace(name, candidate);
            return candidate;
        }
    }
    // Misses are not cached: a file written later must still be found.
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    return !path.empty() && isRegularFile(path);
}

FileData FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    return path.empty() ? FileData{} : readFile(path);
}

FileData FileUtils::readFile(const std::string& path) {
    FileData data;
    // Rules out folders, which fopen can open for reading on some systems.
    if (!isRegularFile(path)) {
        return data;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return data;
    }
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        data.bytes.insert(data.bytes.end(), chunk, chunk + n);
    }
    // fread returns 0 at the end of the file and on an error alike, and ferror tells them apart.
    // An empty file gives ok with no bytes; a failed read drops the part already read.
    data.ok = std::ferror(file) == 0;
    std::fclose(file);
    if (!data.ok) {
        data.bytes.clear();
    }
    return data;
}

void FileUtils::setWritablePath(const std::string& path) {
    // Absolute, so that the files below it never go through the asset search.
    std::error_code ec;
    writablePath_ = path.empty() ? "" : withSlash(fs::absolute(path, ec).string());
    // Called for its side effect of creating the folder now; the result is not needed.
    getWritablePath();
}

std::string FileUtils::getWritablePath() const {
    std::string path = writablePath_;
    if (path.empty()) {
        std::error_code ec;
        path = withSlash(fs::current_path(ec).string());
    }
    std::error_code ec;
    // Checked on every call, so a folder deleted while running is made again. On failure the path
    // is still returned, after an error line in the log.
    if (!fs::is_directory(path, ec)) {
        fs::create_directories(path, ec);
        if (ec) {
            logf(kLogError, "FileUtils", "cannot create writable folder %s: %s", path.c_str(),
                 ec.message().c_str());
        }
    }
    return path;
}

}  // namespace engine
