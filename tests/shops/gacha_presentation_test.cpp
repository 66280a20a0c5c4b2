/*
 * Makes draws from pinned random values, then steps the host's clock and reads the scene graph to
 * check the show that follows. A test opens a machine, draws through the fixture's short cut,
 * starts the show with effectGacha, and looks for the capsules, the white-out, the sliding rows
 * and the description at chosen moments. The checks lean on absolute times, counted by adding up
 * the steps since the show began, so a changed step shifts the checks after it. Other tests leave
 * the clock alone and call the caption, share-text or result-list methods directly. The last one
 * compares whole screenshots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/host_bridge_recorder.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "tests/shops/gacha_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::GachaWindow;
using game::kSkillType;
using testing_support::TestHost;

// Finds the parts of the show by their z order, since they are looked up without tags: 4 for a
// capsule, 100 for the dim result layer and 105 for the flash. If the window changes one of these,
// the helpers report null, an empty list or 0 instead of failing by themselves.
class GachaShow : public gachatest::GachaTest {
  protected:
    // A machine with `count` draws made by the pinned values and its show started.
    GachaWindow* showOf(const std::vector<std::vector<float>>& rates, std::vector<uint32_t> values,
                        int count = 1) {
        // Pays for ten draws at the price of 100 used below, the largest count the tests ask for.
        game().money = 1000;
        GachaWindow* machine = openMachine(false, 100, rates);
        // Installed after the machine is open, so that opening cannot use up values meant for the
        // draws. The show started below goes on with the same cycling sequence.
        pinRandom(std::move(values));
        draw(machine, count);
        machine->effectGacha();
        return machine;
    }
    // Gives null once the show has taken the flash away, which a test uses as the sign that it is
    // over. The flash is a child of the window itself, not of its content layer.
    static engine::LayerColor* flash(GachaWindow* m) {
        for (engine::Node* child : m->getChildren()) {
            if (child->getLocalZOrder() == 105) {
                return dynamic_cast<engine::LayerColor*>(child);
            }
        }
        return nullptr;
    }
    // The result rows, in the dim layer over the content.
    static std::vector<engine::Node*> rows(GachaWindow* m) {
        for (engine::Node* child : m->getContentLayer()->getChildren()) {
            // Both conditions count: z order 100 alone need not mean the dim layer. The vector is
            // a copy, but it holds plain pointers to the rows, so it must be fetched again after
            // the list is rebuilt.
            if (child->getLocalZOrder() == 100 && dynamic_cast<engine::LayerColor*>(child)) {
                return child->getChildren();
            }
        }
        return {};
    }
    static int capsules(GachaWindow* m) {
        int n = 0;
        for (engine::Node* child : m->getContentLayer()->getChildren()) {
            n += child->getLocalZOrder() == 4 ? 1 : 0;
        }
        return n;
    }
};

// Steps add up from the start of the show: 2.15 is just before the flash begins at 2.2, 2.25 just
// after, and 2.45 is past its peak at 2.4.
TEST_F(GachaShow, OneDrawFlashesAt2point2SecondsAndItsRowSlidesInHalfASecondAfterThePeak) {
    GachaWindow* machine = showOf(gachatest::kFieldRates, {0});
    EXPECT_EQ(capsules(machine), 1);
    ASSERT_NE(flash(machine), nullptr);
    host.stepSeconds(2.15);
    EXPECT_EQ(flash(machine)->getOpacity(), 0);
    host.stepSeconds(0.1);
    EXPECT_GT(flash(machine)->getOpacity(), 0);
    host.stepSeconds(0.2);  // past the peak: the list is built, the row waits on the right
    ASSERT_EQ(rows(machine).size(), 1u);
    const float width = machine->getContentLayer()->getContentSize().width;
    EXPECT_EQ(rows(machine)[0]->getPositionX(), width);
    // The clock now stands at 3.0. A row that sets off at the peak, 2.4, and slides for 0.5
    // seconds arrived at 2.9, so it rests at x 10. The menu for another draw is still absent here
    // and is there by 4.0.
    host.stepSeconds(0.55);
    EXPECT_EQ(rows(machine)[0]->getPositionX(), 10);
    EXPECT_EQ(machine->getHeader()->getContentNode()->getChildByTag(GachaWindow::kTagOneMoreMenu),
              nullptr);
    host.stepSeconds(1);
    EXPECT_EQ(flash(machine), nullptr);
    EXPECT_NE(machine->getHeader()->getContentNode()->getChildByTag(GachaWindow::kTagOneMoreMenu),
              nullptr);
}

TEST_F(GachaShow, TheFlashWaitsForTheLatestCapsule) {
    // Every random value the same: the second capsule starts value % 5 tenths late.
    const struct {
        // Sets the delay of the second capsule: 0 % 5 gives none, 7 % 5 = 2 gives 0.2 seconds and
        // 4 % 5 = 4 gives 0.4. Added to 2.2 these make the times beside them, at which the flash
        // starts to become visible.
        uint32_t value;
        double peak;
    } cases[] = {{0, 2.2}, {7, 2.4}, {4, 2.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Refilled in each pass, because two draws cost 200.
        game().money = 1000;
        GachaWindow* machine = openMachine();
        pinRandom({0});
        draw(machine, 2);
        // Pinned a second time so that the value steers the show alone; the draws above were made
        // with 0 and give the same results in each pass.
        pinRandom({c.value});
        machine->effectGacha();
        host.stepSeconds(c.peak - 0.05);
        EXPECT_EQ(flash(machine)->getOpacity(), 0);
        host.stepSeconds(0.1);
        EXPECT_GT(flash(machine)->getOpacity(), 0);
        // Takes the machine away before the next pass opens its own; the frame lets the removal
        // take effect.
        machine->removeFromParent();
        host.stepFrames(1);
    }
}

TEST_F(GachaShow, TenDrawsFillTheListTopDownTheLastSlidingLast) {
    GachaWindow* machine = showOf(gachatest::kFieldRates, {0, 1, 2, 3, 4, 5, 6}, 10);
    EXPECT_EQ(capsules(machine), 10);
    // Built at the peak, the list exists from 2.8 at the latest, so its rows can be counted
    // without knowing how late the capsules started.
    host.stepSeconds(2.85);  // past the latest possible peak (2.6 + 0.2)
    const auto list = rows(machine);
    ASSERT_EQ(list.size(), 10u);
    const float h = machine->getContentLayer()->getContentSize().height;
    // The row height is a tenth of the content height cut to a whole number; a height of 325 would
    // give 32, not 32.5. The same cut is needed here for the exact comparison below.
    const float R = static_cast<float>(static_cast<int>(h / 10));
    for (size_t i = 0; i < list.size(); ++i) {
        // A row's y is its lower edge, so the first row lies one row height below the top and the
        // tenth lies ten below it.
        EXPECT_EQ(list[i]->getPositionY(), h - R * static_cast<float>(i + 1)) << i;
    }
    host.stepSeconds(2);
    for (engine::Node* row : rows(machine)) {
        EXPECT_EQ(row->getPositionX(), 10);
    }
}

TEST_F(GachaShow, ARowShowsBottomStarsInYellowThenTopStarsInTheElementColourAndNew) {
    // Top 6 (rarity 3, red) and bottom 4 (rarity 2), both new.
    GachaWindow* machine = showOf({{3, 50}, {2, 50}}, {0, 0, 5000, 0});
    // Each half takes two values, one for the rarity and one for the entry within it. With two
    // rates of 50, the value 0 falls in the first, rarity 3, and 5000 in the second, rarity 2. The
    // result lists the top number, then the bottom number; the last value is 1 here, where the row
    // shows "NEW!".
    ASSERT_EQ(machine->getResults()[0], (std::vector<int>{6, 4, 1}));
    host.stepSeconds(3);
    ASSERT_EQ(rows(machine).size(), 1u);
    engine::Node* row = rows(machine)[0];
    engine::SpriteBatch* stars = nullptr;
    for (engine::Node* child : row->getChildren()) {
        if (auto* batch = dynamic_cast<engine::SpriteBatch*>(child)) {
            stars = batch;
        }
    }
    ASSERT_NE(stars, nullptr);
    const auto& list = stars->getChildren();
    ASSERT_EQ(list.size(), 5u);
    const engine::Color3B yellow(255, 255, 0);
    const engine::Color3B red(255, 42, 42);
    // Two stars for the bottom half of rarity 2 come first, then three for the top half of rarity
    // 3.
    const std::vector<engine::Color3B> colours = {yellow, yellow, red, red, red};
    for (size_t j = 0; j < list.size(); ++j) {
        EXPECT_EQ(list[j]->getColor(), colours[j]) << j;
        // The stars lie at or left of the batch's own origin, which is why a later star has a
        // smaller x.
        EXPECT_LE(list[j]->getPositionX(), 0);
    }
    EXPECT_GT(list[0]->getPositionX(), list[4]->getPositionX());  // they run leftwards
    EXPECT_NE(labelUnder(row, "烈焰净化"), nullptr);
    EXPECT_NE(labelUnder(row, "NEW!"), nullptr);
}

TEST_F(GachaShow, AResultWhoseHalfIsNotOwnedLeavesItsPlaceEmpty) {
    game().money = 1000;
    GachaWindow* machine = openMachine();
    pinRandom({0, 0, 0, 0, 0, 1, 0, 1});  // top 1 + bottom 1, then top 2 + bottom 2
    draw(machine, 2);
    ASSERT_EQ(machine->getResults()[1][0], 2);
    auto& tops = game().skill_top_list;
    // Dropping top 1 from the owned list after the draw leaves the first result without its half,
    // while the second result, top 2 and bottom 2, is still complete.
    tops.erase(std::remove_if(tops.begin(), tops.end(), [](const auto& t) { return t.no == 1; }),
               tops.end());
    // Called directly, without the show, so the rows can be read at once.
    machine->popUpResultWindow();
    const auto list = rows(machine);
    ASSERT_EQ(list.size(), 1u);
    // The remaining row keeps the index of its result as tag and the second place from the top,
    // two row heights down. The tag must stay the index, since the description looks up its result
    // by it.
    EXPECT_EQ(list[0]->getTag(), 1);
    const float h = machine->getContentLayer()->getContentSize().height;
    EXPECT_EQ(list[0]->getPositionY(), h - static_cast<float>(static_cast<int>(h / 10)) * 2);
}

// The types are read in order and the first that decides wins: 5 is passed over, so {5, 1} takes
// its caption from 1, while {25, 1} stops at 25. A list in which nothing decides, such as {5, 6},
// gets the same caption as an empty one.
TEST_F(GachaShow, TheShareCaptionFollowsTheFirstDecisiveEffectType) {
    struct Case {
        std::vector<int> types;
        std::string caption;
    };
    for (const Case& c :
         {Case{{5, 1}, "回复时间线！"}, Case{{5, 6}, "时间线发动！"}, Case{{0}, "攻击时间线！"},
          Case{{26}, "回复时间线！"}, Case{{25, 1}, "攻击时间线！"}, Case{{}, "时间线发动！"}}) {
        std::vector<kSkillType> types;
        for (int t : c.types) {
            types.push_back(static_cast<kSkillType>(t));
        }
        EXPECT_EQ(GachaWindow::shareCaption(types), c.caption) << c.types.size();
    }
}

TEST_F(GachaShow, TheShareTextJoinsHeroSkillAndBothDescriptions) {
    game().player_name = "勇者";
    GachaWindow* machine = showOf({{1, 100}}, {0});  // top 1 火焰, bottom 1 斩
    ASSERT_EQ(machine->getResults()[0][0], 1);
    ASSERT_EQ(machine->getResults()[0][1], 1);
    EXPECT_EQ(machine->getCurrentSkillMessage(0),
              "勇者的 技能！【火焰斩】\n红色的胶囊上半。　对绿色有效。　以攻击力斩击一名敌人。");
    // Index 1 is just past the single result and -1 lies before it; both give an empty text.
    EXPECT_EQ(machine->getCurrentSkillMessage(1), "");
    EXPECT_EQ(machine->getCurrentSkillMessage(-1), "");
}

TEST_F(GachaShow, ASkillWithoutATopDescriptionHasNoShareTextAndItsButtonsStaySilent) {
    // Has to exist before the share buttons are used, so that a call to the host would be
    // recorded.
    engine::HostCallRecorder calls;
    GachaWindow* machine = showOf({{4, 100}}, {0});  // top 7 has no description
    ASSERT_EQ(machine->getResults()[0][0], 7);
    EXPECT_EQ(machine->getCurrentSkillMessage(0), "");
    // Counted after the show has begun, so that sounds of the draw itself do not matter; the
    // comparison below then sees the share buttons alone.
    const int decisions = plays("decision");
    engine::Node* sender = engine::Node::create();
    sender->setTag(0);
    machine->toTwitterSkill(sender);
    machine->toLINESkill(sender);
    host.stepFrames(3);
    EXPECT_EQ(plays("decision"), decisions);
    EXPECT_TRUE(calls.calls().empty());
}

TEST_F(GachaShow, TheDescriptionShowsDataCaptionAndNewAndClosesWithItsBar) {
    GachaWindow* machine = showOf({{1, 100}}, {0});
    host.stepSeconds(4);
    engine::Node* content = machine->getContentLayer();
    engine::Node* bad = engine::Node::create();
    // One draw was made, so index 5 has no result and nothing may open.
    bad->setTag(5);
    machine->popUpResultDescriptionWindow(bad);
    EXPECT_EQ(content->getChildByTag(GachaWindow::kTagResultDescription), nullptr);

    tapItem(dynamic_cast<engine::MenuItem*>(
        rows(machine)[0]->getChildren().front()->getChildren().front()));
    engine::Node* description = content->getChildByTag(GachaWindow::kTagResultDescription);
    ASSERT_NE(description, nullptr);
    for (const char* text : {"火焰斩", "物理:", "攻击:", "60", "攻击时间线！", "红色的胶囊上半。",
                             "对绿色有效。", "以攻击力斩击一名敌人。", "关闭"}) {
        EXPECT_NE(labelUnder(description, text), nullptr) << text;
    }
    // The hero's own halves: owned before, so not new.
    EXPECT_EQ(labelUnder(description, "NEW!"), nullptr);
    host.stepSeconds(0.1);
    const int cancels = plays("cancel");
    ASSERT_TRUE(host.tapLabel("关闭"));
    host.stepFrames(2);
    EXPECT_EQ(plays("cancel"), cancels + 1);
    EXPECT_EQ(content->getChildByTag(GachaWindow::kTagResultDescription), nullptr);
}

TEST_F(GachaShow, TheOneMoreButtonRebuildsTheBaseScreenWithTheNewAmount) {
    GachaWindow* machine = showOf(gachatest::kFieldRates, {0});
    host.stepSeconds(4);
    auto* menu =
        machine->getHeader()->getContentNode()->getChildByTag(GachaWindow::kTagOneMoreMenu);
    ASSERT_NE(menu, nullptr);
    tapItem(dynamic_cast<engine::MenuItem*>(menu->getChildren().front()));
    EXPECT_EQ(machine->getHeader()->getContentNode()->getChildByTag(GachaWindow::kTagOneMoreMenu),
              nullptr);
    // One draw at 100 leaves 900 of the 1000, which pays for 9 more, the tag of the right button
    // below.
    EXPECT_NE(labelUnder(machine->getContentLayer(), "900G"), nullptr);
    EXPECT_EQ(drawButtons(machine)[1]->getTag(), 9);
}

// Pictures for looking at ($CROWNBAND_SCREENSHOT_DIR), checked for their colours and labels.
TEST_F(GachaShow, PicturesOfTheMachineItsConfirmationShowResultsAndDescription) {
    game().money = 1000;
    GachaWindow* machine = openMachine();
    host.stepSeconds(0.5);
    engine::PixelImage base = host.screenshot();
    TestHost::keepPicture(base, "gacha_base.png");
    EXPECT_EQ(base.pixelAt(2, 479 - 104), TestHost::rgba(0, 0, 0));  // the header
    EXPECT_TRUE(testing_support::showsLabels(
        base, {"扭蛋！", "１０连！", "100G", "1000G", "凯瓦利昂公司的大发明！"}));
    // 1000 at a price of 100 makes this the ten-draw button.
    tapItem(drawButtons(machine)[1]);
    host.stepSeconds(0.4);
    const engine::PixelImage confirm = host.screenshot();
    TestHost::keepPicture(confirm, "gacha_confirm.png");
    EXPECT_TRUE(testing_support::showsLabels(confirm, {"是", "否", "确定吗？"}));
    // The confirmation's veil darkens the grey room round the machine.
    const engine::Rect room(10, 250, 60, 40);
    // Red is the top byte of the packed colour. In a grey room it stands for the brightness, so
    // the veil must take off more than 60 of it.
    const auto red = [](uint32_t rgba) { return rgba >> 24; };
    EXPECT_LT(red(testing_support::mostCommonColour(confirm, room).colour) + 60,
              red(testing_support::mostCommonColour(base, room).colour));
    answer(machine, 0);
    host.stepSeconds(1.9);
    const engine::PixelImage show = host.screenshot();
    TestHost::keepPicture(show, "gacha_show.png");
    // The light of the show covers the header.
    EXPECT_GT(red(testing_support::mostCommonColour(show, engine::Rect(0, 440, 320, 40)).colour),
              150u);
    host.stepSeconds(3);
    const engine::PixelImage results = host.screenshot();
    TestHost::keepPicture(results, "gacha_results.png");
    // Nothing is pinned in this test, so these names follow from the random source in place when
    // it starts. Taking one random value more or less before or during the draws can change them.
    EXPECT_TRUE(testing_support::showsLabels(results, {"火焰弹", "圣光连击", "NEW!"}));
    tapItem(dynamic_cast<engine::MenuItem*>(
        rows(machine)[0]->getChildren().front()->getChildren().front()));
    host.stepSeconds(0.2);
    engine::PixelImage description = host.screenshot();
    TestHost::keepPicture(description, "gacha_description.png");
    EXPECT_TRUE(testing_support::showsLabels(description, {"火焰弹", "关闭", "NEW!"}));

    GachaWindow* premium = openMachine(true, 5, gachatest::kPremiumRates);
    game().rare_money = 3;
    // The amount was changed after the machine had been built, so the base screen is built again
    // to show 3, which is less than the price of 5.
    premium->popUpBaseWindow();
    host.stepSeconds(0.5);
    const engine::PixelImage premiumBase = host.screenshot();
    TestHost::keepPicture(premiumBase, "gacha_premium.png");
    EXPECT_TRUE(testing_support::showsLabels(premiumBase, {"凯瓦·技能扭蛋机！", "有关\n概率"}));
    // Too little premium currency for one draw: its amount in red.
    const engine::Label* amount = host.findLabel("3");
    ASSERT_NE(amount, nullptr);
    EXPECT_GE(testing_support::pixelsNear(premiumBase,
                                          testing_support::EngineHarness::worldBoundingBox(amount),
                                          TestHost::rgba(255, 0, 0), 100),
              10);
}

}  // namespace
