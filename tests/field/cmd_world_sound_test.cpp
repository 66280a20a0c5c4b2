/*
 * Runs music and effect commands as scripts on the town map and compares them with what the audio
 * recorder was asked to play. Each script sits in its own event and ends by setting a flag, so a
 * test can tell that the command did not hold the script up. The fixture registers the scripts
 * before it enters the map and waits for the town music, which gives each test the same starting
 * track. Within a test the runs build on each other: the music and volume left by one are the
 * starting point of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/audio_engine.h"
#include "game/core/common_function.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"

namespace {

using engine::AudioCallKind;
using game::CommonFunction;
using scripttest::FixtureEvent;

constexpr const char* kTown = "银冠镇";  // its map music is "town"

// Invisible holders on the town map; each script ends with a flag that shows it went on.
FixtureEvent script(int no, const std::string& command) {
    FixtureEvent event(no, 0, 0, {command, "#フラグ:went" + std::to_string(no) + "\n値:1"});
    event.map = kTown;
    event.visible = 0;
    event.collision = 0;
    event.graphic = "";
    return event;
}

class SoundCommands : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            script(9401, "#BGM:song\n音量:0.5\nフェード:2"),
            script(9402, "#BGM:song\n音量:0.3"),
            script(9403, "#BGM:デフォルト\n音量:1"),
            script(9404, "#BGM:停止"),
            script(9405, "#BGM:battle\nループ:しない"),
            script(9406, "#BGM:\n音量:0.8\nフェード:0"),
            script(9407, "#BGM:\n音量:1\nフェード:1"),
            script(9411, "#効果音:chime\nループ:する"),
            script(9412, "#効果音:停止"),
            script(9413, "#効果音:door.wav"),
            script(9414, "#効果音:"),
        });
        enterMap(engine::Vec2(5, 5), kTown);
        host_->stepSeconds(1.5);  // the arrival music has started
        ASSERT_EQ(audio().currentMusic(), CommonFunction::getMusicPath("town"));
    }

    engine::AudioRecorder& audio() const { return host_->audio(); }
    size_t musicStarts() const { return audio().callsOf(AudioCallKind::PlayMusic).size(); }

    // Steps no frames between the start and the flag check, so a command that waited for its
    // two-second fade would fail here.
    void run(int no) {
        start(no);
        EXPECT_EQ(flag("went" + std::to_string(no)), "1") << "the script goes on at once";
    }
};

TEST_F(SoundCommands, MusicChangesOnlyWhenItsNameDiffersAndItsVolumeAlwaysApplies) {
    run(9401);
    EXPECT_EQ(audio().currentMusic(), CommonFunction::getMusicPath("song"));
    EXPECT_TRUE(audio().musicLooping());
    EXPECT_EQ(game().current_bgm, "song");
    EXPECT_EQ(dungeon()->getSceneMusic(), "song");

    // The fade keeps ticking after the script went on: 1.0 down to 0.5 in 2 s.
    host_->stepSeconds(1.0);
    // Half of the fade is over: 1.0 - 0.5 * (1.0 / 2) = 0.75. The tolerance absorbs the ticker's
    // steps.
    EXPECT_NEAR(audio().musicVolume(), 0.75f, 0.02f);
    host_->stepSeconds(1.1);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.5f);

    const size_t starts = musicStarts();
    // Without a fade line the volume is set at once, so it is read with no step in between.
    run(9402);
    EXPECT_EQ(musicStarts(), starts) << "the music that plays is not restarted";
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.3f);

    // The default name resolves to the map's own music, and "town" rather than the keyword is
    // recorded as current.
    run(9403);
    EXPECT_EQ(audio().currentMusic(), CommonFunction::getMusicPath("town"));
    EXPECT_EQ(game().current_bgm, "town");
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);

    run(9405);
    EXPECT_EQ(audio().currentMusic(), CommonFunction::getMusicPath("battle"));
    EXPECT_FALSE(audio().musicLooping());

    // Stopping plays the "__silent__" track, while both records of the current name become empty.
    run(9404);
    EXPECT_EQ(audio().currentMusic(), CommonFunction::getMusicPath("__silent__"));
    EXPECT_EQ(game().current_bgm, "");
    EXPECT_EQ(dungeon()->getSceneMusic(), "");
}

TEST_F(SoundCommands, AFadeOfNoTimeArrivesAtTheFirstTickAndANewFadeReplacesARunningOne) {
    // An empty name leaves the track alone and changes only the volume.
    run(9406);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
    host_->stepFrames(2);  // the ticker's first 0.01 s has passed
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.8f);
    host_->stepFrames(5);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.8f) << "a fade stops at its target";

    run(9401);  // towards 0.5 over 2 s
    host_->stepSeconds(0.5);
    const float halfway = audio().musicVolume();
    EXPECT_LT(halfway, 0.8f);
    run(9407);  // back up to 1 over 1 s, from where the first fade had got to
    host_->stepSeconds(0.5);
    EXPECT_GT(audio().musicVolume(), halfway);
    host_->stepSeconds(0.6);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
    // This ends about 2.6 s after the first fade began. Had it survived, its two seconds would be
    // over and the volume would stand at 0.5.
    host_->stepSeconds(1.0);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f) << "the first fade does not come back";
}

TEST_F(SoundCommands, EffectsPlayLoopOrAllStop) {
    audio().clear();
    run(9411);
    run(9413);
    // An empty effect name plays nothing, hence two plays from three scripts.
    run(9414);
    const auto plays = audio().callsOf(AudioCallKind::PlayEffect);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].path, "sound/effect/chime.m4a");
    EXPECT_TRUE(plays[0].loop);
    // The script's ".wav" is replaced by ".m4a"; a bare name such as "chime" gets the same ending.
    EXPECT_EQ(plays[1].path, "sound/effect/door.m4a");
    EXPECT_FALSE(plays[1].loop);

    EXPECT_TRUE(audio().callsOf(AudioCallKind::StopAllEffects).empty());
    run(9412);
    EXPECT_EQ(audio().callsOf(AudioCallKind::StopAllEffects).size(), 1u);
}

}  // namespace
