/*
 * Checks what the four slots of the party strip offer and what tapping them does to the party, the
 * selection and the list. The usual path recruits characters, opens the window, taps a row to
 * bring up the strip and then taps a slot. What a slot does depends on the selection: it takes in
 * an outsider, lets the selected member leave, or moves the selection to another member. Recruits
 * and flags are normally set before the window opens. The long-list tests scroll 13 rows to see
 * how the opening and closing strip shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shops/friend_shop_fixture.h"

namespace {

using friendshoptest::FriendShopTest;
using game::CommonFunction;
using game::FriendShopWindow;

constexpr engine::Color3B kYellow{254, 219, 24};

// Returns -1 when the list has no entry for the number, which keeps "never owned" apart from an
// entry whose quantity is 0.
int ownedQty(const std::vector<game::STRUCT_SKILL_DATA_BOTTOM>& list, int no) {
    for (const auto& half : list) {
        if (half.no == no) {
            return half.qty;
        }
    }
    return -1;
}

class FriendShopSlots : public FriendShopTest {
  protected:
    // What a slot offers: pressable, with an arrow, with a bobbing arrow.
    struct Offer {
        bool button;
        bool enabled;
        bool arrow;
        bool bobbing;
    };
    // The null checks come first in each expression, so a slot without a button or an arrow gives
    // false instead of a crash. An arrow counts as bobbing when at least one action is running on
    // it.
    Offer offer(FriendShopWindow* w, int slot) {
        engine::MenuItem* button = slotButton(w, slot);
        engine::Sprite* arrow = slotArrow(w, slot);
        return {button != nullptr, button != nullptr && button->isEnabled(), arrow != nullptr,
                arrow != nullptr && arrow->getNumberOfRunningActions() > 0};
    }
    // Needs one entry per slot, four in all, in party order, because the list is indexed without a
    // bounds check. The slot number in each message tells which of the four failed.
    void expectOffers(FriendShopWindow* w, const std::vector<Offer>& offers) {
        for (int slot = 0; slot < 4; ++slot) {
            const Offer got = offer(w, slot);
            const Offer& want = offers[static_cast<size_t>(slot)];
            EXPECT_EQ(got.button, want.button) << "slot " << slot;
            EXPECT_EQ(got.enabled, want.enabled) << "slot " << slot;
            EXPECT_EQ(got.arrow, want.arrow) << "slot " << slot;
            EXPECT_EQ(got.bobbing, want.bobbing) << "slot " << slot;
        }
    }
};

TEST_F(FriendShopSlots, TheHeroCannotLeaveSoHisSlotIsDarkWithAStillArrowOrNoneAtAll) {
    recruit(1);
    FriendShopWindow* w = openWindow();
    // With a member selected the empty slots stay dark, since a member can leave but cannot be
    // moved into a gap. The hero may not leave either, so no slot at all can be pressed here.
    tapCharacter(w, 0);
    expectOffers(w, {{true, false, true, false},
                     {true, false, false, false},
                     {true, false, false, false},
                     {true, false, false, false}});
    EXPECT_EQ(slotArrow(w, 0)->getColor(), kYellow);

    tapCharacter(w, 1);  // outside the party
    // For an outsider the empty slots open up, while the hero's slot loses even its still arrow:
    // whoever may not leave cannot be replaced either.
    expectOffers(w, {{true, false, false, false},
                     {true, true, true, true},
                     {true, true, true, true},
                     {true, true, true, true}});
    EXPECT_EQ(slotArrow(w, 1)->getColor(), engine::Color3B::WHITE);

    // The hero's dark slot takes no tap.
    host.tapNode(slotButton(w, 0));
    host.stepFrames(1);
    // The party is compared rather than the result of the tap, so what counts is that the hero is
    // still in place.
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, -1, -1, -1}));
}

TEST_F(FriendShopSlots, ABobbingArrowMovesTwoPointsDownAndBackEachSecond) {
    recruit(1);
    FriendShopWindow* w = openWindow();
    tapCharacter(w, 1);
    engine::Sprite* arrow = slotArrow(w, 1);
    const float top = arrow->getPositionY();
    EXPECT_FLOAT_EQ(top, FriendShopWindow::kStripHeight);
    EXPECT_TRUE(arrow->isFlippedY());
    // The extra 0.05 s puts each reading just past a half-second change: 0.55 s is after the move
    // down, and 1.05 s in total is after the move back. Both readings demand the exact end
    // position, so the arrow must be resting there and not gliding when it is read.
    host.stepSeconds(0.55);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), top - 2);
    host.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), top);
}

TEST_F(FriendShopSlots, ChoosingAFullPartysThirdSlotSendsItsOccupantOutWithItsCapsules) {
    for (int no : {1, 2, 12, 11}) {
        recruit(no);
    }
    // Without this the hero's slot would stay dark, and the first expected offer below could not
    // hold.
    CommonFunction::setIsLeaveParty(0, true);
    // The joins fill the free slots in order, giving 0, 1, 2, 12; number 11 is recruited but left
    // out, so that it can be the one coming in.
    for (int no : {1, 2, 12}) {
        CommonFunction::setEntryParty(no);
    }
    // The goblin wears capsules besides its main top: a second skill of its own.
    CommonFunction::setEquipSkill(3, 1, 10, false);
    CommonFunction::setEquipSkill(3, 1, 1, true);
    // Taken after the capsules are put on, so that the later difference counts only what the
    // goblin hands back.
    const int bottomOneBefore = ownedQty(game().skill_bottom_list, 1);
    ASSERT_EQ(partyNumbers(), (std::vector<int>{0, 1, 2, 12}));

    FriendShopWindow* w = openWindow();
    tapCharacter(w, 11);  // the bat, outside the party
    expectOffers(w, {{true, true, true, true},
                     {true, true, true, true},
                     {true, true, true, true},
                     {true, true, true, true}});
    tapItem(slotButton(w, 3));
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, 1, 2, 11}));
    // This is the bat's first join; the count belongs to the character and not to the slot it
    // takes over.
    EXPECT_EQ(game().party[3].entry_party, 1);
    // The goblin's capsules came back, all but its main skill's top.
    EXPECT_EQ(ownedQty(game().skill_bottom_list, 1), bottomOneBefore + 1);
    EXPECT_EQ(ownedQty(game().skill_bottom_list, 10), 1);
    // The goblin is no longer in the party array, so its remaining equipment is read from the
    // save. The top of its first skill is still 1, and the two emptied bottoms are stored as 0.
    const auto goblin = host.queryWorkingSave(
        "SELECT save_skill_no_1_t, save_skill_no_1_b, save_skill_no_2_b FROM table_character "
        "WHERE no = 12");
    ASSERT_EQ(goblin.size(), 1u);
    EXPECT_EQ(goblin[0], (std::vector<std::string>{"1", "0", "0"}));
    // The bat is still the selection, now in the party: its own slot offers leaving.
    EXPECT_EQ(w->getSelectedNumber(), 11);
    w->getTableView()->setContentOffset(engine::Vec2(0, 0));  // the last rows in view
    EXPECT_EQ(rowColor(w, rowOf(w, 11)), engine::Color3B(234, 199, 4));
    EXPECT_EQ(rowColor(w, rowOf(w, 12)), engine::Color3B(162, 162, 162));
    // The newcomer is now a selected member, so the meaning of the slots changes: the other three
    // can be pressed without an arrow, which moves the selection, and only its own slot bobs.
    expectOffers(w, {{true, true, false, false},
                     {true, true, false, false},
                     {true, true, false, false},
                     {true, true, true, true}});
}

TEST_F(FriendShopSlots, TappingTheSelectedMembersOwnSlotTakesItOutAndClearsTheSelection) {
    recruit(1);
    CommonFunction::setEntryParty(1);
    FriendShopWindow* w = openWindow();
    tapCharacter(w, 1);
    expectOffers(w, {{true, true, false, false},
                     {true, true, true, true},
                     {true, false, false, false},
                     {true, false, false, false}});
    tapItem(slotButton(w, 1));
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, -1, -1, -1}));
    // Leaving clears both the row and the number; -1 stands for no selection in each of them.
    EXPECT_EQ(w->getSelectedRow(), -1);
    EXPECT_EQ(w->getSelectedNumber(), -1);
    EXPECT_TRUE(titleShown(w));
    EXPECT_EQ(rowColor(w, rowOf(w, 1)), engine::Color3B(162, 162, 162));
    // No selection and an empty slot: the members are offered for selecting, the empty slots
    // are dark.
    expectOffers(w, {{true, true, false, false},
                     {true, false, false, false},
                     {true, false, false, false},
                     {true, false, false, false}});
    // Leaving keeps the join count at 1 and the top of her main skill at 3. The query gives its
    // values back as text, hence the strings.
    const auto lina = host.queryWorkingSave(
        "SELECT entry_party, save_skill_no_1_t FROM table_character "
        "WHERE no = 1");
    EXPECT_EQ(lina[0], (std::vector<std::string>{"1", "3"}));
}

TEST_F(FriendShopSlots, AMemberThatMayNotLeaveStaysAndOnlyTheSelectionIsCleared) {
    recruit(1);
    CommonFunction::setEntryParty(1);
    FriendShopWindow* w = openWindow();
    tapCharacter(w, 1);
    CommonFunction::setIsLeaveParty(1, false);  // changed while the strip is open
    // Called directly with the slot's button, which was enabled when the strip was drawn. The
    // leave flag must therefore be looked up again at this moment; relying on the button's state
    // would let her go.
    w->leaveParty(slotButton(w, 1));
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(w->getSelectedNumber(), -1);
    EXPECT_TRUE(titleShown(w));
}

TEST_F(FriendShopSlots, AnotherMembersSlotMovesTheSelectionWithoutChangingTheParty) {
    recruit(1);
    recruit(12);
    CommonFunction::setEntryParty(1);
    CommonFunction::setEntryParty(12);
    FriendShopWindow* w = openWindow();
    tapCharacter(w, 1);
    // Pressing a slot held by somebody other than the selected member acts like picking that
    // member's row: number, row, colours and details all follow to 12, and 1 turns back to the
    // blue of a party member.
    tapItem(slotButton(w, 2));
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, 1, 12, -1}));
    EXPECT_EQ(w->getSelectedNumber(), 12);
    EXPECT_EQ(w->getSelectedRow(), rowOf(w, 12));
    EXPECT_EQ(rowColor(w, rowOf(w, 12)), engine::Color3B(234, 199, 4));
    EXPECT_EQ(rowColor(w, rowOf(w, 1)), engine::Color3B(24, 117, 155));
    EXPECT_EQ(text(w->getHeader(), FriendShopWindow::kTagDetailName), "小哥布林");
    expectOffers(w, {{true, true, false, false},
                     {true, true, false, false},
                     {true, true, true, true},
                     {true, false, false, false}});
}

TEST_F(FriendShopSlots, EntryPutsARecruitIntoAnEmptySlotAndCountsTheFirstJoin) {
    recruit(1);
    FriendShopWindow* w = openWindow();
    tapCharacter(w, 1);
    tapItem(slotButton(w, 2));
    // She goes into the slot that was pressed and not into the first free one, so the party may
    // have gaps: slot 1 stays -1 while slot 2 holds her.
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, -1, 1, -1}));
    EXPECT_EQ(game().party[2].entry_party, 1);
    EXPECT_EQ(rowColor(w, rowOf(w, 1)), engine::Color3B(234, 199, 4));
    w->entryParty(nullptr);  // without a sender nothing happens
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, -1, 1, -1}));
    tapItem(slotButton(w, 2));  // her own slot now: she leaves
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, -1, -1, -1}));
}

TEST_F(FriendShopSlots, AMemberTheFilterHidesIsFollowedByNumberWhileTheDetailsKeepTheOldRow) {
    recruit(1);
    CommonFunction::setEntryParty(1);
    FriendShopWindow* w = openWindow();
    tapItem(barButton(w, 2));
    tapItem(panelEntry(w, FriendShopWindow::kTagSearchPanel, 0));  // red: Lina is hidden
    host.tap(160, 400);
    host.stepFrames(1);
    ASSERT_EQ(rowNumbers(w), (std::vector<int>{0}));
    tapRow(w, 0);
    tapItem(slotButton(w, 1));
    // The number and the row part ways here. Lina is selected as number 1, but with no visible row
    // of her own the row index stays 0 and the header goes on showing the hero. Code that acts on
    // the selection has to use the number.
    EXPECT_EQ(w->getSelectedNumber(), 1);
    EXPECT_EQ(w->getSelectedRow(), 0);
    EXPECT_EQ(text(w->getHeader(), FriendShopWindow::kTagDetailName), "？？？？");
    // The strip follows her: her own slot now takes her out.
    expectOffers(w, {{true, true, false, false},
                     {true, true, true, true},
                     {true, false, false, false},
                     {true, false, false, false}});
    tapItem(slotButton(w, 1));
    EXPECT_EQ(partyNumbers(), (std::vector<int>{0, -1, -1, -1}));
    EXPECT_EQ(w->getSelectedNumber(), -1);
    // The roster is searched because it still holds her while the filter keeps her out of the
    // visible rows.
    for (const auto& record : w->getRosterRecords()) {
        if (record.no == 1) {
            EXPECT_EQ(record.entry_party, 1);  // her record as she left
        }
    }
}

// The hero and twelve recruits: the list is longer than its view.
class FriendShopLongList : public FriendShopTest {
  protected:
    void SetUp() override {
        // The base setup has to run first, as the recruits are added to the game state it
        // prepares.
        FriendShopTest::SetUp();
        for (int no : {1, 2, 10, 11, 12, 13, 20, 30, 31, 32, 33, 34}) {
            recruit(no);
        }
    }
    // Screen y of a row's lower edge.
    float rowBottom(FriendShopWindow* w, int row) {
        engine::TableView* table = w->getTableView();
        // The row's origin is measured inside the scrolled container, so the scroll offset is
        // added before the point is converted from the table to the screen.
        return table
            ->convertToWorldSpace(
                engine::Vec2(0, table->rowOriginY(row) + table->getContentOffset().y))
            .y;
    }
};

TEST_F(FriendShopLongList, TheStripLiftsOnlyASelectedRowItWouldCoverAndCancelGivesTheHeightBack) {
    FriendShopWindow* w = openWindow();
    ASSERT_EQ(w->getRows().size(), 13u);
    engine::TableView* table = w->getTableView();
    // Scroll to the end: the last row stands on the list's lower edge (screen y 100).
    table->setContentOffset(engine::Vec2(0, 0));
    host.stepFrames(1);
    const int last = 12;
    EXPECT_FLOAT_EQ(rowBottom(w, last), 100);
    // Measured before the tap. With rows of 60 this one stands at 100 + 2 * 60 = 220, and the lift
    // of 50 brings it to 270.
    const float above = rowBottom(w, last - 2);
    tapRow(w, last);
    EXPECT_FLOAT_EQ(rowBottom(w, last), 100 + FriendShopWindow::kStripHeight);
    // The strip takes its 50 points from the lower end of the view, so the list gets shorter by
    // the same amount as the covered row is raised.
    EXPECT_FLOAT_EQ(table->getViewSize().height, w->getListHeight() - 50);
    EXPECT_FLOAT_EQ(rowBottom(w, last - 2), above + 50);

    // A row higher up keeps its place on screen.
    const float place = rowBottom(w, last - 3);
    tapRow(w, last - 3);
    EXPECT_FLOAT_EQ(rowBottom(w, last - 3), place);

    tapItem(barButton(w, 1));
    EXPECT_FLOAT_EQ(table->getViewSize().height, w->getListHeight());
    EXPECT_FLOAT_EQ(table->getPositionY(), 0);
    // Thirteen rows of 60 are 780 points high. An offset between the view height minus 780 and 0
    // leaves no gap above the first row or below the last one.
    EXPECT_GE(table->getContentOffset().y, table->getViewSize().height - 13 * 60);
    EXPECT_LE(table->getContentOffset().y, 0);
}

TEST_F(FriendShopLongList, AtTheTopOfTheListTheRowsKeepTheirPlaceWhenTheStripOpens) {
    FriendShopWindow* w = openWindow();
    const float first = rowBottom(w, 0);
    // At the top of the list the first row's upper edge meets the upper edge of the view, so its
    // lower edge is one row height, 60, below that.
    EXPECT_FLOAT_EQ(first, 100 + w->getListHeight() - 60);
    tapRow(w, 1);
    EXPECT_FLOAT_EQ(rowBottom(w, 0), first);
}

TEST_F(FriendShopLongList, ClosingTheStripPutsTheRowsBackInTheirPlace) {
    FriendShopWindow* w = openWindow();
    engine::TableView* table = w->getTableView();
    // Scrolled part of the way, so that the offset has room on both sides.
    table->setContentOffset(table->minContainerOffset() + engine::Vec2(0, 120));
    host.stepFrames(1);
    const float place = rowBottom(w, 3);
    ASSERT_GT(place, 100 + FriendShopWindow::kStripHeight);  // the strip will not cover it
    tapRow(w, 3);
    ASSERT_NE(w->getPartyStrip(), nullptr);
    EXPECT_FLOAT_EQ(rowBottom(w, 3), place);
    tapItem(barButton(w, 1));
    ASSERT_EQ(w->getPartyStrip(), nullptr);
    EXPECT_FLOAT_EQ(rowBottom(w, 3), place);
}

TEST_F(FriendShopLongList, OpeningTheSearchOrSortPanelClosesTheStripAndClearsTheSelection) {
    // Bar button 2 opens the search panel and 3 the sort panel; both must undo the selection in
    // the same way.
    for (size_t button : {2u, 3u}) {
        FriendShopWindow* w = openWindow();
        tapRow(w, 1);
        ASSERT_NE(w->getPartyStrip(), nullptr);
        tapItem(barButton(w, button));
        EXPECT_EQ(w->getPartyStrip(), nullptr) << button;
        EXPECT_EQ(w->getSelectedRow(), -1) << button;
        EXPECT_EQ(w->getSelectedNumber(), -1) << button;
        EXPECT_TRUE(titleShown(w)) << button;
        EXPECT_FLOAT_EQ(w->getTableView()->getViewSize().height, w->getListHeight());
        // The window is taken away at the end of each round, so the next round starts with a fresh
        // one and no leftover selection or panel.
        w->removeFromParent();
    }
}

}  // namespace
