#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class TouchDispatcher;
}

namespace host {

// A replay file holds one event per line; lines starting with "#" are comments; T is the simulated
// time in seconds at which the event starts; points are design points (320 x 480, origin
// bottom-left):
//   T tap X Y                   press, release on the next frame
//   T drag X1 Y1 X2 Y2 FRAMES   press at the first point, move to the second over FRAMES
//                               frames (1 to kMaxDragFrames), release there
//   T text STRING               text typed into the focused edit box (the rest of the line)
//   T return                    the text input's return key
// Times are finite and not negative; anything after an event's last field is an error. A
// gesture that starts while another still runs follows it.
struct ReplayEvent {
    enum class Kind { Tap, Drag, Text, Return };
    double time = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 from, to;
    int frames = 1;
    std::string text;
};

// One minute of frames at 60 per second: longer drags are typing mistakes, and the bound keeps
// a drag's cost independent of the number written in the file.
inline constexpr int kMaxDragFrames = 3600;

// False with `error` naming the line when a line is malformed; `events` then holds nothing new.
bool parseReplay(std::istream& in, std::vector<ReplayEvent>& events, std::string& error);
bool parseReplay(const std::string& text, std::vector<ReplayEvent>& events, std::string& error);

// A recording is some bytes a second of play; 1 MiB holds some 50,000 events. The bound stops a
// device or a wrong file from being read whole.
inline constexpr size_t kMaxReplayBytes = size_t(1) << 20;

// Reads and parses the replay file `path`. False with `error` saying, in one line that names the
// file, that it cannot be read (missing, a folder), is larger than kMaxReplayBytes, or holds a
// malformed line; `events` then holds nothing new.
bool loadReplayFile(const std::string& path, std::vector<ReplayEvent>& events, std::string& error);

// Feeds due events to the touch dispatcher frame by frame; text goes to a sink.
class ReplayPlayer {
  public:
    using TextSink = std::function<void(const std::string& text, bool isReturn)>;

    explicit ReplayPlayer(std::vector<ReplayEvent> events);
    void setTextSink(TextSink sink) { textSink_ = std::move(sink); }
    // Call once before each frame with the simulated time at which that frame starts.
    void beforeFrame(double time, engine::TouchDispatcher& touches);
    bool finished() const { return next_ >= events_.size() && gestures_.empty(); }

  private:
    // A tap or drag waiting or under way; its touch steps are worked out frame by frame.
    struct Gesture {
        size_t event;  // index into events_
        int step = 0;  // 0 press, 1..moves move, moves + 1 release
    };

    std::vector<ReplayEvent> events_;
    size_t next_ = 0;
    std::deque<Gesture> gestures_;
    TextSink textSink_;
};

}  // namespace host
