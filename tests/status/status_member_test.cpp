/*
 * Checks a member's page in the status window: experience and gauges, the field skill button, and
 * the skill panel with its coloured names. The party is prepared in the game's state first and the
 * window opened after, because the window works on its own copies of the members. Most values are
 * read through tagged children of the base layer. The two panel tests instead call
 * createSkillWindowOfCharacter with halves of their own and look at the colour of single letters.
 */
#include <string>

#include "game/core/gauge.h"
#include "tests/status/status_fixture.h"
#include "tests/support/engine_harness.h"
#include "tests/support/picture_checks.h"

namespace {

using game::Gauge;
using game::StatusWindow;

class StatusMember : public statustest::StatusTest {
  protected:
    // Gives null when the tag is absent or belongs to something other than a gauge. The member's
    // page has to be showing.
    Gauge* gauge(int tag) const {
        return dynamic_cast<Gauge*>(status()->getBaseLayer()->getChildByTag(tag));
    }
    // The button is the first child of the menu tagged 1 in its window. A missing window or menu
    // gives null, while a menu that is there is expected to hold its button.
    engine::MenuItem* fieldSkillButton() const {
        auto* window = dynamic_cast<game::Window*>(
            status()->getBaseLayer()->getChildByTag(StatusWindow::kTagFieldSkillButton));
        engine::Node* menu = window ? window->getContentNode()->getChildByTag(1) : nullptr;
        return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildren().front()) : nullptr;
    }
    game::Window* skillPanel() const {
        return dynamic_cast<game::Window*>(
            status()->getBaseLayer()->getChildByTag(StatusWindow::kTagSkillPanel));
    }
    // Takes the panel as an argument, so it serves both the panel on the page and the ones a test
    // creates. Slots run from 0 to 3.
    static engine::Label* rowName(game::Window* panel, int slot) {
        return panel->getContentNode()->getChildByTag<engine::Label>(
            StatusWindow::kTagSkillRowNameBase + slot);
    }
};

TEST_F(StatusMember, NextExpRunsFromThisLevelToTheNextAndStopsAtTheCap) {
    // A level starts at its cube in experience. Level 2 with 12 points has 12 - 8 = 4 of 27 - 8 =
    // 19; level 99 spans 1000000 - 970299 = 29701. At level 100 there is no next level, and both
    // numbers are 0 instead of running towards 101 cubed.
    const struct {
        int lv, exp, value, maximum;
    } cases[] = {
        {1, 1, 0, 7},
        {2, 12, 4, 19},
        {99, 99 * 99 * 99, 0, 100 * 100 * 100 - 99 * 99 * 99},
        {100, 1000000, 0, 0},
    };
    for (const auto& c : cases) {
        StatusWindow::STATUS_DATA member;
        member.lv = c.lv;
        member.exp = c.exp;
        EXPECT_EQ(StatusWindow::nextExpValue(member), c.value) << c.lv;
        EXPECT_EQ(StatusWindow::nextExpMaximum(member), c.maximum) << c.lv;
    }
}

TEST_F(StatusMember, PageShowsTheMembersValuesWithTheirGauges) {
    enterMap("银冠镇", {5, 5});
    game::STRUCT_STATUS_DATA& lina = putMember(1, 1, "莉娜");
    // 255 and 254 lie on either side of the point where a stat gauge turns green, so the two
    // together pin the limit.
    lina.atk = 255;
    lina.def = 254;
    lina.mdef = 800;  // HP maximum 3 + 254 + 800 > 999
    lina.current_hp = 500;
    lina.exp = 30;
    lina.equip_skill_top[0].no = 3;
    lina.equip_skill_top[0].name = "火焰";
    lina.equip_skill_top[0].element = "0";
    lina.equip_skill_bottom[0].no = 2;
    lina.equip_skill_bottom[0].name = "斩";
    lina.equip_skill_bottom[0].mp = 4;
    openStatus();
    tapItem(tabButton(1));
    ASSERT_EQ(status()->getCurrentTab(), 1);
    EXPECT_NE(host.findLabel("莉娜"), nullptr);
    EXPECT_NE(host.findLabel("火焰"), nullptr);
    EXPECT_NE(host.findLabel("女"), nullptr);
    Gauge* hp = gauge(StatusWindow::kTagHpGauge);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->getCurrentValue(), 500);
    EXPECT_EQ(hp->getMaxValue(), 3 + 254 + 800);
    // 98 is the wide form for a maximum above 999; the next test expects 90 for an ordinary
    // member.
    EXPECT_EQ(hp->getContentSize().width, 98);
    EXPECT_EQ(gauge(StatusWindow::kTagSpGauge)->getContentSize().width, 98);
    // 30 points lie between 3 cubed, 27, and 4 cubed, 64, so the gauge shows 3 of 37.
    EXPECT_EQ(gauge(StatusWindow::kTagNextExpGauge)->getCurrentValue(), 30 - 27);
    EXPECT_EQ(gauge(StatusWindow::kTagNextExpGauge)->getMaxValue(), 64 - 27);
    // Stat gauges: 255 is green, 254 orange.
    auto fill = [&](int k) {
        return gauge(StatusWindow::kTagStatGaugeBase + k)->getChildByTag(Gauge::kFill)->getColor();
    };
    EXPECT_EQ(fill(0), engine::Color3B(0, 255, 0));
    EXPECT_EQ(fill(1), engine::Color3B(255, 127, 0));
    ASSERT_NE(fieldSkillButton(), nullptr);
    EXPECT_TRUE(fieldSkillButton()->isEnabled());
    ASSERT_NE(skillPanel(), nullptr);
    // A row's name is the top's name followed directly by the bottom's. A slot with neither half
    // reads 无.
    EXPECT_EQ(rowName(skillPanel(), 0)->getString(), "火焰斩");
    EXPECT_EQ(rowName(skillPanel(), 1)->getString(), "无");
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "status_member_page.png",
                                                    {"莉娜", "NEXT EXP", "火焰斩", "敏捷"}));

    // On the band beside the element picture: the sex above, the level below it, apart.
    const engine::PixelImage picture = host.screenshot();
    engine::Node* base = status()->getBaseLayer();
    const engine::Rect band = testing_support::EngineHarness::worldBoundingBox(
        base->getChildByTag(StatusWindow::kTagElement));
    const engine::Node* sex = host.findLabel("女");
    const engine::Rect sexBox = testing_support::EngineHarness::worldBoundingBox(sex);
    // The cast gives both elements the type Node*, without which the braced list would have no
    // single type to loop over. Level number and caption are checked alike, with y growing
    // upwards.
    for (const engine::Node* level : {base->getChildByTag(StatusWindow::kTagLevel),
                                      static_cast<engine::Node*>(host.findLabel("Lv."))}) {
        ASSERT_NE(level, nullptr);
        const engine::Rect levelBox = testing_support::EngineHarness::worldBoundingBox(level);
        EXPECT_TRUE(testing_support::drawnAtItsPlace(picture, level));
        EXPECT_LE(levelBox.getMaxY(), sexBox.getMinY()) << "the level runs into the sex";
        EXPECT_GE(levelBox.getMinY(), band.getMinY());
    }
    EXPECT_TRUE(testing_support::drawnAtItsPlace(picture, sex));
    EXPECT_LE(sexBox.getMaxY(), band.getMaxY());
}

TEST_F(StatusMember, GaugesStayNarrowUpTo999AndTheFieldSkillButtonFollowsAilments) {
    // Any ailment listed here disables the button, but the tint is separate: status 1 leaves it
    // white, 2 with 5 turns it blue.
    const struct {
        std::vector<int> status;
        bool enabled;
        engine::Color3B tint;
    } cases[] = {
        {{}, true, engine::Color3B::WHITE},
        {{1}, false, engine::Color3B::WHITE},
        {{2, 5}, false, engine::Color3B(75, 154, 255)},
    };
    for (const auto& c : cases) {
        enterMap("银冠镇", {5, 5});
        putMember(1, 1, "莉娜").current_status = c.status;
        openStatus();
        status()->changeTab(1);
        EXPECT_EQ(gauge(StatusWindow::kTagHpGauge)->getContentSize().width, 90);
        ASSERT_NE(fieldSkillButton(), nullptr);
        EXPECT_EQ(fieldSkillButton()->isEnabled(), c.enabled) << c.status.size();
        EXPECT_EQ(fieldSkillButton()->getColor(), c.tint) << c.status.size();
        // Each round closes its window, so the next one opens with the new ailments rather than
        // the earlier copies.
        status()->exitStatusWindow();
        host.stepFrames(2);
    }
}

TEST_F(StatusMember, PanelCheckMarksHalvesNotOwnedButNeverWhatTheMemberWears) {
    enterMap("银冠镇", {5, 5});
    // The last argument chooses the half: false sets the bottom, true the top. Both are set before
    // the window opens so that its copy of the hero includes them.
    game::CommonFunction::setEquipSkill(0, 1, 2, false);  // the hero wears bottom 2 in slot 1
    game::CommonFunction::setEquipSkill(0, 1, 1, true);
    openStatus();
    StatusWindow::SKILL_DATA_TOP tops[4];
    StatusWindow::SKILL_DATA_BOTTOM bottoms[4];
    const StatusWindow::STATUS_DATA& hero = status()->getMembers()[0];
    // The halves are copied into local arrays, so the changes made further down leave the window's
    // own member as it is.
    for (int s = 0; s < 4; ++s) {
        tops[s] = hero.tops[size_t(s)];
        bottoms[s] = hero.bottoms[size_t(s)];
    }
    game::Window* own = status()->createSkillWindowOfCharacter(tops, bottoms, {});
    ASSERT_NE(rowName(own, 1), nullptr);
    for (size_t k = 0; k < rowName(own, 1)->getLetterCount(); ++k) {
        EXPECT_NE(rowName(own, 1)->getLetterColor(k), engine::Color3B(255, 0, 0)) << k;
    }
    // The same bottom twice: only one copy is there, so the second use is short.
    tops[2] = tops[1];
    bottoms[2] = bottoms[1];
    game::Window* twice = status()->createSkillWindowOfCharacter(tops, bottoms, {});
    engine::Label* second = rowName(twice, 2);
    ASSERT_NE(second, nullptr);
    // The last letter belongs to the bottom half, which is the one that runs short. Slots use up
    // copies in order: slot 1 takes the single copy, and slot 2 finds none and turns red.
    const size_t last = second->getLetterCount() - 1;
    EXPECT_EQ(second->getLetterColor(last), engine::Color3B(255, 0, 0));
    EXPECT_NE(rowName(twice, 1)->getLetterColor(last), engine::Color3B(255, 0, 0));
}

TEST_F(StatusMember, ARecruitsPanelGreysAMainTopThatIsNotItsOwn) {
    enterMap("银冠镇", {5, 5});
    game::STRUCT_STATUS_DATA& lina = putMember(1, 1, "莉娜");
    // Cleared first, so nothing is left of the top that putMember may have given her.
    lina.equip_skill_top[0] = {};
    lina.equip_skill_top[0].no = 3;
    lina.equip_skill_top[0].name = "流水";
    openStatus();
    // The call below does not say whose panel it draws, so her tab has to be the current one.
    status()->changeTab(1);
    ASSERT_EQ(status()->getCurrentTab(), 1);
    const engine::Color3B grey(166, 166, 166);
    const struct {
        int top;
        const char* name;
        bool greyed;
    } cases[] = {{3, "流水", false}, {1, "火焰", true}};
    for (const auto& c : cases) {
        StatusWindow::SKILL_DATA_TOP tops[4];
        StatusWindow::SKILL_DATA_BOTTOM bottoms[4];
        tops[0].no = c.top;
        tops[0].name = c.name;
        tops[0].element = "0";
        bottoms[0].no = 1;
        bottoms[0].name = "斩";
        engine::Label* name = rowName(status()->createSkillWindowOfCharacter(tops, bottoms, {}), 0);
        ASSERT_NE(name, nullptr) << c.name;
        // Letters are counted, not bytes: two from the top and one from the bottom. This also
        // guards the indexes 0 to 2 used next.
        ASSERT_EQ(name->getLetterCount(), 3u);
        EXPECT_EQ(name->getLetterColor(0) == grey, c.greyed) << c.name;
        EXPECT_EQ(name->getLetterColor(1) == grey, c.greyed) << c.name;
        EXPECT_NE(name->getLetterColor(2), grey) << c.name;  // the bottom's letter
    }
}

}  // namespace
