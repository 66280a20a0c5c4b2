// One command's parameters through its handler. An input that begins with a keyword is the
// whole command; otherwise its first byte picks the keyword and the rest are the parameters.
#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_input.h"
#include "game/field/event_command_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string command = fuzzing::textOf(data, size);
    if (game::findEventCommand(command) == nullptr) {
        const auto table = game::eventCommandTable();
        command = std::string(table[data[0] % table.size()].keyword) + command.substr(1);
    }
    auto& game = fuzzing::FuzzGame::instance();
    game.enterField();
    game.setScript({command});
    game.playScript(240);
    return 0;
}
