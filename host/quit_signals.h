#pragma once

namespace host {

// SIGTERM and SIGINT end the run at the next frame, with or without a window, as closing the
// window does. Call before SDL starts: SDL's own handlers are turned off, since a headless run
// never reads the quit event they post. A second signal ends the process as usual.
void catchQuitSignals();
bool quitSignalled();

}  // namespace host
