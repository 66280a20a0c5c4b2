#include "host/quit_signals.h"

#include <SDL.h>

#include <csignal>

namespace host {

namespace {

volatile std::sig_atomic_t signalled = 0;

constexpr int kQuitSignals[] = {SIGTERM, SIGINT};

void handleQuitSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // Each blocks the other while it is handled, so both see the same first signal.
    sigemptyset(&action.sa_mask);
    for (int sig : kQuitSignals) {
        sigaddset(&action.sa_mask, sig);
    }
    for (int sig : kQuitSignals) {
        sigaction(sig, &action, nullptr);
    }
}

// The first quit signal of either kind asks for the end; the second, of either kind, finds the
// default again, so a host stuck inside a frame can still be stopped.
void onQuitSignal(int) {
    signalled = 1;
    handleQuitSignals(SIG_DFL);
}

}  // namespace

void catchQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    handleQuitSignals(onQuitSignal);
}

bool quitSignalled() {
    return signalled != 0;
}

}  // namespace host
