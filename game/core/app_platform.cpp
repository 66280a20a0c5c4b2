/*
 * Passes requests such as opening a page, an advert or a share to static methods of the host
 * activity, and takes two calls back from it. Outgoing calls go through callHost with a method
 * name and a JNI signature. The way back needs registerNativeMethods to have run first, since it
 * hands the two handlers to the bridge. The link settings are one shared object that callers may
 * change in place.
 */
#include "game/core/app_platform.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/host_bridge.h"
#include "engine/platform/log.h"
#include "engine/platform/message_box.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"

namespace game {

namespace {

constexpr const char* kTag = "AppPlatform";
constexpr const char* kSharedPictureName = "acv.png";
// The text of the box in MovieAdClose spells out this amount itself, so both have to be changed
// together.
constexpr int kMovieAdReward = 2;

LinkSettings defaultLinks() {
    LinkSettings links;
    links.review = "https://crownband.example/games/crownband/review";
    links.store = "https://crownband.example/games/crownband/store";
    links.publisherHome = "https://crownband.example/";
    links.developerSocial = "https://social.crownband.example/developer";
    links.directorSocial = "https://social.crownband.example/director";
    links.audioSocial = "https://social.crownband.example/audio";
    links.engineSite = "https://crownband.example/engine";
    // Copies the value set above, so this has to stay after the `links.review` line.
    links.support = links.review;
    links.privacyPolicy = "https://crownband.example/privacy";
    return links;
}

void callHost(const char* method, const char* signature,
              const std::vector<engine::HostArgument>& args = {}) {
    engine::hostBridge().callStaticMethod(engine::kHostActivityClass, method, signature, args);
}

// The picture as a file the host may read: files outside the writable directory (assets) are
// copied into it first. The path is passed even when the copy could not be written.
std::string sharedPicturePath(const std::string& picture) {
    auto& files = engine::FileUtils::instance();
    const std::string writable = files.getWritablePath();
    // An empty path means no picture. A path that holds the writable directory anywhere in it
    // counts as already inside.
    if (picture.empty() || picture.find(writable) != std::string::npos) {
        return picture;
    }
    const std::string copy = writable + kSharedPictureName;
    // The same file name serves each share, so the previous picture is cleared first.
    std::remove(copy.c_str());
    engine::FileData data = files.getDataFromFile(picture);
    // When the picture cannot be read, an empty file is left under this name.
    if (std::FILE* out = std::fopen(copy.c_str(), "wb")) {
        if (data.ok && !data.bytes.empty()) {
            std::fwrite(data.bytes.data(), 1, data.bytes.size(), out);
        }
        std::fclose(out);
    } else {
        engine::logf(engine::kLogWarn, kTag, "cannot write %s", copy.c_str());
    }
    return copy;
}

}  // namespace

LinkSettings& AppPlatform::links() {
    static LinkSettings links = defaultLinks();
    return links;
}

void AppPlatform::resetLinks() {
    // Assigns into the same object, so references taken from links() stay valid and see the
    // defaults.
    links() = defaultLinks();
}

void AppPlatform::openUrl(const std::string& url) {
    callHost("openUrl", "(Ljava/lang/String;)V", {url});
}

void AppPlatform::openTwitter(const std::string& text, const std::string& picture,
                              const std::string& url) {
    const char* method = "openTwitter";
    const char* signature = "(Ljava/lang/String;Ljava/lang/String;)V";
    // Checked before the arguments are built, as sharedPicturePath would otherwise copy a file for
    // a call that cannot be made.
    if (!engine::hostBridge().hasStaticMethod(engine::kHostActivityClass, method, signature)) {
        return;
    }
    callHost(method, signature, {text + " " + url, sharedPicturePath(picture)});
}

void AppPlatform::openAd() {
    callHost("openAd", "()V");
}

void AppPlatform::openMovieAd() {
    callHost("openMovieAd", "()V");
}

void AppPlatform::setBanner(bool show) {
    callHost("setBanner", "(Z)V", {show});
}

void AppPlatform::registerNativeMethods() {
    engine::hostBridge().setNativeMethod("gameEndJni", &AppPlatform::gameEndJni);
    engine::hostBridge().setNativeMethod("MovieAdClose", &AppPlatform::MovieAdClose);
}

void AppPlatform::gameEndJni() {
    engine::log(engine::kLogDebug, kTag, "gameEndJni");
    engine::Director::getInstance().end();
}

void AppPlatform::MovieAdClose() {
    engine::log(engine::kLogDebug, kTag, "gwad MovieAdClose");
    // Stored before the player is told: a process ended at the box keeps the reward.
    if (GameState* state = GameState::getInstance()) {
        state->creditPremiumCurrency(kMovieAdReward, "感谢观看");
    }
    engine::showMessageBox("获得2个dure，切换场景后会自动获得。", "感谢观看");
}

}  // namespace game
