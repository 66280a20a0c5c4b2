/*
 * Carries out the script commands that move a character, turn it or change its picture. Turning
 * and picture changes finish at once and pass control on with runNextEvent(). A move does so
 * itself only when there is no one to move or no route; otherwise it leaves the route, the step
 * and the turn and animation flags in shared fields, and readyEventMove() raises the two flags
 * under which the walk goes on tick by tick. getEventTile() turns the tile written in a command
 * into coordinates.
 */
#include <cstdlib>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/render/texture_cache.h"
#include "game/core/game_state.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr float kSlideSecondsPerTile = 0.08f;

// atoi gives 0 for missing or non-numeric text, so a relative move that names just one axis stays
// put on the other.
int coordinateOf(const std::string& value, int heroCoordinate) {
    return value == "PLAYER" ? heroCoordinate : std::atoi(value.c_str());
}

// Points per tick that make a route of `tiles` tiles (start included) take about `seconds`:
// half of the largest power of two up to 32 that does not exceed the exact rate, so that
// every step divides a tile.
float scriptedMoveStep(float seconds, size_t tiles) {
    // The route must not be empty, as the tile count divides here; runEventMove() has already
    // returned in that case. Zero seconds give the fastest step, half a tile.
    const float ticksPerTile = seconds / float(tiles) / Dungeon::kTickInterval;
    const float exact =
        ticksPerTile < 1.0f ? Dungeon::kTileSize : Dungeon::kTileSize / ticksPerTile;
    // With a 32-point tile and 5 ticks per tile, exact is 6.4: 32, 16 and 8 are too large, 4 fits,
    // and 2 is returned.
    for (float step = Dungeon::kTileSize; step >= 1.0f; step /= 2.0f) {
        if (step <= exact) {
            return step / 2.0f;
        }
    }
    return 0.5f;
}

}  // namespace

engine::Vec2 Dungeon::getEventTile(const std::string& text) const {
    return engine::Vec2(float(coordinateOf(getEventTagValue(text, "x:"), hero_->getTileX())),
                        float(coordinateOf(getEventTagValue(text, "y:"), hero_->getTileY())));
}

void Dungeon::runEventMove(const std::string& text) {
    const std::string mode = getEventTagValue(text, "#移動:");
    const std::string duration = getEventTagValue(text, "時間:");
    const bool slide = getEventTagValue(text, "マップ無視:") == "する";
    CEvent* sprite = findScriptTarget(getEventTagValue(text, "誰:"));
    moveEvent_ = sprite;
    // Both flags are on unless the script says しない, so a missing tag means a normal walk.
    isEventMoveTurn_ = getEventTagValue(text, "向き:") != "しない";
    isEventMoveStepAnimation_ = getEventTagValue(text, "歩く:") != "しない";
    if (sprite == nullptr) {
        runNextEvent();
        return;
    }

    const engine::Vec2 value = getEventTile(text);
    engine::Vec2 start = sprite->getTilePos();
    engine::Vec2 target;
    if (mode == "絶対") {
        target = value;
    } else if (mode == "相対") {
        target = start + value;
    }

    // An empty duration means the default speed, zero or less means placement without a walk, and
    // a positive one sets how long the move takes.
    const float seconds = float(std::atof(duration.c_str()));
    if (!duration.empty() && seconds <= 0) {
        // Placed at once; the walker confirms the arrival on the next tick.
        sprite->setTilePos(target);
        sprite->setPosition(getMapPositionFromTilePos(target));
        if (sprite != hero_) {
            setMapDataFromEventPos(start, 0);
            setMapDataFromEventPos(target, sprite->getEventNo());
        }
        start = target;
    }
    float moveSeconds = target == start ? 0.0f : seconds;

    if (slide) {
        if (duration.empty()) {
            // Five tiles take 5 × 0.08 = 0.4 seconds; an offset of 3 and 4 tiles also has length 5
            // and takes as long.
            moveSeconds = kSlideSecondsPerTile * (target - start).length();
        }
        sprite->setTilePos(target);
        if (sprite != hero_) {
            // Clear first, then write: after an immediate placement start equals target, and the
            // other order would wipe the number just written.
            setMapDataFromEventPos(start, 0);
            setMapDataFromEventPos(target, sprite->getEventNo());
        }
        // The sprite already counts as standing on the target, so the route runs from that tile to
        // itself, and the walk flags are raised only after the picture has arrived.
        walkRoute_ = getRoute(target, target);
        sprite->runAction(engine::Sequence::create(
            engine::MoveTo::create(moveSeconds, getMapPositionFromTilePos(target)),
            engine::CallFunc::create([this] { readyEventMove(); })));
        return;
    }

    walkRoute_ = getRoute(start, target);
    if (walkRoute_.empty()) {
        runNextEvent();  // unreachable: nothing moves
        return;
    }
    eventMoveStep_ =
        duration.empty() ? kWalkStep : scriptedMoveStep(moveSeconds, walkRoute_.size());
    readyEventMove();
}

void Dungeon::readyEventMove() {
    isWalking_ = true;
    isEventMove_ = true;
}

void Dungeon::runEventTurn(const std::string& text) {
    if (text.empty()) {
        runNextEvent();
        return;
    }
    CEvent* sprite = findScriptTarget(getEventTagValue(text, "誰:"));
    if (sprite != nullptr) {
        // The index is the direction code: 0 down, 1 up, 2 left, 3 right.
        static const char* const kNames[] = {"下", "上", "左", "右"};
        const std::string value = getEventTagValue(text, "#向き:");
        int code = sprite->getDirection();
        bool named = false;
        for (int i = 0; i < 4; ++i) {
            if (value == kNames[i]) {
                code = i;
                named = true;
            }
        }
        if (!named && !value.empty()) {
            // Towards the hero or towards an event; the offset decides as a walk would.
            const CEvent* other = value == "PLAYER" ? hero_ : getEvent(std::atoi(value.c_str()));
            if (other != nullptr) {
                // This overload works out a direction from the offset; reading it back keeps the
                // setDirection(code) below from undoing it.
                sprite->setDirection(other->getTilePos() - sprite->getTilePos());
                code = sprite->getDirection();
            }
        }
        sprite->setDirection(code);
    }
    runNextEvent();
}

void Dungeon::runEventGraphic(const std::string& text) {
    std::string file = getEventTagValue(text, "#グラフィック:");
    if (file == "PLAYER") {
        file = app_->current_game_set.player_file_source;
    }
    CEvent* sprite = findScriptTarget(getEventTagValue(text, "誰:"));
    engine::Texture* picture =
        file.empty() ? nullptr : engine::TextureCache::instance().addImage(file);
    if (sprite != nullptr && picture != nullptr) {
        picture->setFilter(engine::TextureFilter::Nearest);
        // Must be read before setTexture(), after which the sprite has a picture in either case.
        const bool hadPicture = sprite->getTexture() != nullptr;
        const float width = float(picture->getPixelsWide());
        sprite->setTexture(picture);
        sprite->setSheetRect(engine::Rect(0, 0, width, float(picture->getPixelsHigh())));
        // The current column where the new sheet has it, else its first one; then the
        // current direction's row, which stays the first row where the sheet lacks it.
        engine::Rect frame = sprite->getTextureRect();
        // With 32-point frames, a column at x = 64 needs a sheet at least 96 wide; on a narrower
        // one the frame goes back to column 0.
        if (!hadPicture || frame.origin.x + CEvent::kFrameSize > width) {
            frame.origin.x = 0;
        }
        frame.origin.y = 0;
        frame.size = engine::Size(CEvent::kFrameSize, CEvent::kFrameSize);
        sprite->setTextureRect(frame);
        sprite->setDirection(sprite->getDirection());
    }
    runNextEvent();
}

}  // namespace game
