#include <algorithm>
#include <string>

#include "engine/actions/instant_actions.h"
#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/core/game_state_sql.h"
#include "game/field/dungeon.h"
#include "game/field/event_command_table.h"
#include "game/field/event_condition.h"
#include "game/field/script_clock.h"

namespace game {

namespace {

constexpr const char* kTag = "Dungeon";

bool startsWith(const std::string& text, std::string_view prefix) {
    return std::string_view(text).starts_with(prefix);
}

}  // namespace

std::string Dungeon::getEventText(int eventNo, int index) const {
    std::string text;
    MasterConnection connection;
    if (!connection.isOpen()) {
        return text;
    }
    if (eventColumns_.empty() &&
        connection.prepare("SELECT name FROM pragma_table_info('table_event', 'main')")) {
        while (connection.step()) {
            std::string name;
            readText(connection.row(), 0, name);
            eventColumns_.push_back(std::move(name));
        }
    }
    // A jump past the last command column ends the script as an empty column does; the column
    // is looked up first so that its absence is no SQL error.
    const std::string column = "event" + std::to_string(index + 1);
    if (std::find(eventColumns_.begin(), eventColumns_.end(), column) == eventColumns_.end()) {
        return text;
    }
    if (!connection.prepare("SELECT " + column + " FROM main.table_event WHERE no = ?1",
                            {static_cast<std::int64_t>(eventNo)})) {
        return text;
    }
    while (connection.step()) {
        std::string part;
        readText(connection.row(), 0, part);
        text += part;
    }
    return text;
}

std::string Dungeon::getEventTagValue(const std::string& text, const std::string& key) {
    return CommonFunction::getTagValue(text, key, "\n");
}

std::string Dungeon::getEventTagValue(const std::string& text, const std::string& startTag,
                                      const std::string& endTag) {
    return CommonFunction::getTagValue(text, startTag, endTag);
}

bool Dungeon::isIf(const std::string& condition) const {
    return EventCondition::isIf(condition);
}

bool Dungeon::isIfsFromParameters(const std::string& text) const {
    return EventCondition::isIfsFromParameters(text);
}

void Dungeon::removeNode(engine::Node* node) {
    if (node != nullptr) {
        node->removeFromParentAndCleanup(true);
    }
}

// Commands that finish at once only ask for the next one; this loop runs them, so a long run
// of immediate commands never deepens the stack. A run that takes too long for one frame goes
// on in the next (a slow disk must not cut a story short); one that never waits is stopped.
void Dungeon::runEvent() {
    if (isDispatching_) {
        isDispatchPending_ = true;
        return;
    }
    retain();  // a command may take this scene off the screen
    isDispatching_ = true;
    const double start = scriptClockNow();
    do {
        isDispatchPending_ = false;
        dispatchCommand();
        if (!isDispatchPending_) {
            immediateRun_ = 0;  // the script waits or has ended
            break;
        }
        const int eventNo = runningEvent_ ? runningEvent_->getEventNo() : -1;
        if (++immediateRun_ >= kMaxImmediateCommands) {
            engine::logf(engine::kLogWarn, kTag,
                         "event %d stopped: %d commands in a row without waiting", eventNo,
                         immediateRun_);
            isDispatchPending_ = false;
            endEvent();
        } else if (const double seconds = scriptClockNow() - start;
                   seconds > kMaxImmediateSeconds) {
            engine::logf(engine::kLogInfo, kTag, "event %d goes on next frame after %.2f s",
                         eventNo, seconds);
            isDispatchPending_ = false;
            goOnNextFrame();
        }
    } while (isDispatchPending_);
    isDispatching_ = false;
    release();
}

void Dungeon::goOnNextFrame() {
    engine::RefPtr<CEvent> event = runningEvent_;
    runAction(engine::CallFunc::create([this, event] {
        // Only the same script, if nothing ended it in between.
        if (event && runningEvent_.get() == event.get()) {
            runEvent();
        }
    }));
}

void Dungeon::dispatchCommand() {
    if (!runningEvent_) {
        endEvent();
        return;
    }
    isEventRunning_ = true;
    setDisableMenuWindow();
    hiddenMapDisplay();

    const std::string text =
        getEventText(runningEvent_->getEventNo(), runningEvent_->getCommandIndex());
    // A message stays on screen under a following choice or inn.
    if (!startsWith(text, "#選択肢:") && !startsWith(text, "#宿屋:")) {
        popDownMessageWindow();
    }
    // A jump button shows only while messages do.
    if (startsWith(text, "#メッセージ:")) {
        viewJumpButtonWindow();
    } else {
        hiddenJumpButtonWindow();
    }
    const EventCommand* command = findEventCommand(text);
    if (command == nullptr) {
        endEvent();  // an empty column is the normal end of a script
        return;
    }
    (this->*command->handler)(text);
}

void Dungeon::runNextEvent() {
    if (runningEvent_) {
        runningEvent_->setCommandIndex(runningEvent_->getCommandIndex() + 1);
    }
    runEvent();
}

void Dungeon::endEvent() {
    isEventRunning_ = false;
    immediateRun_ = 0;
    runningEvent_ = nullptr;
    for (const auto& event : events_) {
        event->setCommandIndex(0);
    }
    popDownMessageWindow();
    popDownJumpButtonWindow();
    setEnableMenuWindow();
    visibleMapDisplay();
}

}  // namespace game
