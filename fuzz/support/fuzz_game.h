#pragma once

#include <string>
#include <vector>

#include "tests/support/test_host.h"

namespace game {
class Dungeon;
}

namespace fuzzing {

// The event the script targets fill in: it stands on the fuzz map next to the hero.
inline constexpr int kFuzzEvent = 9900;
// The event table holds this many command columns.
inline constexpr int kMaxCommands = 40;

// The game booted headless once per process on the built sample assets, with a map of its own
// ("fuzz", drawn with opening.tmx) holding one event to script. reset() brings it back to the
// state right after boot, so that one input cannot change how the next one runs.
class FuzzGame {
  public:
    static FuzzGame& instance();

    testing_support::TestHost& host() { return *host_; }

    // The data files as they were after boot, the random source re-seeded, any transition
    // finished, the in-memory game records as after boot.
    void reset();
    // reset(), then a fresh field scene on the fuzz map, ready for taps.
    game::Dungeon* enterField();
    // Writes the fuzz event's command columns (the rest empty) into the working master.
    void setScript(const std::vector<std::string>& commands);
    // Starts the fuzz event and steps frames until it ends, tapping now and then, for at most
    // `frames` frames; then lets any transition finish.
    void playScript(int frames);

    game::Dungeon* dungeon() const;

  private:
    FuzzGame();
    void finishTransitions();

    std::unique_ptr<testing_support::TestHost> host_;
    std::string assets_;
    std::string snapshot_;
};

}  // namespace fuzzing
