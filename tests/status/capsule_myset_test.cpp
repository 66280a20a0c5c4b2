/*
 * Tests automatic equipping and the loadouts, saved sets of four tops and four bottoms, on the
 * fixture's party. A set moves between the running game's myset_list and a member's slots through
 * saveToMySet and loadFromMySet, while the counts of spare copies fall for what is put on and rise
 * for what comes off. Some tests call these operations directly; others open the loadouts window
 * and tap its arrows and dialogs. Loops that change the party or the stock call SetUp again in
 * each round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/list_view.h"
#include "engine/ui/menu.h"
#include "game/core/window.h"
#include "tests/status/capsule_fixture.h"
#include "tests/support/picture_checks.h"

namespace capsuletest {
namespace {

using Numbers = std::vector<int>;

// Capsule numbers by slot, main slot first, with 0 for an empty slot.
Numbers tops(const game::STRUCT_STATUS_DATA& m) {
    Numbers out;
    for (const auto& t : m.equip_skill_top) out.push_back(t.no);
    return out;
}
Numbers bottoms(const game::STRUCT_STATUS_DATA& m) {
    Numbers out;
    for (const auto& b : m.equip_skill_bottom) out.push_back(b.no);
    return out;
}

// Builds an unlocked set from numbers alone, where 0 leaves a slot empty. Both lists must hold at
// least four numbers, since they are indexed without a check.
game::STRUCT_MYSET_DATA loadout(const Numbers& topNumbers, const Numbers& bottomNumbers) {
    game::STRUCT_MYSET_DATA set;
    for (size_t i = 0; i < 4; ++i) {
        set.equip_skill_top[i].no = topNumbers[i];
        set.equip_skill_top[i].name = topNumbers[i] ? "T" + std::to_string(topNumbers[i]) : "";
        set.equip_skill_bottom[i].no = bottomNumbers[i];
        set.equip_skill_bottom[i].name =
            bottomNumbers[i] ? "B" + std::to_string(bottomNumbers[i]) : "";
    }
    return set;
}

// The loadouts window over four loadouts: the second as given, the last locked.
class CapsuleLoadouts : public CapsuleTest {
  protected:
    // The sets are stored before the window opens, because its list gets one cell for each of
    // them. The result is null when the list view is not found, so callers assert on it first.
    engine::ListView* openFourLoadouts(const game::STRUCT_MYSET_DATA& second) {
        game().myset_list.assign(4, game::STRUCT_MYSET_DATA{});
        game().myset_list.back().is_unlocked = false;
        game().myset_list[1] = second;
        open(0);
        window->popUpMySetWindow();
        host.stepFrames(2);
        return dynamic_cast<engine::ListView*>(
            window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetList));
    }
};

// Worn capsules go back before the choice is made. Fire has two spare copies plus the worn one,
// which makes the three red tops; without the return, slot 2 would already need another. For slot
// 3 Light, with rarity 3, beats Ice with 2 and Wood with 1.
TEST_F(CapsuleTest, AutomaticEquippingFillsEverySlotByTheRules) {
    open(0);
    window->recommendSkill();
    const auto& hero = game().party[0];
    // Slots 1 and 2 take the red top while copies last, slot 3 falls back to the rarest other.
    EXPECT_EQ(tops(hero), (Numbers{1, 1, 1, 5}));
    // Main: a single-target physical attack; 1: the all-target attack; 2: healing in the
    // second pass; 3: the lowering skill in the second pass.
    EXPECT_EQ(bottoms(hero), (Numbers{101, 102, 103, 104}));
    EXPECT_EQ(topQty(1), 0);
    EXPECT_EQ(bottomQty(105), 1);  // the worn Venom went back
    EXPECT_EQ(bottomQty(101), 1);
    // The window keeps its own record of the members, which must follow the game's.
    EXPECT_EQ(window->getMembers()[0].bottoms[2].name, "Heal");
    EXPECT_EQ(window->getMembers()[0].tops[3].name, "Light");
}

// A slot that finds no bottom gets no top either, so costs of 100 empty all four. Fire's count
// goes from two to three as the hero's copy comes back, while Wood stays at one because the
// recruit keeps it on.
TEST_F(CapsuleTest, AutomaticEquippingWithoutAffordableBottomsLeavesEverySlotEmpty) {
    struct Case {
        int tab;
        Numbers tops;
        int mainTop;
        int mainTopQty;
    };
    // The hero's main top goes back; a recruit's is fixed and stays worn.
    const Case cases[] = {{0, {0, 0, 0, 0}, 1, 3}, {1, {2, 0, 0, 0}, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Each round needs the fixture afresh, as the raised costs and moved capsules would carry
        // over into the next.
        SetUp();
        for (auto& b : game().skill_bottom_list) {
            b.mp = 100;  // above either member's limit (hero 50, recruit 15)
        }
        open(c.tab);
        window->recommendSkill();
        const auto& member = game().party[size_t(c.tab)];
        EXPECT_EQ(tops(member), c.tops);
        EXPECT_EQ(bottoms(member), (Numbers{0, 0, 0, 0}));
        EXPECT_EQ(topQty(c.mainTop), c.mainTopQty);
        EXPECT_EQ(window->getMembers()[size_t(c.tab)].tops[0].no, c.tops[0]);
    }
}

// Venom makes a round trip. Saving leaves it worn, stripping raises its count from zero to one,
// and loading takes that copy again.
TEST_F(CapsuleTest, SavingAndLoadingALoadout) {
    open(0);
    ASSERT_GE(game().myset_list.size(), 3u);
    EXPECT_FALSE(game().myset_list.back().is_unlocked);
    window->saveToMySet(0);
    EXPECT_TRUE(window->isExistMySetData(0));
    EXPECT_EQ(game().myset_list[0].equip_skill_bottom[0].no, 105);
    EXPECT_EQ(game().myset_list[0].equip_skill_bottom[0].name, "Venom");

    window->stripMySetMember();
    EXPECT_EQ(tops(game().party[0]), (Numbers{1, 0, 0, 0}));  // the main top stays
    EXPECT_EQ(bottomQty(105), 1);
    window->loadFromMySet(0);
    EXPECT_EQ(bottoms(game().party[0]), (Numbers{105, 0, 0, 0}));
    EXPECT_EQ(bottomQty(105), 0);

    // An out-of-range index does nothing.
    window->saveToMySet(-1);
    // The size is the first index past the end, so together with -1 both edges are tried.
    window->loadFromMySet(int(game().myset_list.size()));
    EXPECT_EQ(bottoms(game().party[0]), (Numbers{105, 0, 0, 0}));
}

// The set goes into loadout 0 and is loaded by the member at party index tab. The text in what
// names the case when a check fails.
struct LoadCase {
    const char* what;
    int tab;
    game::STRUCT_MYSET_DATA set;
    Numbers tops;
    Numbers bottoms;
};

// A load does not fail as a whole when a capsule is missing. Sea has no spare copy, so the hero
// keeps Fire, and the only Heal goes to slot 1 and leaves slot 2 empty. A bottom number of 0
// empties its slot, which is how Venom comes off in the hero's cases.
TEST_F(CapsuleTest, LoadingTakesOnlyWhatIsFree) {
    const std::vector<LoadCase> cases = {
        {"a recruit's main top never changes",
         1,
         loadout({4, 4, 0, 0}, {102, 0, 0, 0}),
         {2, 4, 0, 0},
         {102, 0, 0, 0}},
        {"the hero keeps a main top without a free copy",
         0,
         loadout({3, 0, 0, 0}, {0, 0, 0, 0}),
         {1, 0, 0, 0},
         {0, 0, 0, 0}},
        {"the hero takes a main top with a free copy",
         0,
         loadout({4, 0, 0, 0}, {0, 0, 0, 0}),
         {4, 0, 0, 0},
         {0, 0, 0, 0}},
        {"one copy fills the first of two slots",
         0,
         loadout({1, 0, 0, 0}, {0, 103, 103, 0}),
         {1, 0, 0, 0},
         {0, 103, 0, 0}},
    };
    for (const LoadCase& c : cases) {
        SetUp();
        open(c.tab);
        // SetUp starts a new game, so the set has to be stored after it.
        game().myset_list[0] = c.set;
        window->loadFromMySet(0);
        const auto& member = game().party[size_t(c.tab)];
        EXPECT_EQ(tops(member), c.tops) << c.what;
        EXPECT_EQ(bottoms(member), c.bottoms) << c.what;
        EXPECT_EQ(window->getMembers()[size_t(c.tab)].tops[0].no, c.tops[0]) << c.what;
        window->removeFromParent();
    }
}

// The price is five each time. With 3 sets the locked third opens and a locked fourth is added.
// With 29 the list reaches its limit of 30, and with 30 the last one opens and nothing is added,
// so none is left locked.
TEST_F(CapsuleTest, BuyingALoadoutUnlocksTheLastAndAppendsALockedOneUpToThirty) {
    open(0);
    struct Case {
        int before;  // loadouts, the last locked
        size_t after;
        bool lastLocked;
    };
    for (const Case& c : {Case{3, 4, true}, Case{29, 30, true}, Case{30, 30, false}}) {
        // This refers to the vector itself and stays good when the purchase makes it grow; a
        // reference to an element might not.
        auto& list = game().myset_list;
        list.assign(size_t(c.before), game::STRUCT_MYSET_DATA{});
        list.back().is_unlocked = false;
        game().rare_money = 5;
        window->extendMySet();
        EXPECT_EQ(game().rare_money, 0);
        EXPECT_EQ(list.size(), c.after) << c.before;
        EXPECT_EQ(!list.back().is_unlocked, c.lastLocked) << c.before;
        EXPECT_TRUE(list[size_t(c.before - 1)].is_unlocked);
    }
}

// The message window of the open loadout dialog, or null.
game::Window* confirmMessage(StatusWindow* window) {
    engine::Node* dialog = window->getChildByTag(StatusWindow::kTagMySetConfirm);
    return dialog ? dynamic_cast<game::Window*>(
                        dialog->getChildByTag(StatusWindow::kTagConfirmMessage))
                  : nullptr;
}

// The answer item of the open dialog, index 0 for 是 and 1 for 否, or null when no dialog is open.
// Fetch it again for each dialog, since an answer removes the dialog together with its items.
engine::MenuItem* answer(StatusWindow* window, int index) {
    engine::Node* dialog = window->getChildByTag(StatusWindow::kTagMySetConfirm);
    auto* bar =
        dialog
            ? dynamic_cast<game::Window*>(dialog->getChildByTag(StatusWindow::kTagConfirmAnswers))
            : nullptr;
    engine::Node* menu = bar ? bar->getContentNode()->getChildByTag(1) : nullptr;
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildren().at(size_t(index))) : nullptr;
}

// Deleting empties a set but keeps it in the list and unlocked, so the number of sets changes only
// with the purchase. The dialog counts from one: index 2 is called 我的组合３.
TEST_F(CapsuleTest, MySetWindowDialogsDeleteAndBuy) {
    game().rare_money = 5;
    open(0);
    window->popUpMySetWindow();
    host.stepFrames(2);
    ASSERT_TRUE(window->isMySetShown());
    auto* list = dynamic_cast<engine::ListView*>(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetList));
    ASSERT_NE(list, nullptr);
    const size_t count = game().myset_list.size();
    EXPECT_EQ(size_t(list->getItemCount()), count);
    EXPECT_FALSE(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetLeftArrow)->isVisible());
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "capsule_myset_window",
                                                    {"我的组合１", "我的组合２", "任意"}));

    // Delete loadout 3 after filling it.
    game().myset_list[2] = loadout({1, 0, 0, 0}, {0, 0, 0, 0});
    engine::MenuItem* sender = engine::MenuItem::create(engine::Node::create());
    sender->setTag(2);
    window->popUpDeleteMySetConfirm(sender);
    host.stepFrames(10);
    game::Window* message = confirmMessage(window);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getContentNode()
                  ->getChildByTag<engine::Label>(StatusWindow::kTagConfirmText)
                  ->getString(),
              "我的组合３将被初始化，可以吗？");
    ASSERT_TRUE(host.tapNode(answer(window, 0)));
    host.stepFrames(2);
    EXPECT_EQ(window->getChildByTag(StatusWindow::kTagMySetConfirm), nullptr);
    EXPECT_FALSE(window->isExistMySetData(2));
    EXPECT_TRUE(game().myset_list[2].is_unlocked);

    // Buy one more: "否" changes nothing, "是" takes the five.
    game().myset_list.back().is_unlocked = false;
    window->popUpExtendMySetConfirm();
    host.stepFrames(10);
    // Declining comes first, while the five are still there to be left alone.
    ASSERT_TRUE(host.tapNode(answer(window, 1)));
    host.stepFrames(2);
    EXPECT_EQ(game().rare_money, 5);
    window->popUpExtendMySetConfirm();
    host.stepFrames(10);
    EXPECT_TRUE(testing_support::keepPictureShowing(
        host, "capsule_myset_extend", {"开启【　我的组合３　】", "可以吗？", "是", "否"}));
    ASSERT_TRUE(host.tapNode(answer(window, 0)));
    host.stepFrames(2);
    EXPECT_EQ(game().rare_money, 0);
    EXPECT_EQ(game().myset_list.size(), count + 1);
    // The open list view must grow along with the stored sets, without the window being opened
    // again.
    EXPECT_EQ(size_t(list->getItemCount()), count + 1);

    window->popDownMySetWindow();
    EXPECT_FALSE(window->isMySetShown());
    EXPECT_FALSE(window->mySetReturnFlag);  // the confirm page returns to the member page again
}

TEST_F(CapsuleTest, BuyDialogSpacesItsLinesByTheirOwnHeight) {
    game().rare_money = 5;
    open(0);
    window->popUpMySetWindow();
    host.stepFrames(2);
    window->popUpExtendMySetConfirm();
    host.stepFrames(10);
    game::Window* message = confirmMessage(window);
    ASSERT_NE(message, nullptr);
    const float middle = message->getContentSize().height / 2;
    for (int i = 0; i < 6; ++i) {
        auto* line = message->getContentNode()->getChildByTag<engine::Label>(
            StatusWindow::kTagConfirmLineBase + i);
        ASSERT_NE(line, nullptr) << i;
        const float height = line->getContentSize().height;
        // If the height were exactly 16, spacing by the font size would give the same positions
        // and the test could not tell the two apart.
        if (i == 0) {
            ASSERT_GT(height, 16) << "the font's line is taller than its size";
        }
        EXPECT_FLOAT_EQ(line->getPositionY(), middle + float(3 - i) * (height + 4)) << i;
    }
}

}  // namespace
}  // namespace capsuletest

namespace capsuletest {
namespace {

// Cells are filled as the cursor nears them: with the cursor on 0, cells 0 and 1 have children and
// 2 is still bare, and a step to 1 fills it. The second set holds capsules so that the load button
// has something to load there.
TEST_F(CapsuleLoadouts, ArrowsMoveTheCursorAndRenderTheCellAhead) {
    engine::ListView* list = openFourLoadouts(loadout({1, 0, 0, 0}, {101, 0, 0, 0}));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->getItem(0)->getChildren().empty());
    EXPECT_FALSE(list->getItem(1)->getChildren().empty());
    EXPECT_TRUE(list->getItem(2)->getChildren().empty());

    engine::Node* right = window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetRightMenu);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(host.tapNode(right->getChildByTag(2)));
    host.stepFrames(2);
    EXPECT_EQ(window->getMySetCursor(), 1);
    EXPECT_FALSE(list->getItem(2)->getChildren().empty());
    EXPECT_TRUE(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetLeftArrow)->isVisible());
    // Loadout 2 holds capsules: the load button is on.
    auto* load = dynamic_cast<game::Window*>(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetLoad));
    ASSERT_NE(load, nullptr);
    auto* loadItem =
        dynamic_cast<engine::MenuItem*>(load->getContentNode()->getChildByTag(1)->getChildByTag(1));
    // The pointer is used again at the end of the test, so the button has to be switched on and
    // off in place.
    ASSERT_NE(loadItem, nullptr);
    EXPECT_TRUE(loadItem->isEnabled());

    // Cursor on the locked last loadout: saving is off, and the right arrow hides.
    ASSERT_TRUE(host.tapNode(right->getChildByTag(2)));
    host.stepFrames(1);
    ASSERT_TRUE(host.tapNode(right->getChildByTag(2)));
    host.stepFrames(1);
    EXPECT_EQ(window->getMySetCursor(), 3);
    EXPECT_FALSE(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetRightArrow)->isVisible());
    auto* save = dynamic_cast<game::Window*>(
        window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetSave));
    EXPECT_FALSE(
        dynamic_cast<engine::MenuItem*>(save->getContentNode()->getChildByTag(1)->getChildByTag(1))
            ->isEnabled());
    EXPECT_FALSE(loadItem->isEnabled());
}

// A drag of 0.7 of a cell goes past the halfway point, so the second cell becomes the nearest.
// With a cell 200 wide that is 140 to the left, and after the release the list has to move the
// remaining 60 by itself to centre it.
TEST_F(CapsuleLoadouts, DraggingTheLoadoutsMovesTheCursorAndCentresTheCellOnRelease) {
    engine::ListView* list = openFourLoadouts(game::STRUCT_MYSET_DATA{});
    ASSERT_NE(list, nullptr);
    const engine::Vec2 centre = host.worldBoundingBox(list).getCenter();
    const float cell = list->getItem(0)->getContentSize().width;
    host.press(centre);
    // Six equal moves instead of one jump, so that the list sees a drag in progress.
    for (int k = 1; k <= 6; ++k) {
        host.moveTo(centre - engine::Vec2(cell * 0.7f * float(k) / 6, 0));
    }
    EXPECT_EQ(window->getMySetCursor(), 1);  // while the finger is still down
    host.release(centre - engine::Vec2(cell * 0.7f, 0));
    host.stepSeconds(1.5);
    EXPECT_EQ(window->getMySetCursor(), 1);
    EXPECT_NEAR(host.worldBoundingBox(list->getItem(1)).getCenter().x, centre.x, 1.0f);
    EXPECT_FALSE(list->getItem(2)->getChildren().empty());  // the cell ahead was drawn
}

// Automatic equipping fills all the slots first, so that there is something to give back: Cut goes
// from two copies to one and returns to two, and Light goes from one to none and back.
TEST_F(CapsuleTest, StripDialogKeepsTheMainTopAndGivesBackAllBottoms) {
    open(0);
    window->recommendSkill();
    window->popUpMySetWindow();
    host.stepFrames(2);
    window->popUpStripMySetConfirm();
    host.stepFrames(10);
    // The dimmer takes taps without closing the dialog.
    engine::Node* dialog = window->getChildByTag(StatusWindow::kTagMySetConfirm);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(
        host.tapNode(dialog->getChildByTag(StatusWindow::kTagConfirmDimmer)->getChildByTag(1)));
    host.stepFrames(2);
    ASSERT_NE(window->getChildByTag(StatusWindow::kTagMySetConfirm), nullptr);
    ASSERT_TRUE(host.tapNode(answer(window, 0)));
    host.stepFrames(2);
    EXPECT_EQ(tops(game().party[0]), (Numbers{1, 0, 0, 0}));
    EXPECT_EQ(bottoms(game().party[0]), (Numbers{0, 0, 0, 0}));
    EXPECT_EQ(bottomQty(101), 2);
    EXPECT_EQ(bottomQty(102), 1);
    EXPECT_EQ(topQty(5), 1);
}

// With the worn Fire cleared and no spare copy left, Light is the rarest, and its single copy goes
// to the main slot. Ice, with rarity 2, beats Wood with 1, and its three copies exactly fill the
// other slots.
TEST_F(CapsuleTest, HeroWithoutAMainTopGetsTheRarestOne) {
    auto& hero = game().party[0];
    hero.equip_skill_top[0] = game::STRUCT_EQUIP_SKILL_DATA_TOP{};
    game().skill_top_list[0].qty = 0;  // Fire: no spare copy
    open(0);
    window->recommendSkill();
    // Light (rarity 3) is the rarest with a copy; the sub slots take what is left by rarity.
    EXPECT_EQ(tops(hero), (Numbers{5, 4, 4, 4}));
}

}  // namespace
}  // namespace capsuletest

namespace capsuletest {
namespace {

// The cursor is moved to 1 first, because a newly opened window starts at 0 and a lost cursor
// would not show. Since the page is opened from the loadouts, closing it must lead back there with
// the list and buttons in place.
TEST_F(CapsuleTest, TheSkillConfirmPageReturnsToTheLoadoutsWithTheSameCursor) {
    open(0);
    window->popUpMySetWindow();
    host.stepFrames(2);
    tapTagged(2, [this](engine::MenuItem* i) {
        window->updateMySetListState(1);
        window->popUpSkillConfirmWindow(i);
    });
    EXPECT_EQ(window->getCurrentSkillSlot(), 2);
    window->popDownSkillConfirmWindow();
    host.stepFrames(2);
    EXPECT_TRUE(window->isMySetShown());
    EXPECT_EQ(window->getMySetCursor(), 1);
    EXPECT_NE(window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetList), nullptr);
    EXPECT_NE(window->getChildByTag(StatusWindow::kTagMySetRecommend), nullptr);
}

}  // namespace
}  // namespace capsuletest

namespace capsuletest {
namespace {

// A half counts as held when it has a spare copy or the given member wears it; -1 stands for no
// member. Venom shows the difference: without a spare copy it is held for the hero, member 0, but
// not for the recruit, member 1.
TEST_F(CapsuleTest, OwnedOrWornHalvesCountAsHeld) {
    open(0);
    struct Case {
        int number;
        int member;
        bool top;
        bool held;
    };
    const std::vector<Case> cases = {
        {4, -1, true, true},   // spare copies
        {3, -1, true, false},  // owned without a spare copy
        {3, 0, true, false},    {1, 0, true, true}, {2, 1, true, true},  // worn by the recruit
        {2, 0, true, true},                                              // a spare copy of Wood
        {105, 0, false, true},                       // worn by the hero, no spare copy
        {105, 1, false, false}, {0, 0, true, true},  // an empty slot counts as number 0
        {999, 4, false, false},
    };
    for (const Case& c : cases) {
        const bool held = c.top ? window->isHaveTop(c.number, c.member)
                                : window->isHaveBottom(c.number, c.member);
        EXPECT_EQ(held, c.held) << c.number << " member " << c.member;
    }
}

// Four is one short of the price and five just meets it. Nine dots 16 apart take 144, but 30 would
// take 480, so those share a width of 320 and stand about 10.67 apart.
TEST_F(CapsuleTest, LockedLoadoutNeedsFivePremiumCurrencyAndDotsShrinkWithTheCount) {
    for (int money : {4, 5}) {
        for (size_t count : {size_t(9), size_t(30)}) {
            SetUp();
            game().rare_money = money;
            game().myset_list.assign(count, game::STRUCT_MYSET_DATA{});
            game().myset_list.back().is_unlocked = false;
            open(0);
            window->popUpMySetWindow();
            // The locked set is the last one, far from where the cursor starts, so the cursor is
            // moved there and the cell updated before its children are looked up.
            window->updateMySetListState(int(count) - 1);
            window->updateMySetCell(int(count) - 1);
            auto* list = dynamic_cast<engine::ListView*>(
                window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetList));
            engine::Node* cell = list->getItem(ssize_t(count) - 1);
            engine::Node* plus = cell->getChildByTag(StatusWindow::kTagMySetCellPlus);
            ASSERT_NE(plus, nullptr);
            EXPECT_EQ(plus->getColor(),
                      money < 5 ? engine::Color3B(166, 166, 166) : engine::Color3B::WHITE);
            EXPECT_EQ(cell->getChildByTag(StatusWindow::kTagMySetCellPrice)->getColor(),
                      money < 5 ? engine::Color3B(255, 0, 0) : engine::Color3B::WHITE);
            auto* panel =
                dynamic_cast<game::Window*>(cell->getChildByTag(StatusWindow::kTagMySetCellPanel));
            auto* buy =
                dynamic_cast<engine::MenuItem*>(panel->getContentNode()
                                                    ->getChildByTag(StatusWindow::kTagMySetCellBuy)
                                                    ->getChildByTag(1));
            ASSERT_NE(buy, nullptr);
            EXPECT_EQ(buy->isEnabled(), money >= 5);

            engine::Node* dots = window->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetDots);
            ASSERT_EQ(dots->getChildrenCount(), count);
            // Dots carry the index of their set as their tag, so 0 and 1 are neighbours and their
            // distance is the spacing.
            const float step =
                dots->getChildByTag(1)->getPositionX() - dots->getChildByTag(0)->getPositionX();
            EXPECT_NEAR(step, count == 9 ? 16.0f : 320.0f / 30, 1e-3);
            EXPECT_EQ(dots->getChildByTag(int(count) - 1)->getColor(), engine::Color3B::WHITE);
            window->removeFromParent();
        }
    }
}

}  // namespace
}  // namespace capsuletest
