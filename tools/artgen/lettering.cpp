/*
 * Renders text through SDL_ttf into canvases with hard edges, and stacks them into outlined
 * lettering. openLetteringFont must come first, since it starts the library and sets the path that
 * every size is opened from; closeLetteringFont ends the use. Text that can't be rendered becomes
 * an empty canvas, which draws nothing.
 */
#include "tools/artgen/lettering.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <map>

namespace artgen {
namespace {

std::string fontPath;
std::map<int, TTF_Font*> fonts;  // by size

TTF_Font* fontOfSize(int size) {
    if (auto it = fonts.find(size); it != fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), size);
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_MONO);  // strokes on whole pixels
    } else {
        std::fprintf(stderr, "artgen: cannot open %s at %d: %s\n", fontPath.c_str(), size,
                     TTF_GetError());
    }
    // A failed open is stored as null too, so each size is tried and reported once.
    fonts[size] = font;
    return font;
}

}  // namespace

bool openLetteringFont(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "artgen: the font library does not start: %s\n", TTF_GetError());
        return false;
    }
    fontPath = path;
    // Opening one size now shows at once whether the path works.
    return fontOfSize(16) != nullptr;
}

void closeLetteringFont() {
    // Fonts have to be closed before TTF_Quit, and the map emptied so that no later lookup finds a
    // closed font.
    for (auto& entry : fonts) {
        if (entry.second) {
            TTF_CloseFont(entry.second);
        }
    }
    fonts.clear();
    if (TTF_WasInit()) {
        TTF_Quit();
    }
}

Canvas letters(const std::string& text, int size, Rgba fill) {
    TTF_Font* font = fontOfSize(size);
    // Solid rendering: one palette index per pixel, no smoothed edges.
    SDL_Surface* surface =
        font ? TTF_RenderUTF8_Solid(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!surface) {
        return Canvas(0, 0);
    }
    Canvas out(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            // Index 0 is the background; other pixels belong to the glyphs.
            if (row[x] != 0) {
                out.set(x, y, fill);
            }
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

void drawLettering(Canvas& canvas, const std::string& text, int size, int cx, int cy, Rgba fill,
                   Rgba outline) {
    const Canvas rim = letters(text, size, outline);
    const Canvas shadow = letters(text, size, shade(outline, 60));
    const Canvas face = letters(text, size, fill);
    const int x = cx - face.width() / 2;
    const int y = cy - face.height() / 2;
    // The order matters: shadow, then rim, then face. The rim's nine copies reach one pixel out
    // each way, and the shadow, two down, shows one pixel below them.
    canvas.blit(shadow, x + 1, y + 2);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            canvas.blit(rim, x + dx, y + dy);
        }
    }
    canvas.blit(face, x, y);
}

}  // namespace artgen
