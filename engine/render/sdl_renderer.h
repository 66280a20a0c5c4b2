#pragma once

#include <vector>

#include "engine/director/view.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

class Texture;

// The scene graph's drawing through an SDL renderer (a window's or a software one on an
// off-screen surface). Design points are mapped to the pixels of the current output: the
// frame with show-all letter-boxing, or a drawing target where one unit is one pixel.
class SdlRenderer : public Renderer {
  public:
    // Does not own `renderer`; call detach() before destroying it.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SDL_Renderer* sdl() const { return renderer_; }
    // Drops every texture upload made on the renderer; drawing stops.
    void detach();

    // Where the design area lies in the frame (the view's show-all mapping).
    void setFrameLayout(const ShowAll& layout);

    // Starts a frame: clears the output to `color` (the letter-box bars stay black).
    void beginFrame(const Color4B& color);
    // Starts a frame drawn into `target` (the frame's size) instead, cleared as beginFrame()
    // clears, with the frame's mapping; ends with endTarget().
    bool beginFrameInto(Texture& target, const Color4B& color);
    // Starts a frame from such a picture of the frame: copied whole, opaque, onto the output.
    void beginFrameFrom(Texture& picture);
    // The frame's size in pixels and its mapping of design points, whatever target is drawn.
    Size framePixelSize() const;
    const AffineTransform& frameDesignToPixel() const { return outputs_.front().designToPixel; }

    // Which of a frame's drawings reach the output, numbered by beginDraw() on the output the
    // part was set on (nothing drawn into targets within them is counted or held back): all,
    // only those before the `count`-th beginDraw() (what a kept picture holds), or only those
    // from it on. Clips apply throughout. A new frame draws all again.
    enum class DrawnPart { All, Before, From };
    void setDrawnPart(DrawnPart part, size_t count = 0);
    // The beginDraw() calls counted since the part was set.
    size_t drawsCounted() const { return counted_; }
    // What the next beginDraw() will answer.
    bool nextDrawShown() const { return shown(counted_ + 1); }
    bool beginDraw() override;

    // Redirects drawing into `target` (a target texture): cleared to transparent unless
    // `clear` is false, one unit per pixel, origin at the bottom-left, stored bottom row first.
    // Targets nest.
    bool beginTarget(Texture* target, bool clear = true);
    // Redirects drawing into `target`, cleared to transparent, with the current output's
    // mapping and clip: whatever is drawn lands on the pixels it would have had on the output.
    // The target must be at least the output's size. Ends with endTarget().
    bool beginTargetLikeOutput(Texture* target);
    void endTarget();
    // Copies the pixels of `area` (whole pixels) from `source`, a target filled through
    // beginTargetLikeOutput(), onto the same pixels of the current output; blended unless
    // `opaque`.
    void copyPixels(Texture& source, const Rect& area, bool opaque);
    // Copies all of `picture` one to one, its top-left texel onto pixel (x, y) of the current
    // output; blended unless the picture is opaque.
    void copyPicture(Texture& picture, int x, int y);

    // Where drawTexture() would copy texels one to one (no scaling, turn or mirror) on the
    // current output: the texel rectangle (origin top-left) and the pixel its top-left texel
    // lands on. False when it would draw them otherwise, or not at all.
    struct PixelCopy {
        int srcX, srcY, width, height;
        int x, y;
        bool operator==(const PixelCopy&) const = default;
    };
    bool oneToOneCopy(const AffineTransform& world, const Texture& texture, const Rect& rect,
                      const QuadTexels& texels, PixelCopy& copy) const;
    // The five-vertex fan, in output pixels, that drawTexture() rasterises for a quad turned
    // or sheared on the current output; false for one along the pixel axes or without area.
    bool turnedFan(const AffineTransform& world, const Texture& texture, const Rect& rect,
                   const QuadTexels& texels, const Color4B& color, SDL_Vertex* fan) const;
    // Rasterises such a fan of `texture`'s texels onto the current output, blended.
    void drawFan(Texture& texture, const SDL_Vertex* fan);

    // The current output: its size in pixels (0 × 0 without a renderer), the mapping of design
    // points to its pixels, its innermost clip in pixels (none when it has no clip), and what
    // tells it apart from other outputs.
    Size outputPixelSize() const;
    const AffineTransform& designToPixel() const { return outputs_.back().designToPixel; }
    const Rect* clipPixels() const;
    const void* outputId() const { return outputs_.back().target; }
    // Makes the renderer carry out what it has queued.
    void flush();
    // The current output's pixels as stored, top memory row first (a target's is its bottom).
    PixelImage readPixels();

    void fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) override;
    void fillVerticalGradient(const AffineTransform& world, const Rect& rect, const Color4B& bottom,
                              const Color4B& top) override;
    void drawTexture(const AffineTransform& world, Texture& texture, const Rect& rect,
                     const QuadTexels& texels, const Color4B& color) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;

    // Whether blended copies on the software renderer skip the clear margins of their
    // pictures (on unless turned off); the pixels are the same either way.
    void setInkTrimming(bool on);
    // Whether nodes on the software renderer may draw from pictures they keep of themselves
    // (on unless turned off); what is drawn stays within the bounds each such picture states.
    void setKeptPictures(bool on);
    bool keptPictures() const { return keptPictures_ && software_; }

    // Number of draw calls issued since the frame began; for tests and benchmarks.
    int drawCalls() const { return drawCalls_; }

    // The renderer the frame loop draws with (render-to-texture and screenshots use it).
    static SdlRenderer* active();
    static void setActive(SdlRenderer* renderer);

  private:
    struct Output {
        SDL_Texture* target = nullptr;
        AffineTransform designToPixel;
        std::vector<Rect> clips;  // pixel rectangles, innermost last
    };
    Output& output() { return outputs_.back(); }
    // Resets the outputs to the frame, with no clip, all drawings shown.
    void startFrame();
    void clearOutput(const Color4B& color);
    // Whether drawings reach the output while `counted` beginDraw() calls have been made.
    bool shown(size_t counted) const {
        return part_ == DrawnPart::All || outputs_.size() != partDepth_ ||
               (part_ == DrawnPart::Before) == (counted <= partCount_);
    }
    bool shownNow() const { return shown(counted_); }
    void applyClip();
    // The corners of local rectangle `rect` mapped by `toPixel` (design-to-pixel times the
    // world transform) in output pixels; false when they enclose no area.
    static bool corners(const AffineTransform& toPixel, const Rect& rect, Vec2 p[4]);
    void copy(Texture& source, const SDL_Rect& src, const Vec2& at, bool opaque);
    void rasterise(SDL_Texture* texture, const SDL_Vertex* fan);
    // `source` is the picture of `texture`, null for a fill.
    void quad(const Texture* source, SDL_Texture* texture, const AffineTransform& world,
              const Rect& rect, const Color4B colors[4], const Vec2 uv[4]);
    // An axis-aligned quad as a rectangle copy or fill; false when it needs the rasteriser.
    bool blit(const Texture* source, SDL_Texture* texture, const Vec2 p[4], const Color4B& color,
              const Vec2 uv[4]);

    SDL_Renderer* renderer_;
    std::vector<Output> outputs_;  // the frame first, then nested targets
    Rect frameArea_;               // the design area in frame pixels
    int drawCalls_ = 0;
    DrawnPart part_ = DrawnPart::All;
    size_t partCount_ = 0, counted_ = 0, partDepth_ = 1;
    bool software_ = false;
    bool inkTrimming_ = true;
    bool keptPictures_ = true;
};

}  // namespace engine
