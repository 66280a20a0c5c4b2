/*
 * Expands the shared keyword list into a constant table of keywords and handlers, and looks up a
 * command by the beginning of its text.
 */
#include "game/field/event_command_table.h"

#include <array>

#include "game/field/dungeon.h"
#include "game/field/event_keywords.h"

namespace game {

namespace {

#define CROWNBAND_TABLE_ROW(keyword, member) EventCommand{keyword, &Dungeon::member},
constexpr std::array kCommands = {CROWNBAND_EVENT_COMMANDS(CROWNBAND_TABLE_ROW)};
#undef CROWNBAND_TABLE_ROW

}  // namespace

std::span<const EventCommand> eventCommandTable() {
    return kCommands;
}

const EventCommand* findEventCommand(std::string_view text) {
    for (const EventCommand& command : kCommands) {
        // The colon in the keyword keeps "#ジャンプ:" from matching "#ジャンプボタン:".
        if (text.starts_with(command.keyword)) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace game
