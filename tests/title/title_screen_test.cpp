#include <memory>

#include "engine/platform/http_client.h"
#include "engine/platform/http_scripted_transport.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "tests/title/title_fixture.h"

namespace game::title_test {
namespace {

using TitleScreen = TitleTest;

int bannerCalls(const engine::HostCallRecorder& calls) {
    int n = 0;
    for (const auto& call : calls.calls()) {
        n += call.method == "setBanner" && call.args == std::vector<engine::HostArgument>{true};
    }
    return n;
}

TEST_F(TitleScreen, LaunchShowsTheTitleWithItsMusicAndTheIntro) {
    host->stepFrames(2);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(host->app().current_game_set.current_bgm, "main_theme.m4a");
    EXPECT_EQ(host->audio().currentMusic(), "sound/bgm/main_theme.m4a");
    EXPECT_TRUE(host->audio().musicLooping());
    EXPECT_NE(titleChild(Title::kTagIntroOverlay), nullptr);
    EXPECT_EQ(titleChild(Title::kTagStartLabel), nullptr);
    auto* name = static_cast<engine::Label*>(titleChild(Title::kTagTitleLabel));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "银冠旅团的守财奴");
    EXPECT_EQ(name->getScaleY(), 0.0f);
    host->stepSeconds(1.6);  // d = 0.5 at launch, then 0.5 s wait and 0.5 s growth
    EXPECT_FLOAT_EQ(name->getScaleY(), 1.0f);
}

struct IntroCase {
    float transition;   // the running game's transition time when the title is made
    double waitStarts;  // seconds until the input wait
};

class IntroDelay : public TitleTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(IntroDelay, TheIntroWaitsHalfTheTransitionTimeFromOneSecondOn) {
    host->stepFrames(2);
    host->app().current_game_set.transition_duration = GetParam().transition;
    backToTitle();
    EXPECT_FLOAT_EQ(host->app().current_game_set.transition_duration, 1.0f);
    host->stepSeconds(GetParam().waitStarts - 0.1);
    EXPECT_EQ(titleChild(Title::kTagStartLabel), nullptr);
    host->stepSeconds(0.2);
    EXPECT_NE(titleChild(Title::kTagStartLabel), nullptr);
    EXPECT_EQ(titleChild(Title::kTagIntroOverlay), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, IntroDelay,
                         ::testing::Values(IntroCase{1.0f, 6.5}, IntroCase{3.0f, 7.5},
                                           IntroCase{0.7f, 6.0}),
                         [](const auto& info) {
                             return "Transition" + std::to_string(int(info.param.transition * 10)) +
                                    "Tenths";
                         });

TEST_F(TitleScreen, ATapDuringTheIntroEndsItOnce) {
    host->stepSeconds(0.7);
    hostCalls.clear();
    tapScreen();
    EXPECT_EQ(titleChild(Title::kTagIntroOverlay), nullptr);
    EXPECT_FLOAT_EQ(titleChild(Title::kTagTitleLabel)->getScaleY(), 1.0f);
    ASSERT_NE(titleChild(Title::kTagStartLabel), nullptr);
    EXPECT_NE(titleChild(Title::kTagCreditMenu), nullptr);
    // The overlay's own call never comes: the input wait ran once.
    host->stepSeconds(8);
    EXPECT_EQ(bannerCalls(hostCalls), 1);
}

TEST_F(TitleScreen, LeavingTheTitleShowsTheBannerAgain) {
    skipIntro();
    hostCalls.clear();
    host->director().replaceScene(engine::Scene::create());
    host->stepFrames(3);
    ASSERT_EQ(title(), nullptr);
    EXPECT_EQ(bannerCalls(hostCalls), 1);
}

TEST_F(TitleScreen, TheTitleAsksForMailOnADayAfterTheStoredLogin) {
    host->stepFrames(2);
    auto transport = std::make_unique<engine::ScriptedHttpTransport>();
    const engine::ScriptedHttpTransport* sent = transport.get();
    engine::httpClient().setTransport(std::move(transport));
    host->app().const_game_set.last_login_date = "2019-07-31";  // the clock says 2019-08-01
    backToTitle();
    EXPECT_EQ(sent->requests().size(), 1u);
    engine::httpClient().cancelAll();
    engine::httpClient().setTransport(nullptr);
}

TEST_F(TitleScreen, WaitingAgainKeepsTheBlinkingStartAndShowsTheCreditButtonAtOnce) {
    skipIntro();
    host->stepSeconds(0.6);  // the credit button has faded in
    engine::Node* start = titleChild(Title::kTagStartLabel);
    const uint8_t opacity = start->getOpacity();
    title()->inputWaitTitle();
    EXPECT_EQ(titleChild(Title::kTagStartLabel), start);
    EXPECT_EQ(start->getOpacity(), opacity);
    auto* credit =
        static_cast<engine::MenuItem*>(titleChild(Title::kTagCreditMenu)->getChildren().front());
    EXPECT_EQ(credit->getOpacity(), 255);
    // The blink runs on: it is half visible a second later.
    host->stepSeconds(1.25);
    EXPECT_NE(start->getOpacity(), opacity);
}

TEST_F(TitleScreen, DecorationsDriftInFromTheTopRightAndGoOnArrival) {
    skipIntro();
    auto* batch = host->findByType<engine::SpriteBatch>();
    ASSERT_NE(batch, nullptr);
    batch->removeAllChildren();
    // Per tick: r (spawn when r % 6 == 0), scale, x, duration, target x, target y, hop.
    engine::setRandomSource(
        std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{6, 1, 7, 1, 3, 250, 0, 5}));
    host->stepSeconds(0.05);
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    auto* first = static_cast<engine::Sprite*>(batch->getChildren()[0]);
    // Known by name: once it is gone its address may belong to a newer decoration.
    first->setName("first");
    EXPECT_EQ(first->getScale(), 2.0f);
    EXPECT_EQ(first->getColor(), engine::Color3B::BLACK);
    EXPECT_GT(first->getNumberOfRunningActions(), 1u);  // it hops
    // From (160 + 7, 490) towards (-160 + (-3 mod 2^32) % 100, 250 % 120) over 3 s; halfway
    // within a frame or two.
    host->stepSeconds(1.5);
    EXPECT_NEAR(first->getPositionX(), (167.0f + (-160.0f + 93.0f)) / 2, 4.0f);
    EXPECT_NEAR(first->getPositionY(), (490.0f + 10.0f) / 2, 8.0f);
    // The next ticks draw 5 (no decoration) and then spawn again: many more than the batch's
    // first capacity of 29 live at once, and each goes when it arrives.
    engine::setRandomSource(
        std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{0, 0, 0, 0, 0, 0, 1}));
    host->stepSeconds(2.0);
    EXPECT_GT(batch->getChildrenCount(), 29u);
    host->stepSeconds(0.5);
    for (engine::Node* child : batch->getChildren()) {
        EXPECT_NE(child->getName(), "first");
    }
    engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{1}));
    host->stepSeconds(2.1);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace game::title_test
