/*
 * Tests the page that opens for one equipped skill: its description window, the sliding card with
 * the slot's title, the position dots, the share buttons and the custom mode with its two halves.
 * The fixture fills the hero's slots, creates the window over the party and finds parts of the
 * page by tag. The tests mostly call the window's handlers directly instead of tapping, then step
 * frames and read labels, visibility and positions back from the node tree. The page has to be
 * opened with open() before its parts can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/platform/host_bridge_recorder.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/core/window.h"
#include "game/status/status_window.h"
#include "game/status/status_window_skill_tags.h"
#include "tests/status/skill_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::StatusWindow;
using namespace game::skillconfirm;

// The hero's four skills: a complete one with two-line descriptions, a top alone, an empty
// slot and a cure whose bottom has no description.
class SkillConfirm : public skilltest::SkillTest {
  protected:
    // The base class builds the party first, since the slots are written over it. They are filled
    // before the window is created; a test that changes the party later has to call setALLDbData()
    // on the window. Slot 2 is left as the base class made it, without a skill.
    void SetUp() override {
        SkillTest::SetUp();
        game().player_name = "勇者";
        auto& hero = game().party[0];
        setSlot(hero, 0, "火之", "火焰\n之力", bottom(101, {1}, {30}, 5, 1), "说明\n一百零一");
        setSlot(hero, 1, "水之", "水流", game::STRUCT_SKILL_DATA_BOTTOM{}, "");
        setSlot(hero, 3, "风之", "清风", bottom(104, {4}, {0}, 3, 1), "");
        window = StatusWindow::create();
        host.scene()->addChild(window, 100, 30);
        window->setPosition(0, 50);
        host.stepFrames(1);
    }
    // Tops are numbered from 10, so that even slot 0 gets a number other than 0. A bottom with
    // number 0 leaves the lower half empty and unnamed. The description comes from bottomText and
    // not from b, which lets slot 3 hold an equipped bottom without any text.
    static void setSlot(game::STRUCT_STATUS_DATA& m, int slot, const std::string& topName,
                        const std::string& topText, const game::STRUCT_SKILL_DATA_BOTTOM& b,
                        const std::string& bottomText) {
        auto& top = m.equip_skill_top[size_t(slot)];
        top.no = 10 + slot;
        top.name = topName;
        top.element = "0";
        top.description = topText;
        auto& low = m.equip_skill_bottom[size_t(slot)];
        low.no = b.no;
        low.name = b.no ? b.name : "";
        low.mp = b.mp;
        low.type = b.type;
        low.value = b.value;
        low.category = b.category;
        low.description = bottomText;
    }
    // The handler reads the slot from the tag of the menu item it is given, so a bare item with
    // that tag stands in for the tapped row.
    void open(int slot) {
        engine::MenuItem* row = engine::MenuItem::create(engine::Node::create());
        row->setTag(slot);
        window->popUpSkillConfirmWindow(row);
        host.stepFrames(1);
    }
    game::Window* description() const {
        return window->getBaseLayer()->getChildByTag<game::Window>(kTagDescription);
    }
    // Goes through description() without a null check, so it may be called only while the page is
    // open.
    engine::Node* part(int tag) const {
        return description()->getContentNode()->getChildByTag(tag);
    }
    std::string text(int tag) const {
        auto* label = dynamic_cast<engine::Label*>(part(tag));
        return label ? label->getString() : "<none>";
    }
    engine::MenuItem* barButton(int tag) const {
        return menuItem(window->getBottomBar()->getContentNode(), tag);
    }
    engine::Node* holder() const { return window->getBaseLayer()->getChildByTag(kTagHolder); }
    std::string holderTitle() const {
        auto* h = dynamic_cast<game::Window*>(holder());
        auto* label =
            h ? h->getContentNode()->getChildByTag<engine::Label>(kTagHolderTitle) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // One entry per dot in child order, which is also slot order, so the entry at the current slot
    // should be the only true one.
    std::vector<bool> whiteDots() const {
        std::vector<bool> white;
        for (engine::Node* dot : window->getBaseLayer()->getChildByTag(kTagDots)->getChildren()) {
            white.push_back(dot->getColor() == engine::Color3B::WHITE);
        }
        return white;
    }

    StatusWindow* window = nullptr;
};

TEST_F(SkillConfirm, DescriptionWindowShowsWhatTheSlotHolds) {
    struct Case {
        int slot;
        std::vector<std::string> lines;
        bool capsule, spBox, type, share;
        std::string value;
    };
    const Case cases[] = {
        {0, {"火焰", "之力", "说明"}, true, true, true, true, "30"},
        {1, {"水流", "技能未完成。", ""}, true, false, false, false, ""},
        {2, {"技能未完成。没有装备技能", "", ""}, false, false, false, false, ""},
        {3, {"清风", "", ""}, true, true, true, true, "---"},
    };
    for (const Case& c : cases) {
        open(c.slot);
        ASSERT_NE(description(), nullptr);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(text(i + 1), c.lines[size_t(i)]) << "slot " << c.slot << " line " << i;
        }
        EXPECT_EQ(part(kTagDCapsule)->isVisible(), c.capsule) << c.slot;
        EXPECT_EQ(part(kTagDSpBox)->isVisible(), c.spBox) << c.slot;
        EXPECT_EQ(part(kTagDType)->isVisible(), c.type) << c.slot;
        // The value is compared only where the type box is shown, because the other slots have no
        // bottom to take it from.
        if (c.type) {
            EXPECT_EQ(text(kTagDValue), c.value) << c.slot;
        }
        EXPECT_EQ(barButton(kTagTwitter)->isEnabled(), c.share) << c.slot;
        EXPECT_EQ(barButton(kTagLine)->isEnabled(), c.share) << c.slot;
        EXPECT_FALSE(part(kTagDHalfBottom)->isVisible()) << "custom mode only";
    }
    open(0);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "skill_confirm_page",
                                                    {"火之底101", "勇者的主技能", "装备技能扭蛋"}));
    open(1);
    // A lone top: the imperfect capsule, in white.
    EXPECT_EQ(part(kTagDCapsule)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(text(kTagDName), "水之");
}

TEST_F(SkillConfirm, ArrowsWrapAroundAndTheWhiteDotFollows) {
    open(3);
    EXPECT_EQ(holderTitle(), "勇者的副技能３");
    EXPECT_EQ(whiteDots(), (std::vector<bool>{false, false, false, true}));
    struct Step {
        int arrowTag;
        int slot;
        const char* title;
    };
    // Tag 2 goes forward and tag 1 back, and each step starts from the slot the last one reached:
    // 3 wraps to 0, 0 wraps back to 3, then 3 goes to 2.
    for (const Step& s :
         {Step{2, 0, "勇者的主技能"}, Step{1, 3, "勇者的副技能３"}, Step{1, 2, "勇者的副技能２"}}) {
        engine::MenuItem* arrow = engine::MenuItem::create(engine::Node::create());
        arrow->setTag(s.arrowTag);
        window->selectMoveStartStartSkillConfirmHolderWindow(arrow);
        host.stepFrames(1);
        EXPECT_EQ(window->getCurrentSkillSlot(), s.slot);
        EXPECT_EQ(holderTitle(), s.title);
        std::vector<bool> expected(4, false);
        expected[size_t(s.slot)] = true;
        EXPECT_EQ(whiteDots(), expected);
    }
}

TEST_F(SkillConfirm, SlideCarriesTheCardOutAndBackToTheMiddle) {
    open(0);
    engine::Node* card = holder();
    // The resting position has to be read before the card is moved, as it is both the start of the
    // drag and the place the slide must end.
    const float centre = card->getPositionX();
    // Released far to the left: the next slot, the card leaves to the left.
    card->setPositionX(centre - card->getContentSize().width);
    window->onTouchEnded(nullptr);
    // The tick moves the card in small steps, so 60 frames give the slide time to finish before
    // anything is checked.
    window->schedule(&StatusWindow::tickSkillConfirmHolderWindow, 0.01f);
    host.stepFrames(60);
    EXPECT_EQ(window->getCurrentSkillSlot(), 1);
    // The card is looked up again here instead of using the pointer taken before the slide.
    EXPECT_FLOAT_EQ(holder()->getPositionX(), centre);
    EXPECT_EQ(holderTitle(), "勇者的副技能１");
    EXPECT_EQ(text(1), "水流");
    // A finished slide has to remove the touch blocker and stop its own tick.
    EXPECT_EQ(window->getChildByTag(StatusWindow::kTagTouchBlocker), nullptr);
    EXPECT_FALSE(window->isScheduled(&StatusWindow::tickSkillConfirmHolderWindow));
}

TEST_F(SkillConfirm, DeadMembersCardIsReddish) {
    // Status 1 marks the member as dead. The window must reload its data before the page opens for
    // the card to follow; the hero's HP stays at 30, so the status alone decides the colour.
    game().party[0].current_status = {1};
    window->setALLDbData();
    open(0);
    auto* card = dynamic_cast<game::Window*>(holder());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getBackLayer()->getColor(), engine::Color3B(180, 141, 141));
}

TEST_F(SkillConfirm, BackRebuildsTheMemberPage) {
    open(0);
    window->popDownSkillConfirmWindow();
    host.stepFrames(1);
    EXPECT_EQ(description(), nullptr);
    EXPECT_EQ(holder(), nullptr);
    EXPECT_EQ(window->getCurrentTab(), 0);
}

// The skill name joins both halves, 火之 and 底101. Line breaks can't stay inside the descriptions:
// the top's becomes a full-width space, the bottom's a plain one, and a full-width space joins the
// two. Without a description on both sides the whole text is empty.
TEST_F(SkillConfirm, ShareTextsNameTheMemberTheSkillAndBothDescriptions) {
    struct Case {
        int slot;
        std::string text;
    };
    const Case cases[] = {
        {0, "勇者的 技能！【火之底101】\n火焰　之力　说明 一百零一"},
        {1, ""},  // a top alone
        {2, ""},  // nothing equipped
        {3, ""},  // the bottom has no description, though the buttons are enabled
    };
    for (const Case& c : cases) {
        open(c.slot);
        EXPECT_EQ(window->getCurrentSkillMessage(), c.text) << c.slot;
    }
}

TEST_F(SkillConfirm, ShareButtonsPostOnlyAText) {
    engine::HostCallRecorder calls;
    open(3);
    // Opening the page may leave sounds in the log, so it is cleared to count just those of the
    // share buttons.
    host.audio().clear();
    window->toLINESkill();
    window->toTwitterSkill();
    host.stepFrames(3);
    EXPECT_TRUE(calls.calls().empty());
    EXPECT_TRUE(host.audio().effectPaths().empty()) << "an empty text plays no sound";

    open(0);
    host.audio().clear();
    window->toLINESkill();
    host.stepFrames(3);
    ASSERT_EQ(calls.calls().size(), 1u);
    // The host's share call carries the text, followed by the store line of the bridge.
    const auto* posted = std::get_if<std::string>(&calls.calls()[0].args.at(0));
    ASSERT_NE(posted, nullptr);
    // rfind() from position 0 can match only at the start, so this tests for a prefix; the added
    // line break makes sure the message ends there.
    EXPECT_EQ(posted->rfind(window->getCurrentSkillMessage() + "\n", 0), 0u) << *posted;
    EXPECT_EQ(effectCount("decision"), 1);
}

}  // namespace

namespace {

// The left half has tag 1 and the right half tag 0. For the hero, or for a side slot of another
// member, pressing both records {1, 0}. In the main slot of tab 1 the left press does nothing,
// which leaves {0}, and its image has opacity 128 instead of 0.
TEST_F(SkillConfirm, CustomModeLocksTheMainTopOfEveryoneButTheHero) {
    struct Case {
        int tab;
        int slot;
        bool leftPicks;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{1, 2, true}}) {
        window->changeTab(c.tab);
        host.stepFrames(1);
        open(c.slot);
        ASSERT_EQ(window->getCurrentTab(), c.tab);
        ASSERT_EQ(window->getMembers()[size_t(c.tab)].no, c.tab == 0 ? 0 : 5);
        std::vector<int> picked;
        // The callback is set anew on each pass, because it refers to that pass's own list.
        window->selectCustomHalf = [&picked](game::Window*, engine::MenuItem* half) {
            picked.push_back(half->getTag());
        };
        window->updateDCustomMode(description(), true);
        EXPECT_TRUE(part(kTagDHalfBottom)->isVisible());
        EXPECT_TRUE(part(kTagDSeparator)->isVisible());
        // The half buttons hang in the back layer, not in the content node, so part() would not
        // find them.
        engine::Node* halves = description()->getBackLayer()->getChildByTag(kTagDHalfButtons);
        ASSERT_NE(halves, nullptr);
        auto* left = halves->getChildByTag<engine::MenuItem>(1);
        auto* right = halves->getChildByTag<engine::MenuItem>(0);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        left->activate();
        right->activate();
        const std::vector<int> expected =
            c.leftPicks ? std::vector<int>{1, 0} : std::vector<int>{0};
        EXPECT_EQ(picked, expected) << "tab " << c.tab << " slot " << c.slot;
        EXPECT_EQ(left->getNormalImage()->getOpacity(), c.leftPicks ? 0 : 128);
        window->updateDCustomMode(description(), false);
        EXPECT_FALSE(part(kTagDHalfBottom)->isVisible());
        window->popDownSkillConfirmWindow();  // the tabs come back
        host.stepFrames(1);
    }
}

}  // namespace
