/*
 * Decodes UTF-8 and breaks the code points into aligned lines. layoutText() places letters one at
 * a time at a running pen position; when one would pass the wrap width, it takes back the letters
 * after the last break point, closes the line and lays them out again on the next. Alignment comes
 * last, as it needs the final width of the whole text.
 */
#include "engine/scene/label_layout.h"

#include <algorithm>

namespace engine {

namespace {

// Chinese, Japanese and Korean scripts and the full-width forms: a line may break on either side.
bool breaksAround(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// U+3000 also falls in a range of breaksAround(), so layoutText() has to test for a space
// separately to keep it from starting a wrapped line.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char lead = byte(i);
        int extra = -1;
        char32_t code = 0;
        if (lead < 0x80) {
            extra = 0, code = lead;
        } else if ((lead >> 5) == 0x6) {
            extra = 1, code = lead & 0x1F;
        } else if ((lead >> 4) == 0xE) {
            extra = 2, code = lead & 0x0F;
        } else if ((lead >> 3) == 0x1E) {
            extra = 3, code = lead & 0x07;
        }
        // The whole sequence must fit before the loop reads its bytes, as `byte` does no range
        // check.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            ok = (byte(i + k) & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E4 B8 AD goes from 4 to 0x138 to 0x4E2D.
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding resumes at the very next one; a text ending in
            // E4 B8 yields two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

TextLayout layoutText(const std::u32string& text, const TextLayoutParams& params) {
    TextLayout layout;
    if (text.empty()) {
        return layout;
    }
    auto advance = [&](char32_t prev, char32_t c) {
        return params.advance ? params.advance(prev, c) : 0.0f;
    };
    std::vector<float> advances;  // per letter, kept to measure lines
    int line = 0;
    float x = 0;
    size_t lineStart = 0;  // letter index where the current line begins
    auto endLine = [&](bool byWrap) {
        float w = 0;
        for (size_t k = lineStart; k < layout.letters.size(); ++k) {
            // Spaces at a wrapped edge do not count towards the width, so they do not shift
            // centred or right-aligned lines. Before "\n" or the end of the text they do count.
            if (!(byWrap && isSpace(layout.letters[k].code))) {
                w = std::max(w, layout.letters[k].x + advances[k]);
            }
        }
        layout.lineWidths.push_back(w);
        ++line;
        x = 0;
        lineStart = layout.letters.size();
    };
    size_t i = 0;
    while (true) {
        if (i == text.size()) {
            // The last line is closed even when it has no letters, which is how a trailing "\n"
            // adds one.
            endLine(false);
            break;
        }
        if (text[i] == U'\n') {
            endLine(false);
            ++i;
            continue;
        }
        char32_t c = text[i];
        char32_t prev = layout.letters.size() > lineStart ? layout.letters.back().code : 0;
        float a = advance(prev, c);
        // A line's first letter is accepted at any width, or a narrow wrap width would loop
        // forever. Spaces may run past the edge instead of wrapping.
        bool overflows = params.wrapWidth > 0 && x + a > params.wrapWidth &&
                         layout.letters.size() > lineStart && !isSpace(c);
        if (!overflows) {
            layout.letters.push_back({c, line, x});
            advances.push_back(a);
            x += a;
            ++i;
            continue;
        }
        // The new line starts at the last break opportunity after the line's first letter, or
        // at `c` itself when the line is one over-long word.
        size_t count = layout.letters.size();
        size_t cut = count;
        // With "ab cd", advances of 10 and a wrap width of 40, `d` overflows at x = 40. The search
        // finds the space before `c`, so cut is 3 and `c` moves down. Since k stays above
        // lineStart, the closed line keeps at least one letter.
        for (size_t k = count; k > lineStart; --k) {
            char32_t before = layout.letters[k - 1].code;
            char32_t at = k < count ? layout.letters[k].code : c;
            if (!isSpace(at) && (isSpace(before) || breaksAround(before) || breaksAround(at))) {
                cut = k;
                break;
            }
        }
        layout.letters.resize(cut);
        advances.resize(cut);
        endLine(true);
        // Letters and code points match one to one within a line, so this steps back to the first
        // letter removed.
        i -= count - cut;
    }
    float widest = 0;
    for (float w : layout.lineWidths) {
        widest = std::max(widest, w);
    }
    layout.width = params.fixedWidth > 0 ? params.fixedWidth : widest;
    layout.height = params.fixedHeight > 0 ? params.fixedHeight
                                           : params.lineHeight * float(layout.lineWidths.size());
    float factor = params.alignment == TextAlignment::Center  ? 0.5f
                   : params.alignment == TextAlignment::Right ? 1.0f
                                                              : 0.0f;
    for (auto& letter : layout.letters) {
        // A line of 60 in a width of 100 moves by 20 when centred and 40 when right-aligned; a
        // line wider than the box moves left.
        letter.x += (layout.width - layout.lineWidths[letter.line]) * factor;
    }
    return layout;
}

}  // namespace engine
