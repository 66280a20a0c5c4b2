/*
 * Turns a text recording into timed events and plays them into the running game. Loading reads a
 * bounded amount, parses it line by line and sorts the events by time; the first bad line rejects
 * the recording with its line number. The player is then called once per frame: due text goes
 * straight to the text sink, while taps and drags join a queue and advance one touch step per
 * frame. A gesture must finish before the next begins, so closely timed ones run later than
 * written.
 */
#include "host/replay.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <istream>
#include <sstream>

#include "engine/director/touch_dispatcher.h"
#include "engine/platform/log.h"

namespace host {

namespace {

// Reads one event line; an empty result means it is good.
std::string parseLine(const std::string& line, ReplayEvent& e) {
    std::istringstream in(line);
    std::string kind;
    // A NaN would pass the negative test below and break the ordering that the sort relies on.
    if (!(in >> e.time) || !std::isfinite(e.time)) {
        return "no time";
    }
    if (e.time < 0) {
        return "negative time";
    }
    in >> kind;
    bool ok = true;
    if (kind == "tap") {
        e.kind = ReplayEvent::Kind::Tap;
        ok = bool(in >> e.from.x >> e.from.y);
        // A tap ends where it began, so the release and the finite check can treat it like a drag.
        e.to = e.from;
    } else if (kind == "drag") {
        e.kind = ReplayEvent::Kind::Drag;
        ok = bool(in >> e.from.x >> e.from.y >> e.to.x >> e.to.y >> e.frames);
        // At least one frame is required because playback divides by this count.
        if (ok && (e.frames < 1 || e.frames > kMaxDragFrames)) {
            return "FRAMES must be 1 to " + std::to_string(kMaxDragFrames);
        }
    } else if (kind == "text") {
        e.kind = ReplayEvent::Kind::Text;
        // Takes the rest of the line, inner and trailing spaces included, after skipping leading
        // blanks. A carriage return from a Windows line ending is not part of the text.
        std::getline(in >> std::ws, e.text);
        if (!e.text.empty() && e.text.back() == '\r') {
            e.text.pop_back();
        }
        return "";
    } else if (kind == "return") {
        e.kind = ReplayEvent::Kind::Return;
    } else {
        ok = false;
    }
    if (!ok || !std::isfinite(e.from.x) || !std::isfinite(e.from.y) || !std::isfinite(e.to.x) ||
        !std::isfinite(e.to.y)) {
        return "cannot read \"" + line + "\"";
    }
    std::string junk;
    // Catches leftovers: "1.5 tap 10 20 30" reads the point 10, 20 and then reports "30".
    if (in >> junk) {
        return "unexpected \"" + junk + "\" after the event";
    }
    return "";
}

}  // namespace

bool parseReplay(std::istream& lines, std::vector<ReplayEvent>& events, std::string& error) {
    // Collected apart, so a failure leaves the caller's events untouched.
    std::vector<ReplayEvent> parsed;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        ReplayEvent e;
        if (std::string why = parseLine(line, e); !why.empty()) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        parsed.push_back(std::move(e));
    }
    // Stable, so events with equal times keep their file order, such as a text and the return
    // after it. Only this batch is sorted; it is appended to existing events without merging.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.time < b.time; });
    events.insert(events.end(), std::make_move_iterator(parsed.begin()),
                  std::make_move_iterator(parsed.end()));
    return true;
}

bool parseReplay(const std::string& text, std::vector<ReplayEvent>& events, std::string& error) {
    std::istringstream in(text);
    return parseReplay(in, events, error);
}

bool loadReplayFile(const std::string& path, std::vector<ReplayEvent>& events, std::string& error) {
    // Close-on-exec keeps the descriptor out of any program started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the replay " + path + ": " + std::strerror(errno);
        return false;
    }
    // Read in pieces up to one byte past the bound, so a pipe or a device is bounded too.
    std::string text;
    char piece[65536];
    int readError = 0;
    while (text.size() <= kMaxReplayBytes) {
        // The loop condition keeps this at 1 or more. Text of exactly kMaxReplayBytes is accepted;
        // the one extra byte allowed here is what reveals a larger input.
        const size_t want = std::min(sizeof piece, kMaxReplayBytes + 1 - text.size());
        const ssize_t got = ::read(fd, piece, want);
        // A signal that interrupts the read is no read error, so the same piece is asked for
        // again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // Saved at once, because close may overwrite errno.
            readError = got < 0 ? errno : 0;
            break;
        }
        text.append(piece, size_t(got));
    }
    ::close(fd);
    if (readError != 0) {
        error = "cannot read the replay " + path + ": " + std::strerror(readError);
        return false;
    }
    if (text.size() > kMaxReplayBytes) {
        error = "the replay " + path + " is larger than " + std::to_string(kMaxReplayBytes >> 20) +
                " MiB, more than any recording";
        return false;
    }
    if (!parseReplay(text, events, error)) {
        error = "replay " + path + ": " + error;
        return false;
    }
    return true;
}

ReplayPlayer::ReplayPlayer(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

void ReplayPlayer::beforeFrame(double time, engine::TouchDispatcher& touches) {
    // Needs events in time order, as a later one in front would hold back the rest. The small
    // tolerance absorbs rounding in the summed frame times.
    while (next_ < events_.size() && events_[next_].time <= time + 1e-9) {
        const size_t index = next_++;
        const ReplayEvent& e = events_[index];
        if (e.kind == ReplayEvent::Kind::Tap || e.kind == ReplayEvent::Kind::Drag) {
            // Queued behind the gestures still running.
            gestures_.push_back({index});
        } else if (textSink_) {
            // Text does not wait for queued gestures, so it can arrive in the middle of a drag.
            textSink_(e.text, e.kind == ReplayEvent::Kind::Return);
        } else {
            engine::logf(engine::kLogInfo, "replay", "no text input for \"%s\"",
                         e.kind == ReplayEvent::Kind::Return ? "return" : e.text.c_str());
        }
    }
    if (gestures_.empty()) {
        return;
    }
    // One touch step per frame: the press, the moves of a drag, the release.
    Gesture& g = gestures_.front();
    const ReplayEvent& e = events_[g.event];
    const int moves = e.kind == ReplayEvent::Kind::Drag ? e.frames : 0;
    if (g.step == 0) {
        touches.queueBegan(e.from);
    } else if (g.step <= moves) {
        // A drag from x = 0 to 100 over 4 frames presses at 0, moves to 25, 50, 75 and 100, then
        // releases at 100: six frames in all. A tap has no moves and takes two.
        float f = float(g.step) / float(moves);
        touches.queueMoved(e.from + (e.to - e.from) * f);
    } else {
        touches.queueEnded(e.to);
    }
    // The release is step moves + 1; once it is sent, the next gesture can start on the following
    // frame.
    if (++g.step > moves + 1) {
        gestures_.pop_front();
    }
}

}  // namespace host
