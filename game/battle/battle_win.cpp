// The start and the end of the results: fanfare, pay-out of experience and money, the defeat's
// white fades and the black fade out to the write-back.
#include <algorithm>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle.h"
#include "game/battle/battle_win_rules.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"

namespace game {

namespace {

const engine::Color3B kYellow{255, 255, 0};
const engine::Color3B kGrey{166, 166, 166};
// The acted and the guard marks the turn flow puts on a party panel.
constexpr int kPanelMarks[] = {5, 6};

// A caption anchored at its top-right corner with its yellow number right under it.
void addTotal(engine::Node* panel, const std::string& caption, int value, float right, float top) {
    engine::Label* label = CommonFunction::createAlphabetLabel(caption, 16);
    label->setColor(kGrey);
    label->setAnchorPoint({1, 1});
    label->setPosition(right, top);
    panel->addChild(label);
    // The digits may not be available; the caption then stands alone.
    if (engine::Sprite* digits =
            CommonFunction::createNumberLabel(std::to_string(value), "font_075")) {
        digits->setScale(2);
        digits->setColor(kYellow);
        digits->setAnchorPoint({1, 1});
        digits->setPosition(right, top - label->getContentSize().height);
        panel->addChild(digits);
    }
}

engine::LayerColor* fullScreen(const engine::Size& size, const engine::Color3B& color) {
    auto* layer = engine::LayerColor::create(engine::Color4B(color.r, color.g, color.b, 255),
                                             size.width, size.height);
    // Layers start invisible although their colour is opaque, so that the FadeIn the callers run
    // has something to fade from.
    layer->setOpacity(0);
    return layer;
}

}  // namespace

void Battle::disableIsFanfare(float) {
    isFanfare = false;
}

void Battle::setCURRENT_BGM_PATHForWinBGM(float) {
    // playBGM gets no path, only the 0, so the path is stored first.
    app->current_game_set.current_bgm = winBgm;
    playBGM(0);
}

// Party before enemies, then by ascending position. Two entries with the same side and position
// compare false both ways, as a sort requires, and stable_sort keeps their order.
bool Battle::sortCharacterDataFromFormation(const CHARACTER_DATA& a, const CHARACTER_DATA& b) {
    if (a.is_enemy != b.is_enemy) {
        return !a.is_enemy;
    }
    return a.position < b.position;
}

void Battle::resultBattle() {
    // The results can be entered only once; a second call would pay out experience and money
    // again.
    if (isResult) {
        return;
    }
    isResult = true;
    resultPhase = 0;
    // An escape goes straight to the closing fade, with no pay-out and no healing.
    if (isEscape) {
        resultBattleEnd();
        return;
    }
    if (!isWin) {
        for (CHARACTER_DATA& member : characters) {
            // After a defeat only the member with no 0 is restored to full and freed of every
            // status. The others keep the values they ended the battle with.
            if (!member.is_enemy && member.no == 0) {
                member.current_hp = member.max_hp;
                member.current_mp = member.max_mp;
                member.current_status.clear();
            }
        }
        engine::LayerColor* first = fullScreen(winSize, engine::Color3B::WHITE);
        addChild(first, 100);
        first->runAction(engine::FadeIn::create(2.0f));
        engine::LayerColor* second = fullScreen(winSize, engine::Color3B::WHITE);
        addChild(second, 101);
        // The second white starts at 1.5 seconds, while the first is still fading in until 2.0. It
        // is full at 3.0, holds for one second, and resultBattleEnd follows at 4.0.
        second->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.5f), engine::FadeIn::create(1.5f),
                                     engine::DelayTime::create(1.0f),
                                     engine::CallFunc::create([this] { resultBattleEnd(); })));
        popUpMessageWindow(false);
        addMessage(app->current_game_set.player_name + "输了！");
        updateMessageWindow();
        return;
    }
    for (const CHARACTER_DATA& member : characters) {
        if (engine::Node* panel = member.is_enemy ? nullptr : getCombatantNode(member)) {
            for (int mark : kPanelMarks) {
                panel->removeChildByTag(mark);
            }
        }
    }
    // This moves entries inside characters, so an index or reference taken before this line may
    // now mean another combatant.
    std::stable_sort(characters.begin(), characters.end(), sortCharacterDataFromFormation);
    long long expSum = 0;
    long long moneySum = 0;
    for (const CHARACTER_DATA& enemy : characters) {
        // Enemies that ran away pay nothing.
        if (enemy.is_enemy && !enemy.is_ran_away) {
            expSum += battle_win::enemyExp(enemy.lv, enemy.option_exp);
            moneySum += battle_win::enemyMoney(enemy.lv, enemy.option_money);
        }
    }
    for (CHARACTER_DATA& member : characters) {
        // Each living member gets the full sum; it is not divided. Only the battle copy is raised
        // here. The party record keeps the old value, and that gap is what updateEffectExp counts
        // up: a record of 100 and a member.exp of 150 leave 50 to count.
        if (!member.is_enemy && member.isLiving()) {
            member.exp = int(std::min<long long>(member.exp + expSum, battle_win::kMaxExp));
        }
    }
    int& money = app->current_game_set.money;
    // The addition runs in long long and is capped before the cast, so a large sum cannot overflow
    // the int.
    money = int(std::min<long long>(money + moneySum, battle_win::kMaxMoney));

    auto* panel = engine::Node::create();
    // The panel waits one screen width to the right, and effectExp slides it to 0. Its children
    // are placed in panel coordinates, so they reach the right screen edge after the slide.
    panel->setPosition(winSize.width, 0);
    addChild(panel, 100, kTagResultPanel);
    addTotal(panel, "GET EXP", int(std::min<long long>(expSum, battle_win::kMaxMoney)),
             winSize.width, 150);
    addTotal(panel, "GET MONEY", int(std::min<long long>(moneySum, battle_win::kMaxMoney)),
             winSize.width, 110);
    effectExp();
}

void Battle::resultBattleEnd() {
    // Phase 101 marks the end as started. Further calls return here, so there is one fade and one
    // setFeedbackData.
    if (resultPhase == 101) {
        return;
    }
    resultPhase = 101;
    engine::LayerColor* fade = fullScreen(winSize, engine::Color3B::BLACK);
    addChild(fade, 105, kTagResultFade);
    // After a defeat the black appears at once over the white layers, which lie below it at 100
    // and 101. A win or an escape fades for half a second.
    const float seconds = (isWin || isEscape) ? 0.5f : 0.0f;
    fade->runAction(engine::Sequence::create(
        engine::FadeIn::create(seconds), engine::CallFunc::create([this] { setFeedbackData(); })));
}

}  // namespace game
