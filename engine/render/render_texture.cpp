/*
 * Lets nodes be drawn into a texture of their own and saved as a PNG. Drawing runs as begin(), any
 * number of render() calls, then end(); begin() pushes the texture as the active renderer's target
 * and end() pops it. drawing_ guards that order, so calls outside it do nothing.
 */
#include "engine/render/render_texture.h"

#include <cstring>

#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/png_writer.h"
#include "engine/render/sdl_renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    SdlRenderer* renderer = SdlRenderer::active();
    if (!renderer || !renderer->sdl()) {
        logf(kLogError, "render", "no renderer for a %dx%d render texture", width, height);
        return nullptr;
    }
    Texture* texture = Texture::createTarget(renderer->sdl(), width, height);
    if (!texture) {
        return nullptr;
    }
    auto* rt = new RenderTexture();
    rt->texture_ = texture;
    rt->setContentSize(texture->getContentSize());
    rt->autorelease();
    return rt;
}

bool RenderTexture::begin() {
    SdlRenderer* renderer = SdlRenderer::active();
    // A second begin() before end() is refused; otherwise the target would be pushed twice and
    // popped once.
    if (drawing_ || !renderer || !renderer->beginTarget(texture_.get())) {
        return false;
    }
    drawing_ = true;
    return true;
}

void RenderTexture::render(Node* node) {
    SdlRenderer* renderer = SdlRenderer::active();
    if (!drawing_ || !renderer || !node) {
        return;
    }
    Node* parent = node->getParent();
    node->visit(*renderer, parent ? parent->getNodeToWorldTransform() : AffineTransform());
}

void RenderTexture::end() {
    SdlRenderer* renderer = SdlRenderer::active();
    if (drawing_ && renderer) {
        renderer->flush();
        renderer->endTarget();
    }
    // Cleared even when the renderer is gone, so that a later begin() is possible.
    drawing_ = false;
}

bool RenderTexture::saveToFile(const std::string& fileName, SavedCallback callback) {
    SdlRenderer* renderer = SdlRenderer::active();
    std::string path = FileUtils::instance().getWritablePath() + fileName;
    // Opened without clearing, since the stored picture is about to be read.
    if (!renderer || !renderer->beginTarget(texture_.get(), false)) {
        logf(kLogError, "render", "cannot read the render texture for %s", path.c_str());
        return false;
    }
    PixelImage stored = renderer->readPixels();
    renderer->endTarget();
    // Stored bottom row first; the file is upright.
    PixelImage upright = stored;
    // In a picture 3 rows high, file row 0 comes from stored row 2 and row 2 from row 0. A failed
    // read gives an empty image, which writePng() refuses.
    size_t row = size_t(stored.width) * 4;
    for (int y = 0; y < stored.height; ++y) {
        std::memcpy(upright.rgba.data() + size_t(y) * row,
                    stored.rgba.data() + size_t(stored.height - 1 - y) * row, row);
    }
    if (!writePng(path, upright)) {
        return false;
    }
    if (callback) {
        // The task's copy of self holds the reference that keeps this texture alive until the
        // callback has run.
        RefPtr<RenderTexture> self(this);
        Director::getInstance().postTask([self, path, callback]() { callback(self.get(), path); });
    }
    return true;
}

}  // namespace engine
