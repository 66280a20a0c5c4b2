/*
 * Starts battles by group number and, in some tests, staging number, then reads what the set-up
 * left in the Battle object: the character list, the enemy, party and background layers, and the
 * music state. Input goes in through the party records and music fields of game(), which have to
 * be changed before startBattle because the set-up reads them there. Later effects, such as the
 * dropping names and delayed music, need host.stepSeconds before they can be seen. Characters are
 * found by side and position, and their nodes by a tag derived from the position.
 */
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/layer_gradient.h"
#include "engine/scene/sprite.h"
#include "game/core/gauge.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/picture_checks.h"

namespace battletest {
namespace {

using game::Battle;

class BattleSceneTest : public BattleTest {};

// Reaches the protected background step of the set-up.
struct SetUpSteps : Battle {
    // The address is taken through the derived struct because C++ grants access to a protected
    // member only by that name. The pointer still has the type of the class that declares the
    // function, so it can be called on a plain Battle object with ->*.
    static auto background() { return &SetUpSteps::buildBackground; }
};

TEST_F(BattleSceneTest, NewRecordsStartEmptyWithLevelOneAndOneAction) {
    const Battle::CHARACTER_DATA c;
    EXPECT_EQ(c.no, -1);
    EXPECT_EQ(c.lv, 1);
    EXPECT_EQ(c.battle_lv, 1);
    EXPECT_EQ(c.actions, 1);
    // One sum covers four numeric fields that have to start at zero.
    EXPECT_EQ(c.current_hp + c.max_hp + c.battle_agi + c.position, 0);
    EXPECT_TRUE(c.current_status.empty());
    EXPECT_FALSE(c.skill[3].is_complete);
    Battle::CURRENT_RESULT_COMMAND result;
    // Both fields are made dirty first, so the checks below prove that reset() restores them. The
    // delay goes back to its default of 0.4, not to zero.
    result.delay = 2;
    result.results.emplace_back(3);
    result.reset();
    EXPECT_FLOAT_EQ(result.delay, 0.4f);
    EXPECT_TRUE(result.results.empty());

    Battle::CHARACTER_DATA full;
    full.name = "史莱姆";
    full.skill[2].type = {game::kSkillTypeAttack};
    full.skill[2].value = {9};
    // Assigning through a reference makes the self-assignment happen without the compiler warning
    // that "full = full" would draw. An assignment that cleared its target before copying would
    // lose the name and the skill lists here.
    Battle::CHARACTER_DATA& alias = full;
    full = alias;  // self-assignment keeps everything
    EXPECT_EQ(full.name, "史莱姆");
    EXPECT_EQ(full.skill[2].value, std::vector<int>{9});
}

TEST_F(BattleSceneTest, GroupWithEnemiesInSlotsTwoAndFourKeepsThosePositions) {
    Battle* b = startBattle(2);
    ASSERT_NE(b, nullptr);
    // The hero and two enemies. The size is asserted because the lines below index up to 2.
    ASSERT_EQ(b->characters.size(), 3u);
    EXPECT_FALSE(b->characters[0].is_enemy);
    // The position is the slot in the group, not a running number: the first enemy in the list
    // stands at 2 and the second at 4.
    EXPECT_EQ(b->characters[1].position, 2);
    EXPECT_EQ(b->characters[2].position, 4);
    // The bat's battle picture is a chip sheet: it becomes the map picture.
    EXPECT_EQ(b->characters[1].file_source, "charas/enemy/bat_CHIP_.png");
    EXPECT_TRUE(b->characters[1].battle_file_source.empty());
    EXPECT_EQ(b->characters[1].ai, (std::vector<int>{1, 2, -4}));
    // An enemy at position p owns nodes tagged p, p + 4 and p + 8, so position 2 gives 2, 6 and
    // 10, and position 4 gives 4, 8 and 12. The steps of four keep the tags of positions 1 to 4
    // apart.
    for (int tag : {2, 6, 10, 4, 8, 12}) {
        EXPECT_NE(b->enemyLayer->getChildByTag(tag), nullptr) << tag;
    }
    EXPECT_EQ(b->enemyLayer->getChildByTag(1), nullptr);
    // Two-enemy places, on the pictures' centre line; a chip cell at scale 4.
    auto* left = b->enemyLayer->getChildByTag<engine::Sprite>(2);
    // The place is cut to a whole number: 320 / 3 - 12 is 94.67 and becomes 94. The right enemy's
    // 225.33 becomes 225.
    EXPECT_FLOAT_EQ(left->getPosition().x, float(int(320.0f / 3 - 12)));
    EXPECT_FLOAT_EQ(b->enemyLayer->getChildByTag(4)->getPosition().x,
                    float(int(320.0f * 2 / 3 + 12)));
    EXPECT_FLOAT_EQ(left->getPosition().y, 334);
    EXPECT_FLOAT_EQ(left->getScaleX(), 4);
    // The width is that of one cell in the unscaled sheet; at scale 4 it is drawn 72 wide.
    EXPECT_FLOAT_EQ(left->getTextureRect().size.width, 18);
    EXPECT_FLOAT_EQ(b->enemyNamePositionY, 400);
}

TEST_F(BattleSceneTest, EnemyValuesComeFromTheMasterRows) {
    struct Case {
        int group;
        size_t enemies;
        int firstNo;
        int maxHp;
    };
    // Boss: option_hp 20 replaces lv + def + mdef; slime: 1 + 3 + 3; a number without a master
    // row gives zero values; an empty group gives no enemies.
    for (const Case& c :
         {Case{10, 1, 20, 20}, Case{1, 1, 10, 7}, Case{98, 1, 97, 0}, Case{99, 0, -1, 0}}) {
        Battle* b = startBattle(c.group);
        std::vector<Battle::CHARACTER_DATA> enemies;
        // Party members and enemies share one list, so the enemies are picked out by their flag
        // and not by a fixed index.
        for (const auto& ch : b->characters) {
            if (ch.is_enemy) {
                enemies.push_back(ch);
            }
        }
        // This has to stop the test before enemies[0] is read from a list of the wrong length.
        ASSERT_EQ(enemies.size(), c.enemies) << c.group;
        // For the empty group 99 the count is the whole check; its firstNo and maxHp are
        // placeholders that are not compared.
        if (enemies.empty()) {
            continue;
        }
        const auto& e = enemies[0];
        EXPECT_EQ(e.no, c.firstNo) << c.group;
        EXPECT_EQ(e.max_hp, c.maxHp) << c.group;
        EXPECT_EQ(e.current_hp, e.max_hp) << c.group;
        EXPECT_EQ(e.battle_max_hp, e.max_hp) << c.group;
        // A healthy enemy carries the single entry 0, not an empty list as a fresh record does.
        EXPECT_EQ(e.current_status, std::vector<int>{0}) << c.group;
        EXPECT_EQ(e.actions, 1) << c.group;
        EXPECT_FALSE(e.is_save_data) << c.group;
    }
}

TEST_F(BattleSceneTest, SkillsAreJoinedFromTheirHalves) {
    // The goblin and hero references point into this battle's list, so they are read before the
    // boss's battle is started further down.
    Battle* b = startBattle(3);
    const Battle::CHARACTER_DATA& goblin = b->characters[size_t(indexOf(true, 2))];
    EXPECT_EQ(goblin.name, "小哥布林");
    EXPECT_TRUE(goblin.is_possible_party);
    EXPECT_EQ(goblin.resists, std::vector<int>{5});
    ASSERT_TRUE(goblin.skill[0].is_complete);
    EXPECT_FALSE(goblin.skill[0].top_name.empty());
    // Values and types run in parallel, one value per type. Code that walks the types can
    // therefore use the same index for both.
    EXPECT_EQ(goblin.skill[0].value.size(), goblin.skill[0].type.size());
    EXPECT_NE(goblin.skill[0].description.find('\n'), std::string::npos);
    EXPECT_EQ(goblin.element, goblin.skill[0].element);
    EXPECT_FALSE(goblin.skill[2].is_complete);
    // The hero's slots come from his party record.
    const Battle::CHARACTER_DATA& hero = b->characters[0];
    // The expectation is taken from the party record itself, so a change to the starting equipment
    // does not break the test.
    EXPECT_EQ(hero.skill[0].top_name, game().party[0].equip_skill_top[0].name);
    EXPECT_EQ(hero.skill[0].is_complete, !game().party[0].equip_skill_top[0].name.empty() &&
                                             !game().party[0].equip_skill_bottom[0].name.empty());
    // The boss's main skill has two types and one value: the value stands for both.
    const Battle::CHARACTER_DATA& boss = startBattle(10)->characters[size_t(indexOf(true, 1))];
    EXPECT_EQ(boss.skill[0].type.size(), 2u);
    // The one value 60 is repeated for the second type, which keeps both lists at length two.
    EXPECT_EQ(boss.skill[0].value, (std::vector<int>{60, 60}));
}

TEST_F(BattleSceneTest, PartyMemberWithTopHalfOnlyHasNoCompleteSlot) {
    // Only the bottom half is emptied, and before the battle starts, since the slots are joined
    // during the set-up.
    game().party[0].equip_skill_bottom[0] = {};
    Battle* b = startBattle(1);
    EXPECT_FALSE(b->characters[0].skill[0].is_complete);
}

TEST_F(BattleSceneTest, BackgroundFollowsTheStaging) {
    struct Case {
        int staging;
        bool picture;
        engine::Color3B colour;
    };
    for (const Case& c :
         {Case{1, true, {}}, Case{2, false, {96, 0, 96}}, Case{3, false, {166, 166, 166}}}) {
        Battle* b = startBattle(1, c.staging);
        // The gradient is found by tag 1. A picture does not carry that tag, so it has to be
        // searched for by type below.
        engine::Node* gradient = b->backgroundLayer->getChildByTag(1);
        bool hasPicture = false;
        for (engine::Node* child : b->backgroundLayer->getChildren()) {
            hasPicture = hasPicture || dynamic_cast<engine::Sprite*>(child) != nullptr;
        }
        EXPECT_EQ(hasPicture, c.picture) << c.staging;
        // Picture and gradient exclude each other: the tag lookup gives null exactly when a
        // picture is expected.
        EXPECT_EQ(gradient == nullptr, c.picture) << c.staging;
        // With a picture the pointer is null, and a dynamic_cast of null stays null, so the colour
        // and stripe checks are skipped for staging 1.
        if (auto* g = dynamic_cast<engine::LayerGradient*>(gradient)) {
            EXPECT_EQ(g->getStartColor(), engine::Color4B(c.colour, 32)) << c.staging;
            // Stripes every 8 points until one stands above the area's 152: 0 to 160.
            EXPECT_EQ(g->getChildren().size(), 21u) << c.staging;
        }
    }
    EXPECT_EQ(Battle::getColorFromString("[255,0,0]"), (engine::Color3B{255, 0, 0}));
}

TEST_F(BattleSceneTest, PictureThatCannotBeLoadedFallsBackToTheGradient) {
    Battle* b = startBattle(1, 1);
    ASSERT_EQ(b->backgroundLayer->getChildByTag(1), nullptr) << "staging 1 draws cave.png";
    // The layer is emptied so that whatever is found under tag 1 afterwards comes from the direct
    // call below.
    b->backgroundLayer->removeAllChildren();
    (b->*SetUpSteps::background())("no_such_place.png");
    auto* g = dynamic_cast<engine::LayerGradient*>(b->backgroundLayer->getChildByTag(1));
    ASSERT_NE(g, nullptr);
    // The colour rule reads the same text.
    EXPECT_EQ(g->getStartColor(),
              engine::Color4B(game::CommonFunction::convertStringToColor("no_such_place.png"), 32));
    EXPECT_EQ(g->getChildren().size(), 21u);
}

TEST_F(BattleSceneTest, FourDigitMaximumMovesTheGaugeValueRight) {
    // The maximum is the sum lv + def + mdef, the same rule as for enemies without option_hp.
    game().party[0].def = 995;  // 1 + 995 + 5 = 1001
    Battle* b = startBattle(1);
    engine::Node* panel = b->partyLayer->getChildByTag(1);
    auto* hp = panel->getChildByTag<game::Gauge>(Battle::kTagPanelHpGauge);
    auto* sp = panel->getChildByTag<game::Gauge>(Battle::kTagPanelSpGauge);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->getMaxValue(), 1001);
    const float width = panel->getContentSize().width - 24;
    // The four-digit value sits 8 points beyond the gauge width. The SP gauge of the same panel
    // serves as the contrast and has to stay left of that place.
    EXPECT_FLOAT_EQ(hp->getChildByTag(game::Gauge::kValue)->getPosition().x, width + 8);
    EXPECT_LT(sp->getChildByTag(game::Gauge::kValue)->getPosition().x, width + 8);
}

TEST_F(BattleSceneTest, MusicChangesOnlyWhenTheBattleHasOther) {
    // The name is recorded and the music really played, so that the battle finds its own track
    // already running.
    game().current_bgm = "battle";
    game::CommonFunction::playBackgroundMusic("battle", true);
    const auto starts = [this] {
        return host.audio().callsOf(engine::AudioCallKind::PlayMusic).size();
    };
    // Counted after the field's music has started; a further start would raise the number.
    const size_t before = starts();
    game().transition_duration = 0.5f;
    startBattle(1, 1);  // battle_bgm "battle": the field's music goes on
    // One second is well past the 0.5 s transition, so a delayed restart would be caught too.
    host.stepSeconds(1);
    EXPECT_EQ(starts(), before);

    game().current_bgm = "cave";
    game().transition_duration = 0.5f;
    startBattle(1, 2);  // "boss"
    // The name changes during the set-up, while the sound waits for the transition: silent about
    // "boss" at 0.3 s, playing it at 0.6 s.
    EXPECT_EQ(game().current_bgm, "boss");
    host.stepSeconds(0.3);
    EXPECT_EQ(host.audio().currentMusic().find("boss"), std::string::npos) << "not before 0.5 s";
    host.stepSeconds(0.3);
    EXPECT_NE(host.audio().currentMusic().find("sound/bgm/boss"), std::string::npos);
    EXPECT_EQ(battle()->fanfareBgm, "fanfare");
    EXPECT_FLOAT_EQ(battle()->fanfareDuration, 3.0f);
    EXPECT_EQ(battle()->winBgm, "win");
}

TEST_F(BattleSceneTest, FallenMemberShowsDeadPanelAndHasActed) {
    addMember(1);
    // Hit points and status are both set before the start, because the panel and the acted flag
    // are made from them.
    game().party[1].current_hp = 0;
    game().party[1].current_status = {1};
    game().party[1].agi = 9;
    Battle* b = startBattle(1);
    const Battle::CHARACTER_DATA& lina = b->characters[1];
    EXPECT_EQ(lina.current_hp, 0);
    // Marking the fallen member as having acted keeps it from being given a turn; the living hero
    // stays unmarked.
    EXPECT_TRUE(lina.is_action_already);
    EXPECT_FALSE(b->characters[0].is_action_already);
    engine::Node* panel = b->partyLayer->getChildByTag(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getChildByTag(Battle::kTagPanelGaugeBox)->getColor(),
              (engine::Color3B{180, 141, 141}));
    // One status entry gives one icon on the party panel, even for status 1, which shows none
    // above an enemy.
    EXPECT_EQ(panel->getChildByTag(Battle::kTagPanelIcons)->getChildren().size(), 1u);
    EXPECT_EQ(b->partyLayer->getChildByTag(1)->getChildByTag(Battle::kTagPanelGaugeBox)->getColor(),
              (engine::Color3B{162, 162, 162}));
}

TEST_F(BattleSceneTest, EnemyIconsAreCentredAboveTheEnemy) {
    Battle* b = startBattle(1);
    // The pointer leads into the battle's own list, so the statuses set here are those
    // updateStatusEnemy reads.
    Battle::CHARACTER_DATA* slime = b->findCharacter(true, 1);
    slime->current_status = {3, 2, 0};
    b->updateStatusEnemy(1);
    // The update sorts the list in place, and the icons then follow ascending status order.
    EXPECT_EQ(slime->current_status, (std::vector<int>{0, 2, 3}));
    engine::Node* holder = b->enemyLayer->getChildByTag(1 + Battle::kEnemyIconTagOffset);
    // Offsets 0, +1, -1: status 0 has no icon, so +1 and -1 remain.
    ASSERT_EQ(holder->getChildren().size(), 2u);
    const float first = holder->getChildren()[0]->getPosition().x;
    const float second = holder->getChildren()[1]->getPosition().x;
    EXPECT_GT(first, 0);
    EXPECT_FLOAT_EQ(second, -first);
    // Status 1 clears the icons drawn before and adds none of its own.
    slime->current_status = {1};
    b->updateStatusEnemy(1);
    EXPECT_TRUE(holder->getChildren().empty());
}

TEST_F(BattleSceneTest, NamesDropInThenTheTurnFlowStarts) {
    Battle* b = startBattle(3);
    auto* name = b->enemyLayer->getChildByTag<engine::Label>(1 + Battle::kEnemyNameTagOffset);
    ASSERT_NE(name, nullptr);
    // The label exists from the set-up on but stays hidden until its drop begins.
    EXPECT_FALSE(name->isVisible());
    // Never met: purple.
    EXPECT_EQ(name->getColor(), (engine::Color3B{167, 87, 168}));
    host.stepSeconds(1.5);
    EXPECT_TRUE(name->isVisible());
    EXPECT_FLOAT_EQ(name->getPosition().y, b->enemyNamePositionY);
    auto* second = b->enemyLayer->getChildByTag<engine::Label>(2 + Battle::kEnemyNameTagOffset);
    // The second name rests 32 points from the first in y, so neighbouring names do not share a
    // line.
    EXPECT_FLOAT_EQ(second->getPosition().y, b->enemyNamePositionY + 32);
}

TEST_F(BattleSceneTest, PictureOfTheBattleScreen) {
    addMember(1);
    startBattle(3, 1);
    // The names have to finish dropping before the menu is opened and the picture taken, or the
    // label check would miss them.
    host.stepSeconds(1.5);
    openCommandMenu(0);
    const engine::PixelImage image = host.screenshot();
    // Kept before the checks, so the picture is there to look at when one of them fails.
    testing_support::TestHost::keepPicture(image, "battle_screen.png");
    // The bottom area is black, the top band black, the cave picture in between.
    EXPECT_EQ(image.pixelAt(160, 470), testing_support::TestHost::rgba(0, 0, 0));
    EXPECT_EQ(image.pixelAt(300, 20), testing_support::TestHost::rgba(0, 0, 0));
    // The area holds 320 x 150 = 48000 pixels, so a little over a fifth of them must differ from
    // black.
    EXPECT_GT(testing_support::pixelsStandingOut(image, engine::Rect(0, 250, 320, 150),
                                                 testing_support::TestHost::rgba(0, 0, 0)),
              10000);
    // The enemies' names over the cave, the party's panels and the command menu readable.
    EXPECT_TRUE(testing_support::showsLabels(
        image, {"火焰\n小哥布林", "暗影\n毒蘑菇", "莉娜", "技能", "防御", "道具", "逃脱", "自动"}));
}

}  // namespace
}  // namespace battletest
