#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {

// What the game asked of the drawing context before the window exists; kept, not applied.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24;
    int stencil = 8;
};

enum class LanguageType { English, Chinese, Japanese, Other };
enum class Platform { Desktop, Android };

// The one application object. The game derives from it; everything else reaches it through
// getInstance(). The host constructs it, then calls launch() and runs the frame loop.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application, or null.
    static Application* getInstance();

    // Asks for the context attributes, then reports that launching has finished.
    bool launch();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Override to call setContextAttributes(); recorded only.
    virtual void initContextAttributes() {}
    virtual void applicationScreenSizeChanged(int /*width*/, int /*height*/) {}

    static void setContextAttributes(const ContextAttributes& attributes);
    static const ContextAttributes& getContextAttributes();

    // Inherited defaults.
    virtual void setAnimationInterval(float seconds);
    virtual LanguageType getCurrentLanguage() const { return LanguageType::Chinese; }
    virtual Platform getTargetPlatform() const { return Platform::Desktop; }
    virtual std::string getVersion() const { return "1.0"; }
    // The desktop host opens links through the host bridge; this default only logs.
    virtual bool openURL(const std::string& url);
};

}  // namespace engine
