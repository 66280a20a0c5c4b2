#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Android-style priorities: 2 verbose ... 7 fatal.
enum LogPriority : int {
    kLogVerbose = 2,
    kLogDebug = 3,
    kLogInfo = 4,
    kLogWarn = 5,
    kLogError = 6,
    kLogFatal = 7,
};

using LogSink = std::function<void(int priority, std::string_view tag, std::string_view text)>;

// Replaces where log lines go; an empty sink restores stderr.
void setLogSink(LogSink sink);

void log(int priority, std::string_view tag, std::string_view text);
void logf(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace engine
