#pragma once

#include <functional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {
class Action;
class Label;
class MenuItem;
class Node;
}  // namespace engine

namespace game {

// Pieces shared by the battle's command windows.
namespace battle_parts {

inline const engine::Color3B kChosenYellow{254, 219, 24};
inline const engine::Color3B kGrey{128, 128, 128};

// An invisible button of the size: transparent, and `selected` at `opacity` while pressed.
engine::MenuItem* makeButton(const engine::Size& size, std::function<void(engine::MenuItem*)> onTap,
                             const engine::Color3B& selected = engine::Color3B::WHITE,
                             int opacity = 128);
// A label of size 16 scaled, coloured and anchored as given.
engine::Label* makeLabel(const std::string& text, float scale, const engine::Color3B& color,
                         const engine::Vec2& anchor);
// Down 1, wait 0.2 s, up 1, wait 0.2 s, forever.
engine::Action* bobForever();
// Grey after 0.5 s, back to white after another 0.5 s, forever.
engine::Action* blinkGreyForever();
// Adds a one-item menu at the origin of parent.
void addButton(engine::Node* parent, engine::MenuItem* item, const engine::Vec2& centre);

}  // namespace battle_parts
}  // namespace game
