#include "engine/render/composed_frame.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/render/sdl_renderer.h"

namespace engine {

namespace {

// A picture of a single command (the backdrop's fill) saves nothing: copying it costs as much.
constexpr uint32_t kCommandsWorthAPicture = 2;

}  // namespace

void ComposedFrame::forget() {
    picture_ = nullptr;
    kept_ = false;
    last_.clear();
    lastSame_ = 0;
}

bool ComposedFrame::holds(const std::vector<DrawMark>& marks, const Output& output,
                          SdlRenderer& renderer) {
    // The marks sum up every drawing and clip before them, so one equal mark says that all
    // the picture holds is drawn again, in the same place, under the same clips.
    return kept_ && output == output_ && part_ < marks.size() && marks[part_].hash == mark_.hash &&
           picture_->deviceTexture(renderer.sdl());
}

ComposedFrame::Way ComposedFrame::draw(SdlRenderer& renderer, const Color4B& clear,
                                       const std::vector<DrawMark>& marks, const Drawings& draw) {
    const Output output{renderer.sdl(), renderer.framePixelSize(), renderer.frameDesignToPixel(),
                        clear};
    // The bottom that is the same as in the last frame drawn: marks up to `same` agree; and
    // the bottom that stayed the same over the last two frames.
    size_t same = 0;
    while (same < marks.size() && same < last_.size() && marks[same].hash == last_[same].hash) {
        ++same;
    }
    const size_t steady = std::min(same, lastSame_);
    last_ = marks;
    lastSame_ = same;
    // The draw commands in a picture of what comes before the last of `agreeing` marks.
    const auto held = [&marks](size_t agreeing) {
        return agreeing ? marks[agreeing - 1].commands : 0;
    };
    if (renderer.sdl() && renderer.sdl() != noTargets_ && !marks.empty() && !misnumbered_) {
        if (holds(marks, output, renderer)) {
            // A picture holding less than what held still over two frames is made anew to hold
            // that; what changes every other frame (a message typing) does not make it anew
            // every frame.
            if (held(steady) <= std::max(mark_.commands, kCommandsWorthAPicture - 1)) {
                if (drawOver(renderer, marks, draw)) {
                    return Way::Copied;
                }
            } else if (make(renderer, output, marks, steady - 1, draw) &&
                       drawOver(renderer, marks, draw)) {
                return Way::Made;
            }
        } else if (held(same) >= kCommandsWorthAPicture &&
                   make(renderer, output, marks, same - 1, draw) &&
                   drawOver(renderer, marks, draw)) {
            return Way::Made;
        }
    }
    renderer.beginFrame(clear);
    draw(renderer);
    return Way::Full;
}

bool ComposedFrame::make(SdlRenderer& renderer, const Output& output,
                         const std::vector<DrawMark>& marks, size_t part, const Drawings& draw) {
    kept_ = false;
    if (!picture_ || !picture_->deviceTexture(renderer.sdl()) ||
        picture_->getContentSize() != output.size) {
        picture_ =
            Texture::createTarget(renderer.sdl(), int(output.size.width), int(output.size.height));
        if (!picture_) {
            noTargets_ = renderer.sdl();  // not asked again every frame
            return false;
        }
        picture_->setFilter(TextureFilter::Nearest);
    }
    if (!renderer.beginFrameInto(*picture_, output.clear)) {
        return false;
    }
    renderer.setDrawnPart(SdlRenderer::DrawnPart::Before, part);
    draw(renderer);
    const size_t counted = renderer.drawsCounted();
    renderer.setDrawnPart(SdlRenderer::DrawnPart::All);
    renderer.endTarget();
    if (!numberedAsMarked(counted, marks)) {
        return false;
    }
    kept_ = true;
    part_ = part;
    mark_ = marks[part];
    output_ = output;
    return true;
}

bool ComposedFrame::drawOver(SdlRenderer& renderer, const std::vector<DrawMark>& marks,
                             const Drawings& draw) {
    renderer.beginFrameFrom(*picture_);
    renderer.setDrawnPart(SdlRenderer::DrawnPart::From, part_);
    draw(renderer);
    const size_t counted = renderer.drawsCounted();
    renderer.setDrawnPart(SdlRenderer::DrawnPart::All);
    return numberedAsMarked(counted, marks);
}

bool ComposedFrame::numberedAsMarked(size_t counted, const std::vector<DrawMark>& marks) {
    if (counted + 1 == marks.size()) {
        return true;
    }
    // Some node numbers its drawings otherwise when it draws than when it is summed up: no
    // picture can be trusted to fit its frames, which are drawn as a whole from now on.
    log(kLogError, "render", "a frame numbered its drawings unlike its fingerprint");
    misnumbered_ = true;
    kept_ = false;
    return false;
}

}  // namespace engine
