// Conditions as events and commands hold them, read against the booted game's records.
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_input.h"
#include "game/field/event_condition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& game = fuzzing::FuzzGame::instance();
    game.reset();
    const std::string text = fuzzing::textOf(data, size);
    game::EventCondition::isIf(text);
    game::EventCondition::isIfsFromParameters(text);
    return 0;
}
