/*
 * Remembers how a plain database file and its scrambled copy stood after the last write, and tells
 * whether both still stand so. written stores a snapshot, current takes a new one and compares,
 * and forget drops the stored one. One pair is remembered per process, and a snapshot that cannot
 * be taken never counts as current.
 */
#include "game/core/scrambled_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

namespace game {

namespace {

// The paths belong to the comparison, so a question about another pair of files does not match.
struct Look {
    std::string plain, scrambled;
    uint32_t counter = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t nanoseconds = 0;
    bool operator==(const Look&) const = default;
};

std::optional<Look>& lastWritten() {
    static std::optional<Look> look;
    return look;
}

// Bytes 24 to 27 of an SQLite file's header: its change counter, big-endian.
std::optional<uint32_t> changeCounter(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    unsigned char bytes[4];
    // A file shorter than 28 bytes gives a short read and so no counter.
    const bool read = ::pread(fd, bytes, sizeof bytes, 24) == sizeof bytes;
    ::close(fd);
    if (!read) {
        return std::nullopt;
    }
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
           uint32_t(bytes[3]);
}

std::optional<Look> look(const std::string& plain, const std::string& scrambled) {
    const std::optional<uint32_t> counter = changeCounter(plain);
    struct stat st;
    if (!counter || ::stat(scrambled.c_str(), &st) != 0) {
        return std::nullopt;
    }
    // Seconds and nanoseconds join into one number: 5 s and 7 ns give 5000000007.
    return Look{plain,      scrambled,
                *counter,   st.st_ino,
                st.st_size, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

bool ScrambledCopy::current(const std::string& plain, const std::string& scrambled) {
    const std::optional<Look> now = look(plain, scrambled);
    return now && lastWritten() && *now == *lastWritten();
}

void ScrambledCopy::written(const std::string& plain, const std::string& scrambled) {
    // If either file cannot be examined this stores nothing, which has the effect of forget.
    lastWritten() = look(plain, scrambled);
}

void ScrambledCopy::forget() {
    lastWritten().reset();
}

}  // namespace game
