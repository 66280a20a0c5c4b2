#pragma once

#include <functional>

namespace engine {
class Scene;
}

namespace game {

// What the screens the field opens tell it back: the one header of the field that another
// screen includes. The field scene implements it; a window finds it among its parents with
// dynamic_cast. Header only, so a screen using it needs nothing of the field's library.
class FieldHandBack {
  public:
    virtual void updateMailBadge() = 0;
    virtual void feedBackNetShopWindow(bool flag) = 0;
    virtual void feedBackMailWindow(bool changed) = 0;
    virtual void feedBackNameInputWindow() = 0;
    virtual void feedBackItemShopWindow() = 0;
    virtual void feedBackSkillShopWindow() = 0;
    virtual void feedBackFriendShopWindow() = 0;
    virtual void feedBackDidGachaWindow() = 0;
    virtual void feedBackGachaWindow() = 0;

    // A new field scene, for the screens that go (back) to the field: the title's start, the
    // end of a battle, an item that leaves the dungeon. The application registers the field's.
    static inline std::function<engine::Scene*()> makeScene;

  protected:
    ~FieldHandBack() = default;
};

}  // namespace game
