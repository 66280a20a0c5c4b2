/*
 * Holds the sound data as two tables, one of effects and one of music, each row giving a name, its
 * notes and a waveform. Pitches are semitones relative to 220 Hz, so 12 is 440 Hz and -12 is 110
 * Hz, and lengths are in seconds. The tables carry no loudness or envelope; the soundgen main
 * program picks those per table when it renders the rows and writes one file for each.
 */
#include "tools/soundgen/sound_table.h"

namespace soundgen {
namespace {

// The outer braces make the vector and the inner ones its single Note.
std::vector<Note> beep(float semitone, float seconds) {
    return {{semitone, seconds}};
}

// Notes of equal length from a list of pitches.
std::vector<Note> run(std::initializer_list<float> pitches, float each) {
    // List order is playing order, and the total length is the number of pitches times the shared
    // length: eight pitches of 0.125 s last one second.
    std::vector<Note> notes;
    for (float p : pitches) {
        notes.push_back({p, each});
    }
    return notes;
}

}  // namespace

// Names must stay unique within this table, because each becomes a file name and a later row would
// overwrite an earlier one. Rendering restarts the decay on each note, so "status_reset", with the
// same pitch twice, is still heard as two strokes. "fanfare" spells out its notes because their
// lengths differ; they add up to two seconds.
std::vector<Sound> effects() {
    using enum Wave;
    return {
        {"decision", beep(27, 0.08f), Square},
        {"cancel", beep(15, 0.1f), Square},
        {"message", beep(31, 0.05f), Square},
        {"recovery", run({19, 23, 26, 31}, 0.09f), Sine},
        {"treasure_get", run({22, 26, 29, 34}, 0.1f), Square},
        {"step", beep(3, 0.08f), Sine},
        {"warp", run({36, 32, 28, 24, 20}, 0.07f), Sine},
        {"escape", run({12, 8, 4}, 0.1f), Square},
        {"exp_get", beep(38, 0.05f), Sine},
        {"level_up", run({24, 28, 31, 36}, 0.1f), Square},
        {"attack_miss", beep(0, 0.15f), Sine},
        {"damage_party", beep(5, 0.15f), Square},
        {"damage_party_weak", beep(7, 0.12f), Square},
        {"damage_party_critical", run({2, -2}, 0.12f), Square},
        {"damage_party_bad", beep(9, 0.2f), Square},
        {"damage_enemy", beep(17, 0.15f), Square},
        {"damage_enemy_weak", beep(18, 0.12f), Square},
        {"damage_enemy_critical", run({20, 14}, 0.12f), Square},
        {"damage_enemy_bad", beep(13, 0.2f), Square},
        {"status_recovery", run({21, 25}, 0.12f), Sine},
        {"resuscitation", run({16, 21, 28}, 0.12f), Sine},
        {"status_up", run({10, 14, 17}, 0.1f), Sine},
        {"status_down", run({11, 8, 6}, 0.1f), Sine},
        {"status_reset", run({25, 25}, 0.1f), Sine},
        {"status_abnormal", run({6, 7, 6, 7}, 0.08f), Square},
        {"destruct", beep(-5, 0.4f), Square},
        {"gogogogo", run({-9, -8, -9, -8}, 0.1f), Square},
        {"gacha_roll", run({29, 30, 29, 30, 29}, 0.06f), Square},
        {"gacha_open", run({33, 40}, 0.15f), Sine},
        {"optimise", run({26, 30, 33}, 0.08f), Sine},
        {"myset_load", run({35, 30}, 0.1f), Sine},
        {"myset_save", run({30, 35}, 0.1f), Sine},
        {"equipment_delete", beep(-3, 0.12f), Square},
        {"myset_delete", beep(1, 0.12f), Square},
        {"myset_extension", run({32, 37}, 0.1f), Square},
        {"encount", run({12, 14, 16, 17, 19, 21, 23, 24}, 0.125f), Square},
        {"encount_boss", run({4, 3, 2, 1, 0}, 0.2f), Square},
        {"fanfare", {{24, 0.25f}, {24, 0.25f}, {24, 0.25f}, {28, 0.5f}, {31, 0.75f}}, Square},
        {"door", run({-1, 4}, 0.1f), Sine},
        {"stairs", run({11, 9, 7, 5}, 0.07f), Sine},
        {"quake", beep(-12, 0.4f), Square},
        {"chime", run({34, 41}, 0.2f), Sine},
    };
}

// The row's step length sets the tempo: "main_theme" has 16 notes of 0.25 s, so one pass lasts
// four seconds.
std::vector<Sound> music() {
    using enum Wave;
    // Rests have to be exactly kRest, since the renderer tests for equality; any other low number
    // would be played as a pitch. A rest still takes up a full step.
    const float r = kRest;
    return {
        {"main_theme", run({12, 16, 19, 24, 23, 19, 16, 19, 17, 21, 24, 29, 28, 24, 19, 12}, 0.25f),
         Square},
        {"atali_town", run({7, 11, 14, 11, 9, 12, 16, 12}, 0.3f), Square},
        {"home", run({12, 16, 19, 16, 14, 17, 21, r}, 0.35f), Square},
        {"town", run({19, 17, 16, 14, 12, 14, 16, r}, 0.3f), Square},
        {"cave", run({0, 3, 7, 6, 3, r, 0, -2}, 0.4f), Square},
        {"battle", run({12, 12, 15, 12, 17, 15, 12, 10, 12, 12, 19, 17}, 0.18f), Square},
        {"boss", run({0, 1, 0, 6, 0, 1, 0, 7, 0, 1, 0, 6}, 0.2f), Square},
        {"last_battle", run({-3, 0, 4, 3, -3, 0, 5, 4, -3, 0, 7, 6}, 0.22f), Square},
        {"win", run({24, 21, 24, 28, 26, 24, r, r}, 0.25f), Square},
        {"last_field", run({9, r, 8, r, 4, r, 3, r}, 0.4f), Square},
        {"song", run({16, 19, 21, 19, 16, 14, 12, 14, 16, r}, 0.3f), Square},
    };
}

}  // namespace soundgen
