/*
 * Puts the player in a town with set amounts and gives the premium shop tests short ways to open
 * the window, tap in it and read it back. Call enterTown first and openWindow next, since the
 * other helpers start from the field and walk down by tag. Nodes are looked up afresh on each
 * call, because pages are rebuilt and a kept pointer may outlive its node. The helpers for the
 * header need an open window, and those for arrows, "确定" and bar labels need an open exchange bar.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/host_bridge_recorder.h"
#include "engine/platform/message_box.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/window.h"
#include "game/online/net_shop_window.h"
#include "tests/field/field_fixture.h"

namespace netshoptest {

using game::NetShopWindow;

// The field of the sample town with the premium-shop button released; the window is opened
// with that button, as the player opens it.
class NetShopTest : public fieldtest::FieldTest {
  protected:
    void enterTown(int premium, int money) {
        enterMap("银冠镇", {5, 5});
        // The 2 in this list is the tag of the button that openWindow taps. The list has to be set
        // before setEnableMenuCurrentAll, which applies it to the menu.
        game().map_menu_on = {1, 2, 5};
        field()->setEnableMenuCurrentAll();
        game().rare_money = premium;
        game().money = money;
        // Cleared last, so that tests see only the host calls and message boxes that follow the
        // entry.
        calls.clear();
        engine::clearShownMessageBoxes();
    }

    NetShopWindow* openWindow() {
        engine::Node* content = field()->getMenuWindow()->getContentNode();
        engine::Node* button =
            content->getChildByTag(game::Dungeon::kTagMenuButtons)->getChildByTag(2);
        EXPECT_TRUE(host.tapNode(button));
        host.stepFrames(2);
        return window();
    }

    // Gives null without a field, or when the menu window's place is empty or holds another type,
    // so tests also use it to check that the shop has closed.
    NetShopWindow* window() const {
        return field() ? dynamic_cast<NetShopWindow*>(
                             field()->getChildByTag(game::Dungeon::kTagMenuWindow))
                       : nullptr;
    }

    // A failed ASSERT here returns from this helper only: the test is marked as failed but carries
    // on with its next line.
    void tapAndStep(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(host.tapNode(node));
        host.stepFrames(2);
    }

    void tapText(const std::string& text) { tapAndStep(host.findLabel(text)); }

    engine::Node* exitButton() const {
        return window()
            ->getHeaderBar()
            ->getContentNode()
            ->getChildByTag(NetShopWindow::kTagExitMenu)
            ->getChildByTag(NetShopWindow::kTagExitButton);
    }

    // Null when no exchange is open, which is how tests see that the bar has gone.
    game::Window* exchangeBar() const {
        return window()->getChildByTag<game::Window>(NetShopWindow::kTagExchangeBar);
    }
    engine::MenuItem* arrow(int tag) const {
        return exchangeBar()
            ->getContentNode()
            ->getChildByTag(NetShopWindow::kTagArrowMenu)
            ->getChildByTag<engine::MenuItem>(tag);
    }
    // Unlike the arrows, the choice menu hangs on the bar's back layer and not on its content
    // node.
    engine::MenuItem* confirm() const {
        return exchangeBar()
            ->getBackLayer()
            ->getChildByTag(NetShopWindow::kTagChoiceMenu)
            ->getChildByTag<engine::MenuItem>(NetShopWindow::kTagConfirm);
    }
    std::string barText(int tag) const {
        auto* label = exchangeBar()->getContentNode()->getChildByTag<engine::Label>(tag);
        return label ? label->getString() : "<none>";
    }

    // The currency header's labels: the premium count (left) and the money (right).
    engine::Label* headerLabel(bool premium) const {
        for (engine::Node* child : window()->getPagePanel()->getChildren()) {
            auto* header = dynamic_cast<engine::LayerColor*>(child);
            // The header is recognised by its type and z order, not by a tag, so changing that
            // order in the window breaks this search.
            if (!header || header->getLocalZOrder() != 100) {
                continue;
            }
            for (engine::Node* part : header->getChildren()) {
                auto* label = dynamic_cast<engine::Label*>(part);
                // A label anchored at x = 0 is the premium count; one with another anchor is the
                // money.
                if (label && (label->getAnchorPoint().x == 0) == premium) {
                    return label;
                }
            }
        }
        return nullptr;
    }
    std::string headerText(bool premium) const {
        engine::Label* label = headerLabel(premium);
        return label ? label->getString() : "<none>";
    }

    int plays(const std::string& effect) const {
        int n = 0;
        for (const std::string& path : host.audio().effectPaths()) {
            // The slash and the dot make the whole file name count: "decision" matches
            // "/decision.", but not "/decision2.".
            n += path.find("/" + effect + ".") != std::string::npos ? 1 : 0;
        }
        return n;
    }

    bool onPurchasePage() const {
        return window()->getPagePanel()->getChildByTag(NetShopWindow::kTagProductTable) != nullptr;
    }

    engine::HostCallRecorder calls;
};

}  // namespace netshoptest
