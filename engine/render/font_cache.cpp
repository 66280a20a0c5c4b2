/*
 * Opens TrueType faces through SDL_ttf and renders their glyphs into textures on first use.
 * FontCache::font() turns a name into a path and tries the fallback when that fails; open() keeps
 * one Font per path, size and bold flag, so repeated requests share its glyph pictures. The cache
 * owns the fonts, and callers hold plain pointers that end with clear().
 */
#include "engine/render/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// Case is ignored, so "ARIAL.TTF" passes; "Helvetica.Bold" yields "bold" and counts as a system
// name.
bool hasFontExtension(const std::string& name) {
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext == "ttf" || ext == "ttc" || ext == "otf";
}

}  // namespace

// Takes ownership of both faces; the destructor closes them.
Font::Font(TTF_Font* face, TTF_Font* outlineFace, int size)
    : face_(face), outlineFace_(outlineFace), size_(size) {}

Font::~Font() {
    TTF_CloseFont(face_);
    TTF_CloseFont(outlineFace_);
}

float Font::height() const {
    return float(TTF_FontHeight(face_));
}

float Font::advance(char32_t previous, char32_t code) const {
    int advance = 0;
    if (TTF_GlyphMetrics32(face_, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        return 0;
    }
    int kerning = previous ? TTF_GetFontKerningSizeGlyphs32(face_, previous, code) : 0;
    return float(advance + kerning);
}

Texture* Font::glyph(char32_t code, int outline) {
    auto key = std::make_pair(code, outline);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second.get();
    }
    // Ink is measured once per code on the plain face, and the answer serves every outline width.
    auto inkless = empty_.find(code);
    if (inkless == empty_.end()) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0;
        bool none = TTF_GlyphMetrics32(face_, code, &minx, &maxx, &miny, &maxy, nullptr) != 0 ||
                    minx >= maxx || miny >= maxy;
        inkless = empty_.emplace(code, none).first;
    }
    if (inkless->second) {
        return nullptr;
    }
    TTF_Font* face = face_;
    if (outline > 0) {
        // outlineFace_ keeps its last width, so it is set again only when the request differs.
        // face_ stays without an outline, which keeps height() and advance() free of it.
        if (outlineWidth_ != outline) {
            TTF_SetFontOutline(outlineFace_, outline);
            outlineWidth_ = outline;
        }
        face = outlineFace_;
    }
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, code, SDL_Color{255, 255, 255, 255});
    Texture* texture = Texture::createFromSurface(surface);
    // A failed render is not stored, so the next call tries again.
    if (texture) {
        glyphs_[key] = texture;
    }
    return texture;
}

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

Font* FontCache::open(const std::string& path, int size, bool bold) {
    auto key = std::make_tuple(path, size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.get();
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logf(kLogError, "font", "the font library does not start: %s", TTF_GetError());
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(path.c_str(), size);
    // The outline width is state of a face, hence a second handle on the same file.
    TTF_Font* outlineFace = face ? TTF_OpenFont(path.c_str(), size) : nullptr;
    if (!face || !outlineFace) {
        if (face) {
            TTF_CloseFont(face);
        }
        return nullptr;
    }
    int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    TTF_SetFontStyle(face, style);
    TTF_SetFontStyle(outlineFace, style);
    auto font = std::make_unique<Font>(face, outlineFace, size);
    Font* raw = font.get();
    fonts_[key] = std::move(font);
    return raw;
}

Font* FontCache::font(const std::string& name, int size, bool bold) {
    if (size <= 0) {
        size = 1;
    }
    FileUtils& files = FileUtils::instance();
    // An empty name counts as a file name: it has no path and goes to the fallback with a warning.
    bool systemName = !name.empty() && !hasFontExtension(name);
    if (!systemName) {
        std::string path = name.empty() ? std::string() : files.fullPathForFilename(name);
        if (!path.empty()) {
            if (Font* f = open(path, size, bold)) {
                return f;
            }
        }
    }
    // A system-font name keeps its weight on the fallback face.
    bold = bold || (systemName && name.find("Bold") != std::string::npos);
    std::string fallback = files.fullPathForFilename(fallback_);
    Font* f = fallback.empty() ? nullptr : open(fallback, size, bold);
    // Using the fallback is normal for a system name, so that case logs only when the fallback
    // fails too.
    if (!systemName) {
        logf(kLogWarn, "font", "font %s cannot be opened; using %s", name.c_str(),
             f ? fallback_.c_str() : "nothing");
    } else if (!f) {
        logf(kLogWarn, "font", "no fallback font %s for %s", fallback_.c_str(), name.c_str());
    }
    return f;
}

// Destroys the fonts, so pointers handed out by font() must not be used afterwards.
void FontCache::clear() {
    fonts_.clear();
}

}  // namespace engine
