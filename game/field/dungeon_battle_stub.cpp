#include "engine/platform/log.h"
#include "game/field/dungeon.h"

namespace game {

// Stand-in until the battle hand-over lands (delete this file then): the field freezes as a
// hand-over would, but no battle scene follows.
[[gnu::weak]] void Dungeon::readyBattle(const std::string& enemyGroups) {
    if (isBattle_) {
        return;
    }
    isBattle_ = true;
    setDisableMenuWindow();
    hiddenMapDisplay();
    encountSteps = 0;
    engine::logf(engine::kLogWarn, "Dungeon", "battle with groups \"%s\" not available",
                 enemyGroups.c_str());
}

}  // namespace game
