/*
 * Checks the audio engine's two outputs: the recorder, which logs the calls made on the engine,
 * and the back end, which gets the calls the engine passes on. Tests without a back end read the
 * recorder and the engine's own state, such as volume and whether music plays. Tests with one plug
 * in ForwardLog and compare the text lines it collects, which shows what the engine filters out,
 * and what it sends by itself when back ends are exchanged.
 */
#include "engine/platform/audio_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AudioCallKind;

// Records what reaches the back end, to see what the engine filters out.
class ForwardLog : public engine::AudioBackend {
  public:
    // The list belongs to the test and must outlive this object, which may still write to it when
    // it is ended.
    explicit ForwardLog(std::vector<std::string>* out) : out_(out) {}
    void preloadEffect(const std::string& p) override { out_->push_back("preload " + p); }
    // Only the id and the path are logged; loop and the three floats are dropped, so tests of
    // those arguments have to use the recorder.
    void playEffect(unsigned id, const std::string& p, bool, float, float, float) override {
        out_->push_back("effect " + std::to_string(id) + " " + p);
    }
    void stopEffect(unsigned id) override { out_->push_back("stop " + std::to_string(id)); }
    void stopAllEffects() override { out_->push_back("stopAll"); }
    void setEffectsVolume(float) override { out_->push_back("effectsVolume"); }
    void playMusic(const std::string& p, bool) override { out_->push_back("music " + p); }
    void pauseMusic() override { out_->push_back("pause"); }
    void resumeMusic() override { out_->push_back("resume"); }
    void stopMusic() override { out_->push_back("stopMusic"); }
    void setMusicVolume(float) override { out_->push_back("musicVolume"); }
    void end() override { out_->push_back("end"); }

  private:
    std::vector<std::string>* out_;
};

TEST(AudioEngine, RecorderKeepsEveryCallInOrderWithItsArguments) {
    engine::AudioEngine audio;
    uint64_t frame = 7;
    // The counter reads the local variable by reference, so changing frame stamps the calls that
    // follow with the new number.
    audio.recorder().setFrameCounter([&] { return frame; });
    audio.preloadEffect("sound/effect/decision.m4a");
    audio.playMusic("sound/bgm/main_theme.m4a", true);
    frame = 8;
    unsigned a = audio.playEffect("sound/effect/decision.m4a");
    unsigned b = audio.playEffect("sound/effect/exp_get.m4a", true, 1.0f, 0.0f, 1.0f);
    audio.stopAllEffects();
    audio.playMusic("sound/bgm/__silent__.m4a", false);

    // Ids are never 0 here and differ between two plays, so one effect can be stopped without the
    // other.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    const auto& calls = audio.recorder().calls();
    std::vector<AudioCallKind> kinds;
    for (const auto& c : calls) {
        kinds.push_back(c.kind);
    }
    EXPECT_EQ(kinds, (std::vector<AudioCallKind>{
                         AudioCallKind::PreloadEffect, AudioCallKind::PlayMusic,
                         AudioCallKind::PlayEffect, AudioCallKind::PlayEffect,
                         AudioCallKind::StopAllEffects, AudioCallKind::PlayMusic}));
    EXPECT_EQ(calls[1].frame, 7u);
    EXPECT_EQ(calls[2].frame, 8u);
    EXPECT_EQ(calls[3].id, b);
    EXPECT_TRUE(calls[3].loop);
    // Lists the played effects only: the preloaded path would otherwise appear twice.
    EXPECT_EQ(audio.recorder().effectPaths(),
              (std::vector<std::string>{"sound/effect/decision.m4a", "sound/effect/exp_get.m4a"}));
}

TEST(AudioEngine, SilentTrackLeavesThePlayerBusy) {
    engine::AudioEngine audio;
    audio.playMusic("sound/bgm/main_theme.m4a", true);
    // To the engine this is a track like any other: it replaces the theme, does not loop and
    // counts as playing until stopMusic().
    audio.playMusic("sound/bgm/__silent__.m4a", false);
    EXPECT_EQ(audio.recorder().currentMusic(), "sound/bgm/__silent__.m4a");
    EXPECT_FALSE(audio.recorder().musicLooping());
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.recorder().currentMusic(), "");
}

TEST(AudioEngine, MusicVolumeReadsBackExactlyWhatWasSet) {
    engine::AudioEngine audio;
    // A fading loop adds a step until it reaches its target: a quantised read-back would stall.
    float v = 0.0f;
    // Repeated adding of 0.01f gives values that are not neat hundredths, so the exact comparison
    // would show any rounding on the way.
    for (int i = 0; i < 37; ++i) {
        v += 0.01f;
        audio.setMusicVolume(v);
        ASSERT_EQ(audio.musicVolume(), v);
    }
    // Values below 0 and above 1 must come back unchanged too, so the engine may not clamp what it
    // reports.
    for (float odd : {1.7f, -0.25f, 0.333333343f, 1e-7f}) {
        audio.setMusicVolume(odd);
        EXPECT_EQ(audio.musicVolume(), odd);
    }
    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(audio.effectsVolume(), 0.5f);
}

TEST(AudioEngine, PauseAndResumeReachTheBackEndOnlyWhenTheyChangeSomething) {
    // Declared before audio and so destroyed after it, which keeps the list valid for the back end
    // that audio owns.
    std::vector<std::string> sent;
    engine::AudioEngine audio;
    audio.setBackend(std::make_unique<ForwardLog>(&sent));
    // Setting a back end sends it the volumes at once; they are dropped here so that the list
    // holds just the calls below.
    sent.clear();
    audio.resumeMusic();  // nothing paused
    audio.pauseMusic();   // nothing playing
    audio.playMusic("m.m4a", true);
    audio.pauseMusic();
    // Paused music counts as not playing, although the track is kept for resuming.
    EXPECT_TRUE(audio.recorder().musicPaused());
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    // The second resume finds nothing paused and must not reach the back end, while playing the
    // same path again does.
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.playMusic("m.m4a", true);  // same path starts again
    EXPECT_EQ(sent, (std::vector<std::string>{"music m.m4a", "pause", "resume", "music m.m4a"}));
}

TEST(AudioEngine, NewBackEndGetsTheCurrentVolumesAndTheOldOneIsEnded) {
    std::vector<std::string> first, second;
    engine::AudioEngine audio;
    audio.setBackend(std::make_unique<ForwardLog>(&first));
    // Only the music volume is changed, yet the next back end is sent both, so it does not depend
    // on what was touched before.
    audio.setMusicVolume(0.25f);
    audio.setBackend(std::make_unique<ForwardLog>(&second));
    // The old back end is ended by the exchange itself, without a call from the test.
    EXPECT_EQ(first.back(), "end");
    EXPECT_EQ(second, (std::vector<std::string>{"musicVolume", "effectsVolume"}));
    // Null is allowed and takes the back end away; the one before it still gets its end.
    audio.setBackend(nullptr);
    EXPECT_EQ(second.back(), "end");
    EXPECT_NE(audio.playEffect("x.m4a"), 0u);  // silent, still answers with an id
}

}  // namespace
