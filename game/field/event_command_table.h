#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

class Dungeon;

// A command handler: a field-scene member taking the whole command text.
using EventCommandHandler = void (Dungeon::*)(const std::string& text);

struct EventCommand {
    std::string_view keyword;  // "#", a word and ":"
    EventCommandHandler handler;
};

// Every keyword of the script language with its handler, in one table.
std::span<const EventCommand> eventCommandTable();

// The command whose keyword the text begins with (colon included), or null.
const EventCommand* findEventCommand(std::string_view text);

}  // namespace game
