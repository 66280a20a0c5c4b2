#pragma once

#include <string>

namespace game {

// Addresses the game opens or shares. Defaults are the build's; a host or a test may replace
// any of them before use (they are read at every call).
struct LinkSettings {
    std::string review;           // product page where players leave reviews (also "报告BUG等")
    std::string store;            // app-store page appended to every shared text
    std::string publisherHome;    // "其他应用"
    std::string developerSocial;  // social icon under the developer
    std::string directorSocial;   // social icon under the director
    std::string audioSocial;      // social icon under the audio producer
    std::string engineSite;       // "Powered by" box
    std::string support;          // "报告BUG等"
    std::string privacyPolicy;    // "隐私条款"
};

// The calls into the host activity, each a static host method looked up by name and
// signature; when the host has no such method the call does nothing. No call reports back.
class AppPlatform {
  public:
    AppPlatform() = delete;

    static LinkSettings& links();
    // Back to the build's defaults.
    static void resetLinks();

    static void openUrl(const std::string& url);
    // The host gets `text` + " " + `url` and a picture path ("" for none). A picture outside
    // the writable directory is first copied there as "acv.png", which is passed instead.
    static void openTwitter(const std::string& text, const std::string& picture,
                            const std::string& url);
    static void openAd();
    static void openMovieAd();
    static void setBanner(bool show);

    // The host's two calls back into the game; registered with the bridge, which runs them on
    // the engine thread.
    static void registerNativeMethods();
    static void gameEndJni();
    static void MovieAdClose();
};

}  // namespace game
