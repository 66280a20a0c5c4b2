/*
 * Turns a string into positioned letters and draws them as glyph pictures. Text is decoded to code
 * points, laid out by layoutText() with the font's advances, and the result sets the node's
 * content size; setters that affect measurement run relayout() again. `styles_` runs parallel to
 * the laid-out letters, and draw() indexes it unchecked. That holds because the layout keeps one
 * letter for each code point that is not a line break, so the count changes with the text alone,
 * and setString() rebuilds both.
 */
#include "engine/scene/label.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/render/font_cache.h"
#include "engine/render/sdl_renderer.h"

namespace engine {

namespace {

// 255 leaves the other factor unchanged, and the division rounds down: 128 with 128 gives 64.
Color3B multiply(const Color3B& a, const Color3B& b) {
    return {uint8_t(a.r * b.r / 255), uint8_t(a.g * b.g / 255), uint8_t(a.b * b.b / 255)};
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextAlignment alignment) {
    return autoreleaseIfInit(new Label(), [&](Label& label) {
        return label.initWithText(text, fontFile, fontSize, dimensions, alignment);
    });
}

// With `font_` left null, advances and line height are 0, which is what makes the label measure
// (0, 0).
Label* Label::createWithoutFont(const std::string& text, float fontSize) {
    return autoreleaseIfInit(new Label(), [&](Label& label) {
        label.fontSize_ = fontSize;
        label.setString(text);
        return true;
    });
}

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Label::initWithText(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions, TextAlignment alignment) {
    // The cache is asked for whole sizes, so 17.6 loads size 18, while `fontSize_` keeps 17.6.
    font_ = FontCache::instance().font(fontFile, int(std::lround(fontSize)));
    if (!font_) {
        return false;
    }
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    // Must come after the fields above, since the layout it runs reads the font, dimensions and
    // alignment.
    setString(text);
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    codes_ = decodeUtf8(text);
    relayout();
    // Sized after relayout(), when the new letter count is known.
    styles_.assign(layout_.letters.size(), LetterStyle{});
}

void Label::setBold(bool bold) {
    if (bold == bold_ || !font_) {
        return;
    }
    // If the bold or regular face is not available, the label keeps its present font and flag.
    if (Font* font = FontCache::instance().font(fontFile_, int(std::lround(fontSize_)), bold)) {
        font_ = font;
        bold_ = bold;
        relayout();
    }
}

void Label::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    wrapWidth_ = width;
    relayout();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    relayout();
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    relayout();
}

float Label::getLineHeight() const {
    return lineHeight_ > 0 ? lineHeight_ : (font_ ? font_->height() : 0);
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    // A negative width is stored as 0, which means no outline.
    outlineWidth_ = width > 0 ? width : 0;
}

void Label::disableOutline() {
    outlineWidth_ = 0;
}

void Label::setLetterColor(size_t index, const Color3B& color) {
    if (index < styles_.size()) {
        styles_[index].color = color;
    }
}

Color3B Label::getLetterColor(size_t index) const {
    return index < styles_.size() ? styles_[index].color : Color3B::WHITE;
}

void Label::setLetterVisible(size_t index, bool visible) {
    if (index < styles_.size()) {
        styles_[index].visible = visible;
    }
}

bool Label::isLetterVisible(size_t index) const {
    return index < styles_.size() && styles_[index].visible;
}

Rect Label::getLetterRect(size_t index) const {
    if (index >= layout_.letters.size() || !font_) {
        return {};
    }
    const auto& letter = layout_.letters[index];
    // The first letter of a line has no predecessor, as in layoutText(), so the width includes the
    // same kerning as the layout.
    char32_t prev = index > 0 && layout_.letters[index - 1].line == letter.line
                        ? layout_.letters[index - 1].code
                        : 0;
    float width = font_->advance(prev, letter.code);
    float top = lineTop(letter.line);
    // Local y points up, so the box's origin is its bottom edge, one line height below the top.
    return {letter.x, top - getLineHeight(), width, getLineHeight()};
}

void Label::relayout() {
    TextLayoutParams params;
    params.lineHeight = getLineHeight();
    params.fixedWidth = dimensions_.width;
    params.fixedHeight = dimensions_.height;
    // A fixed width takes precedence over the maximum line width.
    params.wrapWidth = dimensions_.width > 0 ? dimensions_.width : wrapWidth_;
    params.alignment = alignment_;
    Font* font = font_;
    params.advance = [font](char32_t previous, char32_t code) {
        return font ? font->advance(previous, code) : 0.0f;
    };
    layout_ = layoutText(codes_, params);
    setContentSize(Size(layout_.width, layout_.height));
}

float Label::lineTop(int line) const {
    return getContentSize().height - float(line) * getLineHeight();
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    if (!font_ || layout_.letters.empty()) {
        return;
    }
    uint8_t opacity = getDisplayedOpacity();
    Color3B base = getDisplayedColor();
    // Glyph pictures are one font height tall; they sit centred in taller or shorter lines.
    float inset = (getLineHeight() - font_->height()) * 0.5f;
    copies_.clear();
    // An outline picture is centred on its `fill` glyph. If the ring is 24 wide and the fill 20,
    // the ring starts 2 to the left, and likewise 2 lower. Without a fill the offsets are 0.
    auto add = [&](const TextLayout::Letter& letter, Texture& glyph, Texture* fill,
                   const Color4B& color) {
        float w = float(glyph.getPixelsWide()), h = float(glyph.getPixelsHigh());
        float fw = fill ? float(fill->getPixelsWide()) : w,
              fh = fill ? float(fill->getPixelsHigh()) : h;
        float top = lineTop(letter.line) - inset;
        Rect rect(letter.x - (w - fw) * 0.5f, top - fh - (h - fh) * 0.5f, w, h);
        copies_.push_back(
            {&glyph, rect, QuadTexels{Vec2(0, h), Vec2(w, h), Vec2(w, 0), Vec2(0, 0)}, color});
    };
    // Outlines first, so no ring covers a neighbouring letter.
    if (outlineWidth_ > 0 && outlineColor_.a > 0) {
        // The ring takes the label's opacity but not its colour or the letter's: alpha 128 at
        // opacity 128 gives 64.
        Color4B ring(outlineColor_.rgb(), uint8_t(outlineColor_.a * opacity / 255));
        for (size_t i = 0; i < layout_.letters.size(); ++i) {
            const auto& letter = layout_.letters[i];
            Texture* outline =
                styles_[i].visible ? font_->glyph(letter.code, outlineWidth_) : nullptr;
            if (outline) {
                add(letter, *outline, font_->glyph(letter.code, 0), ring);
            }
        }
    }
    for (size_t i = 0; i < layout_.letters.size(); ++i) {
        const auto& letter = layout_.letters[i];
        Texture* glyph = styles_[i].visible ? font_->glyph(letter.code, 0) : nullptr;
        if (glyph) {
            add(letter, *glyph, nullptr, Color4B(multiply(base, styles_[i].color), opacity));
        }
    }
    auto* sdl = dynamic_cast<SdlRenderer*>(&renderer);
    // When the merged picture cannot be used, the same copies are drawn one by one below, in the
    // same order.
    if (sdl && sdl->keptPictures() && picture_.draw(*sdl, world, copies_)) {
        return;
    }
    for (const MergedCopies::Copy& c : copies_) {
        renderer.drawTexture(world, *c.texture, c.rect, c.texels, c.color);
    }
}

}  // namespace engine
