/*
 * Ties the engine's platform hooks to the desktop. Calls from the game arrive through the host
 * bridge and end as log lines, a spawned browser or a timer, while reports to the game go back
 * through the same bridge. Keyboard input takes another path: an SDL event watch copies what it
 * needs out of the event and posts a task to the director, which applies it to the edit box that
 * is active when the task runs. Installation registers the bridge methods in both modes, and adds
 * audio and keyboard only with a window.
 */
#include "host/desktop_services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "engine/director/director.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/audio_mixer_backend.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/host_bridge.h"
#include "engine/platform/log.h"
#include "engine/ui/edit_box.h"

extern char** environ;

namespace host {

namespace {

constexpr const char* kTag = "host";

// A missing argument and one that holds another type both give an empty string, so the handlers
// need no checks of their own.
std::string text(const std::vector<engine::HostArgument>& args, size_t i) {
    const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : std::string();
}

// The browser opener gets the address as its one argument; no shell sees it.
void openInBrowser(const std::string& url) {
    std::string program = "xdg-open";
    // The list must end in a null pointer. Both strings outlive the spawn call, which is all the
    // child needs.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself rather than -1, so anything but 0 is a failure.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::logf(engine::kLogWarn, kTag, "cannot start %s", program.c_str());
        return;
    }
    // Somebody has to collect the child's exit status or it stays behind as a zombie. A detached
    // thread does the waiting, so the game does not stall while the opener runs.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

Uint32 movieAdTimer(Uint32 /*interval*/, void* /*param*/) {
    // Runs on SDL's timer thread, not in the frame loop. Returning 0 cancels the timer, so one
    // advert gives one completion.
    completeRewardedVideo();
    return 0;
}

void registerHostMethods(const DesktopServicesOptions& options) {
    engine::HostBridge& bridge = engine::hostBridge();
    const char* cls = engine::kHostActivityClass;
    // Copied out of the options because the handlers stay in the bridge after this call, when the
    // caller's options may be gone.
    bool openUrls = options.openUrls;
    bridge.registerStaticMethod(cls, "openUrl", "(Ljava/lang/String;)V", [openUrls](const auto& a) {
        std::string url = text(a, 0);
        engine::logf(engine::kLogInfo, kTag, "openUrl %s", url.c_str());
        // The address is checked before the opt-in, so a bad one is logged even when opening is
        // off.
        if (!isWebAddress(url)) {
            engine::log(engine::kLogWarn, kTag, "not an http(s) address; not opened");
        } else if (openUrls) {
            openInBrowser(url);
        }
    });
    bridge.registerStaticMethod(
        cls, "openTwitter", "(Ljava/lang/String;Ljava/lang/String;)V", [](const auto& a) {
            engine::logf(engine::kLogInfo, kTag, "openTwitter text=\"%s\" picture=\"%s\"",
                         text(a, 0).c_str(), text(a, 1).c_str());
        });
    bridge.registerStaticMethod(cls, "openAd", "()V",
                                [](const auto&) { engine::log(engine::kLogInfo, kTag, "openAd"); });
    // Seconds become whole milliseconds, 1.5 giving 1500. A negative setting becomes -1, which
    // starts no timer and leaves completion to F8.
    int delayMs =
        options.movieAdSeconds >= 0 ? static_cast<int>(options.movieAdSeconds * 1000) : -1;
    bridge.registerStaticMethod(cls, "openMovieAd", "()V", [delayMs](const auto&) {
        engine::log(engine::kLogInfo, kTag, "openMovieAd (F8 completes it)");
        if (delayMs >= 0) {
            SDL_AddTimer(static_cast<Uint32>(std::max(1, delayMs)), movieAdTimer, nullptr);
        }
    });
    bridge.registerStaticMethod(cls, "setBanner", "(Z)V", [](const auto& a) {
        const bool* show = a.empty() ? nullptr : std::get_if<bool>(&a[0]);
        engine::logf(engine::kLogInfo, kTag, "setBanner %s", show && *show ? "true" : "false");
    });
}

// Keyboard input for the edit box that holds the keyboard.
class SdlTextInput : public engine::TextInputHost {
  public:
    void startTextInput(const engine::Rect& area) override {
        SDL_StartTextInput();
        if (engine::View* view = engine::Director::getInstance().getView()) {
            // Design points are y-up; the window's pixels are y-down.
            engine::Vec2 a = view->designToFrame(area.origin);
            engine::Vec2 b =
                view->designToFrame(area.origin + engine::Vec2(area.size.width, area.size.height));
            // Flipping y swaps which corner is on top, so the rectangle is rebuilt from the
            // smaller coordinates and the absolute differences. Corners at y 700 and 660 give a
            // top of 660 and a height of 40.
            SDL_Rect r{static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                       static_cast<int>(std::abs(b.x - a.x)),
                       static_cast<int>(std::abs(b.y - a.y))};
            SDL_SetTextInputRect(&r);
        }
    }
    void stopTextInput() override { SDL_StopTextInput(); }
};

void toEditBox(std::function<void(engine::EditBox*)> step) {
    // The box is looked up when the task runs, not when it is posted. If editing has ended by
    // then, the input is dropped instead of reaching a stale pointer.
    engine::Director::getInstance().postTask([step = std::move(step)] {
        if (engine::EditBox* box = engine::EditBox::editing()) {
            step(box);
        }
    });
}

// Sees every event as SDL queues it; the work itself runs on the engine thread at step 2.
int watchEvents(void* /*user*/, SDL_Event* e) {
    switch (e->type) {
        case SDL_TEXTINPUT: {
            // Copied now, because the event belongs to SDL and may be gone when the posted task
            // runs.
            std::string typed = e->text.text;
            toEditBox([typed](engine::EditBox* box) { box->insertText(typed); });
            break;
        }
        case SDL_TEXTEDITING: {
            std::string composing = e->edit.text;
            toEditBox([composing](engine::EditBox* box) { box->setComposition(composing); });
            break;
        }
        case SDL_KEYDOWN:
            switch (e->key.keysym.sym) {
                case SDLK_BACKSPACE:
                    toEditBox([](engine::EditBox* box) {
                        // While an IME composition is open, backspace and return belong to the
                        // input method, so the box's own text is left alone. The test sits inside
                        // the task to see the composition as it is at that moment.
                        if (box->getComposition().empty()) {
                            box->deleteBackward();
                        }
                    });
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    toEditBox([](engine::EditBox* box) {
                        if (box->getComposition().empty()) {
                            box->pressReturn();
                        }
                    });
                    break;
                case SDLK_F8:
                    // F8 and F9 go straight to the bridge, so they work with no edit box active.
                    completeRewardedVideo();
                    break;
                case SDLK_F9:
                    engine::hostBridge().callNativeFromHost("gameEndJni");
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    // SDL ignores a watcher's result; the event stays in the queue for the window's event loop.
    return 1;
}

}  // namespace

bool isWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    bool scheme = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
    size_t hostStart = url.find("//") + 2;
    bool hasHost = scheme && hostStart < url.size() && url[hostStart] != '/';
    // Spaces and control characters are refused anywhere in the address. The unsigned type keeps
    // bytes from 0x80 up from counting as negative and failing the test.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return hasHost;
}

DesktopServicesOptions desktopServicesOptions(bool headless) {
    DesktopServicesOptions options;
    options.headless = headless;
    const char* open = std::getenv("CROWNBAND_OPEN_URLS");
    options.openUrls = open != nullptr && std::string(open) == "1";
    if (const char* seconds = std::getenv("CROWNBAND_MOVIE_AD_SECONDS")) {
        options.movieAdSeconds = std::atof(seconds);
    }
    return options;
}

void typeIntoEditBox(const std::string& text, bool isReturn) {
    toEditBox([text, isReturn](engine::EditBox* box) {
        // For a return the text is ignored. Unlike the key events, injected input does not look at
        // an open composition.
        if (isReturn) {
            box->pressReturn();
        } else {
            box->insertText(text);
        }
    });
}

void installDesktopServices(const DesktopServicesOptions& options) {
    // Timers must be up before a handler can start one, and headless runs need them too.
    SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
    registerHostMethods(options);
    if (options.headless) {
        return;  // the recorder keeps what plays; edit boxes take injected text
    }
    auto backend = engine::MixerAudioBackend::open([](const std::string& name) {
        return engine::FileUtils::instance().fullPathForFilename(name);
    });
    // If the mixer cannot be opened, the engine keeps the backend it had and the run goes on.
    if (backend) {
        engine::audioEngine().setBackend(std::move(backend));
    }
    // Static because the edit box code is handed its address and uses it after this function
    // returns.
    static SdlTextInput keyboard;
    engine::EditBox::setTextInputHost(&keyboard);
    SDL_StopTextInput();  // on only while a box edits, so keys stay keys
    SDL_AddEventWatch(watchEvents, nullptr);
}

void completeRewardedVideo() {
    engine::hostBridge().callNativeFromHost("MovieAdClose");
}

}  // namespace host
