#pragma once

#include "engine/ui/menu_item.h"

namespace game {

// A menu item that repeats its action while it is held (quantity arrows): after 0.4 s it
// fires, then every 0.1 s, every 0.05 s after 10 fires and every frame past 0.01 s after 100.
// Releasing over it fires once more, as for any item.
class KKMenuItemSprite : public engine::MenuItem {
  public:
    static KKMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                    engine::Node* disabled, Callback callback);
    static KKMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                    Callback callback);
    static KKMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                    engine::Node* disabled);

    void selected() override;
    void unselected() override;
    // Clears the held time, the fire count and the repeating switch.
    void resetTimer();

    int getFireCount() const { return fireCount_; }
    bool isRepeating() const { return repeating_; }

  private:
    void tick(float dt);

    float heldTime_ = 0;  // since the last fire
    int fireCount_ = 0;   // saturates at 101
    bool repeating_ = false;
};

}  // namespace game
