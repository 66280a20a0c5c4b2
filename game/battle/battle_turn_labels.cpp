// Numbers and texts shown over a target while a command resolves.
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle_turn_effect.h"
#include "game/battle/battle_turn_parts.h"
#include "game/core/common_function.h"

namespace game::battle_turn {

namespace {

// Runs the movement and the fade side by side and removes the label when the longer one is over.
// Rise and Fall last 0.8 seconds in both, Jump and Pop stay for 1.0 and PopLong for 1.1. `scale`
// matters only to the two pops.
engine::Action* motionOf(LabelMotion motion, float scale) {
    const float wait = motion == LabelMotion::Rise || motion == LabelMotion::Fall ? 0.5f
                       : motion == LabelMotion::PopLong                           ? 0.8f
                                                                                  : 0.7f;
    engine::Action* fade =
        engine::Sequence::create(engine::DelayTime::create(wait), engine::FadeOut::create(0.3f));
    engine::Action* move = nullptr;
    switch (motion) {
        case LabelMotion::Jump:
            // One hop that lands 26 points below where the label started.
            move = engine::JumpBy::create(0.2f, engine::Vec2(0, -26), 20, 1);
            break;
        case LabelMotion::Rise:
            move = engine::MoveBy::create(0.8f, engine::Vec2(0, 30));
            break;
        case LabelMotion::Fall:
            move = engine::MoveBy::create(0.8f, engine::Vec2(0, -30));
            break;
        case LabelMotion::Pop:
        case LabelMotion::PopLong:
            move = engine::ScaleTo::create(0.2f, scale);
            break;
    }
    return engine::Sequence::create(engine::Spawn::create(move, fade),
                                    engine::RemoveSelf::create());
}

}  // namespace

// Enemies use the one height kept by the battle, party members the size of their own panel.
float pictureHeight(const OneEffect& effect) {
    return effect.t().is_enemy ? effect.battle.enemyPictureHeight
                               : effect.picture->getContentSize().height;
}

// Returns null if the label can't be made or there is no layer for it, so callers that use the
// result must check it.
engine::Node* showNumber(const OneEffect& effect, int number, const engine::Color3B& color,
                         int count, LabelMotion motion) {
    engine::Sprite* label = CommonFunction::createNumberLabel(std::to_string(number), "font_075");
    if (!label || !effect.battle.effectLabelLayer) {
        return nullptr;
    }
    label->setColor(color);
    label->setScale(2);
    const float h = label->getContentSize().height * 2.0f;
    // `count` stacks several numbers over one target. A label 20 high is 40 at double scale, so
    // number 1 stands 80 points above number 0, with a free row between them.
    label->setPosition(effect.picture->getPosition() + engine::Vec2(0, float(count) * 2.0f * h));
    effect.battle.effectLabelLayer->addChild(label, 101);
    label->runAction(motionOf(motion, 2));
    return label;
}

// `step` is measured in scaled label heights. With a label of 20, scale 1.5 and step 1 the text is
// raised by 30; a pop over a picture 100 high adds another 50.
void showText(const OneEffect& effect, const std::string& text, const engine::Color3B& color,
              float step, LabelMotion motion, float scale) {
    if (!effect.battle.effectLabelLayer) {
        return;
    }
    engine::Node* label = outlinedLabel(text, color);
    const float h = label->getContentSize().height * scale;
    engine::Vec2 at = effect.picture->getPosition() + engine::Vec2(0, step * h);
    if (motion == LabelMotion::Pop || motion == LabelMotion::PopLong) {
        at += engine::Vec2(motion == LabelMotion::Pop ? 2.0f : 0.0f, pictureHeight(effect) / 2.0f);
        // Starts at nothing because the pop motion grows the label to `scale`. The other motions
        // never change the scale, so it has to be set at once for them.
        label->setScale(0);
    } else {
        label->setScale(scale);
    }
    label->setPosition(at);
    effect.battle.effectLabelLayer->addChild(label, motion == LabelMotion::PopLong ? 102 : 101);
    label->runAction(motionOf(motion, scale));
}

}  // namespace game::battle_turn
