// Event scripts of up to 40 commands (separated by kSeparator) through the real dispatcher on
// the fuzz map, with a frame budget and taps now and then.
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& game = fuzzing::FuzzGame::instance();
    game.enterField();
    game.setScript(fuzzing::splitInput(fuzzing::textOf(data, size), fuzzing::kMaxCommands));
    game.playScript(240);
    return 0;
}
