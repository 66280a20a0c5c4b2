/*
 * Walks the hero to tapped tiles and moves sprites for event scripts, one tile after another. A
 * tap goes from onTouchBegan() to searchNextTPosRoute(), which fills walkRoute_; tickMoveEvent()
 * then moves moveEvent_ towards the back entry of that route and removes it on arrival. For the
 * hero, each arrival may start an event or an encounter, and otherwise arriveOnTile() handles
 * screen changes and waiting taps. Scripted moves share the same route and tick, marked by
 * isEventMove_. While isMoveArea_ is set, both taps and ticks are ignored.
 */
#include <cmath>
#include <cstdlib>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/touch.h"
#include "engine/scene/sprite.h"
#include "game/core/game_state.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

// Stands for "no tile" in nextTargetPos_ and lookTargetPos_.
const engine::Vec2 kNone(-1, -1);
// Neighbours in the order the goal next to a tapped tile is chosen: up, right, down, left.
const engine::Vec2 kNeighbourOffsets[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Integer division gives the screen's column and row: with ten tiles to a screen, tile (23, 7)
// lies on screen (2, 0).
engine::Vec2 screenOf(const engine::Vec2& tile) {
    return engine::Vec2(float(int(tile.x) / Dungeon::kScreenTiles),
                        float(int(tile.y) / Dungeon::kScreenTiles));
}

// Positions are sums of float steps, so an exact comparison could miss the tile.
bool samePoint(const engine::Vec2& a, const engine::Vec2& b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

}  // namespace

bool Dungeon::onTouchBegan(engine::Touch* touch) {
    if (isTouchLock_ || isMoveArea_ || isBattle_) {
        return false;
    }
    // Comes before the isEventRunning_ test, so that a running event can still receive the tap.
    if (serveEventTap(touch)) {
        return false;
    }
    if (isEventRunning_) {
        return false;
    }
    const engine::Vec2 location = touch->getLocation();
    if (!mapViewRect_.containsPoint(location)) {
        return true;
    }
    const engine::Vec2 tile = getTilePosFromScreenPosition(location);
    if (!isTileInMap(tile)) {
        return true;
    }
    // A tap during a walk takes effect when the hero reaches the next tile.
    nextTargetPos_ = tile;
    if (walkRoute_.empty()) {
        searchNextTPosRoute(tile);
    }
    return true;
}

void Dungeon::onTouchMoved(engine::Touch* /*touch*/) {}
void Dungeon::onTouchEnded(engine::Touch* /*touch*/) {}
void Dungeon::onTouchCancelled(engine::Touch* /*touch*/) {}

void Dungeon::searchNextTPosRoute(const engine::Vec2& tile) {
    if (!isTileInMap(tile)) {
        return;
    }
    moveEvent_ = hero_;
    isWalking_ = false;
    walkRoute_.clear();
    // Puts the hero exactly on the tile, since tickMoveEvent() adds whole tile offsets from there
    // and recognises arrival by position.
    hero_->setPosition(getMapPositionFromTilePos(hero_->getTilePos()));
    const engine::Vec2 start = hero_->getTilePos();

    // A blocked tile is only looked at after the walk. An event found on the tile takes precedence
    // and clears this, because the hero turns to it when it starts.
    lookTargetPos_ = getCollisionAt(tile) >= 1 ? tile : kNone;
    CEvent* event = checkEventFromPos(tile);
    runningEvent_ = event;
    if (event) {
        lookTargetPos_ = kNone;
    }

    engine::Vec2 goal = tile;
    if (event || lookTargetPos_ != kNone) {
        // Next to the tapped tile, by the shortest route; an event across a counter may also
        // be reached from two tiles away.
        size_t best = size_t(mapWidth_) * size_t(mapHeight_);
        auto tryGoal = [&](const engine::Vec2& candidate) {
            const size_t length = getRoute(start, candidate).size();
            // An empty route means unreachable. The strict comparison keeps the earlier neighbour
            // on a tie: lengths 0, 5, 5, 7 for up, right, down, left choose right.
            if (length > 0 && length < best) {
                best = length;
                goal = candidate;
            }
            return length;
        };
        for (const engine::Vec2& offset : kNeighbourOffsets) {
            if (tryGoal(tile + offset) == 0 && event && event->getStartMethod() == 4) {
                tryGoal(tile + offset * 2.0f);
            }
        }
    }

    // Searched again even if the goal was already tried, because routeGoal_ and tracedRoute_ still
    // belong to the last candidate, and tryScreenChange() relies on routeGoal_.
    walkRoute_ = getRoute(start, goal);
    if (walkRoute_.empty()) {
        lookTargetPos_ = kNone;
    } else {
        isWalking_ = true;
        if (event && event->getCollision() == 0) {
            // A passable event: the walk ends on its own tile.
            if (tile == start) {
                walkRoute_.clear();
            }
            // The route is walked from the back, so the front entry is the last tile. If the hero
            // already stands on the event, it is the sole entry, and the next tick counts as
            // arrival without movement.
            walkRoute_.insert(walkRoute_.begin(), tile);
        }
    }
    showCursorAt(tile);
}

// Leaves start and goal in routeStart_ and routeGoal_ for the corner rule of tryScreenChange() and
// for calcCostToGoalNode(). The bounds of the search area are inclusive: with ten tiles to a
// screen, a hero at x 23 may search columns 20 to 29.
std::vector<engine::Vec2> Dungeon::getRoute(const engine::Vec2& start, const engine::Vec2& goal) {
    routeStart_ = start;
    routeGoal_ = goal;
    if (isEventRunning_) {
        searchArea_ = {0, 0, mapWidth_ - 1, mapHeight_ - 1};
    } else {
        // A walk from a tap never leaves the hero's screen.
        const int minX = (hero_->getTileX() / kScreenTiles) * kScreenTiles;
        const int minY = (hero_->getTileY() / kScreenTiles) * kScreenTiles;
        searchArea_ = {minX, minY, minX + kScreenTiles - 1, minY + kScreenTiles - 1};
    }
    routeSearch_.find(collisionGrid_, searchArea_, start, goal, tracedRoute_);
    return tracedRoute_;
}

int Dungeon::calcCostToGoalNode(const engine::Vec2& tile) const {
    return RouteSearch::calcCostToGoalNode(int(tile.x), int(tile.y), int(routeGoal_.x),
                                           int(routeGoal_.y));
}

void Dungeon::tickMoveEvent() {
    if (!isWalking_ || isMoveArea_ || !moveEvent_) {
        return;
    }
    CEvent* sprite = moveEvent_;
    // Reached on the tick after the last tile was removed, or when arriveOnTile() cut the route
    // short.
    if (walkRoute_.empty()) {
        hideCursor();
        isWalking_ = false;
        if (isEventMove_) {
            // The script goes on after its move command.
            isEventMove_ = false;
            // The index moves past the move command before runEvent(), which would otherwise meet
            // the same command again.
            if (runningEvent_) {
                runningEvent_->setCommandIndex(runningEvent_->getCommandIndex() + 1);
            }
            runEvent();
        }
        return;
    }

    const engine::Vec2 next = walkRoute_.back();
    const engine::Vec2 previous = sprite->getTilePos();
    const float step = isEventMove_ ? eventMoveStep_ : kWalkStep;
    const engine::Vec2 offset = next - previous;
    // Tile rows count downwards while map positions grow upwards, hence the minus sign. The step
    // is not clamped, so it must divide the distance between tiles: over 40 units, a step of 4
    // arrives after ten ticks, but a step of 3 goes from 39 to 42 and misses the tile.
    sprite->setPosition(sprite->getPosition() + engine::Vec2(offset.x * step, -offset.y * step));
    if (!isEventMove_ || isEventMoveTurn_) {
        sprite->setDirection(offset);
    }
    if (!samePoint(sprite->getPosition(), getMapPositionFromTilePos(next))) {
        return;
    }

    sprite->setPosition(getMapPositionFromTilePos(next));
    sprite->setTilePos(next);
    walkRoute_.pop_back();
    if (sprite != hero_) {
        // Scripted moves of other sprites carry their blocking with them.
        setMapDataFromEventPos(previous, getObstacleAt(previous));
        setMapDataFromEventPos(next, sprite->getCollision() == 1 ? sprite->getEventNo() : 0);
        return;
    }
    storeHeroPosition();

    if (!isEventMove_) {
        CEvent* tapped = runningEvent_;
        const int method = tapped ? tapped->getStartMethod() : 0;
        // Only the end of the route counts, so a tapped event does not start while the hero is
        // still on the way.
        if (walkRoute_.empty() && tapped && (method == 1 || method == 2 || method == 4)) {
            // Arrived at a tapped event: face each other and start it.
            const engine::Vec2 towards = tapped->getTilePos() - hero_->getTilePos();
            hero_->setDirection(towards);
            tapped->setDirection(-towards);
            app_->current_game_set.map_direction = hero_->getDirection();
            hideCursor();
            walkRoute_.clear();
            nextTargetPos_ = kNone;
            lookTargetPos_ = kNone;
            runEvent();
            return;
        }
        CEvent* stepped = checkEventFromPos(next);
        // An event with start method 2 also starts when the hero merely crosses its tile, and the
        // rest of the route is dropped. Requiring a real change of tile keeps it from starting
        // again when the hero has not moved. As this returns early, the tile does not count as an
        // encounter step.
        if (stepped && stepped->getStartMethod() == 2 && next != previous) {
            hideCursor();
            walkRoute_.clear();
            runningEvent_ = stepped;
            nextTargetPos_ = kNone;
            lookTargetPos_ = kNone;
            runEvent();
            return;
        }
    }

    // When this returns true, the arrival ends here, without a screen change or a new route.
    if (!isEventRunning_ && next != previous && countEncountStep()) {
        return;
    }
    arriveOnTile(previous);
}

void Dungeon::arriveOnTile(const engine::Vec2& /*previous*/) {
    const engine::Vec2 tile = moveEvent_->getTilePos();
    bool screenChanged = false;
    if (!walkRoute_.empty() && screenOf(walkRoute_.back()) != screenOf(tile)) {
        // Only a scripted route reaches into another screen; it stops on the edge tile.
        walkRoute_.clear();
    }
    if (walkRoute_.empty()) {
        // Turning to a blocked tile ends the arrival, so a hero who walked up to a wall at the
        // screen's edge stays on this screen.
        if (lookTargetPos_ != kNone) {
            moveEvent_->setDirection(lookTargetPos_ - tile);
            lookTargetPos_ = kNone;
            return;
        }
        screenChanged = tryScreenChange();
    }
    // Taps made during a walk are taken up here, with the hero exactly on a tile. The first tap
    // also leaves its tile in nextTargetPos_, so its route is worked out anew on the first tile
    // reached. After a screen change the target stays stored.
    if (!screenChanged && nextTargetPos_ != kNone) {
        const engine::Vec2 target = nextTargetPos_;
        nextTargetPos_ = kNone;
        searchNextTPosRoute(target);
    }
    storeHeroPosition();
}

// Moves the sprite one tile onto the neighbouring screen if it stands on an edge tile of its own,
// and returns whether it did. The outer edge of the map does not count: with ten tiles to a screen
// and a map 30 wide, x 19 leads right and x 20 left, but x 29 leads nowhere.
bool Dungeon::tryScreenChange() {
    CEvent* sprite = moveEvent_;
    const int x = sprite->getTileX(), y = sprite->getTileY();
    const bool right = x % kScreenTiles == kScreenTiles - 1 && x < mapWidth_ - 1;
    const bool left = x % kScreenTiles == 0 && x > 0;
    const bool down = y % kScreenTiles == kScreenTiles - 1 && y < mapHeight_ - 1;
    const bool up = y % kScreenTiles == 0 && y > 0;
    const bool horizontal = left || right;
    const bool vertical = up || down;

    engine::Vec2 d;
    const engine::Vec2 sideways(left ? -1.0f : 1.0f, 0);
    const engine::Vec2 upright(0, up ? -1.0f : 1.0f);
    if (horizontal && vertical) {
        // A corner: the longer extent of the last route decides; a tie goes sideways unless
        // the sprite faces up or down.
        const int dx = std::abs(int(routeGoal_.x) - int(routeStart_.x));
        const int dy = std::abs(int(routeGoal_.y) - int(routeStart_.y));
        if (dx > dy) {
            d = sideways;
        } else if (dx < dy) {
            d = upright;
        } else {
            const int facing = sprite->getDirection();
            d = (facing == CEvent::kDown || facing == CEvent::kUp) ? upright : sideways;
        }
    } else if (horizontal) {
        d = sideways;
    } else if (vertical) {
        d = upright;
    } else {
        return false;
    }

    const engine::Vec2 target = sprite->getTilePos() + d;
    // At a corner only the chosen direction is tried; if it is blocked, the other one is not.
    if (isTileInMap(target) && getCollisionAt(target) > 0) {
        return false;
    }
    if (!(isEventMove_ && !isEventMoveTurn_)) {
        hideCursor();
        sprite->setDirection(d);
    }
    // The tile changes at once while the picture still slides, so arriveOnTile() already stores
    // the new tile.
    sprite->setTilePos(target);
    // Stops ticks and taps until the map's sequence ends in disableIsMoveArea(). That call does
    // not run arriveOnTile(), so a sprite now on the edge of the new screen is not sent straight
    // back.
    isMoveArea_ = true;
    walkRoute_.clear();
    sprite->runAction(
        engine::MoveTo::create(kScreenChangeDuration, getMapPositionFromTilePos(target)));
    map_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kScreenChangeDuration, getTileMapPositionFromPos(target)),
        engine::CallFunc::create([this] { disableIsMoveArea(); })));
    setDisableMenuWindow();
    hiddenMapDisplay();
    return true;
}

CEvent* Dungeon::checkEventFromPos(const engine::Vec2& tile) const {
    for (const auto& event : events_) {
        // Events with start method 0 cannot be found by tile or position. If several share a tile,
        // the first in events_ wins.
        if (event != hero_ && event->getStartMethod() != 0 && event->getTilePos() == tile) {
            return event;
        }
    }
    return nullptr;
}

engine::Rect Dungeon::getEventRect(const CEvent* event) const {
    const engine::Vec2 centre = event->getPosition();
    return engine::Rect(centre.x - 20, centre.y - 20, 40, 40);
}

// Tests the drawn position instead of the tile, so a sprite between two tiles is found where it is
// seen.
CEvent* Dungeon::checkEventFromPosition(const engine::Vec2& mapPosition) const {
    for (const auto& event : events_) {
        if (event != hero_ && event->getStartMethod() != 0 &&
            getEventRect(event).containsPoint(mapPosition)) {
            return event;
        }
    }
    return nullptr;
}

void Dungeon::correctionPos(CEvent* event) {
    // During a screen change or a running event a sprite may be between tiles on purpose, and
    // snapping it would break that movement.
    if (event && !isMoveArea_ && !isEventRunning_) {
        event->setPosition(getMapPositionFromTilePos(event->getTilePos()));
    }
}

void Dungeon::disableIsMoveArea() {
    isMoveArea_ = false;
    setEnableMenuWindow();
    visibleMapDisplay();
}

void Dungeon::showCursorAt(const engine::Vec2& tile) {
    cursor_->setPosition(getMapPositionFromTilePos(tile));
    cursor_->setOpacity(255);
}

void Dungeon::hideCursor() {
    cursor_->setOpacity(0);
}

void Dungeon::storeHeroPosition() {
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    game.map_pos = hero_->getTilePos();
    game.map_direction = hero_->getDirection();
}

}  // namespace game
