/*
 * Builds the text of a social post, draws the running scene into a double-size image and hands the
 * text to the platform layer. The post is opened inside the callback given to saveScreenShot, so
 * it waits until the save calls back. The scene itself is enlarged for the drawing and put back
 * shortly afterwards by an action.
 */
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"

namespace game {

namespace {

constexpr const char* kScreenshotName = "screenshot.png";
constexpr const char* kHashtagLine = "#银冠旅团的守财奴";
constexpr const char* kPlatformLine = "【iOS/Android】";
constexpr float kShotScale = 2.0f;
constexpr float kRestoreDelay = 0.01f;

}  // namespace

void CommonFunction::openReview() {
    AppPlatform::openUrl(AppPlatform::links().review);
}

void CommonFunction::openTwitter(const std::string& message, const std::string& /*second*/) {
    const std::string text = message + "\n" + kHashtagLine + "\n" + kPlatformLine;
    // The text is captured by copy, so the callback does not depend on this method's local still
    // being alive.
    saveScreenShot(kScreenshotName, [text](engine::RenderTexture*, const std::string& path) {
        AppPlatform::openTwitter(text, path, AppPlatform::links().store);
    });
}

void CommonFunction::openLINE(const std::string& message) {
    const std::string text = message + "\n" + kPlatformLine;
    saveScreenShot(kScreenshotName, [text](engine::RenderTexture*, const std::string&) {
        AppPlatform::openTwitter(text, "", AppPlatform::links().store);
    });
}

bool CommonFunction::saveScreenShot(const std::string& fileName, ScreenShotCallback callback) {
    auto& director = engine::Director::getInstance();
    engine::Scene* scene = director.getRunningScene();
    const engine::Size size(director.getVisibleSize().width * kShotScale,
                            director.getVisibleSize().height * kShotScale);
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Checked before the scene is touched: a false return leaves it unscaled and never runs the
    // callback.
    if (scene == nullptr || texture == nullptr) {
        return false;
    }
    texture->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Doubled about its centre, the scene exactly covers the texture for this one drawing.
    scene->setScale(kShotScale);
    // A quarter of the texture is half the visible size: 640 x 960 visible gives a 1280 x 1920
    // texture and the position (320, 480).
    scene->setPosition(size.width * 0.25f, size.height * 0.25f);
    if (texture->begin()) {
        texture->render(scene);
        texture->end();
    }
    // The restore writes fixed values, not the ones found before, so a scene must normally rest at
    // scale 1 and (0, 0).
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(kRestoreDelay),
                                              engine::CallFuncN::create([](engine::Node* node) {
                                                  node->setScale(1.0f);
                                                  node->setPosition(0, 0);
                                              })));
    return texture->saveToFile(fileName, std::move(callback));
}

}  // namespace game
