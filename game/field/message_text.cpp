/*
 * Turns a message text into typed characters in three steps: removeHeader drops the keyword line,
 * cutPages splits the rest into pages, and splitCharacters cuts one page into characters. The
 * functions keep no state between calls.
 */
#include "game/field/message_text.h"

#include <algorithm>

namespace game::message_text {

std::string removeHeader(const std::string& text, const std::string& keyword,
                         const std::string& value) {
    // Clamped: a header longer than the text leaves nothing rather than reading past it.
    const size_t header = std::min(text.size(), keyword.size() + value.size() + 1);
    return text.substr(header);
}

std::vector<std::string> cutPages(const std::string& body) {
    std::vector<std::string> pages;
    std::string page;
    int breaks = 0;
    const auto flush = [&] {
        if (page.find_first_not_of('\n') != std::string::npos) {
            pages.push_back(page);
        }
        page.clear();
        breaks = 0;
    };
    for (char c : body) {
        if (c == '\0') {
            break;
        }
        // The count goes up only on a line break, so "a\nb\nc\nd" gives the pages "a\nb\nc" and
        // "d".
        if (c == '\n' && ++breaks == 3) {
            flush();
            continue;
        }
        page += c;
    }
    // A body that ends before its page's third break still has that page waiting here.
    flush();
    return pages;
}

std::vector<std::string> splitCharacters(const std::string& page) {
    std::vector<std::string> characters;
    for (size_t at = 0; at < page.size();) {
        const auto byte = static_cast<unsigned char>(page[at]);
        const bool single = (byte >= 0x20 && byte <= 0x7E) || (byte >= 0x0A && byte <= 0x0D);
        // A three-byte character cut short by the end of the page yields the bytes that are left,
        // so the index never passes the end.
        const size_t length = single ? 1 : std::min<size_t>(3, page.size() - at);
        characters.push_back(page.substr(at, length));
        at += length;
    }
    return characters;
}

}  // namespace game::message_text
