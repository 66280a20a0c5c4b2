/*
 * Creates the data folder and tests by writing whether the game can play and save there. The
 * result is a plain yes, a yes with a warning, or a refusal with the system's reason.
 */
#include "host/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/file_utils.h"
#include "game/core/data_base.h"

namespace host {

namespace {

namespace fs = std::filesystem;

// 0 when `dir` is there or could be made, and a file can be made in it; else the system's error.
int writeError(const std::string& dir) {
    std::error_code ec;
    // mkdir makes a single level, so the parent has to exist already; the data folder is therefore
    // tried before its subfolders.
    if (!fs::is_directory(dir, ec) && ::mkdir(dir.c_str(), 0755) != 0) {
        return errno;
    }
    // The name is appended without a separator, so dir must end in one for the probe to land
    // inside it.
    const std::string probe = dir + ".write-probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return 0;
}

}  // namespace

DataFolderCheck prepareDataFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        std::string why = ec ? ec.message() : std::strerror(ENOTDIR);
        return {false, "cannot create the data folder " + folder + ": " + why};
    }
    // Comes before the DataBase paths are asked for, since they are to lie in this folder.
    engine::FileUtils::instance().setWritablePath(folder);
    using game::DataBase;
    const int dataError = writeError(DataBase::dataDir());
    // A failure of the data folder stands for both subfolders, which are then not tried.
    const int tmpError = dataError ? dataError : writeError(DataBase::tmpDir());
    const int saveError = dataError ? dataError : writeError(DataBase::saveDir());
    if (tmpError == 0 && saveError == 0) {
        return {true, ""};
    }
    // The working files are where the game plays; the saves where it keeps the game.
    const bool holdsGame =
        !fs::is_empty(DataBase::saveDir(), ec) || fs::exists(DataBase::tmpPath("0"), ec);
    // With saves present but no writing possible, a working "main" file lets the game start with a
    // warning; without that file the start is refused.
    const bool canPlay = tmpError == 0 || fs::exists(DataBase::tmpPath("main"), ec);
    const std::string why = std::strerror(tmpError ? tmpError : saveError);
    if (holdsGame && canPlay) {
        return {true, "the data folder " + folder + " cannot be written (" + why +
                          "): the game goes on, but saving will fail"};
    }
    return {false, "cannot write in the data folder " + folder + ": " + why};
}

}  // namespace host
