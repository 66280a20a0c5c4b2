/*
 * Defines the window hooks shared by the whole program, which start out empty and are filled by
 * assignment.
 */
#include "game/core/field_menu_windows.h"

namespace game {

std::function<engine::Node*()> FieldMenuWindows::statusWindow;
std::function<engine::Node*()> FieldMenuWindows::netShopWindow;
std::function<engine::Node*()> FieldMenuWindows::dictionaryWindow;
std::function<engine::Node*(engine::Node*)> FieldMenuWindows::mailWindow;
std::function<void(engine::Node*, bool)> FieldMenuWindows::netShopFeedBackCharge;

// Also releases whatever the hooks had captured. Calling an empty std::function throws, so test a
// hook before using it.
void FieldMenuWindows::clear() {
    statusWindow = nullptr;
    netShopWindow = nullptr;
    dictionaryWindow = nullptr;
    mailWindow = nullptr;
    netShopFeedBackCharge = nullptr;
}

}  // namespace game
