/*
 * Sends log lines to the installed sink, or to stderr when none is set; logf() formats its text
 * and then goes through log().
 */
#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

const char* priorityLetter(int priority) {
    static const char* letters[] = {"?", "?", "V", "D", "I", "W", "E", "F"};
    return (priority >= 0 && priority <= 7) ? letters[priority] : "?";
}

}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }

void log(int priority, std::string_view tag, std::string_view text) {
    if (sink()) {
        sink()(priority, tag, text);
        return;
    }
    // Views need not end in a zero byte, so the lengths are passed along.
    std::fprintf(stderr, "%s/%.*s: %.*s\n", priorityLetter(priority), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(text.size()), text.data());
}

void logf(int priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures, and it uses up its argument list, hence the copy. For "%d"
    // with 42 it returns 2, the buffer gets 3 bytes, and the closing zero is left out of text. An
    // empty or failed format logs an empty text.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    log(priority, tag, text);
}

}  // namespace engine
