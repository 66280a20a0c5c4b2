// The last battle's background: the back picture, fifty floating sprites and the timeline of
// colours and motions that loops with the music every 567 s.
#include <cmath>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/random.h"
#include "engine/render/texture.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "game/battle/battle.h"

namespace game {

namespace {

constexpr const char* kFloatingPicture = "menus/menu_button_background.png";
constexpr const char* kBackPicture = "charas/last_battle/funonanika_back.png";
constexpr int kFloatingCount = 50;

using engine::Color3B;

// One stretch of the timeline. The sprites take one of their colours when it starts, the
// background takes its own once the wait is over. `wait` is in seconds, and `tint` is the length
// of both fades.
struct TimelineStep {
    Color3B background;
    std::vector<Color3B> sprites;
    float tint;
    float wait;
};

const Color3B kWhite{255, 255, 255};
const Color3B kBlack{0, 0, 0};

// Built at the first call and shared from then on. A row's index is the step number that
// moveSprite switches on, so inserting or removing a row shifts the motions too.
const std::vector<TimelineStep>& timeline() {
    static const std::vector<TimelineStep> steps = {
        {{0, 0, 32}, {kWhite}, 1, 45},
        {{32, 0, 32}, {kWhite, {255, 255, 208}}, 1, 76.5f},
        {{64, 0, 0}, {kWhite}, 1, 33},
        {{64, 64, 0}, {{255, 206, 16}, kBlack}, 1, 34.5f},
        {{64, 64, 0}, {{64, 0, 0}, kBlack}, 0, 48},
        {{96, 96, 96}, {{64, 0, 0}, kBlack}, 0, 30},
        {{0, 32, 0}, {{166, 166, 166}, kBlack}, 1, 39},
        {{32, 0, 32}, {kWhite}, 1, 27},
        {{255, 255, 255}, {kWhite}, 0.3f, 69},
        {{32, 0, 32}, {kBlack}, 0.3f, 4},
        {{0, 0, 0}, {kWhite}, 1, 17},
        {{64, 64, 0}, {kWhite}, 1, 72},
        {{0, 0, 0}, {kWhite}, 1, 60},
        {{0, 0, 0}, {kWhite}, 1, 7},
        {{0, 0, 0}, {kWhite}, 1, 5},
    };
    return steps;
}

// Both are indexes into the 15 rows above and have to move with them; 14 is the last row.
constexpr int kScatterStep = 13;
constexpr int kWrapStep = 14;

// Whole numbers from 0 to the truncated limit less one: randomBelow(5) gives 0 to 4. A limit below
// 1 would truncate to a divisor of 0, hence the early 0.
float randomBelow(float limit) {
    const auto n = unsigned(limit);
    return n == 0 ? 0.0f : float(engine::randomU32() % n);
}

bool randomBit() {
    return engine::randomU32() % 2 == 1;
}

// Somewhere in the upper half of the screen.
void scatter(engine::Node* sprite, const engine::Size& win) {
    const float x = randomBelow(win.width);
    sprite->setPosition(x, win.height / 2 + randomBelow(win.height) / 2);
}

// On the left or right edge, or on the middle line or the top edge.
void reborn(engine::Node* sprite, const engine::Size& win) {
    if (randomBit()) {
        const float x = win.width * float(randomBit());
        sprite->setPosition(x, randomBelow(win.height));
    } else {
        const float x = randomBelow(win.width);
        sprite->setPosition(x, win.height / 2 + win.height / 2 * float(randomBit()));
    }
}

// Up to 9.9 to either side of the centre, in steps of 0.1.
float nearCentre(float centre) {
    const float offset = randomBelow(100) * 0.1f;
    return randomBit() ? centre + offset : centre - offset;
}

// One tick of one sprite's motion in the timeline step.
void moveSprite(engine::Node* sprite, int step, const engine::Size& win) {
    float x = sprite->getPositionX();
    float y = sprite->getPositionY();
    const float cx = win.width / 2;
    const float cy = win.height * 3 / 4;
    const float dist = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    switch (step) {
        case 1:
            y -= 7;
            y = y < win.height / 2 ? win.height + 10 : y;
            break;
        case 2:
            x -= 3;
            y -= 3;
            x = x < -10 ? win.width + 10 : x;
            y = y < win.height / 2 ? win.height + 10 : y;
            break;
        case 3:
            x -= 1;
            x = x < -10 ? win.width + 10 : x;
            break;
        case 4:
        case 5:
        case 9:
        case 13: {
            const float rise = step == 4 ? 1 : step == 5 ? 7 : step == 9 ? 0.2f : 0.5f;
            y += rise;
            y = y > win.height + 10 ? win.height / 2 - 10 : y;
            break;
        }
        case 6:
            x += 7;
            x = x > win.width + 10 ? -10 : x;
            break;
        case 7:
            x += 1;
            y += 1;
            x = x > win.width + 10 ? -10 : x;
            y = y > win.height + 10 ? win.height / 2 : y;
            break;
        case 8:
        case 10:
        case 11:
            // One tick covers 7, so a sprite this near could overshoot the centre, and a distance
            // of 0 would be a divisor below. Without the return, the final setPosition would put
            // back the old x and y.
            if (dist <= 7) {
                reborn(sprite, win);
                return;
            }
            x -= (x - cx) * 7 / dist;
            y -= (y - cy) * 7 / dist;
            if (step == 11) {
                x -= randomBelow(5);
            }
            break;
        case 12:
            if (dist > 0) {
                // The offset scaled to a length of 7 points away from the centre: at (3, 4) from
                // it the distance is 5, the move is (4.2, 5.6) and the new distance is 12.
                x += (x - cx) * 7 / dist;
                y += (y - cy) * 7 / dist;
            }
            // At the exact centre there is no direction to move in, so such a sprite is placed
            // anew like one that left the screen by more than 10.
            if (dist <= 0 || x < -10 || x > win.width + 10 || y < -10 || y > win.height + 10) {
                x = nearCentre(cx);
                y = nearCentre(cy);
            }
            break;
        // Step 0 and the -1 that stands during the last row end up here, so the sprites hold
        // still.
        default:
            return;
    }
    sprite->setPosition(x, y);
}

}  // namespace

void Battle::initLastBattleBackground() {
    backgroundLayer->setColor(kBlack);
    // Has to run before the new children are added, as it would hide them as well.
    for (engine::Node* child : backgroundLayer->getChildren()) {
        child->setVisible(false);  // the top band
    }
    if (engine::Sprite* back = engine::Sprite::create(kBackPicture)) {
        back->setPosition(winSize.width / 2, enemyPositionY);
        back->setScale(2);
        back->setOpacity(150);
        if (back->getTexture()) {
            back->getTexture()->setFilter(engine::TextureFilter::Nearest);
        }
        backgroundLayer->addChild(back, 0, kTagLastBattleBack);
    }
    if (engine::SpriteBatch* batch = engine::SpriteBatch::create(kFloatingPicture, 29)) {
        batch->setPosition(0, 0);
        backgroundLayer->addChild(batch, 0, kTagLastBattleSprites);
        for (int k = 0; k < kFloatingCount; ++k) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(batch->getTexture());
            sprite->setScale(float(1 + engine::randomU32() % 3));
            scatter(sprite, winSize);
            batch->addChild(sprite);
        }
    }
    // The call below increments first, so -1 makes it begin at row 0.
    lastBattleCurrentEffectNo = -1;
    changeLastBattleCurrentEffectNo();
    schedule(&Battle::tickLastBattleEffect, 0.01f);
}

void Battle::changeLastBattleCurrentEffectNo() {
    const int step = ++lastBattleCurrentEffectNo;
    if (step < 0 || step >= int(timeline().size())) {
        return;
    }
    const TimelineStep& s = timeline()[size_t(step)];
    // The callback sits before the tint, so the next step starts as soon as the wait ends and this
    // row's background fades in during it: the {0, 0, 32} of row 0 appears after 45 s.
    backgroundLayer->runAction(engine::Sequence::create(
        engine::DelayTime::create(s.wait),
        engine::CallFunc::create([this] { changeLastBattleCurrentEffectNo(); }),
        engine::TintTo::create(s.tint, s.background)));
    if (engine::Node* batch = backgroundLayer->getChildByTag(kTagLastBattleSprites)) {
        for (engine::Node* sprite : batch->getChildren()) {
            // Drawn for each sprite, so a row with two colours gives a mix. The list must hold at
            // least one colour, since its size is the divisor.
            const Color3B& colour = s.sprites[engine::randomU32() % s.sprites.size()];
            sprite->runAction(engine::TintTo::create(s.tint, colour));
            if (step == kScatterStep) {
                scatter(sprite, winSize);
            }
        }
    }
    if (step == kWrapStep) {
        // The sequence started above calls this method again after 5 s, and the increment then
        // gives 0. The music stops after 1 s and restarts at 4.4 s, 0.6 s ahead of row 0.
        lastBattleCurrentEffectNo = -1;
        backgroundLayer->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { stopBGM(0); }),
            engine::DelayTime::create(3.4f), engine::CallFunc::create([this] { playBGM(0); })));
    }
}

// The elapsed time is ignored: a call moves a sprite by a fixed distance, so the speed depends on
// how often the 0.01 s schedule really fires.
void Battle::tickLastBattleEffect(float) {
    engine::Node* batch =
        backgroundLayer ? backgroundLayer->getChildByTag(kTagLastBattleSprites) : nullptr;
    if (!batch) {
        return;
    }
    for (engine::Node* sprite : batch->getChildren()) {
        moveSprite(sprite, lastBattleCurrentEffectNo, winSize);
    }
}

void Battle::stopLastBattleEffect() {
    if (engine::Node* batch = backgroundLayer->getChildByTag(kTagLastBattleSprites)) {
        for (engine::Node* sprite : batch->getChildren()) {
            sprite->runAction(engine::FadeOut::create(1.0f));
        }
    }
    // Drops the pending callback that would start the next step, and a music restart still waiting
    // in the last row. The closing fade has to be started after this or it would be stopped too.
    backgroundLayer->stopAllActions();
    backgroundLayer->runAction(
        engine::Sequence::create(engine::TintTo::create(1.0f, kBlack),
                                 engine::CallFunc::create([this] { untickLastBattleEffect(); })));
}

// Called at the end of the closing fade, so the sprites keep moving while they fade out.
void Battle::untickLastBattleEffect() {
    unschedule(&Battle::tickLastBattleEffect);
}

}  // namespace game
