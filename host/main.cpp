// The desktop host: picks the window or the headless back end, the asset root and the writable
// folder, and runs the frame loop with optional replayed input and timed screenshots.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/http_curl_transport.h"
#include "engine/platform/log.h"
#include "engine/render/font_cache.h"
#include "engine/render/png_writer.h"
#include "game/app/entry_hook.h"
#include "game/online/server_connection.h"
#include "host/asset_check.h"
#include "host/command_line.h"
#include "host/data_folder.h"
#include "host/desktop_services.h"
#include "host/exchange_wait.h"
#include "host/frame_host.h"
#include "host/quit_signals.h"
#include "host/replay.h"

namespace {

// Long enough for a reply already on its way, short enough not to hold a closing window.
constexpr double kExchangeWaitSeconds = 2.0;

std::string writableFolder(const std::string& option) {
    if (!option.empty()) {
        return option;
    }
    char* pref = SDL_GetPrefPath("crownband", "crownband");
    std::string path = pref ? pref : "crownband-data";
    SDL_free(pref);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!host::parseCommandLine(argc, argv, CROWNBAND_DEFAULT_ASSETS, options, error)) {
        std::fprintf(stderr, "crownband: %s\n%s", error.c_str(), host::usageText());
        return 2;
    }
    if (!options.server.empty() && !engine::CurlHttpTransport::allowedUrl(options.server, &error)) {
        std::fprintf(stderr, "crownband: the server %s is refused: %s\n", options.server.c_str(),
                     error.c_str());
        return 2;
    }
    host::catchQuitSignals();
    std::vector<host::ReplayEvent> events;
    if (!options.replay.empty() && !host::loadReplayFile(options.replay, events, error)) {
        std::fprintf(stderr, "crownband: %s\n", error.c_str());
        return 2;
    }

    engine::FileUtils& files = engine::FileUtils::instance();
    files.setAssetRoot(options.assets);
    files.setSearchPaths({"image"});
    if (!host::checkAssetRoot(error)) {
        std::fprintf(stderr, "crownband: %s\n", error.c_str());
        return 1;
    }
    host::DataFolderCheck data = host::prepareDataFolder(writableFolder(options.dataDir));
    if (!data.message.empty()) {
        std::fprintf(stderr, "crownband: %s\n", data.message.c_str());
    }
    if (!data.ok) {
        return 1;
    }
    engine::FontCache::instance().setFallbackFont("fonts/misaki_gothic.ttf");
    // Without --server the exchange is off: no placeholder host is looked up.
    game::ServerConnection::setServerAddress(options.server);

    host::FrameHost frames;
    if (!frames.start(options.headless)) {
        std::fprintf(stderr, "crownband: no renderer at all\n");
        return 1;
    }
    // Desktop services (audio, host bridge, text input) attach here, before the game starts.
    host::installDesktopServices(frames.isHeadless());

    engine::Director& director = engine::Director::getInstance();
    // The game starts as on the device: the library's entry hook makes the application, whose
    // launch runs the first scene.
    crownband_library_loaded();
    engine::Application::getInstance()->launch();

    host::ReplayPlayer replay(std::move(events));
    replay.setTextSink(host::typeIntoEditBox);
    const float step = director.getAnimationInterval();
    double limit = options.seconds;
    if (limit <= 0 && frames.isHeadless()) {
        // Headless without a limit: until the last screenshot, else a few seconds.
        limit = 5;
        for (const auto& shot : options.screenshots) {
            limit = std::max(limit, shot.seconds + step);
        }
    }
    std::vector<bool> taken(options.screenshots.size(), false);
    double time = 0;
    uint64_t last = SDL_GetTicks64();
    while (!director.hasEnded() && !host::quitSignalled() && (limit <= 0 || time < limit - 1e-9)) {
        if (!frames.pumpEvents()) {
            break;
        }
        replay.beforeFrame(time, director.getTouchDispatcher());
        double dt = step;
        if (!frames.isHeadless()) {
            // Real time, paced to the interval, with long stalls capped. Asleep until the next
            // frame is due or input comes.
            uint64_t now = SDL_GetTicks64();
            double wait = step - (now - last) / 1000.0;
            if (wait > 0) {
                SDL_WaitEventTimeout(nullptr, int(wait * 1000));
                now = SDL_GetTicks64();
            }
            dt = std::min(0.25, (now - last) / 1000.0);
            last = now;
        }
        director.mainLoop(dt);
        time += dt;
        for (size_t i = 0; i < options.screenshots.size(); ++i) {
            if (!taken[i] && time >= options.screenshots[i].seconds - 1e-9) {
                taken[i] = true;
                const std::string& file = options.screenshots[i].file;
                if (engine::writePng(file, frames.capture())) {
                    std::printf("crownband: screenshot at %.2f s written to %s\n", time,
                                file.c_str());
                }
            }
        }
        frames.drawAndPresent();
    }
    host::waitForExchanges(kExchangeWaitSeconds);
    // However the run ends, the files are left as in the background: scrambled.
    frames.enterBackground();
    director.reset();
    crownband_library_unloaded();
    return 0;
}
