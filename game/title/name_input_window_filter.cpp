/*
 * Turns typed text into a name the game accepts: half-width characters are widened, whatever is
 * not on a fixed list is dropped, and the rest is cut to eight characters. getDecentNameString
 * runs the steps, passing the text through replaceStr once per pair of a shared table that is
 * built on first use, then through exclusionKanji. The filter and the cut work on three-byte
 * pieces, so widening has to come first.
 */
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/title/name_input_window.h"

namespace game {

namespace {

// Every allowed character is three bytes long in UTF-8, as "あ" is.
constexpr size_t kCharBytes = 3;
constexpr size_t kMaxChars = 8;

constexpr std::string_view kAllowed =
    "≧≦○●◯◎△▽□☆★ゞヽ〆♪→←↑↓・￥！”＃＄％＆’（）＊＋，ー．／０１２３４５６７８９：；＜＝＞？＠"
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ【＼】＾＿｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏ"
    "ｐ"
    "ｑｒｓｔｕｖｗｘｙｚ｛｜｝あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめ"
    "も"
    "やゆよらりるれろわゐゑをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽアイウエオカキクケ"
    "コ"
    "サシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴザジズゼゾダ"
    "ヂ"
    "ヅデドバビブベボパピプペポぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵ・゛゜ヴヰヱ、。";

constexpr std::string_view kHalfKana = "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝﾞﾟ";
constexpr std::string_view kFullKana =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン゛"
    "゜";

// Covers code points up to 0xFFFF, enough for its one caller, whose highest is 0xFF5D. For 0xFF01
// it gives the bytes EF BC 81.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The 143 half-width → full-width pairs, in the order they are applied.
std::vector<std::pair<std::string, std::string>> buildWidthTable() {
    std::vector<std::pair<std::string, std::string>> table = {{"¥", "￥"}, {"•", "・"}};
    for (char c = '!'; c <= '}'; ++c) {
        std::string to;
        switch (c) {
            case '"':
                to = "”";
                break;
            case '\'':
                to = "’";
                break;
            case '-':
                to = "ー";
                break;
            case '[':
                to = "【";
                break;
            case ']':
                to = "】";
                break;
            default:
                to = utf8(0xFF01 + static_cast<char32_t>(c - '!'));
        }
        table.emplace_back(std::string(1, c), to);
    }
    // One offset picks matching characters from both kana strings, so they must stay equal in
    // length and order.
    for (size_t i = 0; i + kCharBytes <= kHalfKana.size(); i += kCharBytes) {
        table.emplace_back(std::string(kHalfKana.substr(i, kCharBytes)),
                           std::string(kFullKana.substr(i, kCharBytes)));
    }
    return table;
}

const std::vector<std::pair<std::string, std::string>>& widthTable() {
    static const auto table = buildWidthTable();
    return table;
}

bool isAllowed(std::string_view piece) {
    for (size_t i = 0; i + kCharBytes <= kAllowed.size(); i += kCharBytes) {
        if (kAllowed.substr(i, kCharBytes) == piece) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string NameInputWindow::replaceStr(const std::string& text, const std::string& from,
                                        const std::string& to) {
    // An empty pattern matches at every position, so the loop below would not end.
    if (from.empty()) {
        return text;
    }
    std::string out = text;
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) {
        out.replace(at, from.size(), to);
        // Stepping over the inserted text keeps a replacement that contains `from` from being
        // replaced again.
        at += to.size();
    }
    return out;
}

std::string NameInputWindow::exclusionKanji(const std::string& text) {
    // A single space, which the width table does not convert, is one byte, so a name with one
    // space in it comes back empty as a whole.
    if (text.size() % kCharBytes != 0) {
        return "";
    }
    std::string kept;
    for (size_t i = 0; i < text.size(); i += kCharBytes) {
        std::string_view piece(text.data() + i, kCharBytes);
        if (isAllowed(piece)) {
            kept += piece;
        }
    }
    return kept;
}

std::string NameInputWindow::getDecentNameString(const std::string& text) {
    std::string name = text;
    // A half-width pair such as ｶﾞ comes out as カ and ゛, so it uses two of the eight characters.
    for (const auto& [from, to] : widthTable()) {
        name = replaceStr(name, from, to);
    }
    name = exclusionKanji(name);
    // The limit is 24 bytes. The filter keeps whole three-byte pieces, so the cut falls between
    // characters.
    if (name.size() > kMaxChars * kCharBytes) {
        name.resize(kMaxChars * kCharBytes);
    }
    return name.size() % kCharBytes == 0 ? name : "";
}

}  // namespace game
