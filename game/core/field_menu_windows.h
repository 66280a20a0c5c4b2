#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace game {

// How the menu bar makes the windows of the other screens (status menus, premium shop,
// collection book, gift mail). Each screen registers its window's create here; a button
// whose window is not registered does nothing but log.
struct FieldMenuWindows {
    static std::function<engine::Node*()> statusWindow;
    static std::function<engine::Node*()> netShopWindow;
    static std::function<engine::Node*()> dictionaryWindow;
    static std::function<engine::Node*(engine::Node* parent)> mailWindow;
    // Passes a charge result to the node when it is a premium-shop window.
    static std::function<void(engine::Node* window, bool flag)> netShopFeedBackCharge;

    static void clear();
};

}  // namespace game
