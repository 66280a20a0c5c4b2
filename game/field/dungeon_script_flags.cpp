/*
 * Carries out the script commands that set flags, change how an event looks, blocks and starts, or
 * disable it. The run... methods finish at once and end by calling runNextEvent. doEventSetFlag
 * leaves that call out, so the gacha feedback can set flags while the script still waits for its
 * window to close.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr const char* kFlagKeyword = "#フラグ:";

// The position in the list is the start method's number, so "自動" gives 3. An unknown or missing
// name gives -1, which makes the caller keep the current method.
int startMethodOf(const std::string& name) {
    static const char* const kNames[] = {"始まらない", "調べる", "触れる", "自動"};
    for (int i = 0; i < 4; ++i) {
        if (name == kNames[i]) {
            return i;
        }
    }
    return -1;
}

}  // namespace

void Dungeon::doEventSetFlag(const std::string& text) {
    const std::string name = getEventTagValue(text, kFlagKeyword);
    const std::string value = getEventTagValue(text, "値:");
    // The one-line form needs both a name and a value; when either is empty, the text is read as a
    // block.
    if (!name.empty() && !value.empty()) {
        CommonFunction::setFlag(name, value);
        return;
    }
    // The block form: one "name:value" per line, all in one transaction.
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (const auto& line : CommonFunction::convertStringToVectorStringFromNewLine(text)) {
        if (std::string_view(line).starts_with(kFlagKeyword)) {
            continue;
        }
        // Only the first colon divides the line: "a:b:c" gives the name "a" and the value "b:c".
        const auto colon = line.find(':');
        names.push_back(line.substr(0, colon));
        values.push_back(colon == std::string::npos ? line : line.substr(colon + 1));
    }
    if (!names.empty()) {
        CommonFunction::setFlags(names, values);
    }
}

void Dungeon::runEventSetFlag(const std::string& text) {
    doEventSetFlag(text);
    runNextEvent();
}

// "PLAYER" is the hero, nothing the running event, anything else an event number.
CEvent* Dungeon::findScriptTarget(const std::string& who) const {
    if (who == "PLAYER") {
        return hero_;
    }
    if (who.empty()) {
        return runningEvent_;
    }
    return getEvent(std::atoi(who.c_str()));
}

void Dungeon::runEventSetBasicInfo(const std::string& text) {
    CEvent* target = findScriptTarget(getEventTagValue(text, "#基本情報変更:"));
    if (target == nullptr) {
        runNextEvent();
        return;
    }
    const std::string visible = getEventTagValue(text, "表示:");
    // Any other text, or none, leaves the visibility as it is.
    if (visible == "する" || visible == "しない") {
        target->setVisible(visible == "する");
    }
    // The hero takes part in visibility and draw order only; collision and start method are for
    // map events.
    if (target != hero_) {
        const std::string collision = getEventTagValue(text, "衝突:");
        const engine::Vec2 tile = target->getTilePos();
        if (collision == "する") {
            // The event's flag and the map cell change together: a cell blocked by an event holds
            // that event's number.
            target->setCollision(1);
            setMapDataFromEventPos(tile, target->getEventNo());
        } else if (collision == "しない") {
            target->setCollision(0);
            // The tile stays blocked by another blocking event standing on it.
            int cell = getObstacleAt(tile);
            // With events 5 and 8 blocking the same tile, releasing 5 writes 8 into the cell. If
            // no other event blocks it, the value from getObstacleAt is written.
            for (const auto& other : events_) {
                if (other.get() != target && other->getCollision() == 1 &&
                    other->getTilePos() == tile) {
                    cell = other->getEventNo();
                    break;
                }
            }
            setMapDataFromEventPos(tile, cell);
        }
        const int method = startMethodOf(getEventTagValue(text, "イベント開始方法:"));
        if (method >= 0) {
            target->setStartMethod(method);
        }
    }
    if (getEventTagValue(text, "重なり順:") == "最前面") {
        // Ordering again brings it in front of every sprite of the same z order.
        target->setLocalZOrder(eventZOrder_);
    }
    runNextEvent();
}

void Dungeon::runEventDisable(const std::string& text) {
    const std::string value = getEventTagValue(text, "#イベント無効:");
    // A number in the command names the event to disable; without one, the running event disables
    // itself.
    if (!value.empty()) {
        disableEvent(std::atoi(value.c_str()));
    } else if (runningEvent_) {
        disableEvent(runningEvent_->getEventNo());
    }
    runNextEvent();
}

}  // namespace game
