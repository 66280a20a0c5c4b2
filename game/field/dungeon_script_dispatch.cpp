#include <charconv>
#include <string>
#include <string_view>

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

// The command a master column holds: n for "event<n>", 0 for any other column. A table has
// at most 2,000 columns, so no larger n can be one of its commands.
size_t commandNumber(std::string_view name) {
    constexpr std::string_view kPrefix = "event";
    constexpr size_t kMaxCommands = 2000;
    if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) {
        return 0;
    }
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size();
    size_t n = 0;
    const auto [end, error] = std::from_chars(first, last, n);
    return error == std::errc() && end == last && n <= kMaxCommands ? n : 0;
}

}  // namespace

std::string Dungeon::getEventText(int eventNo, int index) {
    auto kept = eventScripts_.find(eventNo);
    if (kept == eventScripts_.end()) {
        // An event of another map: its row is read once, as the map's are with the map.
        MasterConnection connection;
        if (!connection.isOpen() ||
            !connection.prepare("SELECT * FROM main.table_event WHERE no = ?1",
                                {static_cast<std::int64_t>(eventNo)})) {
            return "";
        }
        if (connection.step()) {
            keepEventScript(eventNo, connection.row());
        }
        // An event the master lacks has no commands.
        kept = eventScripts_.try_emplace(eventNo).first;
    }
    // Past the last command column the script ends, as at an empty one.
    const std::vector<std::string>& commands = kept->second;
    return index >= 0 && size_t(index) < commands.size() ? commands[size_t(index)] : "";
}

void Dungeon::keepEventScript(int eventNo, sqlite3_stmt* row) {
    std::vector<std::string> commands;
    for (int column = 0; column < sqlite3_column_count(row); ++column) {
        if (const size_t n = commandNumber(sqlite3_column_name(row, column))) {
            if (commands.size() < n) {
                commands.resize(n);
            }
            readText(row, column, commands[n - 1]);
        }
    }
    eventScripts_[eventNo] = std::move(commands);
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
