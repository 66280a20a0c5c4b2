/*
 * Plays the player's side of a manual turn: taps go to the command windows by window role and
 * button tag, and the outcome is read back from the battle object as command kind, skill slot or
 * item index, and target. A typical case holds the turn flow back, edits the combatants or the
 * item list, and then opens the command menu, so that the windows are built from the edited data.
 * From there a choice leads through the list to a target and a confirmation, and Cancel leads
 * back. The last cases cover result taps, queued message steps and the drawn pixels.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/ui/table_view.h"
#include "game/core/game_config.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/picture_checks.h"

namespace battletest {
namespace {

using game::Battle;

// The helpers keep no state: they search the running scene at the time of the call, so a result
// describes the windows as the last tap or step left them and has to be asked for again after the
// next one.
class BattleCommandTest : public BattleTest {
  protected:
    // A battle against the group whose names have landed, with the hero's command menu open.
    Battle* manualTurn(int group, bool eventBattle = false) {
        // Staging 3 is also the default; it is spelled out just to reach the third parameter.
        Battle* b = startBattleWithoutTurns(group, 3, eventBattle);
        // Positions count from 1 on both sides, so the hero of party slot 0 stands at position 1.
        // What the menu takes is the index into `characters`, which indexOf looks up.
        openCommandMenu(indexOf(false, 1));
        return b;
    }

    std::string prompt() const {
        engine::Node* w = window(Battle::kTagTargetWindow);
        // Tag 1 is not unique in the scene, as the skill command's button has it too. The search
        // therefore also asks for a Label that sits under the target window.
        auto* label = w ? dynamic_cast<engine::Label*>(host.findIf([&](const engine::Node* n) {
            return n->getTag() == 1 && dynamic_cast<const engine::Label*>(n) && isBelow(n, w);
        }))
                        : nullptr;
        return label ? label->getString() : "<none>";
    }

    // Climbs the parent links from `node`. The root counts as below itself, and a null `node`
    // gives false.
    static bool isBelow(const engine::Node* node, const engine::Node* root) {
        for (const engine::Node* up = node; up; up = up->getParent()) {
            if (up == root) {
                return true;
            }
        }
        return false;
    }

    // A running total over the effects recorded so far, not the sounds of the last tap. Take it
    // before and after a step and compare the two values.
    size_t decisionSounds() const {
        const auto paths = host.audio().effectPaths();
        return size_t(std::count_if(paths.begin(), paths.end(), [](const std::string& p) {
            return p.find("decision") != std::string::npos;
        }));
    }

    // Counts the arrow layer's menu items whether or not they are enabled or visible, unlike
    // button(), which skips those. A missing layer counts as 0, the same as a layer without
    // buttons.
    size_t targetButtons() const {
        engine::Node* layer = window(Battle::kTagArrowLayer);
        if (!layer) {
            return 0;
        }
        return host
            .findAll([&](const engine::Node* n) {
                return dynamic_cast<const engine::MenuItem*>(n) && isBelow(n, layer);
            })
            .size();
    }
};

// With one enemy on the field the skill tap alone settles the target: no arrow is tapped here, and
// the confirmation is open straight after the list.
TEST_F(BattleCommandTest, AttackOnTheOnlyEnemyIsAimedAtOnceAndConfirmed) {
    Battle* b = manualTurn(1);
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 1));  // 技能
    EXPECT_EQ(b->commandKind, 1);
    // button() passes over disabled items, so null here means that the row can't be tapped again,
    // not that it has gone from the menu.
    EXPECT_EQ(button(window(Battle::kTagCommandMenu), 1), nullptr) << "the chosen row is disabled";
    ASSERT_NE(window(Battle::kTagListWindow), nullptr);
    // The list needs a usable skill: if none were complete, the desperate attack would be offered
    // instead and the next tap would find no list.
    ASSERT_TRUE(b->characters[0].skill[0].is_complete);
    ASSERT_TRUE(tapButton(Battle::kTagListWindow, 0));
    const int slime = indexOf(true, 1);
    EXPECT_EQ(b->commandSkillSlot, 0);
    EXPECT_EQ(b->commandTarget, slime);
    const auto& target = b->characters[size_t(slime)];
    // The word before the name is the target's own first skill, not the skill the hero is about to
    // use.
    EXPECT_EQ(prompt(), target.skill[0].top_name + target.name);
    ASSERT_NE(window(Battle::kTagConfirmWindow), nullptr);
    host.stepSeconds(0.1);
    ASSERT_TRUE(tapButton(Battle::kTagConfirmWindow, 0));  // ＯＫ
    // OK closes the whole set of windows, but the choice has to outlive them, which is why the
    // target is checked once more after the loop.
    for (int role : {Battle::kTagCommandMenu, Battle::kTagAutoSwitch, Battle::kTagListWindow,
                     Battle::kTagTargetWindow, Battle::kTagConfirmWindow}) {
        EXPECT_EQ(window(role), nullptr) << role;
    }
    EXPECT_EQ(b->commandTarget, slime);
}

// With two enemies alive the skill tap leaves the target at -1 and puts up one button for each
// enemy; the confirmation is checked after one of them is tapped.
TEST_F(BattleCommandTest, TwoLivingEnemiesWaitForATappedTarget) {
    Battle* b = manualTurn(2);
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 1));
    ASSERT_TRUE(tapButton(Battle::kTagListWindow, 0));
    EXPECT_EQ(b->commandTarget, -1);
    EXPECT_EQ(prompt(), "请选择");
    EXPECT_EQ(targetButtons(), 2u);
    const int right = indexOf(true, 4);
    // An arrow button's tag is the combatant's index in `characters`, not its position, so
    // position 4 has to go through indexOf first.
    ASSERT_TRUE(tapButton(Battle::kTagArrowLayer, right));
    EXPECT_EQ(b->commandTarget, right);
    ASSERT_NE(window(Battle::kTagConfirmWindow), nullptr);
    // Counted after the first choice has made its sound. The button stays enabled and the second
    // tap lands on it, so an unchanged count is what shows that the tap was ignored.
    const size_t sounds = decisionSounds();
    ASSERT_TRUE(tapButton(Battle::kTagArrowLayer, right));
    EXPECT_EQ(decisionSounds(), sounds) << "the chosen target again does nothing";
    // Cancel steps back to the skill list with no slot chosen.
    host.stepSeconds(0.1);
    ASSERT_TRUE(tapButton(Battle::kTagConfirmWindow, 1));
    // Slot 4 means that no listed skill is chosen. The desperate attack has the same value, but
    // with a target set.
    EXPECT_EQ(b->commandSkillSlot, 4);
    EXPECT_NE(window(Battle::kTagListWindow), nullptr);
    EXPECT_EQ(window(Battle::kTagTargetWindow), nullptr);
}

TEST_F(BattleCommandTest, GuardAsksForConfirmationAndCancelEnablesEveryCommand) {
    Battle* b = manualTurn(1);
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 2));  // 防御
    EXPECT_EQ(b->commandKind, 2);
    ASSERT_NE(window(Battle::kTagConfirmWindow), nullptr);
    host.stepSeconds(0.1);
    ASSERT_TRUE(tapButton(Battle::kTagConfirmWindow, 1));
    // Kind 0 stands for no command chosen; the kinds 1 to 4 double as the tags of the menu's rows,
    // which the loop below relies on.
    EXPECT_EQ(b->commandKind, 0);
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_NE(button(window(Battle::kTagCommandMenu), kind), nullptr) << kind;
    }
}

// Two different causes must lead to the same offer: no skill is complete, or the complete ones
// cost more than the hero's SP.
TEST_F(BattleCommandTest, WithoutUsableSkillOnlyTheDesperateAttackIsOffered) {
    struct Case {
        const char* what;
        bool incomplete;
        int spShort;
    };
    // With every cost at 5, the first case leaves 5 - 0 = 5 SP, enough to pay, so incompleteness
    // alone rules the skills out. The second leaves 5 - 1 = 4 SP, one short, and keeps the skills
    // complete.
    for (const Case& c : {Case{"incomplete", true, 0}, Case{"too dear", false, 1}}) {
        Battle* b = startBattleWithoutTurns(2);
        auto& hero = b->characters[size_t(indexOf(false, 1))];
        for (auto& skill : hero.skill) {
            // Completeness is taken away but not granted, so a slot that was incomplete in the
            // sample data stays so in the second case.
            skill.is_complete = skill.is_complete && !c.incomplete;
            skill.mp = 5;
        }
        hero.current_mp = 5 - c.spShort;
        openCommandMenu(indexOf(false, 1));
        ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 1)) << c.what;
        EXPECT_NE(host.findLabel("没有能用的技能！", true), nullptr) << c.what;
        EXPECT_EQ(window(Battle::kTagListWindow), nullptr) << c.what;
        EXPECT_EQ(b->commandSkillSlot, 4);
        // The expected target comes from asking the battle again, so this holds as long as the
        // automatic choice gives the same answer twice in an unchanged state.
        EXPECT_EQ(b->commandTarget, b->autoChoiceSkillAttackTarget()) << c.what;
        ASSERT_NE(window(Battle::kTagConfirmWindow), nullptr) << c.what;
        host.stepSeconds(0.1);
        ASSERT_TRUE(tapButton(Battle::kTagConfirmWindow, 1)) << c.what;
        EXPECT_NE(button(window(Battle::kTagCommandMenu), 1), nullptr) << c.what;
    }
}

// The skill's type list decides between three outcomes: a whole group named in the prompt, a
// single possible target taken at once, or buttons to pick from.
TEST_F(BattleCommandTest, EffectTypesDecideTheTargets) {
    using game::kSkillType;
    struct Case {
        std::vector<kSkillType> types;
        bool secondMember;
        std::string prompt;
        size_t buttons;
    };
    const std::vector<Case> cases = {
        {{game::kSkillTypeAll, game::kSkillTypeCancel}, false, "全体", 0},
        {{game::kSkillTypeAll, game::kSkillTypeHpRecovery}, false, "全体同伴", 0},
        {{game::kSkillTypeAll, game::kSkillTypeAttack}, false, "全体敌人", 0},
        {{game::kSkillTypeHpRecovery}, false, "<hero>", 0},  // a party of one: at once
        {{game::kSkillTypeHpRecovery}, true, "请选择", 2},   // the fallen member too
        {{game::kSkillTypeCancel}, false, "请选择", 3},      // the hero and both bats
    };
    for (const Case& c : cases) {
        // A fresh game for each case keeps the member added in the fifth out of the sixth. With
        // that member still in the party, the sixth would have two allies and two bats to offer, 4
        // buttons instead of 3.
        newGame();
        if (c.secondMember) {
            addMember(1);
            // The member falls before the battle is built, as the combatants are made from the
            // party records. HP 0 and status 1 are set together to describe one fallen character.
            game().party[1].current_hp = 0;
            game().party[1].current_status = {1};
        }
        Battle* b = startBattleWithoutTurns(2);
        auto& hero = b->characters[size_t(indexOf(false, 1))];
        hero.skill[0].type = c.types;
        // One value per type: the two lists are kept at the same length.
        hero.skill[0].value.assign(c.types.size(), 10);
        hero.skill[0].mp = 0;
        openCommandMenu(indexOf(false, 1));
        ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 1));
        ASSERT_TRUE(tapButton(Battle::kTagListWindow, 0));
        // "<hero>" is a marker in the table, since the real text depends on names that are known
        // once the battle is built.
        const std::string expected =
            c.prompt == "<hero>" ? hero.skill[0].top_name + hero.name : c.prompt;
        EXPECT_EQ(prompt(), expected) << c.prompt;
        EXPECT_EQ(targetButtons(), c.buttons) << c.prompt;
        // No buttons means that the target is settled, so the confirmation must be open; with
        // buttons on offer it must still be closed.
        EXPECT_EQ(window(Battle::kTagConfirmWindow) != nullptr, c.buttons == 0) << c.prompt;
    }
}

// Checks both sides of the limit with 3 SP: a cost of 4 is refused and a cost of 3 is accepted.
TEST_F(BattleCommandTest, SkillCostingMoreThanTheSpShowsTheShortage) {
    addMember(1);
    Battle* b = startBattleWithoutTurns(2);
    auto& hero = b->characters[size_t(indexOf(false, 1))];
    // Copying the slot makes two complete skills that differ in nothing but cost. The affordable
    // one keeps the list opening, so that the dear one can be tapped.
    hero.skill[1] = hero.skill[0];
    hero.skill[0].mp = 3;
    hero.skill[1].mp = 4;
    hero.current_mp = 3;
    openCommandMenu(indexOf(false, 1));
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 1));
    ASSERT_TRUE(tapButton(Battle::kTagListWindow, 1));
    EXPECT_EQ(prompt(), "ＳＰ不够！");
    EXPECT_EQ(targetButtons(), 0u);
    // Tapped without cancelling first: a refused skill leaves the list open, and the next choice
    // replaces the shortage text with the usual prompt.
    ASSERT_TRUE(tapButton(Battle::kTagListWindow, 0));  // costs exactly the SP
    EXPECT_EQ(prompt(), "请选择");
    EXPECT_EQ(targetButtons(), 2u);
}

TEST_F(BattleCommandTest, ItemListAndItsTargets) {
    // The quantity is set beyond what a row shows: 1200 is displayed as x999.
    game::CommonFunction::setItemQty(1, 1200);  // 药草
    game::CommonFunction::setItemQty(2, 1);
    // The second argument is a change, not a new total: +1 and then -1 leave 0.
    game::CommonFunction::setItemQty(2, -1);  // 魔法水 at 0 is not listed
    game::CommonFunction::setItemQty(7, 1);   // 传送石
    game::CommonFunction::setItemQty(5, 1);   // 治愈之雨: all allies
    addMember(1);
    Battle* b = manualTurn(2);
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 3));  // 道具
    ASSERT_EQ(b->itemCellData.size(), 3u);
    const auto& items = game().item_list;
    // itemCellData turns a row into an index into `item_list`, so the row number can't be used on
    // the list directly.
    EXPECT_EQ(items[size_t(b->itemCellData[0])].name, "药草");
    EXPECT_NE(host.findLabel("x999"), nullptr);

    struct Case {
        size_t row;
        std::string prompt;
        size_t buttons;
        int target;  // -2: none chosen yet
    };
    // An item for the whole party has the number of combatants as its target in place of a
    // combatant's index.
    const int n = b->combatantCount();
    // Item 5 is expected in row 1 and item 7 in row 2, although 7 was added first. The order of
    // the cases matters too: row 2 follows a row that set the target to n, so -1 shows that a
    // refused item clears the earlier target.
    for (const Case& c : {Case{0, "请选择", 2, -1}, Case{1, "全体同伴", 0, n},
                          Case{2, "无法在这里使用！", 0, -1}}) {
        b->selectItemWindow(int(c.row));
        host.stepFrames(1);
        EXPECT_EQ(b->commandItemIndex, b->itemCellData[c.row]) << c.row;
        EXPECT_EQ(prompt(), c.prompt) << c.row;
        EXPECT_EQ(targetButtons(), c.buttons) << c.row;
        EXPECT_EQ(b->commandTarget, c.target) << c.row;
    }
}

TEST_F(BattleCommandTest, TappedItemRowTurnsYellowAndOffersItsTargets) {
    game::CommonFunction::setItemQty(10, 2);  // 毒针: against enemies
    Battle* b = manualTurn(2);
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 3));
    // The rows are table cells without a button tag for tapButton to find, so this case taps a
    // point on the screen.
    auto* table = host.findByType<engine::TableView>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    // The first row is at the top of the list's view.
    const engine::Vec2 top = table->convertToWorldSpace(engine::Vec2(60, 134 - 17));
    host.tap(top);
    host.stepFrames(2);
    EXPECT_EQ(b->commandItemIndex, b->itemCellData[0]);
    EXPECT_EQ(targetButtons(), 2u) << "both living bats";
    // Looked up again after the tap, so the colour check doesn't depend on the table keeping the
    // same cell object.
    engine::TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getChildByTag(1)->getColor(), (engine::Color3B{254, 219, 24}));
    // Cancelling the chosen target reopens the list with nothing chosen.
    ASSERT_TRUE(tapButton(Battle::kTagArrowLayer, indexOf(true, 2)));
    host.stepSeconds(0.1);
    ASSERT_TRUE(tapButton(Battle::kTagConfirmWindow, 1));
    // For items "nothing chosen" is -1, whereas the skill slot uses 4.
    EXPECT_EQ(b->commandItemIndex, -1);
    EXPECT_NE(window(Battle::kTagListWindow), nullptr);
}

TEST_F(BattleCommandTest, NoItemsGiveANotice) {
    game().item_list.clear();
    manualTurn(1);
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 3));
    EXPECT_NE(host.findLabel("没有道具！", true), nullptr);
}

// The command is recorded as kind 4 either way; what differs is that a scripted battle shows the
// notice and an ordinary one asks for confirmation.
TEST_F(BattleCommandTest, EscapeIsRefusedInAScriptedBattle) {
    for (bool scripted : {true, false}) {
        Battle* b = manualTurn(1, scripted);
        ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 4));
        EXPECT_EQ(b->commandKind, 4);
        EXPECT_EQ(window(Battle::kTagConfirmWindow) != nullptr, !scripted);
        EXPECT_EQ(host.findLabel("这场战斗无法逃脱！", true) != nullptr, scripted);
    }
}

TEST_F(BattleCommandTest, AutoSwitchSlidesOutAndBack) {
    Battle* b = manualTurn(1);
    engine::Node* sw = window(Battle::kTagAutoSwitch);
    ASSERT_NE(sw, nullptr);
    // At rest the switch is at 320 - 64 + 6 = 262. One call slides it 94 to the left, to 168, and
    // the next brings it back; both slides must be over within 0.2 seconds.
    EXPECT_FLOAT_EQ(sw->getPosition().x, 320 - 64 + 6);
    b->popModeAutoWindow(nullptr);
    host.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(sw->getPosition().x, 320 - 64 + 6 - 94);
    b->popModeAutoWindow(nullptr);
    host.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(sw->getPosition().x, 320 - 64 + 6);
}

TEST_F(BattleCommandTest, TapsStepThroughTheResultsAfterAVictory) {
    Battle* b = startBattleWithoutTurns(1);
    // The flags are set by hand, as no turn is played here. Ignored and accepted result taps both
    // return false, so isResult and resultPhase have to tell them apart.
    b->isBattleEnd = true;
    b->isWin = true;
    b->isFanfare = true;
    EXPECT_FALSE(b->onTouchBegan(nullptr));
    EXPECT_FALSE(b->isResult) << "a tap during the fanfare does nothing";
    b->isFanfare = false;
    b->isResult = true;
    EXPECT_FALSE(b->onTouchBegan(nullptr));
    EXPECT_EQ(b->resultPhase, 1);
    // Before the results a tap is taken even while the battle goes on.
    b->isResult = false;
    b->isBattleEnd = false;
    EXPECT_TRUE(b->onTouchBegan(nullptr));
}

TEST_F(BattleCommandTest, QueuedStepsRunOnceInOrderAfterTheLastPage) {
    Battle* b = startBattleWithoutTurns(1);
    b->resumeTurnAfterMessage = false;
    b->popUpMessageWindow(true);
    b->addMessage("一", "二", "三");
    b->addMessage("四");
    b->updateMessageWindow();
    // The queue holds member functions of Battle. It must stay untouched while a page is left and
    // be emptied once the window closes.
    b->nextFuncs = {&Battle::enableVisibleEnemyName};
    // The names are hidden first, so that a visible name at the end proves the queued step ran.
    b->setVisibleEnemyName(false);
    b->onTouchBegan(nullptr);  // second page
    host.stepFrames(1);
    EXPECT_EQ(b->nextFuncs.size(), 1u);
    b->onTouchBegan(nullptr);  // no page left: the steps run
    host.stepFrames(2);
    EXPECT_TRUE(b->nextFuncs.empty());
    EXPECT_FALSE(b->isMessageWindowOpen);
    EXPECT_TRUE(b->enemyLayer->getChildByTag(1 + Battle::kEnemyNameTagOffset)->isVisible());
}

TEST_F(BattleCommandTest, EverySkillNameStandsOutFromItsRow) {
    Battle* b = startBattleWithoutTurns(2);
    auto& hero = b->characters[size_t(indexOf(false, 1))];
    ASSERT_TRUE(hero.skill[0].is_complete);
    const struct {
        const char* top;
        const char* element;
    } kRows[] = {{"疾风", "1"}, {"寒冰", "2"}, {"烈焰", "0"}};
    // The three slots are copies of a complete skill at cost 0, so they are all listed and can be
    // chosen. The distinct top names let findLabel pick out one row by its full name.
    for (size_t k = 0; k < 3; ++k) {
        hero.skill[k] = hero.skill[0];
        hero.skill[k].top_name = kRows[k].top;
        hero.skill[k].element = kRows[k].element;
        hero.skill[k].mp = 0;
    }
    openCommandMenu(indexOf(false, 1));
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 1));
    const uint32_t yellow = testing_support::TestHost::rgba(254, 219, 24);
    // Before a choice, then with the second row chosen.
    for (const int chosen : {-1, 1}) {
        if (chosen >= 0) {
            ASSERT_TRUE(tapButton(Battle::kTagListWindow, chosen));
        }
        host.stepSeconds(0.2);
        const engine::PixelImage image = host.screenshot();
        testing_support::TestHost::keepPicture(
            image, chosen < 0 ? "battle_skill_list.png" : "battle_skill_list_chosen.png");
        for (int k = 0; k < 3; ++k) {
            const SCOPED_TRACE(testing::Message() << "row " << k << ", chosen " << chosen);
            const std::string name =
                hero.skill[size_t(k)].top_name + hero.skill[size_t(k)].bottom_name;
            engine::Label* label = host.findLabel(name);
            ASSERT_NE(label, nullptr);
            const testing_support::TextOnBackground text = testing_support::textOnBackground(
                image, testing_support::TestHost::worldBoundingBox(label));
            EXPECT_GE(text.contrast, 4.5);
            // Row 0 is unchosen in both rounds, so its element colour is checked twice; "1" is the
            // element given to that row above. The remaining unchosen rows are checked for
            // contrast alone.
            if (k == chosen) {
                EXPECT_EQ(text.background, yellow);
            } else if (k == 0) {
                // The main skill's row shows the back colour of its element.
                const engine::Color3B fill = game::GameConfig::ELEMENT_COLOR_BACK("1");
                EXPECT_EQ(text.background, testing_support::TestHost::rgba(fill.r, fill.g, fill.b));
            }
        }
    }
    // The chosen row's capsule lies over the bar.
    const engine::Rect list =
        testing_support::TestHost::worldBoundingBox(window(Battle::kTagListWindow));
    const engine::PixelImage image = host.screenshot();
    // Row 1 is still the chosen one from the loop's last round. Rows are 35 high and y grows
    // upwards, so its middle lies 35 * 1.5 = 52.5 below the list's top.
    const float middleOfRow1 = list.getMaxY() - 35 * 1.5f;
    EXPECT_NE(image.pixelAt(int(list.getMinX()) + 6 + 8, int(middleOfRow1)), yellow);
}

TEST_F(BattleCommandTest, PictureOfTheSkillListWithItsTargets) {
    manualTurn(2);
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 1));
    ASSERT_TRUE(tapButton(Battle::kTagListWindow, 0));
    host.stepSeconds(0.2);
    const engine::PixelImage image = host.screenshot();
    testing_support::TestHost::keepPicture(image, "battle_skill_targets.png");
    // The chosen skill's row is yellow under its texts.
    const engine::Node* list = window(Battle::kTagListWindow);
    const engine::Rect box = testing_support::TestHost::worldBoundingBox(list);
    EXPECT_EQ(image.pixelAt(int(box.getMaxX()) - 60, int(box.getMaxY()) - 4),
              testing_support::TestHost::rgba(254, 219, 24));
    // The chosen command's row is blue down to the black line 2 high under it.
    const engine::Rect menu =
        testing_support::TestHost::worldBoundingBox(window(Battle::kTagCommandMenu));
    const int x = int(menu.getMinX() + menu.size.width / 2);
    // The line is found from the menu's top edge: with a top at 100 it is at 100 - 6 - 32 = 62.
    // Pixels 62 and 61 must then be black, and 64, just above, blue.
    const int line = int(menu.getMaxY()) - 6 - 32;
    for (const auto& [y, colour] :
         {std::pair{line + 2, testing_support::TestHost::rgba(24, 117, 155)},
          std::pair{line, testing_support::TestHost::rgba(0, 0, 0)},
          std::pair{line - 1, testing_support::TestHost::rgba(0, 0, 0)}}) {
        EXPECT_EQ(image.pixelAt(x, y), colour) << y;
    }
    EXPECT_TRUE(
        testing_support::filledWith(image, engine::Rect(box.getMinX(), box.getMaxY() - 30, 150, 26),
                                    testing_support::TestHost::rgba(254, 219, 24), 0.6));
    // The target window asks over the enemies; the skill's name stands on its row.
    EXPECT_TRUE(testing_support::showsLabels(image, {"请选择", "目标", "火焰斩"}));
}

}  // namespace
}  // namespace battletest
