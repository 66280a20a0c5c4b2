// Carrying out a command: the skill announcement, guard, item, escape, and the end of the battle.
#include <algorithm>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "game/battle/battle.h"
#include "game/battle/battle_turn_parts.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"

namespace game {

using battle_turn::hasStatus;
using battle_turn::outlinedLabel;
using battle_turn::runAfter;

namespace {

const engine::Color3B kGuardColor{34, 65, 83};
// Lower edge of the strip that the skill flash covers: in a window 568 high, the layer made in
// effectCommandSkill() starts at 248 and is 320 high.
constexpr float kEnemyAreaBottom = 248.0f;

std::string withName(const char* format, const std::string& name) {
    return CommonFunction::replaceString(format, "%s", name);
}

// The first "%s" becomes `first`, the second `second`.
std::string withTwo(const std::string& format, const std::string& first,
                    const std::string& second) {
    // The format must hold two "%s" markers, because replace() throws when find() returns npos.
    // The second search starts after the inserted text, so a "%s" inside the first name is not
    // mistaken for the second marker.
    std::string text = format;
    const size_t a = text.find("%s");
    text.replace(a, 2, first);
    const size_t b = text.find("%s", a + first.size());
    text.replace(b, 2, second);
    return text;
}

}  // namespace

// Starts the chosen command for the current combatant. Each branch must end by passing control on,
// at once or after a delay: skills and items go to resultCommand(), guard and a failed escape to
// resultCommandEnd(), a successful party escape to endBattile(). A branch that returned without
// doing so would leave the turn standing still.
void Battle::runCommand() {
    CHARACTER_DATA& actor = characters[currentCharacterIndex];
    actor.command = commandKind;
    setVisibleEnemyName(false);
    engine::Node* picture = getCombatantNode(actor);
    // Four steps 0.1 s apart. They run on the picture alongside the command itself, which does not
    // wait for them.
    if (actor.is_enemy && actor.command != 0 && picture) {
        picture->runAction(engine::Repeat::create(
            engine::Sequence::create(
                engine::DelayTime::create(0.1f),
                engine::CallFuncN::create([this](engine::Node* node) { effectEnemyWalk(node); })),
            4));
    }
    switch (commandKind) {
        case 1:
            commandEffectStep = 0;
            effectCommandSkill();
            break;
        case 2:
            if (actor.is_enemy) {
                // The timed sequence below runs on the picture, so without a picture nothing would
                // call resultCommandEnd(); the turn moves on directly instead.
                if (!picture) {
                    resultCommandEnd();
                    break;
                }
                // The tints and the pause add up to one second, and the last action ends the
                // command. White means untinted, so the picture gets its own colours back.
                picture->runAction(engine::Sequence::create(
                    engine::TintTo::create(0.3f, kGuardColor),
                    engine::TintTo::create(0.2f, engine::Color3B::WHITE),
                    engine::DelayTime::create(0.5f),
                    engine::CallFunc::create([this] { resultCommandEnd(); })));
                engine::Node* label = outlinedLabel("防御", engine::Color3B::WHITE);
                const float h = label->getContentSize().height;
                label->setAnchorPoint({0.5f, 0});
                // The label is centred on the picture's lower edge: with the picture at y 300, a
                // height of 100 and a label 20 high, the edge is at 250 and the label spans 240 to
                // 260.
                label->setPosition(picture->getPositionX(),
                                   picture->getPositionY() - enemyPictureHeight / 2.0f - h / 2.0f);
                label->setScale(1, 0);
                // The tag is tied to the enemy's position, so guarding again replaces the old
                // label instead of stacking a second one.
                enemyLayer->removeChildByTag(actor.position + kEnemyGuardTagOffset);
                enemyLayer->addChild(label, 100, actor.position + kEnemyGuardTagOffset);
                label->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                          engine::ScaleTo::create(0.1f, 1, 1)));
                break;
            }
            if (picture) {
                const engine::Size size = picture->getContentSize();
                auto* mark = engine::LayerColor::create(engine::Color4B(kGuardColor, 165),
                                                        size.width, size.height - 1);
                engine::Node* label = outlinedLabel("防御", engine::Color3B::WHITE);
                label->setAnchorPoint({0.5f, 0.5f});
                label->setPosition(size.width / 2.0f, (size.height - 1) / 2.0f);
                mark->addChild(label);
                // The mark is a child of the panel under a fixed tag. That tag is how fall() and
                // inflict() find and remove it when the guard ends.
                picture->removeChildByTag(kTagPanelGuard);
                picture->addChild(mark, 99, kTagPanelGuard);
            }
            // In auto mode resultCommandEnd() does not wait for input, so a pause of 0.2 s keeps
            // the mark visible before the turn moves on.
            if (autoMode == 0) {
                resultCommandEnd();
            } else {
                runAfter(this, 0.2f, [this] { resultCommandEnd(); });
            }
            break;
        case 3: {
            const auto& items = app->current_game_set.item_list;
            // A negative index is raised to 0, and an index past the end, or an empty list, gives
            // an empty name instead of an invalid access.
            const size_t index = size_t(std::max(0, commandItemIndex));
            const std::string item = index < items.size() ? items[index].name : "";
            popUpMessageWindow(false);
            addMessage(withTwo("%s使用了\n%s！", actor.name, item));
            updateMessageWindow();
            resultCommand();
            break;
        }
        case 4: {
            CommonFunction::playEffect("escape.m4a");
            if (actor.is_enemy) {
                // An enemy's escape needs no roll. It takes the same dead status that fall()
                // gives, and is_ran_away records that it left rather than fell.
                actor.is_ran_away = true;
                actor.current_status = {kStatusDead};
                actor.is_action_already = true;
                cancelGuardEnemy(actor.position);
                updateStatusEnemy(actor.position);
                setEnemyEnable(false, actor.position);
                popUpMessageWindow(false);
                addMessage(withName("%s逃走了！", actor.name));
                updateMessageWindow();
                runAfter(this, 0.5f, [this] { resultCommandEnd(); });
                break;
            }
            int living = 0;
            int enemies = 0;
            int agiSum = 0;
            // The living party members decide between the singular and the plural message. The
            // agility sum takes in each enemy entry, whether or not it still stands.
            for (const CHARACTER_DATA& c : characters) {
                living += !c.is_enemy && c.isLiving();
                if (c.is_enemy) {
                    ++enemies;
                    agiSum += c.battle_agi;
                }
            }
            const std::string text =
                withName(living >= 2 ? "%s等人逃走了！" : "%s逃走了！", actor.name);
            popUpMessageWindow(false);
            addMessage(text);
            updateMessageWindow();
            // Enemies of agility 0 would divide by zero; they count as the slowest possible.
            const int mean = std::max(1, agiSum / std::max(1, enemies));
            // Agility equal to the enemies' mean gives 50: with 30 against enemies of 40 and 20,
            // the mean is 30 and 30 / 60 * 100 is 50. Twice the mean gives 100, and 10 is the
            // least.
            int chance = int(float(actor.battle_agi) / float(2 * mean) * 100.0f);
            chance = std::max(chance, 10);
            // The roll is 0 to 99 and the comparison includes the chance itself, so 50 succeeds
            // for 51 of the 100 values. A first strike makes the escape certain.
            if (int(engine::randomU32() % 100u) <= chance || isFirstStrike) {
                // Must be set before endBattile() runs, since that method reads it to skip both
                // the win and the loss branch.
                isEscape = true;
                runAfter(this, 0.5f, [this] { endBattile(); });
            } else {
                addMessage(text + "\n不行！被包围了！");
                runAfter(this, 0.5f, [this] {
                    updateMessageWindow();
                    resultCommandEnd();
                });
            }
            break;
        }
        default:
            resultCommandEnd();
    }
}

// Runs in steps counted by commandEffectStep, which goes up on each call. Step 0 announces the
// skill and arranges the next call; step 1 and later hand over to resultCommand(). runCommand()
// sets the counter to 0 first.
void Battle::effectCommandSkill() {
    const int step = commandEffectStep++;
    CHARACTER_DATA& actor = characters[currentCharacterIndex];
    const bool slot = commandSkillSlot >= 0 && commandSkillSlot <= 3;
    const engine::Color3B flash =
        slot ? GameConfig::ELEMENT_COLOR_TEXT(actor.skill[size_t(commandSkillSlot)].element)
             : GameConfig::ELEMENT_COLOR_BACK(actor.element);
    if (step > 0) {
        resultCommand();
        return;
    }
    // A negative counter delays the announcement: each call adds one and reschedules itself until
    // step 0 is reached.
    if (step < 0) {
        runAfter(actionNode, 0, [this] { effectCommandSkill(); });
        return;
    }
    popUpMessageWindow(false);
    std::string text;
    if (slot) {
        const SKILL_DATA& skill = actor.skill[size_t(commandSkillSlot)];
        text = withTwo("%s的技能！\n%s！", actor.name, skill.top_name + skill.bottom_name);
        addMessage(text);
        updateMessageWindow();
        if (actor.current_mp < skill.mp) {
            // The skill still takes effect; the SP ends at 0.
            commandEffectStep = 1;
            addMessage(text + "\nＳＰ不够！");
            // The command's result starts without waiting for this refresh, and the flash is
            // skipped.
            runAfter(actionNode, 0.5f, [this] { updateMessageWindow(); });
            resultCommand();
            return;
        }
    } else {
        text = commandSkillSlot == 4
                   ? withName("%s无法使用技能！\n%s使出迫不得已的攻击！", actor.name)
                   : getActiveStatusMessage(currentCharacterIndex, hasStatus(actor, kStatusCharm)
                                                                       ? kStatusCharm
                                                                       : kStatusConfusion);
        addMessage(text);
        updateMessageWindow();
    }
    // The counter already stands at 1, so this direct call goes straight to resultCommand(), with
    // no flash and no wait.
    if (autoMode != 0) {
        effectCommandSkill();
        return;
    }
    // Starts fully transparent and fades in over 0.5 s, the same time after which the next step is
    // called.
    auto* layer = engine::LayerColor::create(engine::Color4B(flash, 0), winSize.width,
                                             winSize.height - kEnemyAreaBottom);
    layer->setPosition(0, kEnemyAreaBottom);
    commandEffectLayer->addChild(layer);
    layer->runAction(engine::FadeIn::create(0.5f));
    runAfter(actionNode, 0.5f, [this] { effectCommandSkill(); });
}

void Battle::resultCommandEnd() {
    // Waiting for input makes sense only with an open message window in manual mode. Otherwise the
    // follow-up runs at once; here it is queued in nextFuncs while the window waits.
    if (autoMode != 0 || !isMessageWindowOpen) {
        resultCommandEndAbnormalProcess();
        return;
    }
    nextFuncs.push_back(&Battle::resultCommandEndAbnormalProcess);
    setIsInputWaitMessageWindow(true);
}

// Separates three outcomes: isEscape takes precedence over isWin, and with neither set the battle
// is lost. After an escape the text stays empty, so the label shows nothing and the music is left
// alone.
void Battle::endBattile() {
    isBattleEnd = true;
    messages.clear();
    std::string text;
    engine::Color3B color = engine::Color3B::WHITE;
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    if (!isEscape && isWin) {
        isFanfare = true;
        if (!fanfareBgm.empty()) {
            engine::audioEngine().stopAllEffects();
            CommonFunction::playEffect(fanfareBgm);
        }
        // The battle music stops only if there is win music to follow it; that music is scheduled
        // for the end of the fanfare. With no win music the current track keeps playing.
        if (!winBgm.empty()) {
            CommonFunction::stopBackgroundMusic();
            game.current_bgm.clear();
        }
        text = "WIN";
        color = {255, 0, 0};
        scheduleOnce(&Battle::disableIsFanfare, fanfareDuration);
        if (!winBgm.empty()) {
            scheduleOnce(&Battle::setCURRENT_BGM_PATHForWinBGM, fanfareDuration);
        }
        // Uses the same delay as disableIsFanfare, so the results come when the fanfare time is
        // over. A win is the only outcome that schedules resultBattle() here.
        runAfter(this, fanfareDuration, [this] { resultBattle(); });
    } else if (!isEscape) {
        game.current_bgm.clear();
        CommonFunction::stopBackgroundMusic();
        text = "LOSE";
        color = {0, 0, 255};
    }
    engine::Label* label = CommonFunction::createLabel(text, 64);
    label->setColor(color);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(winSize.width / 2.0f, 280.0f + label->getContentSize().height / 2.0f);
    addChild(label, 100);
    if (isLastBattle) {
        stopLastBattleEffect();
    }
}

// Gives the line for a status that governs the combatant's action, and an empty string for any
// other status. The index must be valid, as it is not checked.
std::string Battle::getActiveStatusMessage(int index, kStatus status) {
    const char* format = nullptr;
    switch (status) {
        case kStatusParalysis:
            format = "%s身体麻痹，动弹不得！";
            break;
        case kStatusConfusion:
            format = "%s陷入了混乱！";
            break;
        case kStatusSleep:
            format = "%s睡着了！";
            break;
        case kStatusCharm:
            format = "%s被魅惑了！";
            break;
        default:
            return "";
    }
    return withName(format, characters[index].name);
}

}  // namespace game
