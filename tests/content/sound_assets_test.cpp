// Music and effects: every name the program or the sample content plays, as WAV data the
// desktop audio decodes by content.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/content/asset_tree.h"

namespace {

using asset_tree::imageDir;
using asset_tree::readFile;

// Reads each named sound, parses it as WAV by hand and checks its format, length and loudness;
// further tests compare the files with one another and add up the size of the sound folder. The
// two name lists drive the checks, and a path is made from a folder, a name and the ending. The
// parser fills a Wav, which works out length and peak from the samples.
const std::vector<std::string> kMusic = {"__silent__",  "main_theme", "atali_town", "home",
                                         "town",        "cave",       "battle",     "boss",
                                         "last_battle", "win",        "last_field", "song"};

// Looked up under sound/effect. Apart from encount, encount_boss and fanfare, which have their own
// ranges in the effect test, each must last 0.05 to 0.4 s.
const std::vector<std::string> kEffects = {"decision",
                                           "cancel",
                                           "message",
                                           "recovery",
                                           "treasure_get",
                                           "step",
                                           "warp",
                                           "escape",
                                           "exp_get",
                                           "level_up",
                                           "attack_miss",
                                           "damage_party",
                                           "damage_party_weak",
                                           "damage_party_critical",
                                           "damage_party_bad",
                                           "damage_enemy",
                                           "damage_enemy_weak",
                                           "damage_enemy_critical",
                                           "damage_enemy_bad",
                                           "status_recovery",
                                           "resuscitation",
                                           "status_up",
                                           "status_down",
                                           "status_reset",
                                           "status_abnormal",
                                           "destruct",
                                           "gogogogo",
                                           "gacha_roll",
                                           "gacha_open",
                                           "optimise",
                                           "myset_load",
                                           "myset_save",
                                           "equipment_delete",
                                           "myset_delete",
                                           "myset_extension",
                                           "encount",
                                           "encount_boss",
                                           "fanfare",
                                           "door",
                                           "stairs",
                                           "quake",
                                           "chime"};

// Starts out all zero, so data that cannot be parsed fails the format check instead of carrying
// stray values.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    // Divides samples, not frames, by the rate, so the result is the playing time for one channel
    // only; stereo data would come out twice as long. 11025 samples at 22050 give 0.5 s, and a
    // rate of 0 gives 0 instead of a division by zero.
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
    int peak() const {
        int p = 0;
        for (auto s : samples) {
            // Taken as int, because the magnitude of -32768 does not fit in 16 bits.
            p = std::max(p, std::abs(static_cast<int>(s)));
        }
        return p;
    }
};

// Walks the RIFF chunks; a file that is not RIFF/WAVE gives format 0.
Wav readWav(const std::string& bytes) {
    Wav w;
    // Reads n bytes, at most 4, as a little-endian number, starting from the highest: the bytes
    // 0x22 0x56 give 0x5622, which is 22050. Without the cast to unsigned char, bytes from 0x80 up
    // could be sign-extended and spoil the upper bits. It checks no bounds, so callers must.
    auto le = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) {
            v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        }
        return v;
    };
    // The size is tested first, since compare throws when its start lies past the end of the
    // string.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return w;
    }
    // The first chunk follows the 12-byte RIFF header; the loop needs room for a full chunk header
    // of 4 bytes of name and 4 of size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        std::size_t size = le(at + 4, 4);
        std::size_t body = at + 8;
        // A chunk that claims more bytes than the file has ends the walk; what was read before it
        // is kept.
        if (body + size > bytes.size()) {
            break;
        }
        // The last field used, bits per sample, takes bytes 14 and 15 of the body, hence the
        // minimum of 16. The fields in bytes 8 to 13 are skipped.
        if (id == "fmt " && size >= 16) {
            w.format = static_cast<int>(le(body, 2));
            w.channels = static_cast<int>(le(body + 2, 2));
            w.rate = static_cast<int>(le(body + 4, 4));
            w.bits = static_cast<int>(le(body + 14, 2));
        } else if (id == "data") {
            // An odd last byte is dropped: a size of 5 gives samples at offsets 0 and 2. Data is
            // taken as 16-bit whatever the format chunk says, so length and peak only mean
            // something along with the check on bits.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<std::int16_t>(le(body + i, 2)));
            }
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size: after a
        // body of 5 bytes the next chunk starts 6 bytes on.
        at = body + size + (size & 1);
    }
    return w;
}

std::filesystem::path musicPath(const std::string& name) {
    // The ending says .m4a, yet the tests require WAV data inside.
    return imageDir() / "sound/bgm" / (name + ".m4a");
}
std::filesystem::path effectPath(const std::string& name) {
    return imageDir() / "sound/effect" / (name + ".m4a");
}

void expectPlayableWav(const Wav& w) {
    // Tag 1 is uncompressed PCM; a file that is not RIFF/WAVE arrives here as 0. These
    // expectations are not fatal, so the caller goes on to check length and peak.
    EXPECT_EQ(w.format, 1) << "not PCM WAV";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.bits, 16);
}

TEST(SoundAssets, EveryMusicTrackIsAShortLoop) {
    for (const std::string& name : kMusic) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(musicPath(name)));
        Wav w = readWav(readFile(musicPath(name)));
        expectPlayableWav(w);
        if (name == "__silent__") {
            // Stopping the music plays this once: it must be silent, and short.
            EXPECT_NEAR(w.seconds(), 0.25, 0.01);
            EXPECT_EQ(w.peak(), 0);
        } else {
            EXPECT_GE(w.seconds(), 2.0);
            EXPECT_LE(w.seconds(), 6.0);
            // Full scale is 32767, so the limit is about 3 % of it.
            EXPECT_GT(w.peak(), 1000) << "inaudible";
        }
    }
}

TEST(SoundAssets, EveryEffectIsAnAudibleBeepOfItsLength) {
    // The figures of a battle's start and of victory run longer; the fanfare must end
    // before the staging's fanfare duration of 3 s hands over to the win music.
    const std::map<std::string, std::pair<double, double>> longer = {
        {"encount", {0.8, 1.2}}, {"encount_boss", {0.8, 1.2}}, {"fanfare", {1.5, 2.9}}};
    for (const std::string& name : kEffects) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(effectPath(name)));
        Wav w = readWav(readFile(effectPath(name)));
        expectPlayableWav(w);
        // The fanfare gets 1.5 to 2.9 s from the map, while "door" is not listed and falls back to
        // 0.05 to 0.4 s.
        auto range = longer.contains(name) ? longer.at(name) : std::pair{0.05, 0.4};
        // The small slack absorbs rounding when the sample count is divided by the rate, so a
        // sound exactly at a limit still passes.
        EXPECT_GE(w.seconds(), range.first - 1e-6);
        EXPECT_LE(w.seconds(), range.second + 1e-6);
        EXPECT_GT(w.peak(), 1000) << "inaudible";
    }
}

TEST(SoundAssets, NoTwoSoundsAreTheSame) {
    // A listener (and a test reading the audio recorder) must tell them apart.
    std::map<std::string, std::string> seen;
    for (const auto& [folder, names] :
         {std::pair{"sound/bgm", kMusic}, std::pair{"sound/effect", kEffects}}) {
        for (const std::string& name : names) {
            std::string bytes = readFile(imageDir() / folder / (name + ".m4a"));
            // The file's whole content is the key. emplace leaves an existing entry as it is and
            // returns it, so the message can name the earlier sound. One map serves both folders,
            // so an effect may not repeat a music track either.
            auto [it, fresh] = seen.emplace(bytes, name);
            EXPECT_TRUE(fresh) << name << " has the same data as " << it->second;
        }
    }
}

TEST(SoundAssets, SoundFolderStaysUnderThreeMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(imageDir() / "sound")) {
        // Files that neither name list mentions count towards the total too.
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    EXPECT_LT(total, 3u * 1024 * 1024);
}

}  // namespace
