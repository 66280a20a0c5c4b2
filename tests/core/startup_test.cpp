/*
 * Checks the application from library load to unload: the files and engine settings a launch
 * leaves behind, the order of its audio calls, and the way to the background and back. Most tests
 * let the host launch the game and then look at the result, while two switch the launch off and
 * call the entry hook themselves. Plain working files live in .tmp/ while the game is in front and
 * scrambled ones in .save/ while it is away, and the life-cycle tests follow the data from one to
 * the other. The application, the director and the audio engine are reached through shared
 * accessors, so tests undo what they install there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/view.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/file_utils.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/app/entry_hook.h"
#include "game/app/game_application.h"
#include "game/core/common_function.h"
#include "game/online/server_connection.h"
#include "game/title/title.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::AudioCallKind;
using testing_support::TestHost;

std::set<std::string> entries(const std::string& dir) {
    std::set<std::string> names;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an end iterator instead of
    // throwing, so a missing folder reads as an empty set.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

engine::Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty braces make the end-of-stream iterator. A file that cannot be opened gives no
    // bytes, so a caller should check for an empty result before comparing.
    return engine::Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(StartupLaunch, EmptyFolderGetsTheDataTreeAndEmptySlotSummaries) {
    TestHost host;
    EXPECT_EQ(entries(host.writableDir()), (std::set<std::string>{".data"}));
    // An empty name gives the data folder itself.
    EXPECT_EQ(entries(host.dataPath("")), (std::set<std::string>{".save", ".tmp"}));
    // The master copy, the empty working save and the global database are plain in .tmp/.
    const std::set<std::string> plain = entries(host.dataPath(".tmp"));
    for (const char* name : {"main", "0", "gl"}) {
        EXPECT_TRUE(plain.count(name)) << name;
    }
    // This copy first appears when the game goes to the background, so a fresh launch must not
    // have it.
    EXPECT_FALSE(host.dataExists(".save/back"));
    EXPECT_EQ(host.queryWorkingSave("SELECT count(*) FROM table_save"), (TestHost::Rows{{"0"}}));
    // An empty slot is a record equal to a default-constructed one, with no separate flag for it.
    for (const STRUCT_SAVE_DATA& slot : host.app().const_game_set.save_data) {
        EXPECT_EQ(slot, STRUCT_SAVE_DATA{});
    }
}

TEST(StartupLaunch, SetsUpTheEngineAndRunsTheTitle) {
    TestHost host;
    engine::Director& director = host.director();
    ASSERT_NE(director.getView(), nullptr);
    EXPECT_EQ(director.getView()->getName(), "crownband");
    EXPECT_EQ(director.getView()->getDesignResolutionSize(), kDesignSize);
    // Compared as a float: 1/60 rounded to float is 0.016666668, and a double literal would not
    // match it exactly.
    EXPECT_EQ(director.getAnimationInterval(), 0.016666668f);
    EXPECT_EQ(engine::FileUtils::instance().searchPaths(), (std::vector<std::string>{"image"}));
    EXPECT_EQ(host.app().const_game_set.sound_extension, ".m4a");

    const engine::ContextAttributes& gl = engine::Application::getContextAttributes();
    EXPECT_EQ((std::vector<int>{gl.red, gl.green, gl.blue, gl.alpha, gl.depth, gl.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));

    // The whole menu sheet draws unsmoothed.
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().getSpriteFrameByName("menu_button_background.png");
    ASSERT_NE(frame, nullptr);
    // The filter belongs to the texture, not to the frame, so asking through one frame answers for
    // all frames cut from that sheet.
    EXPECT_EQ(frame->getTexture()->getFilter(), engine::TextureFilter::Nearest);
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame("font_075/0.png"));

    // The title is the first scene and its only child.
    engine::Scene* scene = director.getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Title*>(scene->getChildren().front()), nullptr);
    // Two frames later the same scene must still be running, so the title does not replace itself
    // straight away.
    host.stepFrames(2);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(director.getRunningScene(), scene);

    EXPECT_EQ(host.app().current_battle_status, STRUCT_CURRENT_BATTLE_STATUS{});
    ASSERT_NE(host.app().server_connection, nullptr);
    EXPECT_FALSE(host.app().server_connection->isBusy());
}

TEST(StartupLaunch, AudioCallsComeInTheLaunchOrder) {
    TestHost host;
    struct Expected {
        AudioCallKind kind;
        std::string path;
        bool loop;
        float volume;
    };
    // The order matters: the music volume is 0 while the theme starts and until the silent track
    // has replaced it, and then goes to 1. Raising it any earlier would let the theme be heard.
    // The 0 volumes on preload and play entries are filler that is not compared.
    const std::vector<Expected> expected = {
        {AudioCallKind::PreloadEffect, "sound/effect/decision.m4a", false, 0},
        {AudioCallKind::SetEffectsVolume, "", false, 1.0f},
        {AudioCallKind::SetMusicVolume, "", false, 0.0f},
        {AudioCallKind::PlayMusic, "sound/bgm/main_theme.m4a", true, 0},
        {AudioCallKind::PlayMusic, "sound/bgm/__silent__.m4a", false, 0},
        {AudioCallKind::SetMusicVolume, "", false, 1.0f},
    };
    // The launch's own calls come first; the title's follow.
    const auto& calls = host.audio().calls();
    // The list may be longer, because the title adds its own calls, but a shorter one would make
    // the loop read past its end.
    ASSERT_GE(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        EXPECT_EQ(calls[i].path, expected[i].path);
        EXPECT_EQ(calls[i].loop, expected[i].loop);
        if (calls[i].kind == AudioCallKind::SetEffectsVolume ||
            calls[i].kind == AudioCallKind::SetMusicVolume) {
            EXPECT_EQ(calls[i].volume, expected[i].volume);
        }
    }
    EXPECT_EQ(host.audio().musicVolume(), 1.0f);
}

TEST(StartupLaunch, LaunchResetsTheRunningRecordsLeftFromBefore) {
    TestHost::Options options;
    options.launch = false;
    TestHost host(options);
    // With the launch off, the host has made no application. The hook constructs one without
    // launching it, which leaves room to dirty its records first.
    crownband_library_loaded();
    GameApplication* app = heldApplication();
    ASSERT_NE(app, nullptr);
    // Both values differ from what a launch sets, 0 and -1, so the checks below can tell a reset
    // from a value that was never touched.
    app->current_game_set.money = 500;
    app->current_battle_status.enemy_group_no = 4;
    // Construction touched no file.
    EXPECT_TRUE(entries(host.writableDir()).empty());
    app->launch();
    EXPECT_EQ(app->current_game_set.money, 0);
    // The reset value is -1, not 0, so filling the record with zeros would not do.
    EXPECT_EQ(app->current_battle_status.enemy_group_no, -1);
}

TEST(StartupEntryHook, LogsMakesAndReplacesTheHeldApplication) {
    TestHost::Options options;
    options.launch = false;
    TestHost host(options);
    crownband_library_loaded();
    GameApplication* first = heldApplication();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameApplication::getInstance(), first);
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_FALSE(host.logs().empty());
    EXPECT_EQ(host.logs().front().priority, 3);
    EXPECT_EQ(host.logs().front().tag, "main");

    // A second load keeps the new object; the old one is ended and deleted after it.
    host.audio().clear();
    // The new object has registered itself by the time the old one is deleted, so that deletion
    // must leave getInstance() pointing at the new one. From here on first points to a deleted
    // object and must not be used.
    crownband_library_loaded();
    GameApplication* second = heldApplication();
    EXPECT_EQ(GameApplication::getInstance(), second);
    EXPECT_EQ(host.audio().callsOf(AudioCallKind::End).size(), 1u);

    crownband_library_unloaded();
    EXPECT_EQ(heldApplication(), nullptr);
    EXPECT_EQ(GameApplication::getInstance(), nullptr);
    // The count runs on from the clear above: one End for the replaced application and a second
    // for the unloaded one.
    EXPECT_EQ(host.audio().callsOf(AudioCallKind::End).size(), 2u);
}

// Notes what the files look like when the music is resumed.
class ProbeBackend : public engine::AudioBackend {
  public:
    explicit ProbeBackend(std::string workingSave, bool* sawFile)
        : workingSave_(std::move(workingSave)), sawFile_(sawFile) {}
    void preloadEffect(const std::string&) override {}
    void playEffect(unsigned, const std::string&, bool, float, float, float) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void playMusic(const std::string&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override { *sawFile_ = fs::exists(workingSave_); }
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    void end() override {}

  private:
    std::string workingSave_;
    bool* sawFile_;
};

class StartupLifeCycle : public ::testing::Test {
  protected:
    // The audio engine is shared, so the probe must be taken out before the next test. This runs
    // while host is still alive, since fixture members are destroyed after TearDown().
    void TearDown() override { engine::audioEngine().setBackend(nullptr); }
    TestHost host;
};

TEST_F(StartupLifeCycle, BackgroundScramblesAwayThePlainFilesAndForegroundRestoresThem) {
    const engine::Bytes working = readBytes(host.dataPath(".tmp/0"));
    // Two failed reads would compare equal as empty byte lists, so the first has to be seen to
    // hold something.
    ASSERT_FALSE(working.empty());

    host.enterBackground();
    // The whole .tmp folder goes, not just the files in it.
    EXPECT_FALSE(host.dataExists(".tmp"));
    EXPECT_TRUE(host.dataExists(".save/back"));
    EXPECT_TRUE(host.dataExists(".save/gl"));
    EXPECT_FALSE(host.director().isAnimating());

    host.enterForeground();
    EXPECT_TRUE(host.director().isAnimating());
    // Scrambling and restoring has to give back the same bytes, not merely a database that opens.
    EXPECT_EQ(readBytes(host.dataPath(".tmp/0")), working);
    EXPECT_TRUE(host.dataExists(".tmp/main"));
    EXPECT_TRUE(host.dataExists(".tmp/gl"));
    EXPECT_EQ(host.queryWorkingSave("SELECT count(*) FROM table_save"), (TestHost::Rows{{"0"}}));
}

TEST_F(StartupLifeCycle, MusicResumesOnlyWithARecordedNameAndBeforeTheFilesReturn) {
    struct Case {
        std::string currentBgm;
        bool resumed;
    };
    for (const Case& c : {Case{"", false}, Case{"town.m4a", true}}) {
        SCOPED_TRACE(c.currentBgm);
        // Starts as true so that false can only come from the probe having run while the file was
        // missing.
        bool sawWorkingSave = true;
        engine::audioEngine().setBackend(
            std::make_unique<ProbeBackend>(host.dataPath(".tmp/0"), &sawWorkingSave));
        // The recorded name decides whether music resumes. The first case leaves it empty although
        // the title's music was playing, and that music stays paused.
        host.app().current_game_set.current_bgm = c.currentBgm;
        if (!c.currentBgm.empty()) {
            CommonFunction::playBackgroundMusic(c.currentBgm, true);
        }
        CommonFunction::playEffect("step.m4a", true);
        // Drops the calls made while setting up, so the counts below cover just the trip to the
        // background and back.
        host.audio().clear();

        host.enterBackground();
        EXPECT_TRUE(host.audio().musicPaused());
        EXPECT_EQ(host.audio().callsOf(AudioCallKind::StopAllEffects).size(), 1u);
        host.enterForeground();

        EXPECT_EQ(host.audio().callsOf(AudioCallKind::ResumeMusic).size(), c.resumed ? 1u : 0u);
        EXPECT_EQ(host.audio().musicPaused(), !c.resumed);
        if (c.resumed) {
            // The working save was still gone when the music came back.
            EXPECT_FALSE(sawWorkingSave);
            EXPECT_EQ(host.audio().currentMusic(), "sound/bgm/town.m4a");
        }
    }
}

TEST_F(StartupLifeCycle, NothingScheduledRunsInTheBackground) {
    engine::Node* node = engine::Node::create();
    host.scene()->addChild(node);
    int frames = 0;
    int ticks = 0;
    // An interval of 0 means once per frame, while the other callback waits for 0.01 s to add up.
    // The pair shows both whether frames run and whether time passes.
    node->schedule([&](float) { ++frames; }, 0, "frames");
    node->schedule([&](float) { ++ticks; }, 0.01f, "ticks");
    host.stepFrames(3);
    const int framesBefore = frames;
    const int ticksBefore = ticks;
    // Guards against a callback that never ran, for which an unchanged count would prove nothing.
    ASSERT_GT(framesBefore, 0);

    host.enterBackground();
    host.stepFrames(30);
    EXPECT_EQ(frames, framesBefore);
    EXPECT_EQ(ticks, ticksBefore);

    // Back in front, time spent away does not pile up: the first frame has dt 0.
    host.enterForeground();
    host.stepFrames(1);
    EXPECT_EQ(frames, framesBefore + 1);
    // The frame callback runs on this first frame, but with no time added the 0.01 s one is not
    // due. The frame after it carries time again, and the ticks go on.
    EXPECT_EQ(ticks, ticksBefore);
    host.stepFrames(1);
    EXPECT_GT(ticks, ticksBefore);
}

}  // namespace
}  // namespace game
