#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// Inputs made of several texts separate them with this byte (ASCII record separator).
inline constexpr char kSeparator = '\x1e';

inline std::string textOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The pieces between separators, at most `limit` of them (the last keeps any further ones).
inline std::vector<std::string> splitInput(const std::string& text, size_t limit) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (pieces.size() + 1 < limit) {
        size_t end = text.find(kSeparator, start);
        if (end == std::string::npos) {
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace fuzzing
