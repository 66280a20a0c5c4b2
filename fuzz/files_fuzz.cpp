// Saved files as they lie on disk (scrambled): the first byte picks slot 0 to 3 or the global
// file; the rest becomes that file, which the game then unscrambles, opens and loads.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/support/fuzz_game.h"
#include "fuzz/support/fuzz_input.h"
#include "game/app/game_application.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"

namespace {

// Seed inputs: a game saved into slot 1 on the fuzz map, and the global file after a mail.
void writeSeeds(const std::string& dir) {
    auto& game = fuzzing::FuzzGame::instance();
    game.enterField();
    game.host().app().const_game_set.game_no = 1;
    game::CommonFunction::saveGame();
    game.host().app().feedBackCharge(3, false);
    std::filesystem::create_directories(dir);
    const std::pair<const char*, char> files[] = {{"1", 1}, {"0", 0}, {"gl", 4}};
    for (const auto& [name, selector] : files) {
        std::ifstream in(game::DataBase::savePath(name), std::ios::binary);
        std::ofstream out(dir + "/" + (name[0] == 'g' ? "global" : std::string("slot-") + name),
                          std::ios::binary);
        out.put(selector);
        out << in.rdbuf();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("CROWNBAND_FUZZ_WRITE_SEEDS")) {
        writeSeeds(dir);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    auto& game = fuzzing::FuzzGame::instance();
    game.reset();
    const int slot = data[0] % 5;  // 4: the global file
    const std::string path = game::DataBase::savePath(slot == 4 ? "gl" : std::to_string(slot));
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    if (slot == 4) {
        game::DataBase::doForegroundProcess();
        game::CommonFunction::setMailFromDb();
        game.host().app().feedBackCharge(1, false);
    } else {
        if (game::DataBase::loadDbFile(slot)) {
            game::CommonFunction::loadGame();
        }
        game::CommonFunction::setCommonGameSetFromDbAll();
    }
    return 0;
}
