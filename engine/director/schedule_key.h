#pragma once

#include <cstring>
#include <string>

namespace engine {

// Names one callback of a node in the scheduler: a text chosen by the caller, or the bytes
// of a member-function pointer so `unschedule(&Dungeon::tick)` finds what it scheduled.
using ScheduleKey = std::string;

template <class T>
ScheduleKey scheduleKeyOf(void (T::*member)(float)) {
    std::string key(1 + sizeof(member), '\0');
    key[0] = '\x01';  // cannot collide with a readable name
    std::memcpy(key.data() + 1, &member, sizeof(member));
    return key;
}

}  // namespace engine
