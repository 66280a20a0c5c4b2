/*
 * Moves skill capsules between the owned lists of the current game and the party members' slots,
 * keeping the counts in step. The top flag picks both the owned list and the slot array. Equipping
 * releases what the slot holds, copies the new capsule's data into it and takes one off the owned
 * row. The calls that take a character number look up the party place and pass on to the ones that
 * take a place.
 */
#include <algorithm>

#include "game/core/common_function.h"
#include "game/core/game_state_access.h"

namespace game {

namespace {

// Serves for party places as well as skill slots, since both run from 0 to 3.
bool isSlot(int n) {
    return n >= 0 && n <= 3;
}

void copyHalf(const STRUCT_SKILL_DATA_TOP& from, STRUCT_EQUIP_SKILL_DATA_TOP& to) {
    to.no = from.no;
    to.name = from.name;
    to.element = from.element;
    to.rare = from.rare;
    to.buy_price = from.buy_price;
    to.sell_price = from.sell_price;
    to.description = from.description;
    to.property = from.property;
}

void copyHalf(const STRUCT_SKILL_DATA_BOTTOM& from, STRUCT_EQUIP_SKILL_DATA_BOTTOM& to) {
    to.no = from.no;
    to.name = from.name;
    to.mp = from.mp;
    to.type = from.type;
    to.value = from.value;
    to.hit = from.hit;
    to.category = from.category;
    to.rare = from.rare;
    to.buy_price = from.buy_price;
    to.sell_price = from.sell_price;
    to.description = from.description;
    to.property = from.property;
    to.effect_no = from.effect_no;
}

// Gives the slot's half back to the owned list; a half no owned row holds stays as it is.
template <typename List, typename Half>
void releaseHalf(List& owned, Half& half) {
    if (auto* row = findOwned(owned, half.no)) {
        ++row->qty;  // no upper cap here: a row at 999 goes to 1000
        half.reset();
    }
}

template <typename List, typename Half>
void equipHalf(List& owned, Half& half, int no) {
    // The release has to come first. With capsule 5 in the slot and 0 left in its row, equipping 5
    // again goes 0, 1, 0; taking one first would clamp at 0 and the release would then add a copy.
    releaseHalf(owned, half);
    // Not checked for null: the caller must have made sure that no is owned.
    auto* row = findOwned(owned, no);
    copyHalf(*row, half);
    row->qty = std::max(row->qty - 1, 0);
}

}  // namespace

void CommonFunction::setEquipSkill(int party, int slot, int no, bool top) {
    if (!isSlot(party) || !isSlot(slot)) {
        return;
    }
    auto& game = currentGame();
    auto owns = [&] {
        return top ? findOwned(game.skill_top_list, no) != nullptr
                   : findOwned(game.skill_bottom_list, no) != nullptr;
    };
    // A capsule the player does not own is given first, one copy.
    if (!owns()) {
        // The new row starts at 1 and equipHalf takes it to 0. It stays in the list, so a later
        // release finds it and counts back to 1.
        setSkillQty(no, 1, top);
        if (!owns()) {
            setSkillQty(no, 1, top);
            return;
        }
    }
    auto& member = game.party[party];
    if (top) {
        equipHalf(game.skill_top_list, member.equip_skill_top[slot], no);
    } else {
        equipHalf(game.skill_bottom_list, member.equip_skill_bottom[slot], no);
    }
}

void CommonFunction::setReleaseEquipSkill(int party, int slot, bool top) {
    if (!isSlot(party) || !isSlot(slot)) {
        return;
    }
    auto& game = currentGame();
    auto& member = game.party[party];
    if (top) {
        releaseHalf(game.skill_top_list, member.equip_skill_top[slot]);
    } else {
        releaseHalf(game.skill_bottom_list, member.equip_skill_bottom[slot]);
    }
}

void CommonFunction::setEquipSkillFromCharacterNo(int characterNo, int slot, int no, bool top) {
    if (!isSlot(slot)) {
        return;
    }
    if (const int party = partySlotOf(characterNo); party >= 0) {
        setEquipSkill(party, slot, no, top);
    }
}

void CommonFunction::setReleaseEquipSkillFromCharacterNo(int characterNo, int slot, bool top) {
    if (!isSlot(slot)) {
        return;
    }
    if (const int party = partySlotOf(characterNo); party >= 0) {
        setReleaseEquipSkill(party, slot, top);
    }
}

}  // namespace game
