#pragma once

#include <string>

namespace game {

// The condition language of the event scripts: one line "kind:left<op>right" that compares a
// quantity of the running game with a value. Reads the GameState's records, the flags of
// the working save and the random source. Every malformed condition reads as false.
class EventCondition {
  public:
    EventCondition() = delete;

    // One condition; an empty text is false.
    static bool isIf(const std::string& condition);
    // Every "条件:" line of a command text, in order, stopping at the first false one; true
    // when there is none.
    static bool isIfsFromParameters(const std::string& text);
};

}  // namespace game
