#include <string>
#include <vector>

#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "tests/battle/battle_win_fixture.h"
#include "tests/support/picture_checks.h"

namespace battletest {
namespace {

using game::Battle;

// The last battle with a hero fast enough to take every first turn, so that between the phase
// changes the battle waits at his command menu.
class BattleWinLastTest : public BattleWinTest {
  protected:
    Battle* lastBattle() {
        game::STRUCT_STATUS_DATA& hero = game().party[0];
        hero.lv = 40;
        hero.atk = hero.def = hero.matk = hero.mdef = hero.agi = 200;
        hero.current_hp = hero.current_mp = 440;
        handOver().enemy_group_no = Battle::kLastBattleGroup;
        return beginBattle(Battle::kLastBattleGroup, 9);
    }

    engine::Node* backPicture(Battle* b) const {
        return b->backgroundLayer->getChildByTag(Battle::kTagLastBattleBack);
    }

    int enemyNo(Battle* b) const {
        for (const auto& c : b->characters) {
            if (c.is_enemy) {
                return c.no;
            }
        }
        return -1;
    }

    // Sprites directly on the battle layer: the eyes of the final phase change.
    int eyeCount(Battle* b) const {
        int count = 0;
        for (engine::Node* child : b->getChildren()) {
            count += dynamic_cast<engine::Sprite*>(child) != nullptr;
        }
        return count;
    }
};

TEST_F(BattleWinLastTest, StartsWithGroup926OnItsOwnBackgroundWithFiftyFloatingSprites) {
    Battle* b = lastBattle();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isLastBattle);
    EXPECT_EQ(b->enemyGroupNo, 926);
    EXPECT_EQ(b->lastBattleEnemyGroups, (std::vector<int>{920, 929, 928, 927}));
    EXPECT_EQ(enemyNo(b), 31);
    ASSERT_NE(backPicture(b), nullptr);
    EXPECT_EQ(backPicture(b)->getOpacity(), 150);
    engine::Node* batch = b->backgroundLayer->getChildByTag(Battle::kTagLastBattleSprites);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 50u);
    for (engine::Node* sprite : batch->getChildren()) {
        EXPECT_GE(sprite->getPositionY(), 240);  // the upper half
        EXPECT_TRUE(sprite->getScale() == 1 || sprite->getScale() == 2 || sprite->getScale() == 3);
    }
    EXPECT_EQ(b->lastBattleCurrentEffectNo, 0);
    EXPECT_NE(host.findLabel("悲伤之影"), nullptr);  // the name alone, no skill above it
    host.stepSeconds(0.5);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_win_last_start.png", {"勇者"}));
}

TEST_F(BattleWinLastTest, PhasesComeIn926To920OrderKeepingThePartyThenTheEyeAndTheWave) {
    Battle* b = lastBattle();
    ASSERT_NE(b, nullptr);
    host.stepSeconds(2);  // the names drop in, the first turn waits for the hero
    std::vector<int> groups = {b->enemyGroupNo};
    const std::vector<int> opacities = {174, 198, 222};
    for (int change = 0; change < 4; ++change) {
        b->characters[0].current_hp = 123 + change;
        b->characters[0].current_status = {2};
        b->autoMode = change == 0 ? 1 : 0;
        b->effectNextEnemy(0);
        EXPECT_EQ(b->autoMode, 0);
        EXPECT_NE(host.findLabel("负面感情改变了模样！"), nullptr);
        host.stepSeconds(2.6);
        if (change == 3) {
            EXPECT_EQ(eyeCount(b), 2);  // both eyes are up behind the closed curtain
        }
        groups.push_back(b->enemyGroupNo);
        ASSERT_EQ(b->characters[0].is_enemy, false);
        EXPECT_EQ(b->characters[0].current_hp, 123 + change);
        EXPECT_EQ(b->characters[0].current_status, std::vector<int>{2});
        if (change < 3) {
            ASSERT_NE(backPicture(b), nullptr);
            EXPECT_EQ(backPicture(b)->getOpacity(), opacities[size_t(change)]);
            host.stepSeconds(5);
        }
    }
    EXPECT_EQ(groups, (std::vector<int>{926, 927, 928, 929, 920}));
    EXPECT_EQ(backPicture(b), nullptr);
    EXPECT_EQ(enemyNo(b), 30);
    EXPECT_TRUE(b->lastBattleEnemyGroups.empty());

    host.stepSeconds(5);  // the curtain has opened on the closed eye
    EXPECT_EQ(eyeCount(b), 2);
    EXPECT_TRUE(
        testing_support::keepPictureShowing(host, "battle_win_last_eye.png", {"技能", "自动"}));
    host.stepSeconds(3.5);  // 4 s after the curtain the wave rolls in
    EXPECT_NE(host.findLabel("巨大的负面感情", true), nullptr);
    EXPECT_EQ(eyeCount(b), 0);
    host.stepSeconds(1.2);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_win_last_wave.png",
                                                    {"巨大的负面感情", "如浪涛般袭来！"}));
    host.stepSeconds(1.2);
    EXPECT_EQ(b->characters[0].current_status, (std::vector<int>{2, 7}));
    EXPECT_TRUE(b->isInputWaitMessageWindow);
    EXPECT_GE(effectCount("damage_party_critical.m4a"), 1);
    EXPECT_GE(effectCount("gogogogo.m4a"), 4);
}

TEST_F(BattleWinLastTest, TheWaveGivesEachLivingMemberAnotherAilmentItDoesNotHave) {
    addMember(1);
    addMember(2);
    Battle* b = lastBattle();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->characters[2].is_enemy, false);
    b->characters[0].current_status = {7};  // charmed already: takes confusion
    b->characters[1].current_status = {0};
    b->characters[2].current_status = {0};
    b->popUpMessageWindow(false);
    b->runLastBattleEventEnd();
    EXPECT_EQ(b->characters[0].current_status, (std::vector<int>{4, 7}));  // kept sorted
    EXPECT_EQ(b->characters[1].current_status, (std::vector<int>{7}));
    EXPECT_EQ(b->characters[2].current_status, (std::vector<int>{6}));
    EXPECT_TRUE(b->isInputWaitMessageWindow);

    // A fallen member is passed over; the next one takes the first ailment left.
    b->characters[0].current_status = {1};
    b->characters[1].current_status = {0};
    b->characters[2].current_status = {7, 4, 6, 2};
    b->runLastBattleEventEnd();
    EXPECT_EQ(b->characters[0].current_status, std::vector<int>{1});
    EXPECT_EQ(b->characters[1].current_status, std::vector<int>{7});
    EXPECT_EQ(b->characters[2].current_status, (std::vector<int>{7, 4, 6, 2}));
}

TEST_F(BattleWinLastTest, TheTimelineLoopsEvery567SecondsAndRestartsTheMusic) {
    Battle* b = lastBattle();
    ASSERT_NE(b, nullptr);
    // Steps of 0.05 s: each step change may start up to one frame late, as it does in play.
    double t = 0;
    const auto until = [&](double end) {
        for (; t < end; t += 0.05) {
            host.stepBy(0.05);
        }
    };
    until(45.5);
    EXPECT_EQ(b->lastBattleCurrentEffectNo, 1);
    until(46.6);  // step 0's colour has arrived during step 1's wait
    EXPECT_EQ(b->backgroundLayer->getColor(), (engine::Color3B{0, 0, 32}));
    const std::string music = host.audio().currentMusic();
    EXPECT_NE(music.find("last_battle"), std::string::npos) << music;
    // Steps start at the sums of the waits before them: step 2 at 121.5 s, step 9 at 402 s.
    const struct {
        double before, after;
        int step;
    } starts[] = {{121.4, 121.7, 2}, {401.9, 402.6, 9}};
    for (const auto& s : starts) {
        until(s.before);
        EXPECT_EQ(b->lastBattleCurrentEffectNo, s.step - 1) << s.before;
        until(s.after);
        EXPECT_EQ(b->lastBattleCurrentEffectNo, s.step) << s.after;
    }
    until(563.0);
    EXPECT_EQ(b->lastBattleCurrentEffectNo, -1);  // the wrap step
    until(564.0);                                 // stopped 1 s into it
    EXPECT_EQ(host.audio().currentMusic().find("last_battle"), std::string::npos);
    until(566.0);
    EXPECT_EQ(host.audio().currentMusic().find("last_battle"), std::string::npos);
    until(567.5);  // from the beginning again 4.4 s into it
    EXPECT_EQ(host.audio().currentMusic(), music);
    until(568.0);
    EXPECT_EQ(b->lastBattleCurrentEffectNo, 0);
}

TEST_F(BattleWinLastTest, StoppingFadesTheSpritesAndTheBackgroundToBlackAndEndsTheMotion) {
    Battle* b = lastBattle();
    ASSERT_NE(b, nullptr);
    host.stepBy(46.5);  // step 1: the sprites fall
    engine::Node* batch = b->backgroundLayer->getChildByTag(Battle::kTagLastBattleSprites);
    ASSERT_NE(batch, nullptr);
    b->stopLastBattleEffect();
    host.stepSeconds(1.2);
    EXPECT_EQ(b->backgroundLayer->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(batch->getChildren().front()->getOpacity(), 0);
    const float y = batch->getChildren().front()->getPositionY();
    host.stepSeconds(1);
    EXPECT_EQ(batch->getChildren().front()->getPositionY(), y);
    host.stepBy(80);
    EXPECT_EQ(b->lastBattleCurrentEffectNo, 1);  // the timeline ended with the battle
}

}  // namespace
}  // namespace battletest
