#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// An opened TrueType face at one size, with its glyph pictures (white, tinted when drawn).
class Font {
  public:
    Font(TTF_Font* face, TTF_Font* outlineFace, int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int size() const { return size_; }
    // Height of one line as the font gives it.
    float height() const;
    // Advance of `code` after `previous` (0 at a line start), kerning included.
    float advance(char32_t previous, char32_t code) const;
    // Glyph picture; for an outline width above 0, the outline ring around it. None for a
    // glyph without ink.
    Texture* glyph(char32_t code, int outline);

  private:
    TTF_Font* face_;
    TTF_Font* outlineFace_;  // the same face, given an outline width on demand
    int outlineWidth_ = 0;
    int size_;
    std::map<std::pair<char32_t, int>, RefPtr<Texture>> glyphs_;
    std::map<char32_t, bool> empty_;
};

// Fonts by (resolved path, size, bold). Relative names go through FileUtils.
class FontCache {
  public:
    static FontCache& instance();

    // Fallback for missing fonts and for system-font names (those without a font file
    // extension, such as "Helvetica-Bold"); relative or absolute.
    void setFallbackFont(const std::string& name) { fallback_ = name; }
    const std::string& fallbackFont() const { return fallback_; }

    // The font, or the fallback with one log line; none (and a log line) when neither opens.
    // Bold is the face's synthetic bold style, a font of its own.
    Font* font(const std::string& name, int size, bool bold = false);
    void clear();

  private:
    FontCache() = default;
    Font* open(const std::string& path, int size, bool bold);

    std::string fallback_ = "fonts/misaki_gothic.ttf";
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
