#pragma once

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/ui/menu.h"

namespace game {

// A menu for buttons inside scrolling table or list cells: its listener lets the touches
// through to the view below, and a press is given up once the finger has travelled more than
// 20 points from where it began, so scrolling never fires a button.
class CTableViewMenu : public engine::Menu {
  public:
    static constexpr float kCancelDistance = 20;

    static CTableViewMenu* createWithArray(const std::vector<engine::MenuItem*>& items);
    ~CTableViewMenu() override;
    bool initWithItems(const std::vector<engine::MenuItem*>& items);

  private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void touchCancelled(engine::Touch* touch);
    // Cancels the press when the finger is too far from its start; true when it did.
    bool cancelIfTravelled(engine::Touch* touch);

    engine::RefPtr<engine::TouchListener> listener_;
};

}  // namespace game
