/*
 * Moves the fields of a skill's top or bottom half between owned records, the status window's own
 * structs and saved loadouts, and empties a half.
 */
#pragma once

#include "game/core/skill_records.h"
#include "game/status/status_window.h"

namespace game::capsule_halves {

// The status window's copy of a half takes the fields it shows; prices stay with the records.
template <typename Source>
void copyTop(const Source& from, StatusWindow::SKILL_DATA_TOP& to) {
    to.no = from.no;
    to.name = from.name;
    to.element = from.element;
    to.rare = from.rare;
    to.description = from.description;
    to.property = from.property;
}

// Works for any source with these field names, which is how owned records and saved loadouts share
// one function.
template <typename Source>
void copyBottom(const Source& from, StatusWindow::SKILL_DATA_BOTTOM& to) {
    to.no = from.no;
    to.name = from.name;
    to.mp = from.mp;
    to.type = from.type;
    to.value = from.value;
    to.hit = from.hit;
    to.category = from.category;
    to.rare = from.rare;
    to.description = from.description;
    to.property = from.property;
}

// The same fields into a saved loadout's half.
inline void copyTop(const StatusWindow::SKILL_DATA_TOP& from, STRUCT_EQUIP_SKILL_DATA_TOP& to) {
    to.no = from.no;
    to.name = from.name;
    to.element = from.element;
    to.rare = from.rare;
    to.description = from.description;
    to.property = from.property;
}

// The destination type selects the function: a status window half goes to the template, a saved
// half comes here. A new field has to be added in both directions or it is lost on the way.
inline void copyBottom(const StatusWindow::SKILL_DATA_BOTTOM& from,
                       STRUCT_EQUIP_SKILL_DATA_BOTTOM& to) {
    to.no = from.no;
    to.name = from.name;
    to.mp = from.mp;
    to.type = from.type;
    to.value = from.value;
    to.hit = from.hit;
    to.category = from.category;
    to.rare = from.rare;
    to.description = from.description;
    to.property = from.property;
}

// Assigning a fresh struct also resets fields that the copy functions do not name, and references
// to the half stay valid.
inline void resetTop(StatusWindow::SKILL_DATA_TOP& half) {
    half = StatusWindow::SKILL_DATA_TOP{};
}
inline void resetBottom(StatusWindow::SKILL_DATA_BOTTOM& half) {
    half = StatusWindow::SKILL_DATA_BOTTOM{};
}

}  // namespace game::capsule_halves
