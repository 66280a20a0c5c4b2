/*
 * Opens the credits roll over the title and checks what it shows, which addresses its buttons hand
 * to the platform, how its text is drawn and where taps end up. The link settings are shared
 * state, so the fixture resets them around each test. A test puts links or a support ID in place
 * first, calls openCredits(), and then looks up nodes in the live scene. Outcomes are read from
 * the scene tree, the recorded host calls, the recorded sound effects and, for bold text, a
 * screenshot.
 */
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/scroll_view.h"
#include "game/core/app_platform.h"
#include "tests/title/title_fixture.h"

namespace game::title_test {
namespace {

class CreditWindow : public TitleTest {
  protected:
    // The links are reached through a static accessor, apart from the host object, so addresses
    // set by one test could show up in another without a reset on both sides.
    void SetUp() override {
        TitleTest::SetUp();
        AppPlatform::resetLinks();
    }
    void TearDown() override {
        AppPlatform::resetLinks();
        TitleTest::TearDown();
    }

    engine::Node* creditWindow() const { return titleChild(Title::kTagCreditWindow); }
    // Expects the title as launched, with its intro still to skip. It returns void because the
    // ASSERT macros leave the function they stand in with a plain return.
    void openCredits() {
        skipIntro();
        host->stepSeconds(0.6);
        auto* credit = titleChild(Title::kTagCreditMenu)->getChildren().front();
        ASSERT_TRUE(host->tapNode(credit));
        host->stepSeconds(0.35);
        ASSERT_NE(creditWindow(), nullptr);
    }
    // The button of the framed link window that holds `text`.
    engine::MenuItem* linkButton(const std::string& text) const {
        // The window is two parents above its text, so the search for the button starts there. A
        // text that is not in the scene gives nullptr.
        engine::Label* label = host->findLabel(text);
        engine::Node* window = label ? label->getParent()->getParent() : nullptr;
        return window ? findItem(window, -1) : nullptr;
    }
    std::vector<engine::MenuItem*> socialIcons() const {
        std::vector<engine::MenuItem*> icons;
        // The icons carry no text to find them by; a sprite as the normal image together with the
        // scale picks them out. 0.25 is exact in binary, so comparing the float with == is
        // reliable.
        for (engine::Node* node : host->findAll([](const engine::Node* n) {
                 auto* item = dynamic_cast<const engine::MenuItem*>(n);
                 return item && dynamic_cast<engine::Sprite*>(item->getNormalImage()) &&
                        item->getScale() == 0.25f;
             })) {
            // The predicate has already established the type, so no second dynamic_cast is needed.
            icons.push_back(static_cast<engine::MenuItem*>(node));
        }
        return icons;
    }
    std::vector<std::string> openedUrls() const {
        std::vector<std::string> urls;
        // Call order is kept and repeats stay in, so a button that fires twice is noticed.
        for (const auto& call : hostCalls.calls()) {
            if (call.method == "openUrl") {
                urls.push_back(std::get<std::string>(call.args[0]));
            }
        }
        return urls;
    }
};

TEST_F(CreditWindow, OpensOverTheTitleWithoutTheStartButtonAndScrollsFromTheTop) {
    openCredits();
    EXPECT_EQ(titleChild(Title::kTagStartLabel), nullptr);
    EXPECT_EQ(titleChild(Title::kTagFullScreenMenu), nullptr);
    EXPECT_NE(titleChild(Title::kTagCreditMenu), nullptr);
    auto* scroll = host->findByType<engine::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), engine::Size(320, 348));
    // That is -1222: with y up, the roll starts so far below the view that its top edge meets the
    // view's top, -1222 + 1570 = 348.
    EXPECT_EQ(scroll->getContentOffset(), engine::Vec2(0, 348 - 1570));
    EXPECT_NE(host->findLabel("企划·开发"), nullptr);
    // No server account yet: the ID box holds a full-width space.
    EXPECT_NE(host->findLabel("　"), nullptr);
}

TEST_F(CreditWindow, TheSupportIdIsShownOnceTheServerGaveOne) {
    host->app().const_game_set.support_id = "A1B2C3";
    openCredits();
    EXPECT_NE(host->findLabel("A1B2C3"), nullptr);
}

TEST_F(CreditWindow, EveryLinkOpensItsAddressAndLeavesTheWindowOpen) {
    // A reference into the shared settings, filled before the window opens. Seven different
    // addresses let the final comparison tell swapped buttons apart.
    LinkSettings& links = AppPlatform::links();
    links.publisherHome = "https://a.test/home";
    links.developerSocial = "https://a.test/dev";
    links.directorSocial = "https://a.test/director";
    links.audioSocial = "https://a.test/audio";
    links.engineSite = "https://a.test/engine";
    links.support = "https://a.test/support";
    links.privacyPolicy = "https://a.test/privacy";
    openCredits();

    // The top of the roll is on screen: a real tap.
    ASSERT_TRUE(host->tapNode(linkButton("其他应用")));
    host->stepFrames(2);
    // Further down, the buttons are pressed as the menu would.
    for (const char* text : {"Powered by", "报告BUG等", "隐私条款"}) {
        engine::MenuItem* button = linkButton(text);
        ASSERT_NE(button, nullptr) << text;
        // Calls the item directly; a touch would need the button to be inside the visible part of
        // the roll.
        button->activate();
    }
    std::vector<engine::MenuItem*> icons = socialIcons();
    ASSERT_EQ(icons.size(), 3u);
    for (engine::MenuItem* icon : icons) {
        icon->activate();
    }
    // The order is that of the presses: the tap, the three buttons, then the icons as findAll
    // meets them. Comparing whole lists also catches a missing or extra call.
    EXPECT_EQ(openedUrls(),
              (std::vector<std::string>{"https://a.test/home", "https://a.test/engine",
                                        "https://a.test/support", "https://a.test/privacy",
                                        "https://a.test/dev", "https://a.test/director",
                                        "https://a.test/audio"}));
    EXPECT_NE(creditWindow(), nullptr);
}

TEST_F(CreditWindow, PoweredByAndTheEngineNameAreBold) {
    openCredits();
    engine::Label* powered = host->findLabel("Powered by");
    ASSERT_NE(powered, nullptr);
    std::vector<engine::Label*> labels;
    // The engine name is reached as the other label in the same box, so its text need not be known
    // here.
    for (engine::Node* child : powered->getParent()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            labels.push_back(label);
        }
    }
    ASSERT_EQ(labels.size(), 2u);
    // Rolled up until the box is in the middle of the view.
    auto* scroll = host->findByType<engine::ScrollView>();
    const float boxY = powered->getParent()->convertToWorldSpace(engine::Vec2(0, 0)).y;
    // Shifts the roll by the box's distance from y 200: a box at world y -500 adds 700 to the
    // offset and lands at 200. The labels are measured only after this, because their world
    // positions move with the roll.
    scroll->setContentOffset(scroll->getContentOffset() + engine::Vec2(0, 200 - boxY));
    host->stepFrames(2);
    const engine::PixelImage shot = host->screenshot();
    testing_support::TestHost::keepPicture(shot, "credits_powered_by.png");
    for (engine::Label* label : labels) {
        EXPECT_TRUE(label->isBold()) << label->getString();
        const engine::Rect box = testing_support::TestHost::worldBoundingBox(label);
        int ink = 0;
        for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
            for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
                // Each comparison adds 1 or 0. Blended edge pixels are not pure white and do not
                // count.
                ink += shot.pixelAt(x, y) == testing_support::TestHost::rgba(255, 255, 255);
            }
        }
        EXPECT_GT(ink, 40) << label->getString();
    }
}

TEST_F(CreditWindow, TapsBesideItsControlsAreSwallowed) {
    openCredits();
    // Drops whatever opening the window recorded, so the empty list below speaks for these two
    // taps alone.
    host->audio().clear();
    host->tap(304, 464);  // the credit button lies beneath
    host->stepFrames(2);
    host->tap(160, 30);  // below the back bar
    host->stepFrames(2);
    EXPECT_TRUE(host->audio().effectPaths().empty());
    EXPECT_NE(creditWindow(), nullptr);
    // A tap that fell through to the title could have opened this window, as tapScreen() does once
    // the credits are closed.
    EXPECT_EQ(titleChild(Title::kTagDataWindow), nullptr);
}

TEST_F(CreditWindow, BackClosesItAndTheTitleWaitsAgain) {
    openCredits();
    host->audio().clear();
    ASSERT_TRUE(tapText("返回"));
    EXPECT_EQ(creditWindow(), nullptr);
    EXPECT_NE(titleChild(Title::kTagStartLabel), nullptr);
    EXPECT_EQ(host->audio().effectPaths(), (std::vector<std::string>{"sound/effect/cancel.m4a"}));
    // Shows that the title takes input again, not merely that its label is back.
    tapScreen();
    EXPECT_NE(dataWindow(), nullptr);
}

}  // namespace
}  // namespace game::title_test
