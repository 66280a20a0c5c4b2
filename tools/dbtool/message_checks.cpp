// Every line of every message, measured in the game's font, fits the message window.
#include <string>
#include <string_view>

#include "engine/platform/file_utils.h"
#include "engine/render/font_cache.h"
#include "engine/scene/label_layout.h"
#include "game/core/rule_enums.h"
#include "game/field/message_text.h"
#include "tools/dbtool/content_checks.h"
#include "tools/dbtool/master_rows.h"
#include "tools/dbtool/script_text.h"

namespace dbtool {
namespace {

constexpr std::string_view kMessage = "#メッセージ:";
constexpr std::string_view kHeroName = "%PLAYER%";

// The widest the hero's name can be: as many full-width characters as the name box takes.
std::string longestHeroName() {
    std::string name;
    for (int i = 0; i < game::kHeroNameMaxCharacters; ++i) {
        name += "国";
    }
    return name;
}

std::string withHeroName(std::string_view line) {
    std::string text(line);
    static const std::string name = longestHeroName();
    for (auto at = text.find(kHeroName); at != std::string::npos;
         at = text.find(kHeroName, at + name.size())) {
        text.replace(at, kHeroName.size(), name);
    }
    return text;
}

}  // namespace

void checkMessages(sqlite3* db, const std::string& assetDir, Findings* findings) {
    namespace text = game::message_text;
    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(assetDir);
    files.setSearchPaths({});
    auto& fonts = engine::FontCache::instance();
    fonts.setFallbackFont(text::kFont);  // no other face: a missing font is reported, not guessed
    engine::Font* font = fonts.font(text::kFont, text::kFontSize);
    if (!font) {
        findings->push_back(
            {"messages", assetDir, std::string("the font ") + text::kFont + " cannot be opened"});
        return;
    }
    engine::TextLayoutParams params;
    params.lineHeight = font->height();
    params.wrapWidth = text::kWindowWidth;
    params.advance = [font](char32_t previous, char32_t code) {
        return font->advance(previous, code);
    };
    // The same margin on the right as on the left, inside the window's frame.
    const float room = text::kWindowWidth - 2 * text::kLineLeft;

    std::string error;
    for (const auto& e : loadEvents(db, &error)) {
        for (std::size_t n = 0; n < e.commands.size(); ++n) {
            if (!e.commands[n] || keywordOf(*e.commands[n]) != kMessage) {
                continue;
            }
            const auto lines = splitLines(*e.commands[n]);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const std::string shown = withHeroName(lines[i]);
                const engine::TextLayout layout =
                    engine::layoutText(engine::decodeUtf8(shown), params);
                if (layout.lineWidths.size() <= 1 && layout.width <= room) {
                    continue;
                }
                float width = 0;  // a line the label would wrap: all of its pieces
                for (float piece : layout.lineWidths) {
                    width += piece;
                }
                findings->push_back(
                    {"messages",
                     "event " + std::to_string(e.no) + " command " + std::to_string(n + 1) +
                         " line " + std::to_string(i),
                     "\"" + std::string(lines[i]) + "\" is " + std::to_string(int(width)) +
                         " points wide; the window has room " + "for " + std::to_string(int(room)) +
                         (shown.size() != lines[i].size() ? " (with the longest hero name)" : "")});
            }
        }
    }
}

}  // namespace dbtool
