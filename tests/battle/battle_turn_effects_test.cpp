#include <algorithm>
#include <vector>

#include "engine/scene/sprite.h"
#include "game/battle/battle.h"
#include "tests/battle/battle_turn_fixture.h"

namespace battleturntest {
namespace {

TEST_F(TurnTest, APanelShakeReturnsThePanelExactlyToItsPlace) {
    Battle* b = frozenBattle();
    engine::Node* panel = b->partyLayer->getChildByTag(1);
    ASSERT_NE(panel, nullptr);
    const engine::Vec2 rest = panel->getPosition();
    b->effectPartyDamage(0.3f, 3, panel);
    host.stepSeconds(0.1);
    EXPECT_NE(panel->getPosition(), rest);
    host.stepSeconds(0.25);
    EXPECT_EQ(panel->getPosition(), rest);
}

TEST_F(TurnTest, EnemyPicturesAndMarksChangeOnlyWhatIsThere) {
    Battle* b = frozenBattle();
    auto* picture = static_cast<engine::Sprite*>(b->enemyLayer->getChildByTag(1));
    const float left = picture->getTextureRect().origin.x;
    b->effectEnemyWalk(picture);
    EXPECT_NE(picture->getTextureRect().origin.x, left);
    for (int k = 0; k < 3; ++k) {
        b->effectEnemyWalk(picture);
    }
    EXPECT_EQ(picture->getTextureRect().origin.x, left);

    // Without its name label an enemy is neither shown nor hidden.
    b->enemyLayer->removeChildByTag(2 + Battle::kEnemyNameTagOffset);
    b->enemyLayer->getChildByTag(2)->setVisible(false);
    b->setEnemyEnable(true, 2);
    EXPECT_FALSE(b->enemyLayer->getChildByTag(2)->isVisible());
    b->setEnemyEnable(false, 1);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(b->enemyLayer->getChildByTag(1 + Battle::kEnemyNameTagOffset)->isVisible());

    engine::Node* panel = b->partyLayer->getChildByTag(1);
    b->checkAlreadyParty(1);
    b->checkAlreadyParty(1);
    int marks = 0;
    for (engine::Node* child : panel->getChildren()) {
        marks += child->getTag() == Battle::kTagPanelActed;
    }
    EXPECT_EQ(marks, 1);
    b->noCheckAlreadyParty(1);
    EXPECT_EQ(panel->getChildByTag(Battle::kTagPanelActed), nullptr);
}

TEST_F(TurnTest, AGuardMarksThePanelOrTheEnemyUntilTheNextTurn) {
    Battle* b = frozenBattle();
    b->currentCharacterIndex = indexOf(false, 1);
    b->currentCharacterPosition = 1;
    b->isCurrentCharacterEnemy = false;
    b->commandKind = 2;
    b->runCommand();
    engine::Node* panel = b->partyLayer->getChildByTag(1);
    EXPECT_NE(panel->getChildByTag(Battle::kTagPanelGuard), nullptr);
    EXPECT_EQ(at(false, 1).command, 2);
    EXPECT_TRUE(at(false, 1).is_action_already || at(false, 1).action_count == 1);
    b->popDownMenuWindow();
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
    std::sort(b->characters.begin(), b->characters.end());
    b->resumeTurnAfterMessage = false;
    b->preparationNext();
    ASSERT_NE(window(Battle::kTagCommandMenu), nullptr);
    const int actor = b->currentCharacterIndex;
    b->setModeAuto(1);
    EXPECT_EQ(b->autoMode, 1);
    EXPECT_EQ(b->currentCharacterIndex, actor);
    EXPECT_EQ(window(Battle::kTagCommandMenu), nullptr);
    EXPECT_NE(window(Battle::kTagAutoCancelWindow), nullptr);
    EXPECT_NE(b->getChildByTag(Battle::kTagAutoBanner), nullptr);
    EXPECT_EQ(b->commandKind, 1);  // chosen by the auto mode at once
    b->setModeAuto(0);
    EXPECT_EQ(window(Battle::kTagAutoCancelWindow), nullptr);
    EXPECT_EQ(b->getChildByTag(Battle::kTagAutoDimming), nullptr);
}

}  // namespace
}  // namespace battleturntest
