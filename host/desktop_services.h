#pragma once

#include <string>

namespace host {

struct DesktopServicesOptions {
    bool headless = false;       // no audio device and no keyboard
    bool openUrls = false;       // opt-in: http(s) addresses open in the user's browser
    double movieAdSeconds = -1;  // >= 0: a rewarded video completes by itself after this delay
};

// The opt-ins come from the environment: CROWNBAND_OPEN_URLS=1 and
// CROWNBAND_MOVIE_AD_SECONDS=<seconds>.
DesktopServicesOptions desktopServicesOptions(bool headless);

// The desktop's platform services: SDL2_mixer playback (not headless), the host activity's
// methods in the bridge (logged; openUrl as allowed above), and SDL text input with IME for
// edit boxes. F8 completes a rewarded video, F9 ends the game, as the host's calls would.
void installDesktopServices(const DesktopServicesOptions& options);
inline void installDesktopServices(bool headless) {
    installDesktopServices(desktopServicesOptions(headless));
}

// Text typed into (or the return key of) the edit box that holds the keyboard, at step 2 of
// the next frame; for replays and other injected input.
void typeIntoEditBox(const std::string& text, bool isReturn);

// Reports the end of a rewarded video, as the host does (from any thread).
void completeRewardedVideo();

// Whether `url` is an http or https address that may be handed to the browser.
bool isWebAddress(const std::string& url);

}  // namespace host
