#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ui/menu_item.h"
#include "game/core/field_buttons.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

// Pieces shared by the field skill-use panel, the single-character skill list and the skill
// confirm page.
namespace usedskill {

// Colour of SP: its gauge, its label and the numbers of SP given back.
inline constexpr engine::Color3B kSpBlue{96, 192, 255};

using Look = ButtonLook;

// Position of the first entry whose no matches, -1 when there is none.
template <class List>
int indexOfNo(const List& list, int no) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].no == no) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An invisible button: "menus/menu_button_background.png" scaled over `area`, one look per
// state; a null disabled look leaves the normal image for the disabled state.
engine::MenuItem* createButton(const engine::Size& area, const Look& normal, const Look& pressed,
                               const Look* disabled, engine::MenuItem::Callback callback);
// A target button: clear, black at 64 while pressed, opaque (64,64,64) when disabled.
engine::MenuItem* createTargetButton(const engine::Size& area, engine::MenuItem::Callback callback);
// The back-icon buttons of the bottom bar: clear, white at 128 while pressed.
engine::MenuItem* createBarButton(const engine::Size& area, engine::MenuItem::Callback callback);

// A game-font (or alphabet-font) label placed by its anchor and added to `parent`.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                        const engine::Vec2& anchor, const engine::Vec2& position,
                        const engine::Color3B& color, bool alphabet = false);

// The 18 x 18 face at the top left of a character picture, at scale 2 with sharp pixels.
engine::Sprite* createFace(const std::string& fileSource);
// Ailment icons in a row centred over `faceAt`, one per code that has a picture.
void addStatusIcons(engine::Node* batch, const std::vector<int>& status,
                    const engine::Vec2& faceAt);
// The sprite digits of "font_075" standing in for `old` (same tag, anchor, position).
engine::Sprite* replaceNumber(engine::Node* parent, int tag, const std::string& text,
                              const engine::Color3B& color);

// The skill's SP cost at the right end of a row of `width` inset by `margin`: a black box
// holding "SP" (label tag `labelTag`, box tag `boxTag`) with the cost in sprite digits (tag
// `costTag`) right-aligned against it.
void addSpCostBox(engine::Node* content, float width, float margin, int boxTag, int costTag,
                  int labelTag);

}  // namespace usedskill

}  // namespace game
