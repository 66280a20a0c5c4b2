/*
 * Reads bytes from the kernel and writes each as two hex digits. fill asks getrandom first and
 * turns to /dev/urandom only when that fails; a request that cannot be met in full gives an empty
 * text, not a shorter one.
 */
#include "game/online/system_random.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace game {

namespace {

// Fills all of out; false when neither getrandom nor /dev/urandom gives enough.
bool fill(std::vector<std::uint8_t>& out) {
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::getrandom(out.data() + got, out.size() - got, 0);
        // A call may give fewer bytes than asked or be interrupted by a signal, so the loop goes
        // on from got.
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            break;
        }
    }
    if (got == out.size()) {
        return true;
    }
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // The fallback fills the buffer from its start again.
    got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    return got == out.size();
}

}  // namespace

std::string systemRandomHex(size_t bytes) {
    std::vector<std::uint8_t> raw(bytes);
    if (!fill(raw)) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t b : raw) {
        // 0x3f becomes "3f": high half first.
        text += kHex[b >> 4];
        text += kHex[b & 0x0F];
    }
    std::fill(raw.begin(), raw.end(), std::uint8_t{0});
    return text;
}

}  // namespace game
