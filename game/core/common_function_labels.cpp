#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/platform/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/core/common_function.h"

namespace game {

namespace {

constexpr const char* kGothicFont = "fonts/misaki_gothic.ttf";
constexpr const char* kAlphabetFont = "fonts/53SeedExtended.ttf";
constexpr const char* kMenuSheet = "menus/textureatlas/menu1.plist";

// The glyph frame of one character; empty for a character the digit styles do not draw.
std::string glyphName(char c) {
    switch (c) {
        case '/':
            return "slash";
        case '.':
            return "dot";
        case ' ':
            return "space";
        case '-':
            return "minus";
        default:
            return c >= '0' && c <= '9' ? std::string(1, c) : std::string();
    }
}

std::string frameName(const std::string& style, const std::string& glyph) {
    return style + "/" + glyph + ".png";
}

uint8_t clampChannel(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Never none: the engine falls back to its fallback font (with a log line), and when even
// that is missing the label has no font and shows nothing, so that no caller needs a check.
engine::Label* createLabelInFont(const std::string& text, const char* font, float fontSize) {
    if (engine::Label* label = engine::Label::create(text, font, fontSize)) {
        return label;
    }
    return engine::Label::createWithoutFont(text, fontSize);
}

}  // namespace

engine::Label* CommonFunction::createLabel(const std::string& text, float fontSize) {
    return createLabelInFont(text, kGothicFont, fontSize);
}

engine::Label* CommonFunction::createAlphabetLabel(const std::string& text, float fontSize) {
    return createLabelInFont(text, kAlphabetFont, fontSize);
}

engine::Sprite* CommonFunction::createNumberLabel(const std::string& text,
                                                  const std::string& style) {
    auto& frames = engine::SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile(kMenuSheet);
    engine::Sprite* result = engine::Sprite::createWithSpriteFrameName(frameName(style, "0"));
    if (!result) {
        return nullptr;
    }

    // The strip: glyphs side by side on a common baseline.
    std::vector<engine::RefPtr<engine::Sprite>> glyphs;
    float width = 0;
    float height = 0;
    for (char c : text) {
        const std::string glyph = glyphName(c);
        if (glyph.empty() || !frames.hasSpriteFrame(frameName(style, glyph))) {
            continue;
        }
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName(style, glyph));
        const engine::Size size = sprite->getContentSize();
        sprite->setPosition(width + size.width / 2, size.height / 2);
        // Drawn upside down into the target, so the stored texture reads upright on a sprite.
        sprite->setFlippedY(true);
        width += size.width;
        height = std::max(height, size.height);
        glyphs.emplace_back(sprite);
    }
    if (glyphs.empty()) {
        return nullptr;
    }

    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    if (!target || !target->begin()) {
        engine::logf(engine::kLogError, "CommonFunction", "no render target for the number %s",
                     text.c_str());
        return nullptr;
    }
    for (const auto& glyph : glyphs) {
        target->render(glyph.get());
    }
    target->end();
    result->setTexture(target->getTexture());
    result->setTextureRect(engine::Rect(0, 0, width, height));
    result->setContentSize(engine::Size(width, height));
    return result;
}

std::string CommonFunction::convertItoEm(int n) {
    // Full-width digits are U+FF10..U+FF19: EF BC 90..99 in UTF-8.
    std::string out;
    for (char c : std::to_string(n)) {
        if (c >= '0' && c <= '9') {
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (c - '0'));
        }
    }
    return out;
}

void CommonFunction::updateShadow(engine::Label* label, const std::string& text) {
    if (!label) {
        return;
    }
    label->setString("");
    label->setString(text);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
}

engine::Color3B CommonFunction::sumColor(const engine::Color3B& color, int r, int g, int b) {
    return {clampChannel((color.r + r) / 2), clampChannel((color.g + g) / 2),
            clampChannel((color.b + b) / 2)};
}

engine::Color3B CommonFunction::convertStringToColor(const std::string& text) {
    if (text.empty()) {
        return engine::Color3B::WHITE;
    }
    // Each number is read on its own (atoi skips leading blanks), so blanks around any of the
    // three are ignored and an empty place reads as 0.
    const std::string inside = getTagValue(text, "[", "]");
    int values[3] = {0, 0, 0};
    std::string::size_type from = 0;
    for (int& value : values) {
        if (from > inside.size()) {
            break;
        }
        const auto comma = inside.find(',', from);
        value = std::atoi(inside.substr(from, comma - from).c_str());
        from = comma == std::string::npos ? inside.size() + 1 : comma + 1;
    }
    auto channel = [&](int i) { return static_cast<uint8_t>(values[i] & 0xFF); };
    return {channel(0), channel(1), channel(2)};
}

}  // namespace game
