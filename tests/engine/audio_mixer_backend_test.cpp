/*
 * Checks the mixer backend by playing small generated files through a real or dummy audio device
 * and counting the voices and log lines that result. The fixture writes files into a temporary
 * directory and opens the backend with a resolver that maps a sound's relative name to a path
 * there, or to an empty string when no such file exists. A log sink gathers what the backend
 * reports, so a test can tell a silent fallback from a failure. The generated sounds last seconds,
 * so that none ends by itself while voices are being counted.
 */
#include "engine/platform/audio_mixer_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/log.h"

namespace {

namespace fs = std::filesystem;

// Writes the low byte first, since WAV fields are little-endian; shifting instead of copying
// memory keeps the result the same on any host.
void put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, uint32_t v) {
    put16(s, static_cast<uint16_t>(v & 0xffff));
    put16(s, static_cast<uint16_t>(v >> 16));
}

// A mono 16-bit PCM WAV of the given length: what the sample content stores under ".m4a".
std::string wavBytes(double seconds) {
    const uint32_t rate = 22050;
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::string s = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of header remain, then the
    // data. Two seconds give 44100 samples, so 88200 bytes of data and 88236 here.
    put32(s, 36 + samples * 2);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, 1);
    put32(s, rate);
    put32(s, rate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // A sawtooth that repeats every 50 samples, 441 times a second at this rate. Its peak is
        // 49 * 400 = 19600, which fits a signed 16-bit sample.
        put16(s, static_cast<uint16_t>((i % 50) * 400));
    }
    return s;
}

class MixerBackend : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("audio_mixer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "sound");
        engine::setLogSink(
            [this](int, std::string_view, std::string_view text) { lines_.emplace_back(text); });
        backend_ = engine::MixerAudioBackend::open([this](const std::string& name) {
            fs::path p = dir_ / name;
            return fs::exists(p) ? p.string() : std::string();
        });
        // Skipping here keeps the test body from running with a null backend; TearDown still runs
        // and removes the directory.
        if (!backend_) {
            GTEST_SKIP() << "no audio device (set SDL_AUDIODRIVER=dummy)";
        }
    }
    void TearDown() override {
        // The backend goes first, while the directory its resolver looks in still exists. The sink
        // captures this fixture, so it must be unset before the fixture dies.
        backend_.reset();
        engine::setLogSink(nullptr);
        fs::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    fs::path dir_;
    std::vector<std::string> lines_;
    std::unique_ptr<engine::MixerAudioBackend> backend_;
};

TEST_F(MixerBackend, DecodesByContentFallsBackAndSkipsWhatItCannotDecode) {
    write("sound/wav_inside.m4a", wavBytes(2.0));
    write("sound/broken.m4a", "not a sound at all");
    // Lies beside the undecodable broken.m4a, so a request for the .m4a can still be played from
    // the .wav. The garbage file gets no such neighbour.
    write("sound/broken.wav", wavBytes(2.0));
    write("sound/garbage.m4a", std::string(4096, '\x5a'));

    backend_->playEffect(1, "sound/wav_inside.m4a", false, 1, 0, 1);
    backend_->playEffect(2, "sound/broken.m4a", false, 1, 0, 1);
    EXPECT_EQ(backend_->playingVoices(), 2);
    EXPECT_TRUE(lines_.empty());

    backend_->playEffect(3, "sound/garbage.m4a", false, 1, 0, 1);
    backend_->playEffect(4, "sound/garbage.m4a", false, 1, 0, 1);
    backend_->playEffect(5, "sound/missing.m4a", false, 1, 0, 1);
    EXPECT_EQ(backend_->playingVoices(), 2);
    ASSERT_EQ(lines_.size(), 2u);  // one line per file, not per play
    EXPECT_NE(lines_[0].find("sound/garbage.m4a"), std::string::npos);
    EXPECT_NE(lines_[1].find("sound/missing.m4a"), std::string::npos);

    backend_->stopEffect(1);
    EXPECT_EQ(backend_->playingVoices(), 1);
    backend_->stopAllEffects();
    EXPECT_EQ(backend_->playingVoices(), 0);
}

TEST_F(MixerBackend, MusicReplacesPausesAndResumes) {
    write("sound/a.m4a", wavBytes(3.0));
    write("sound/b.m4a", wavBytes(3.0));
    backend_->playMusic("sound/a.m4a", true);
    EXPECT_TRUE(backend_->musicActive());
    backend_->playMusic("sound/b.m4a", false);
    EXPECT_TRUE(backend_->musicActive());
    backend_->pauseMusic();
    EXPECT_TRUE(backend_->musicPaused());
    backend_->resumeMusic();
    EXPECT_FALSE(backend_->musicPaused());
    backend_->playMusic("sound/nothing_here.m4a", true);  // old music is gone, nothing new
    EXPECT_FALSE(backend_->musicActive());
    EXPECT_EQ(lines_.size(), 1u);
    backend_->setMusicVolume(7.5f);  // out of range: the device gets a clamped copy
    backend_->stopMusic();
    EXPECT_FALSE(backend_->musicActive());
}

TEST_F(MixerBackend, OldestNonLoopingVoiceYieldsWhenThePoolIsFull) {
    write("sound/long.m4a", wavBytes(5.0));
    backend_->playEffect(1, "sound/long.m4a", true, 1, 0, 1);  // loops: never yields
    // Ids 2 to kVoices, together with the looping voice 1, fill the pool exactly.
    for (unsigned id = 2; id <= engine::MixerAudioBackend::kVoices; ++id) {
        backend_->playEffect(id, "sound/long.m4a", false, 1, 0, 1);
    }
    EXPECT_EQ(backend_->playingVoices(), engine::MixerAudioBackend::kVoices);
    backend_->playEffect(100, "sound/long.m4a", false, 1, 0.5f, 1);
    EXPECT_EQ(backend_->playingVoices(), engine::MixerAudioBackend::kVoices);
    backend_->stopEffect(2);  // the oldest one-shot was replaced, so this stops nothing
    EXPECT_EQ(backend_->playingVoices(), engine::MixerAudioBackend::kVoices);
    backend_->stopEffect(1);
    backend_->stopEffect(100);
    // Both stops took effect, so the looping voice had survived the full pool and voice 100 had
    // really started.
    EXPECT_EQ(backend_->playingVoices(), engine::MixerAudioBackend::kVoices - 2);
}

}  // namespace
