#pragma once

#include <cstdint>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

class Window;

// Pieces shared by the files of the gift-mail window.
inline constexpr engine::Color3B kMailBlue{24, 117, 155};
inline constexpr engine::Color3B kMailYellow{254, 219, 24};
inline constexpr engine::Color3B kMailCard{240, 240, 240};

// A game-font label (or alphabet-font label) placed by its anchor and added to `parent`;
// none when the font cannot be opened.
engine::Label* addMailLabel(engine::Node* parent, const std::string& text, float size,
                            const engine::Vec2& anchor, const engine::Vec2& position,
                            const engine::Color3B& color, bool alphabet = false);

// An amount of a gift in full-width digits, with a full-width minus when it takes away.
std::string mailAmountText(int amount);

// A transparent button over `area` centred on `centre`, lighting white at `pressedOpacity`.
engine::MenuItem* createMailButton(const engine::Size& area, const engine::Vec2& centre,
                                   engine::MenuItem::Callback callback,
                                   uint8_t pressedOpacity = 128);

// The black header bar of the online windows: a window `width` wide and `height` high whose
// upper half is lit and whose bottom rim is hidden by a band of its own colour.
Window* createLitHeaderBar(float width, float height);

}  // namespace game
