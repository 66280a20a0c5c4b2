/*
 * Carries out script commands that change money, items, skills, the party and its condition. Each
 * command reads its values from the text by key, applies them if the keys it insists on are
 * filled, and calls runNextEvent once at its end, so none of them makes the script wait. Money and
 * the members' condition are changed directly in the current game state, while items, skills and
 * membership go through CommonFunction. Incomplete commands are passed over without stopping the
 * script.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/rule_enums.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr int kMaxMoney = 999999999;
constexpr const char* kTop = "上";
constexpr const char* kBottom = "下";

// Returns a reference, so the commands change the shared state itself and not a copy.
STRUCT_CURRENT_GAME_SET& currentGame() {
    return GameState::getInstance()->current_game_set;
}

// Empty text or text without a leading number gives 0, so a missing amount means no change; "-30"
// gives -30.
int toInt(const std::string& text) {
    return std::atoi(text.c_str());
}

// The commands that need a half check this first. Afterwards a comparison with kTop is enough to
// tell the two apart.
bool isHalfName(const std::string& kind) {
    return kind == kTop || kind == kBottom;
}

// Summed in a wider type so that a huge change cannot overflow before the clamp: 100 with -300
// becomes 0.
void changeWithin(int& value, int change) {
    const long long sum = static_cast<long long>(value) + change;
    value = static_cast<int>(std::clamp<long long>(sum, 0, kMaxMoney));
}

// Derived at each call, not stored, so it follows lv, def and mdef. The inn restores HP by the
// same sum.
int maxHp(const STRUCT_STATUS_DATA& member) {
    return member.lv + member.def + member.mdef;
}

// The limit for current_mp; scripts may call this value MP or SP.
int maxSp(const STRUCT_STATUS_DATA& member) {
    return member.lv + member.atk + member.matk;
}

bool contains(const std::vector<int>& list, int code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// The status list decides this, not the HP: a member can have 1 HP and still count as knocked out.
bool isKnockedOut(const STRUCT_STATUS_DATA& member) {
    return contains(member.current_status, kStatusDead);
}

// A percentage of the maximum in single precision, truncated towards zero.
int percentOf(int percent, int maximum) {
    // 33 percent of 50 is 16.5 and gives 16; -33 percent gives -16, since the cut goes towards
    // zero on both sides.
    return static_cast<int>(static_cast<float>(percent) * 0.01f * static_cast<float>(maximum));
}

// The words are looked for anywhere in the text, so one value can name several. The three steps
// run in a fixed order and the later one wins: with both knock-out and health named, the member
// ends up healthy.
void applyAilmentWords(STRUCT_STATUS_DATA& member, const std::string& words) {
    const auto has = [&words](const char* word) { return words.find(word) != std::string::npos; };
    // A knocked-out member takes no further ailments.
    if (!isKnockedOut(member)) {
        static constexpr struct {
            const char* word;
            int code;
        } kAilments[] = {
            {"どく", kStatusPoison}, {"まひ", kStatusParalysis}, {"すいみん", kStatusSleep}};
        bool added = false;
        // A member with only the normal status who gets "どくまひ" ends with poison and paralysis. One
        // already present is not added twice.
        for (const auto& ailment : kAilments) {
            if (has(ailment.word) && !contains(member.current_status, ailment.code)) {
                member.current_status.push_back(ailment.code);
                added = true;
            }
        }
        // Normal and an ailment must not stand side by side, so the normal entry goes once
        // something was added.
        if (added) {
            auto healthy = std::find(member.current_status.begin(), member.current_status.end(),
                                     kStatusNormal);
            if (healthy != member.current_status.end()) {
                member.current_status.erase(healthy);
            }
        }
    }
    // Replaces the whole list, so ailments added just above are dropped as well.
    if (has("せんとうふのう")) {
        member.current_status = {kStatusDead};
        member.current_hp = 0;
    }
    // A member who was knocked out may have 0 HP, so at least 1 is given; higher HP stays as it
    // is.
    if (has("けんこう")) {
        member.current_status = {kStatusNormal};
        member.current_hp = std::max(member.current_hp, 1);
    }
}

// Number 0 is the hero. Other words than the two below, and an empty value, select every filled
// slot.
bool isTarget(const STRUCT_STATUS_DATA& member, const std::string& who) {
    if (member.no == -1) {
        return false;
    }
    if (who == "PLAYER") {
        return member.no == 0;
    }
    if (who == "PLAYER以外") {
        return member.no != 0;
    }
    return true;
}

}  // namespace

void Dungeon::runEventMoney(const std::string& text) {
    changeWithin(currentGame().money, toInt(getEventTagValue(text, "#お金増減:")));
    runNextEvent();
}

void Dungeon::runEventRareMoney(const std::string& text) {
    changeWithin(currentGame().rare_money, toInt(getEventTagValue(text, "#レアお金増減:")));
    runNextEvent();
}

void Dungeon::runEventItem(const std::string& text) {
    const std::string number = getEventTagValue(text, "#アイテム増減:");
    // Tested as text, because an empty number would otherwise be read as item 0.
    if (!number.empty()) {
        CommonFunction::setItemQty(toInt(number), toInt(getEventTagValue(text, "個数:")));
    }
    runNextEvent();
}

void Dungeon::runEventSkill(const std::string& text) {
    const std::string number = getEventTagValue(text, "#スキル増減:");
    const std::string kind = getEventTagValue(text, "種類:");
    if (!number.empty() && isHalfName(kind)) {
        CommonFunction::setSkillQty(toInt(number), toInt(getEventTagValue(text, "個数:")),
                                    kind == kTop);
    }
    runNextEvent();
}

void Dungeon::runEventEquip(const std::string& text) {
    static const char* const kSlots[] = {"メインスキル", "サブスキル１", "サブスキル２",
                                         "サブスキル３"};
    const std::string capsule = getEventTagValue(text, "#スキル装備:");
    const std::string who = getEventTagValue(text, "誰:");
    const std::string kind = getEventTagValue(text, "種類:");
    const std::string slotName = getEventTagValue(text, "スロット:");
    // The position in the list is the slot number, "サブスキル２" being 2. An unknown name gives 4,
    // which the check below turns away.
    const auto slot = std::find(std::begin(kSlots), std::end(kSlots), slotName) - kSlots;
    if (!capsule.empty() && !who.empty() && isHalfName(kind) && slot < 4) {
        const int character = who == "PLAYER" ? 0 : toInt(who);
        // Both "外す" and a number of 0 take the skill out of the slot.
        const int no = capsule == "外す" ? 0 : toInt(capsule);
        if (no == 0) {
            CommonFunction::setReleaseEquipSkillFromCharacterNo(character, int(slot), kind == kTop);
        } else {
            CommonFunction::setEquipSkillFromCharacterNo(character, int(slot), no, kind == kTop);
        }
    }
    runNextEvent();
}

// For each chosen member the HP and MP changes come first and the status words last. The order
// matters: the HP change stops at 1, so only a status word can bring HP to 0.
void Dungeon::runEventStatusChange(const std::string& text) {
    const std::string who = getEventTagValue(text, "誰:");
    const int hpChange = toInt(getEventTagValue(text, "HP:"));
    std::string sp = getEventTagValue(text, "MP:");
    if (sp.empty()) {
        sp = getEventTagValue(text, "SP:");
    }
    const int spChange = toInt(sp);
    const bool percent = getEventTagValue(text, "割合:") == "はい";
    const std::string words = getEventTagValue(text, "状態:");

    auto& party = currentGame().party;
    for (STRUCT_STATUS_DATA& member : party) {
        if (!isTarget(member, who)) {
            continue;
        }
        // The percentage is taken of each member's own maximum: -50 on a maximum of 31 changes HP
        // by -15.
        const int hp = percent ? percentOf(hpChange, maxHp(member)) : hpChange;
        const int mp = percent ? percentOf(spChange, maxSp(member)) : spChange;
        // Never knocks a member out; a knocked-out member stays so and loses its other ailments.
        member.current_hp = std::max(std::min(member.current_hp + hp, maxHp(member)), 1);
        if (isKnockedOut(member)) {
            member.current_status = {kStatusDead};
        }
        member.current_mp = std::max(std::min(member.current_mp + mp, maxSp(member)), 0);
        // Without words the ailments of a member who is still up are left alone.
        if (!words.empty()) {
            applyAilmentWords(member, words);
        }
    }
    // A script never leaves the whole party knocked out: the hero gets up.
    const bool allDown = std::all_of(party.begin(), party.end(), [](const auto& member) {
        // Empty slots count as down, so they do not hide that all real members are.
        return member.no == -1 || isKnockedOut(member);
    });
    // Needed because a party of empty slots alone would also pass the check above.
    const bool anyone =
        std::any_of(party.begin(), party.end(), [](const auto& member) { return member.no != -1; });
    if (allDown && anyone) {
        // Only member number 0 is raised, with 1 HP; the others stay down.
        auto hero = std::find_if(party.begin(), party.end(),
                                 [](const auto& member) { return member.no == 0; });
        if (hero != party.end()) {
            hero->current_hp = 1;
            hero->current_status = {kStatusNormal};
        }
    }
    runNextEvent();
}

void Dungeon::runEventSetPartyRecord(const std::string& text) {
    const std::string number = getEventTagValue(text, "#仲間登録:");
    if (!number.empty()) {
        const int no = toInt(number);
        // A number already in the list is only allowed to join again; setDefaultStatus is kept for
        // one that is not there yet.
        if (contains(currentGame().character_list, no)) {
            CommonFunction::setIsPossibleParty(no, true);
        } else {
            CommonFunction::setDefaultStatus(no);
        }
    }
    runNextEvent();
}

void Dungeon::runEventPartyJoinDisable(const std::string& text) {
    const std::string value = getEventTagValue(text, "#仲間加入不可:");
    const std::string who = getEventTagValue(text, "誰:");
    if (!value.empty() && !who.empty()) {
        // The command forbids while the function takes a permission, so the sense is turned round:
        // "する" passes false, any other filled value passes true.
        CommonFunction::setIsPossibleParty(toInt(who), value != "する");
    }
    runNextEvent();
}

void Dungeon::runEventPartyLeaveDisable(const std::string& text) {
    const std::string value = getEventTagValue(text, "#仲間離脱不可:");
    const std::string who = getEventTagValue(text, "誰:");
    if (!value.empty() && !who.empty()) {
        // Turned round as for joining: "する" passes false.
        CommonFunction::setIsLeaveParty(toInt(who), value != "する");
    }
    runNextEvent();
}

void Dungeon::runEventPartyChange(const std::string& text) {
    const std::string value = getEventTagValue(text, "#仲間増減:");
    const std::string who = getEventTagValue(text, "誰:");
    if (!value.empty() && !who.empty()) {
        if (who == "全員") {
            // For the whole party only leaving is supported; another value changes nothing.
            if (value == "離脱") {
                for (int slot = 0; slot < 4; ++slot) {
                    const int no = currentGame().party[slot].no;
                    // Skips empty slots and number 0, so the hero stays when everyone else is sent
                    // away.
                    if (no != -1 && no != 0) {
                        CommonFunction::setLeavePartyByCharacterNo(no);
                    }
                }
            }
        } else if (value == "加入") {
            CommonFunction::setEntryParty(toInt(who));
        } else if (value == "離脱") {
            CommonFunction::setLeavePartyByCharacterNo(toInt(who));
        }
    }
    runNextEvent();
}

}  // namespace game
