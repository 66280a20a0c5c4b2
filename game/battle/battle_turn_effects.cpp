// What a combatant's picture shows: the shake of a hit panel, the coloured lights over a panel,
// an enemy shown or hidden, the guard label, the acted mark and the enemy's two-frame walk.
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/layer_gradient.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle.h"

namespace game {

namespace {

// Turns the centre point the callers pass into the lower-left corner that the lights here are
// placed by: a 100 x 60 panel centred on (200, 90) gives (150, 60).
engine::Vec2 bottomLeft(const engine::Size& size, const engine::Vec2& position) {
    return position - engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

engine::LayerGradient* glow(const engine::Size& size, const engine::Color3B& color) {
    // start is the bottom, end the top.
    return engine::LayerGradient::create(engine::Color4B(color, 128), engine::Color4B(color, 192),
                                         size.width, size.height);
}

// A bar one sixth of the panel's height, fully opaque but hidden from the start. The caller's
// action has to show it when its sweep begins, otherwise it would sit on the light during the
// fade-in.
engine::LayerColor* band(const engine::Size& size, const engine::Color3B& color) {
    auto* layer =
        engine::LayerColor::create(engine::Color4B(color, 255), size.width, size.height / 6.0f);
    layer->setVisible(false);
    return layer;
}

// A glow that fades in and out over a panel while a band of `bandColor` sweeps `travel` points
// from `fromY` during its second half: up for a raised stat, down for a lowered one.
void runStatusShiftGlow(engine::Node* parent, engine::LayerGradient* light, float seconds,
                        const engine::Vec2& at, engine::LayerColor* sweep, float fromY,
                        float travel) {
    // With seconds = 1 the light fades in until 0.5, holds until 0.75 and is gone at 1.0. The band
    // waits out the same first 0.5, is shown, moves until 0.75 and is hidden again just as the
    // fade-out starts.
    const float h = seconds / 2.0f;
    light->setPosition(at);
    light->setOpacity(0);
    parent->addChild(light);
    light->runAction(
        engine::Sequence::create(engine::FadeIn::create(h), engine::DelayTime::create(h / 2.0f),
                                 engine::FadeOut::create(h / 2.0f), engine::RemoveSelf::create()));
    // The band becomes a child of the light, so fromY counts from the light's lower edge and not
    // from the screen. It also leaves with the light when that removes itself, which is why its
    // own sequence ends with Hide.
    sweep->setPosition(0, fromY);
    light->addChild(sweep);
    sweep->runAction(engine::Sequence::create(
        engine::DelayTime::create(h), engine::Show::create(),
        engine::MoveBy::create(h / 2.0f, engine::Vec2(0, travel)), engine::Hide::create()));
}

}  // namespace

// Shakes the picture in six steps of equal length. With amplitude 4 the offsets from the start are
// (-4, 4), (-4, 0), (4, 4), (-4, -4), (-4, 4) and then the start itself. A null picture is
// ignored.
void Battle::effectPartyDamage(float seconds, float amplitude, engine::Node* picture) {
    if (!picture) {
        return;
    }
    const float s = seconds / 6.0f;
    const float a = amplitude;
    // Has to be read before the action runs: the last step moves to this absolute point, so
    // rounding left over from the five relative moves can't shift the picture for good.
    const engine::Vec2 rest = picture->getPosition();
    picture->runAction(engine::Sequence::create(
        engine::MoveBy::create(s, engine::Vec2(-a, a)),
        engine::MoveBy::create(s, engine::Vec2(0, -a)),
        engine::MoveBy::create(s, engine::Vec2(2 * a, a)),
        engine::MoveBy::create(s, engine::Vec2(-2 * a, -2 * a)),
        engine::MoveBy::create(s, engine::Vec2(0, 2 * a)), engine::MoveTo::create(s, rest)));
}

void Battle::effectPartyRecovery(float seconds, const engine::Size& size,
                                 const engine::Vec2& position, const engine::Color3B& color) {
    // Half the time goes to growing and half to shrinking. For a panel 60 high whose foot is at y
    // = 100, the top edge rises from 100 to 160 while the height grows from 0 to 60; then the
    // height falls back to 0 with the top edge held at 160.
    const float h = seconds / 2.0f;
    engine::LayerGradient* light = glow(size, color);
    // Pinned by its top edge: it grows down from the panel's foot while rising, so it passes
    // through the panel and shrinks into the panel's top.
    light->setIgnoreAnchorPointForPosition(false);
    light->setAnchorPoint({0, 1});
    light->setPosition(bottomLeft(size, position));
    light->setScale(1, 0);
    actionNode->addChild(light);
    light->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(h, engine::Vec2(0, size.height)),
                              engine::ScaleTo::create(h, 1, 1)),
        engine::ScaleTo::create(h, 1, 0), engine::RemoveSelf::create()));
    // Sits in the light's own coordinates and starts at its foot. On a height of 60 it is 10 high
    // and climbs 50, so its top ends level with the light's top. It appears only in the second
    // half, while the light is already shrinking.
    engine::LayerColor* white = band(size, engine::Color3B::WHITE);
    light->addChild(white);
    white->runAction(engine::Sequence::create(
        engine::DelayTime::create(h), engine::Show::create(),
        engine::MoveBy::create(h / 2.0f, engine::Vec2(0, size.height - size.height / 6.0f)),
        engine::Hide::create()));
}

void Battle::effectPartyResuscitation(float, const engine::Size& size, const engine::Vec2& position,
                                      const engine::Color3B& color) {
    auto* flash =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), size.width, size.height);
    flash->setPosition(bottomLeft(size, position));
    actionNode->addChild(flash);
    flash->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::FadeTo::create(0.4f, 200),
                                                       engine::TintTo::create(0.4f, color)),
                                 engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
}

void Battle::effectPartyStatusUp(float seconds, const engine::Size& size,
                                 const engine::Vec2& position, const engine::Color3B& color) {
    // The panel's height less the band's own, so the band stops with its upper edge at the panel's
    // top: 60 high gives a band of 10 and a travel of 50.
    const float travel = size.height - size.height / 6.0f;
    runStatusShiftGlow(actionNode, glow(size, color), seconds, bottomLeft(size, position),
                       band(size, engine::Color3B::WHITE), 0, travel);
}

void Battle::effectPartyStatusDown(float seconds, const engine::Size& size,
                                   const engine::Vec2& position, const engine::Color3B& color) {
    // The same distance serves as starting height and, negated, as movement, so the band starts
    // against the top and ends at the foot.
    const float travel = size.height - size.height / 6.0f;
    runStatusShiftGlow(actionNode, glow(size, color), seconds, bottomLeft(size, position),
                       band(size, engine::Color3B::BLACK), travel, -travel);
}

// Two layers of equal lifetime. The coloured one fades up to half opacity in the first half and
// stays; the white one blinks above it, on for a third, off for a third and on for the last third.
void Battle::effectPartyStatusReset(float seconds, const engine::Size& size,
                                    const engine::Vec2& position, const engine::Color3B& color) {
    auto* fill = engine::LayerColor::create(engine::Color4B(color, 0), size.width, size.height);
    fill->setPosition(bottomLeft(size, position));
    actionNode->addChild(fill);
    fill->runAction(engine::Sequence::create(engine::FadeTo::create(seconds / 2.0f, 128),
                                             engine::DelayTime::create(seconds / 2.0f),
                                             engine::RemoveSelf::create()));
    auto* veil =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 128), size.width, size.height);
    veil->setPosition(bottomLeft(size, position));
    // Order 1 keeps the white veil above the coloured fill, which is added with the default order.
    actionNode->addChild(veil, 1);
    const float third = seconds / 3.0f;
    // The fades of zero length act as switches: the veil jumps between 128 and 0 without a visible
    // ramp.
    veil->runAction(
        engine::Sequence::create(engine::DelayTime::create(third), engine::FadeTo::create(0, 0),
                                 engine::DelayTime::create(third), engine::FadeTo::create(0, 128),
                                 engine::DelayTime::create(third), engine::RemoveSelf::create()));
}

// The ailment flashes differ only in colour. The 0 passed as duration is ignored by the shared
// effect.
void Battle::effectPartySTPoison(const engine::Size& size, const engine::Vec2& position) {
    effectPartyResuscitation(0, size, position, {167, 87, 168});
}
void Battle::effectPartySTParalysis(const engine::Size& size, const engine::Vec2& position) {
    effectPartyResuscitation(0, size, position, {255, 255, 0});
}
void Battle::effectPartySTSleep(const engine::Size& size, const engine::Vec2& position) {
    effectPartyResuscitation(0, size, position, {175, 223, 228});
}
// Same yellow as for paralysis, so the flash alone doesn't tell the two apart.
void Battle::effectPartySTConfusion(const engine::Size& size, const engine::Vec2& position) {
    effectPartyResuscitation(0, size, position, {255, 255, 0});
}
void Battle::effectPartySTPhantom(const engine::Size& size, const engine::Vec2& position) {
    effectPartyResuscitation(0, size, position, {128, 128, 128});
}
void Battle::effectPartySTCharm(const engine::Size& size, const engine::Vec2& position) {
    effectPartyResuscitation(0, size, position, {247, 71, 66});
}

// The picture's tag is the enemy's position, and its name label carries the same number plus an
// offset. Both must be found before either is touched, so a picture and its name are never
// switched separately here.
void Battle::setEnemyEnable(bool shown, int position) {
    engine::Node* picture = enemyLayer ? enemyLayer->getChildByTag(position) : nullptr;
    engine::Node* name =
        enemyLayer ? enemyLayer->getChildByTag(position + kEnemyNameTagOffset) : nullptr;
    if (picture && name) {
        picture->setVisible(shown);
        name->setVisible(shown);
    }
}

// Works only for pictures whose tag is the battle position, since the tag is all that is passed
// on.
void Battle::disableEnemy(engine::Node* picture) {
    if (picture) {
        setEnemyEnable(false, picture->getTag());
    }
}

void Battle::enableEnemy(engine::Node* picture) {
    if (picture) {
        setEnemyEnable(true, picture->getTag());
    }
}

// The label is looked for only while the enemy's picture is still in the layer.
void Battle::cancelGuardEnemy(int position) {
    if (enemyLayer && enemyLayer->getChildByTag(position)) {
        enemyLayer->removeChildByTag(position + kEnemyGuardTagOffset);
    }
}

void Battle::checkAlreadyParty(int position) {
    engine::Node* panel = partyLayer ? partyLayer->getChildByTag(position) : nullptr;
    if (!panel) {
        return;
    }
    // Taking away an earlier mark first keeps a panel at one mark, however often this is called.
    panel->removeChildByTag(kTagPanelActed);
    engine::Sprite* mark =
        engine::Sprite::createWithSpriteFrameName("menu_battle_turn_already.png");
    if (!mark) {
        return;
    }
    const engine::Size panelSize = panel->getContentSize();
    const engine::Size size = mark->getContentSize();
    // Leaves 4 points to the panel's right edge and rests the mark's lower edge on the middle
    // line: a 20 x 20 mark on a 100 x 60 panel is centred on (86, 40).
    mark->setPosition(panelSize.width - size.width / 2.0f - 4.0f,
                      panelSize.height / 2.0f + size.height / 2.0f);
    panel->addChild(mark, 0, kTagPanelActed);
}

void Battle::noCheckAlreadyParty(int position) {
    if (engine::Node* panel = partyLayer ? partyLayer->getChildByTag(position) : nullptr) {
        panel->removeChildByTag(kTagPanelActed);
    }
}

// Each call is one step of the walk, so the caller has to repeat it. The cast also filters out
// null and nodes that aren't sprites.
void Battle::effectEnemyWalk(engine::Node* picture) {
    auto* sprite = dynamic_cast<engine::Sprite*>(picture);
    if (!sprite) {
        return;
    }
    engine::Rect rect = sprite->getTextureRect();
    // The two frames lie side by side in the texture, and the current rectangle is the only record
    // of which one is showing. With a width of 64, x goes from 0 to 64 and on the next call back
    // to 0.
    rect.origin.x = rect.origin.x < rect.size.width ? rect.size.width : 0;
    sprite->setTextureRect(rect);
}

}  // namespace game
