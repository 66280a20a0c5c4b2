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
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT}) {
        sigaction(sig, &action, nullptr);
    }
}

bool quitSignalled() {
    return signalled != 0;
}

}  // namespace host
