#include "host/replay.h"

#include <algorithm>
#include <sstream>

#include "engine/director/touch_dispatcher.h"
#include "engine/platform/log.h"

namespace host {

bool parseReplay(const std::string& text, std::vector<ReplayEvent>& events, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::istringstream in(line);
        ReplayEvent e;
        std::string kind;
        if (!(in >> e.time)) {
            error = "line " + std::to_string(number) + ": no time";
            return false;
        }
        in >> kind;
        bool ok = true;
        if (kind == "tap") {
            e.kind = ReplayEvent::Kind::Tap;
            ok = bool(in >> e.from.x >> e.from.y);
            e.to = e.from;
        } else if (kind == "drag") {
            e.kind = ReplayEvent::Kind::Drag;
            ok = bool(in >> e.from.x >> e.from.y >> e.to.x >> e.to.y >> e.frames) && e.frames > 0;
        } else if (kind == "text") {
            e.kind = ReplayEvent::Kind::Text;
            std::getline(in >> std::ws, e.text);
            if (!e.text.empty() && e.text.back() == '\r') {
                e.text.pop_back();
            }
        } else if (kind == "return") {
            e.kind = ReplayEvent::Kind::Return;
        } else {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.time < b.time; });
    return true;
}

ReplayPlayer::ReplayPlayer(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

void ReplayPlayer::schedule(const ReplayEvent& e) {
    // Gestures queued behind the ones still running.
    size_t start = frames_.size();
    int moves = e.kind == ReplayEvent::Kind::Drag ? e.frames : 0;
    frames_.resize(start + moves + 2);
    frames_[start].push_back({Phase::Began, e.from});
    for (int i = 1; i <= moves; ++i) {
        float f = float(i) / float(moves);
        frames_[start + i].push_back({Phase::Moved, e.from + (e.to - e.from) * f});
    }
    frames_[start + moves + 1].push_back({Phase::Ended, e.to});
}

void ReplayPlayer::beforeFrame(double time, engine::TouchDispatcher& touches) {
    while (next_ < events_.size() && events_[next_].time <= time + 1e-9) {
        const ReplayEvent& e = events_[next_++];
        if (e.kind == ReplayEvent::Kind::Tap || e.kind == ReplayEvent::Kind::Drag) {
            schedule(e);
        } else if (textSink_) {
            textSink_(e.text, e.kind == ReplayEvent::Kind::Return);
        } else {
            engine::logf(engine::kLogInfo, "replay", "no text input for \"%s\"",
                         e.kind == ReplayEvent::Kind::Return ? "return" : e.text.c_str());
        }
    }
    if (frames_.empty()) {
        return;
    }
    for (const Step& s : frames_.front()) {
        switch (s.phase) {
            case Phase::Began:
                touches.queueBegan(s.at);
                break;
            case Phase::Moved:
                touches.queueMoved(s.at);
                break;
            case Phase::Ended:
                touches.queueEnded(s.at);
                break;
        }
    }
    frames_.pop_front();
}

}  // namespace host
