/*
 * Shows a map figure cut from a sprite sheet with one row per direction and two step frames side
 * by side. showRow changes the row and keeps the column, while actionStep changes the column and
 * keeps the row, so facing and step stay independent. sheetRect_ holds the sheet's size, against
 * which setDirection and actionStep check that a row or second frame exists.
 */
#include "game/field/c_event.h"

#include "engine/render/texture_cache.h"

namespace game {

namespace {

// Top edge of each direction's row in the sheet; a row exists when the sheet reaches its
// bottom edge.
constexpr float kRowTop[] = {0.0f, 18.0f, 36.0f, 54.0f};

}  // namespace

CEvent* CEvent::create(const std::string& picture, int no) {
    auto* event = new CEvent();
    if (!event->initWithPicture(picture)) {
        delete event;
        return nullptr;
    }
    event->initEvent();
    // Must follow initEvent, which puts no_ back to 0.
    event->no_ = no;
    event->setScale(2.0f);
    event->autorelease();
    return event;
}

CEvent::~CEvent() = default;

bool CEvent::initWithPicture(const std::string& picture) {
    engine::Texture* texture =
        picture.empty() ? nullptr : engine::TextureCache::instance().addImage(picture);
    if (!texture) {
        // No figure: an empty sprite that still stands on its tile.
        sheetRect_ = engine::Rect();
        // The empty sheetRect_ makes the size checks in initEvent, setDirection and actionStep
        // fail, so they leave this sprite's rectangle alone.
        return init();
    }
    sheetRect_ =
        engine::Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
    // Nearest filtering keeps the pixels sharp at the double scale that create sets.
    texture->setFilter(engine::TextureFilter::Nearest);
    return initWithTexture(texture, engine::Rect(0, 0, kFrameSize, kFrameSize), false);
}

void CEvent::initEvent() {
    no_ = 0;
    collision_ = 0;
    startMethod_ = 0;
    tileX_ = 0;
    tileY_ = 0;
    if (sheetRect_.size.height >= kFrameSize) {
        setDirectionDown();
    }
    appearIf_.clear();
    disappearIf_.clear();
    commandIndex_ = 0;
}

void CEvent::setDirection(int code) {
    // Comes before the height test because code indexes kRowTop there.
    if (code < kDown || code > kRight) {
        return;
    }
    // On a sheet too short for the row, both the picture and direction_ stay as they were.
    if (sheetRect_.size.height < kRowTop[code] + kFrameSize) {
        return;
    }
    showRow(code, kRowTop[code]);
}

void CEvent::setDirection(const engine::Vec2& delta) {
    // Later tests override earlier ones, so a diagonal offset faces sideways.
    if (delta.y < 0) {
        setDirection(kUp);
    }
    if (delta.y > 0) {
        setDirection(kDown);
    }
    if (delta.x < 0) {
        setDirection(kLeft);
    }
    // An offset of (1, -1) turns up first and right last; if the sheet lacks the right row, up
    // remains. A zero offset changes nothing.
    if (delta.x > 0) {
        setDirection(kRight);
    }
}

// This and the next three skip the height test of setDirection, so the sheet must reach the row;
// initEvent checks that before its call.
void CEvent::setDirectionDown() {
    showRow(kDown, kRowTop[kDown]);
}
void CEvent::setDirectionUp() {
    showRow(kUp, kRowTop[kUp]);
}
void CEvent::setDirectionLeft() {
    showRow(kLeft, kRowTop[kLeft]);
}
void CEvent::setDirectionRight() {
    showRow(kRight, kRowTop[kRight]);
}

void CEvent::showRow(int code, float rowTop) {
    direction_ = code;
    const engine::Rect& current = getTextureRect();
    setTextureRect(engine::Rect(current.origin.x, rowTop, current.size.width, current.size.height));
}

void CEvent::actionStep() {
    // A sheet one frame wide has no second step to show.
    if (sheetRect_.size.width <= kFrameSize) {
        return;
    }
    engine::Rect rect = getTextureRect();
    // Switches between the columns at 0 and kFrameSize, so two calls bring back the first frame.
    rect.origin.x = rect.origin.x < kFrameSize ? kFrameSize : 0.0f;
    setTextureRect(rect);
}

}  // namespace game
