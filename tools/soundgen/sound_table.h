#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

struct Sound {
    std::string name;  // file base name; the file is "<name>.m4a"
    std::vector<Note> notes;
    Wave wave;
};

// Effects: short beeps, each name at its own pitch; a few short figures.
std::vector<Sound> effects();

// Music: loops of a few square-wave notes, one motif per name. The silent track is
// written separately.
std::vector<Sound> music();

}  // namespace soundgen
