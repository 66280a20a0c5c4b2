#pragma once

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/menu_item.h"

namespace engine {

class Touch;

// A window-sized layer of menu items, centred on the window (anchor ignored), item n at z n,
// cascading colour and opacity. Its own swallowing listener selects the topmost enabled,
// visible item under the finger, follows moves, and activates on release over an item.
class Menu : public Layer {
  public:
    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    template <class... I>
    static Menu* create(MenuItem* first, I*... rest) {
        return create(std::vector<MenuItem*>{first, rest...});
    }
    ~Menu() override;
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool swallow);
    // The menu's default listener (null once removed).
    TouchListener* getTouchListener() const { return listener_.get(); }
    // For a derived menu that installs a listener of its own calling the steps below.
    void removeDefaultTouchListener();

    bool isTracking() const { return tracking_; }
    MenuItem* getSelectedItem() const { return selected_.get(); }
    // Topmost enabled, visible item whose rectangle holds the design point, through the
    // item's full transform.
    MenuItem* itemForTouch(const Vec2& location) const;

    void cleanup() override;

  protected:
    // The four steps of the menu's touch handling, usable by derived menus.
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

  private:
    bool visibleWithAncestors() const;

    RefPtr<TouchListener> listener_;
    RefPtr<MenuItem> selected_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace engine
