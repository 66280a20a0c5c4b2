/*
 * Replaces a file's content through a temporary file and a rename, so that a reader of the path
 * finds either the old content or the new. replaceFile() runs the steps in a fixed order and asks
 * the injected fault before each; a failing step leaves through fail(), which removes the
 * temporary file.
 */
#include "game/core/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/log.h"

namespace game {

namespace {

FileWriteFault& fault() {
    static FileWriteFault f;
    return f;
}

// Zero means no fault, which is also the answer while no hook is set.
int injected(FileWriteStep step, const std::string& target) {
    return fault() ? fault()(step, target) : 0;
}

// write() may take fewer bytes than asked, so the loop moves on by what was taken: 100 bytes may
// go as 60, then 40. An interrupted call is repeated.
bool writeAll(int fd, const std::uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool writeStep(int fd, std::span<const std::uint8_t> bytes, const std::string& target) {
    if (int err = injected(FileWriteStep::kWrite, target)) {
        writeAll(fd, bytes.data(), bytes.size() / 2);
        errno = err;
        return false;
    }
    return writeAll(fd, bytes.data(), bytes.size());
}

// Makes the rename itself durable; a failure here no longer endangers either file.
void syncFolder(const std::string& path) {
    // "saves/a.db" gives "saves/"; a bare "a.db" gives an empty string, because npos + 1 wraps to
    // 0, and "." is opened instead.
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool fail(const char* what, const std::string& path, const std::string& temp, int fd) {
    // Saved first, since close() and unlink() may overwrite errno before it is logged.
    int err = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    ::unlink(temp.c_str());
    engine::logf(engine::kLogError, "DataBase", "%s failed for %s: %s", what, path.c_str(),
                 std::strerror(err));
    return false;
}

}  // namespace

void setFileWriteFault(FileWriteFault f) {
    fault() = std::move(f);
}

bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temp = path + ".new";
    int fd = -1;
    if (int err = injected(FileWriteStep::kOpen, path)) {
        errno = err;
        return fail("open", path, temp, fd);
    }
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("open", path, temp, fd);
    }
    if (!writeStep(fd, bytes, path)) {
        return fail("write", path, temp, fd);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    int err = injected(FileWriteStep::kSync, path);
    if (err != 0 || ::fsync(fd) != 0) {
        errno = err != 0 ? err : errno;
        return fail("flush", path, temp, fd);
    }
    err = injected(FileWriteStep::kClose, path);
    // Closes even when a fault is injected, so the descriptor is not leaked; fail() then gets -1
    // and does not close it twice.
    int closed = ::close(fd);
    if (err != 0 || closed != 0) {
        errno = err != 0 ? err : errno;
        return fail("close", path, temp, -1);
    }
    err = injected(FileWriteStep::kRename, path);
    if (err != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        errno = err != 0 ? err : errno;
        return fail("rename", path, temp, -1);
    }
    syncFolder(path);
    return true;
}

}  // namespace game
