#pragma once

#include <string>
#include <vector>

namespace game {

// How the message window reads a "#メッセージ:" text: header, pages of up to three lines and
// the characters typed one per tick.
namespace message_text {

// The window's lines: the gothic font of CommonFunction::createLabel at 16 points, starting 15
// points in from the left edge of a window as wide as the screen.
inline constexpr const char* kFont = "fonts/misaki_gothic.ttf";
inline constexpr int kFontSize = 16;
inline constexpr float kLineLeft = 15;
inline constexpr float kWindowWidth = 320;

// The text after the header: the keyword, its value (blanks trimmed) and one line break are
// dropped by length, so a header written with blanks keeps what its length does not cover.
std::string removeHeader(const std::string& text, const std::string& keyword,
                         const std::string& value);

// Pages of up to three lines: the third line break of a page ends it and belongs to no page.
// Pages made only of line breaks are dropped; reading stops at a zero byte.
std::vector<std::string> cutPages(const std::string& body);

// ASCII and line-control bytes are one character each, any other byte starts a three-byte one.
std::vector<std::string> splitCharacters(const std::string& page);

}  // namespace message_text

}  // namespace game
