#pragma once

#include <string>
#include <vector>

#include "engine/render/merged_copies.h"
#include "engine/scene/label_layout.h"
#include "engine/scene/node.h"

namespace engine {

class Font;

// A TrueType text. Anchor (0.5, 0.5), honoured. The content size is recomputed on every
// change: (widest line, lines × line height), or the fixed dimensions when set. Metrics are the
// font file's own, with or without a window.
class Label : public Node {
  public:
    // A font that cannot be opened falls back to FontCache's fallback font with a log line;
    // none when that fails too.
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions = Size(),
                         TextAlignment alignment = TextAlignment::Left);
    // A label with no font at all: it keeps its text and letters but measures (0, 0) and draws
    // nothing. For callers that must always get a label, even when the fallback is missing.
    static Label* createWithoutFont(const std::string& text, float fontSize);

    Label();
    bool initWithText(const std::string& text, const std::string& fontFile, float fontSize,
                      const Size& dimensions, TextAlignment alignment);

    // UTF-8; "\n" breaks lines. Letter colours and visibility start afresh.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    float getFontSize() const { return fontSize_; }
    const std::string& getFontFile() const { return fontFile_; }

    // Fixed box (0 = free in that direction); text is aligned inside and wraps at its width.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    // Wraps lines at `width` (0: only at "\n") without fixing the content width.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return wrapWidth_; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    // 0 restores the font's own.
    void setLineHeight(float height);
    float getLineHeight() const;

    // Bold letters of the same face; the size follows them.
    void setBold(bool bold);
    bool isBold() const { return bold_; }

    // An outline does not change the size.
    void enableOutline(const Color4B& color, int width);
    void disableOutline();
    bool isOutlineEnabled() const { return outlineWidth_ > 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineWidth() const { return outlineWidth_; }

    // Letters are the text's code points without its line breaks.
    size_t getLetterCount() const { return layout_.letters.size(); }
    // Multiplies the label's colour for that letter; out-of-range indexes are ignored.
    void setLetterColor(size_t index, const Color3B& color);
    Color3B getLetterColor(size_t index) const;
    void setLetterVisible(size_t index, bool visible);
    bool isLetterVisible(size_t index) const;
    // The letter's box in the label's own space; empty for an index out of range.
    Rect getLetterRect(size_t index) const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

  private:
    struct LetterStyle {
        Color3B color;
        bool visible = true;
    };
    void relayout();
    // Top of line `line` in local space, and the glyph's vertical inset in it.
    float lineTop(int line) const;

    Font* font_ = nullptr;
    std::string text_;
    std::u32string codes_;
    std::string fontFile_;
    float fontSize_ = 0;
    Size dimensions_;
    float wrapWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    float lineHeight_ = 0;  // 0: the font's
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0;
    bool bold_ = false;
    TextLayout layout_;
    std::vector<LetterStyle> styles_;
    // This frame's glyph copies, rings first, and the picture they may be drawn from.
    std::vector<MergedCopies::Copy> copies_;
    MergedCopies picture_;
};

}  // namespace engine
