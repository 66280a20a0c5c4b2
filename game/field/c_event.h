#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"

namespace game {

// One figure on a map, the hero included: a sprite showing one 18 x 18 frame of a character
// sheet (rows = directions, columns = step frames) at scale 2, with the data of the map event
// it stands for.
class CEvent : public engine::Sprite {
  public:
    // Direction codes, shared with table_event, map_direction and the scripts.
    enum Direction { kDown = 0, kUp = 1, kLeft = 2, kRight = 3 };
    static constexpr float kFrameSize = 18.0f;

    // A picture that cannot be loaded (or an empty name) gives a sprite that draws nothing,
    // never turns and never animates, but keeps its tile, number and script.
    static CEvent* create(const std::string& picture, int no);
    ~CEvent() override;

    void initEvent();

    // Codes 0 to 3 when the sheet is high enough for that row; anything else does nothing.
    void setDirection(int code);
    // Towards a tile offset (y grows downwards); a diagonal offset faces sideways.
    void setDirection(const engine::Vec2& delta);
    void setDirectionDown();
    void setDirectionUp();
    void setDirectionLeft();
    void setDirectionRight();
    int getDirection() const { return direction_; }

    // Next step frame: column 0 <-> 1 on sheets wider than one frame.
    void actionStep();

    int getEventNo() const { return no_; }
    void setEventNo(int no) { no_ = no; }
    int getCollision() const { return collision_; }
    void setCollision(int collision) { collision_ = collision; }
    int getStartMethod() const { return startMethod_; }
    void setStartMethod(int method) { startMethod_ = method; }

    // The tile the sprite stands on (x from the left, y from the top).
    engine::Vec2 getTilePos() const { return engine::Vec2(float(tileX_), float(tileY_)); }
    void setTilePos(const engine::Vec2& tile) {
        tileX_ = int(tile.x);
        tileY_ = int(tile.y);
    }
    int getTileX() const { return tileX_; }
    int getTileY() const { return tileY_; }

    const std::string& getAppearCondition() const { return appearIf_; }
    void setAppearCondition(const std::string& text) { appearIf_ = text; }
    const std::string& getDisappearCondition() const { return disappearIf_; }
    void setDisappearCondition(const std::string& text) { disappearIf_ = text; }

    int getCommandIndex() const { return commandIndex_; }
    void setCommandIndex(int index) { commandIndex_ = index; }

    // The whole picture in texels; 0 x 0 without one. Whoever gives the sprite another
    // picture sets it, so that turning and stepping stay inside the new sheet.
    const engine::Rect& getSheetRect() const { return sheetRect_; }
    void setSheetRect(const engine::Rect& rect) { sheetRect_ = rect; }

  private:
    bool initWithPicture(const std::string& picture);
    void showRow(int code, float rowTop);

    int no_ = 0;
    int collision_ = 0;
    int startMethod_ = 0;
    int tileX_ = 0;
    int tileY_ = 0;
    int direction_ = 0;
    std::string appearIf_;
    std::string disappearIf_;
    int commandIndex_ = 0;
    engine::Rect sheetRect_;
};

}  // namespace game
