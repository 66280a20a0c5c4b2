/*
 * Keeps the current application and the requested context attributes in file-level variables, and
 * runs the launch sequence.
 */
#include "engine/director/application.h"

#include "engine/director/director.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
Application* gApplication = nullptr;
ContextAttributes gAttributes;
}  // namespace

Application::Application() {
    // The latest one constructed becomes current.
    gApplication = this;
}

Application::~Application() {
    // An older application destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (gApplication == this) {
        gApplication = nullptr;
    }
}

Application* Application::getInstance() {
    return gApplication;
}

bool Application::launch() {
    // Comes first, so the attributes are recorded before the game's launch code runs.
    initContextAttributes();
    return applicationDidFinishLaunching();
}

void Application::setContextAttributes(const ContextAttributes& attributes) {
    gAttributes = attributes;
}

const ContextAttributes& Application::getContextAttributes() {
    return gAttributes;
}

void Application::setAnimationInterval(float seconds) {
    Director::getInstance().setAnimationInterval(seconds);
}

bool Application::openURL(const std::string& url) {
    logf(kLogInfo, "engine", "open URL: %s", url.c_str());
    // False tells the caller that no link was opened.
    return false;
}

}  // namespace engine
