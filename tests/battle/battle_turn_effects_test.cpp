/*
 * Checks what the turn effects and markers do to the scene: shaking panels, walking and hidden
 * enemies, acted and guard marks, the auto mode's windows and the lights of recovery and revival.
 * The tests call the battle's methods directly, then look up nodes by tag or, for the untagged
 * lights, as the newest gradient on the action node. Timed effects are advanced with
 * host.stepSeconds and measured at chosen moments. Marks and windows are expected at once, without
 * a time step.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/layer_gradient.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle.h"
#include "tests/battle/battle_turn_fixture.h"

namespace battleturntest {
namespace {

TEST_F(TurnTest, APanelShakeReturnsThePanelExactlyToItsPlace) {
    Battle* b = frozenBattle();
    engine::Node* panel = b->partyLayer->getChildByTag(1);
    ASSERT_NE(panel, nullptr);
    // The place is copied before the shake, as the panel itself moves.
    const engine::Vec2 rest = panel->getPosition();
    b->effectPartyDamage(0.3f, 3, panel);
    host.stepSeconds(0.1);
    EXPECT_NE(panel->getPosition(), rest);
    // This makes 0.35 s in all, just past the effect's 0.3 s.
    host.stepSeconds(0.25);
    // Compared exactly and not within a tolerance, because a small rest left by one shake would
    // add up over many hits.
    EXPECT_EQ(panel->getPosition(), rest);
}

TEST_F(TurnTest, EnemyPicturesAndMarksChangeOnlyWhatIsThere) {
    Battle* b = frozenBattle();
    auto* picture = static_cast<engine::Sprite*>(b->enemyLayer->getChildByTag(1));
    // The left edge of the texture rectangle tells which cell of the chip sheet is showing.
    const float left = picture->getTextureRect().origin.x;
    b->effectEnemyWalk(picture);
    EXPECT_NE(picture->getTextureRect().origin.x, left);
    // Three more steps make four in all, after which the walk is back at its first cell.
    for (int k = 0; k < 3; ++k) {
        b->effectEnemyWalk(picture);
    }
    EXPECT_EQ(picture->getTextureRect().origin.x, left);

    // Without its name label an enemy is neither shown nor hidden.
    b->enemyLayer->removeChildByTag(2 + Battle::kEnemyNameTagOffset);
    // Hidden by hand first, so that a picture still invisible after the call proves that the
    // request to show it was ignored.
    b->enemyLayer->getChildByTag(2)->setVisible(false);
    b->setEnemyEnable(true, 2);
    EXPECT_FALSE(b->enemyLayer->getChildByTag(2)->isVisible());
    // Enemy 1 still has its label, so here picture and name are hidden together.
    b->setEnemyEnable(false, 1);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(b->enemyLayer->getChildByTag(1 + Battle::kEnemyNameTagOffset)->isVisible());

    engine::Node* panel = b->partyLayer->getChildByTag(1);
    b->checkAlreadyParty(1);
    // The second call must find the mark in place and not add another, or a later removal could
    // leave one behind.
    b->checkAlreadyParty(1);
    int marks = 0;
    for (engine::Node* child : panel->getChildren()) {
        // The comparison yields 0 or 1, so the sum counts the children with that tag.
        marks += child->getTag() == Battle::kTagPanelActed;
    }
    EXPECT_EQ(marks, 1);
    b->noCheckAlreadyParty(1);
    EXPECT_EQ(panel->getChildByTag(Battle::kTagPanelActed), nullptr);
}

TEST_F(TurnTest, AGuardMarksThePanelOrTheEnemyUntilTheNextTurn) {
    Battle* b = frozenBattle();
    // Index, position and side describe the same acting character and have to agree, as the guard
    // mark is put on that member's panel.
    b->currentCharacterIndex = indexOf(false, 1);
    b->currentCharacterPosition = 1;
    b->isCurrentCharacterEnemy = false;
    b->commandKind = 2;
    b->runCommand();
    engine::Node* panel = b->partyLayer->getChildByTag(1);
    EXPECT_NE(panel->getChildByTag(Battle::kTagPanelGuard), nullptr);
    EXPECT_EQ(at(false, 1).command, 2);
    // Either sign is accepted as proof that the guard used up an action: the finished flag or the
    // action count.
    EXPECT_TRUE(at(false, 1).is_action_already || at(false, 1).action_count == 1);
    b->popDownMenuWindow();
    // Beginning the member's next turn takes the guard mark off; for an enemy, cancelGuardEnemy
    // does it below.
    b->initTurnCurrentParty();
    EXPECT_EQ(panel->getChildByTag(Battle::kTagPanelGuard), nullptr);

    b->currentCharacterIndex = indexOf(true, 3);
    b->commandKind = 2;
    b->runCommand();
    EXPECT_NE(b->enemyLayer->getChildByTag(3 + Battle::kEnemyGuardTagOffset), nullptr);
    b->cancelGuardEnemy(3);
    EXPECT_EQ(b->enemyLayer->getChildByTag(3 + Battle::kEnemyGuardTagOffset), nullptr);
}

TEST_F(TurnTest, SwitchingAutoModeOnPreparesTheSameMemberAgainAndItActsAlone) {
    Battle* b = frozenBattle();
    // Sorting moves the characters about, so an index taken earlier may name someone else. The
    // actor is therefore read after the sort and the preparation.
    std::sort(b->characters.begin(), b->characters.end());
    b->resumeTurnAfterMessage = false;
    b->preparationNext();
    // Asserted first, since the later check that the menu is gone means nothing unless it was
    // open.
    ASSERT_NE(window(Battle::kTagCommandMenu), nullptr);
    const int actor = b->currentCharacterIndex;
    b->setModeAuto(1);
    EXPECT_EQ(b->autoMode, 1);
    // Turning the mode on must not pass the turn to the next character: the same member is
    // prepared again and chooses by itself.
    EXPECT_EQ(b->currentCharacterIndex, actor);
    EXPECT_EQ(window(Battle::kTagCommandMenu), nullptr);
    EXPECT_NE(window(Battle::kTagAutoCancelWindow), nullptr);
    EXPECT_NE(b->getChildByTag(Battle::kTagAutoBanner), nullptr);
    EXPECT_EQ(b->commandKind, 1);  // chosen by the auto mode at once
    // Switching off has to clear away what switching on put up, including the dimming.
    b->setModeAuto(0);
    EXPECT_EQ(window(Battle::kTagAutoCancelWindow), nullptr);
    EXPECT_EQ(b->getChildByTag(Battle::kTagAutoDimming), nullptr);
}

// The newest gradient the effects have put on the action layer.
engine::Node* newestGradient(const Battle* b) {
    engine::Node* found = nullptr;
    for (engine::Node* child : b->actionNode->getChildren()) {
        if (dynamic_cast<engine::LayerGradient*>(child)) {
            // Later matches replace earlier ones, so the last gradient among the children is
            // returned, or null if there is none.
            found = child;
        }
    }
    return found;
}

TEST_F(TurnTest, TheRestorationLightRisesThroughThePanelAndShrinksIntoItsTop) {
    Battle* b = frozenBattle();
    engine::Node* panel = b->partyLayer->getChildByTag(1);
    // Measured in world coordinates, because panel and light have different parents and their own
    // positions could not be compared.
    const engine::Rect box = testing_support::TestHost::worldBoundingBox(panel);
    const float foot = box.getMinY();
    const float top = box.getMaxY();
    const float half = box.size.height / 2;
    const int x = int(box.getMinX() + box.size.width / 2);
    // Taken before the effect starts, as the reference for both pixel checks.
    const engine::PixelImage before = host.screenshot();
    b->effectPartyRecovery(0.4f, panel->getContentSize(), panel->getPosition(), {0, 255, 0});
    engine::Node* light = newestGradient(b);
    ASSERT_NE(light, nullptr);
    // The effect lasts 0.4 s, so the steps fall at a quarter, half and three quarters of it. At
    // the first the light spans the lower half of the panel, at the last the upper half.
    const struct {
        double at;  // seconds since the start
        float bottom, top;
    } kSteps[] = {
        {0.1, foot, foot + half},  // growing from the foot while rising
        {0.2, foot, top},          // over the whole panel
        {0.3, foot + half, top},   // shrinking into the top
    };
    double now = 0;
    for (const auto& step : kSteps) {
        // The times in the table count from the start, so the clock is moved by the difference to
        // the previous step.
        host.stepSeconds(step.at - now);
        now = step.at;
        const engine::Rect lit = testing_support::TestHost::worldBoundingBox(light);
        EXPECT_NEAR(lit.getMinY(), step.bottom, 1) << step.at;
        EXPECT_NEAR(lit.getMaxY(), step.top, 1) << step.at;
        EXPECT_NEAR(lit.getMinX(), box.getMinX(), 0.5) << step.at;
        // On screen: lit inside the panel, nothing above it.
        const engine::PixelImage shot = host.screenshot();
        testing_support::TestHost::keepPicture(
            shot, "battle_restoration_" + std::to_string(int(step.at * 10)) + ".png");
        // The middle of the lit part moves with the light: a quarter of the panel's height at 0.1
        // s, half at 0.2 s, three quarters at 0.3 s.
        const int inside = int((step.bottom + step.top) / 2);
        EXPECT_NE(shot.pixelAt(x, inside), before.pixelAt(x, inside)) << step.at;
        // Three points beyond the panel's top the picture must be unchanged, which shows that the
        // light does not spill over while it rises.
        EXPECT_EQ(shot.pixelAt(x, int(top) + 3), before.pixelAt(x, int(top) + 3)) << step.at;
    }
}

TEST_F(TurnTest, AnEnemysRevivalColumnGrowsFromItsFoot) {
    Battle* b = frozenBattle();
    Battle::CHARACTER_DATA& fallen = at(true, 1);
    // Status and hit points are set together, so the enemy is fallen by either measure.
    fallen.current_status = {game::kStatusDead};
    fallen.current_hp = 0;
    rolls({0});
    useSkill(indexOf(true, 2), skill({game::kSkillTypeResuscitation}, {50}), indexOf(true, 1));
    // The revival takes effect in the call itself; the column is only its picture and is still
    // growing afterwards.
    ASSERT_TRUE(fallen.isLiving());
    engine::Node* column = newestGradient(b);
    ASSERT_NE(column, nullptr);
    const engine::Node* picture = b->enemyLayer->getChildByTag(1);
    // The picture's position is its centre, so half the height is taken off to reach the foot.
    const float foot = picture->getPositionY() - b->enemyPictureHeight / 2;
    // The column ends up half as high again as the picture: a height of 72 would give 108, and 54
    // when half grown.
    const float full = b->enemyPictureHeight * 1.5f;
    // Half grown after 0.15 s, full after 0.3 s: its foot never moves.
    for (const float height : {full / 2, full}) {
        host.stepSeconds(0.15);
        const engine::Rect lit = testing_support::TestHost::worldBoundingBox(column);
        // Growing about its centre would push the lower edge down at the second measurement, so
        // the foot is checked in both passes.
        EXPECT_NEAR(lit.getMinY(), foot, 1) << height;
        EXPECT_NEAR(lit.size.height, height, 2) << height;
    }
}

}  // namespace
}  // namespace battleturntest
