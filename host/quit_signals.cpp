#include "host/quit_signals.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace host {

namespace {

volatile std::sig_atomic_t signalled = 0;

void onQuitSignal(int) {
    signalled = 1;
}

}  // namespace

void catchQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    // A second signal finds the default again, so a host stuck inside a frame can still be
    // stopped.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT}) {
        sigaction(sig, &action, nullptr);
    }
}

bool quitSignalled() {
    return signalled != 0;
}

}  // namespace host
