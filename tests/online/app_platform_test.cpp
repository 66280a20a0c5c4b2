/*
 * Drives the calls from the game to its host and back, with the game booted headless and a
 * recorder noting what the host would receive. Outgoing tests call AppPlatform or CommonFunction
 * and compare the recorded method, JNI signature and arguments. A screenshot, and a share that
 * carries one, finishes over later frames, so those tests step the host before they look. Incoming
 * tests call a native method by name through the host bridge, and its effect shows only once the
 * next frame has run.
 */
#include "game/core/app_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/host_bridge_recorder.h"
#include "engine/platform/message_box.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "game/app/game_application.h"
#include "game/core/common_function.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Throws std::bad_variant_access when the argument holds something other than a string, so a wrong
// type fails the test instead of being compared.
std::string text(const engine::HostArgument& argument) {
    return std::get<std::string>(argument);
}

// The game booted headless with a plain scene running and the host's methods recorded.
class Bridge : public ::testing::Test {
  protected:
    // The order matters: the links and the scene come first, then two frames, and only then the
    // clearing, so that calls and message boxes from the boot are not counted by a test. The
    // opaque red layer is what the screenshot test looks for in its pixels.
    void SetUp() override {
        AppPlatform::resetLinks();
        AppPlatform::links().review = "https://review.test/page";
        AppPlatform::links().store = "https://store.test/app";
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255)));
        host.director().replaceScene(scene);
        host.stepFrames(2);
        calls.clear();
        engine::clearShownMessageBoxes();
    }
    // The links are static and outlive the fixture, so they are reset here as well as in SetUp and
    // no test address reaches a later test.
    void TearDown() override { AppPlatform::resetLinks(); }

    // Declared before the host, so it is built first and destroyed last: the recorder is there for
    // the host's whole life. Keep this order.
    engine::HostCallRecorder calls;
    testing_support::TestHost host;
};

TEST_F(Bridge, EachCallReachesItsHostMethodWithTheExactArguments) {
    AppPlatform::openUrl("https://x.test/a?b=c");
    AppPlatform::openAd();
    AppPlatform::openMovieAd();
    AppPlatform::setBanner(true);
    AppPlatform::openTwitter("hello", "", "https://store.test/app");
    // Stops the test here on a wrong count, since the indexes below would otherwise run past the
    // end.
    ASSERT_EQ(calls.calls().size(), 5u);
    const auto& c = calls.calls();
    EXPECT_EQ(c[0].method, "openUrl");
    EXPECT_EQ(c[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(c[0].args, (std::vector<engine::HostArgument>{std::string("https://x.test/a?b=c")}));
    EXPECT_EQ(c[1].method, "openAd");
    EXPECT_EQ(c[1].signature, "()V");
    EXPECT_TRUE(c[1].args.empty());
    EXPECT_EQ(c[2].method, "openMovieAd");
    EXPECT_EQ(c[2].signature, "()V");
    EXPECT_EQ(c[3].method, "setBanner");
    // In JNI notation Z is a boolean argument and the V after the brackets a void return.
    EXPECT_EQ(c[3].signature, "(Z)V");
    EXPECT_EQ(c[3].args, (std::vector<engine::HostArgument>{true}));
    EXPECT_EQ(c[4].method, "openTwitter");
    EXPECT_EQ(c[4].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    // Text and link are joined by one space into a single argument. An empty picture path stays an
    // empty string and is not turned into a copy's path.
    EXPECT_EQ(c[4].args, (std::vector<engine::HostArgument>{
                             std::string("hello https://store.test/app"), std::string()}));
}

TEST_F(Bridge, AnAbsentHostMethodDoesNothing) {
    for (const auto& method : engine::HostCallRecorder::hostMethods()) {
        calls.setPresent(method.name, false);
    }
    AppPlatform::openUrl("https://x.test/");
    AppPlatform::openAd();
    AppPlatform::openMovieAd();
    AppPlatform::setBanner(true);
    AppPlatform::openTwitter("t", "objects/gacha_rare.png", "u");
    EXPECT_TRUE(calls.calls().empty());
    // This picture would be copied to acv.png for the share, as the next test shows. With the host
    // method absent, not even the file is made.
    EXPECT_FALSE(fs::exists(host.writableDir() + "acv.png"));
}

TEST_F(Bridge, APictureOutsideTheWritableFolderIsCopiedThere) {
    AppPlatform::openTwitter("t", "objects/gacha_rare.png", "u");
    const std::string copy = host.writableDir() + "acv.png";
    ASSERT_EQ(calls.calls().size(), 1u);
    EXPECT_EQ(text(calls.calls()[0].args[1]), copy);
    engine::FileData asset =
        engine::FileUtils::instance().getDataFromFile("objects/gacha_rare.png");
    ASSERT_TRUE(asset.ok);
    EXPECT_EQ(engine::FileUtils::instance().getDataFromFile(copy).bytes, asset.bytes);

    // A picture already in the writable folder is passed as it is.
    calls.clear();
    const std::string own = host.writableDir() + "screenshot.png";
    AppPlatform::openTwitter("t", own, "u");
    EXPECT_EQ(text(calls.calls()[0].args[1]), own);

    // A missing picture still passes the copy's path, over an emptied copy.
    calls.clear();
    AppPlatform::openTwitter("t", "objects/no_such_picture.png", "u");
    EXPECT_EQ(text(calls.calls()[0].args[1]), copy);
    EXPECT_EQ(fs::file_size(copy), 0u);
}

TEST_F(Bridge, SharesCarryTheirLinesAndGoOutOnlyOnceTheScreenshotIsWritten) {
    const std::string shot = host.writableDir() + "screenshot.png";
    // The second argument shows up in neither the text nor the picture path checked below.
    CommonFunction::openTwitter("M", "ignored");
    // The call returns before the share: the picture is written, the host not yet called.
    EXPECT_TRUE(calls.calls().empty());
    bool fileWhenShared = false;
    calls.clear();
    host.stepUntil(
        [&] {
            if (!calls.calls().empty()) {
                // Sampled at the first check that sees a call, so a picture written only after the
                // share would leave this false.
                fileWhenShared = fs::exists(shot);
                return true;
            }
            return false;
        },
        10);
    ASSERT_EQ(calls.calls().size(), 1u);
    EXPECT_TRUE(fileWhenShared);
    EXPECT_EQ(text(calls.calls()[0].args[0]),
              "M\n#银冠旅团的守财奴\n【iOS/Android】 https://store.test/app");
    EXPECT_EQ(text(calls.calls()[0].args[1]), shot);

    calls.clear();
    CommonFunction::openLINE("M");
    host.stepFrames(3);
    ASSERT_EQ(calls.calls().size(), 1u);
    // Both shares go through the same host method. This one has no tag line and passes an empty
    // picture path.
    EXPECT_EQ(calls.calls()[0].method, "openTwitter");
    EXPECT_EQ(text(calls.calls()[0].args[0]), "M\n【iOS/Android】 https://store.test/app");
    EXPECT_EQ(text(calls.calls()[0].args[1]), "");

    calls.clear();
    CommonFunction::openReview();
    // No frame is stepped before this check: the review page is opened within the call itself.
    ASSERT_EQ(calls.calls().size(), 1u);
    EXPECT_EQ(calls.calls()[0].args,
              (std::vector<engine::HostArgument>{std::string("https://review.test/page")}));
}

TEST_F(Bridge, TheScreenshotIsTwiceTheDesignSizeAndTheSceneIsRestoredAfterIt) {
    bool saved = false;
    std::string path;
    ASSERT_TRUE(CommonFunction::saveScreenShot("shot.png",
                                               [&](engine::RenderTexture*, const std::string& p) {
                                                   saved = true;
                                                   path = p;
                                               }));
    engine::Scene* scene = host.director().getRunningScene();
    // The doubled scale lasts beyond the call, until the frames stepped below have taken the
    // picture.
    EXPECT_FLOAT_EQ(scene->getScale(), 2.0f);
    host.stepSeconds(0.05);
    EXPECT_TRUE(saved);
    EXPECT_FLOAT_EQ(scene->getScale(), 1.0f);
    EXPECT_EQ(scene->getPosition(), engine::Vec2(0, 0));
    engine::PixelImage picture = engine::readPng(path);
    // 640 by 960 is twice 320 by 480.
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 960);
    // The red backdrop covers the whole doubled picture, corners included.
    for (auto [x, y] : {std::pair{1, 1}, {638, 1}, {1, 958}, {638, 958}, {320, 480}}) {
        // The points lie one pixel inside each corner, as x runs to 639 and y to 959, plus one in
        // the middle. Opaque red packs to the same number in RGBA and ABGR order.
        EXPECT_EQ(picture.pixelAt(x, y), 0xFF0000FFu) << x << "," << y;
    }
}

TEST_F(Bridge, AScreenshotThatCannotBeWrittenSharesNothing) {
    // The folder does not exist, so the write fails. The callback makes a host call only to leave
    // a trace in the recorder if it were run.
    CommonFunction::saveScreenShot(
        "no_such_folder/screenshot.png",
        [&](engine::RenderTexture*, const std::string&) { AppPlatform::openAd(); });
    host.stepFrames(3);
    EXPECT_TRUE(calls.calls().empty());
}

TEST_F(Bridge, ARewardedVideoGivesTwoPremiumCurrencyAndSaves) {
    GameApplication& app = host.app();
    // Picks slot 1, the one whose saved row is read back below.
    app.const_game_set.game_no = 1;
    app.current_game_set.rare_money = 10;
    // From the host's own thread, as the host calls back.
    std::thread([] {
        // Two closings arrive before a single frame. Each must be rewarded on its own, not merged
        // into one.
        engine::hostBridge().callNativeFromHost("MovieAdClose");
        engine::hostBridge().callNativeFromHost("MovieAdClose");
    }).join();
    EXPECT_EQ(app.current_game_set.rare_money, 10);  // nothing before the engine's next frame
    host.stepFrames(1);
    // 10 + 2 + 2: both waiting calls are handled in the same frame.
    EXPECT_EQ(app.current_game_set.rare_money, 14);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 2u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "感谢观看");
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "获得2个dure，切换场景后会自动获得。");
    EXPECT_EQ(host.querySlot(1, "SELECT rare_money FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"14"}}));
    int logged = 0;
    for (const auto& line : host.logs()) {
        logged += line.text == "gwad MovieAdClose";
    }
    EXPECT_EQ(logged, 2);

    // One below the cap: adding 2 would give 1000000000, but the amount stops at 999999999. The
    // direct call needs no frame to take effect.
    app.current_game_set.rare_money = 999999998;
    AppPlatform::MovieAdClose();
    EXPECT_EQ(app.current_game_set.rare_money, 999999999);
}

TEST_F(Bridge, GameEndFromTheHostEndsTheDirector) {
    // Called from the test's own thread this time, and still held back until the next frame.
    engine::hostBridge().callNativeFromHost("gameEndJni");
    EXPECT_FALSE(host.director().hasEnded());
    host.stepFrames(1);
    EXPECT_TRUE(host.director().hasEnded());
    bool logged = false;
    for (const auto& line : host.logs()) {
        logged |= line.text == "gameEndJni";
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace game
