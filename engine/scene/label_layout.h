#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Code points of UTF-8 text; a malformed byte stands for itself as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// Where each letter of a text goes. Letters are the text's code points without its line breaks,
// so letter i is what per-letter colour and visibility address.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        int line = 0;
        float x = 0;  // pen position from the line's left edge, after alignment
    };
    std::vector<Letter> letters;
    std::vector<float> lineWidths;
    float width = 0;  // widest line, or the fixed width
    float height = 0;
};

struct TextLayoutParams {
    float lineHeight = 0;
    float wrapWidth = 0;   // 0: break only at "\n"
    float fixedWidth = 0;  // 0: as wide as the widest line
    float fixedHeight = 0;
    TextAlignment alignment = TextAlignment::Left;
    // Advance of a code point after `previous` (0 at a line start), kerning included.
    std::function<float(char32_t previous, char32_t code)> advance;
};

// Greedy line breaking: between Chinese/Japanese or full-width characters, after spaces, and
// inside a word only when the word alone is wider than the line. Empty text measures (0, 0);
// a trailing "\n" adds a line.
TextLayout layoutText(const std::u32string& text, const TextLayoutParams& params);

}  // namespace engine
