#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/status/status_item_table_view.h"
#include "game/status/status_window.h"
#include "tests/field/field_fixture.h"

namespace statustest {

// The sample field with the status menu opened through the menu bar's status button.
class StatusTest : public fieldtest::FieldTest {
  protected:
    game::StatusWindow* status() const { return host.findByType<game::StatusWindow>(); }

    // Enters the map, then taps the status button and waits for the window.
    void openOn(const std::string& map, engine::Vec2 tile) {
        enterMap(map, tile);
        openStatus();
    }

    void openStatus() {
        engine::Node* buttons = field()->getMenuWindow()->getContentNode()->getChildByTag(
            game::Dungeon::kTagMenuButtons);
        ASSERT_NE(buttons, nullptr);
        ASSERT_TRUE(host.tapNode(buttons->getChildByTag(1)));
        host.stepFrames(2);
        ASSERT_NE(status(), nullptr);
    }

    // A party member with the given stats, straight into the running game.
    game::STRUCT_STATUS_DATA& putMember(int slot, int no, const std::string& name) {
        game::STRUCT_STATUS_DATA& m = game().party[size_t(slot)];
        m.no = no;
        m.name = name;
        m.sex = "女";
        m.file_source = "charas/lina.png";
        m.lv = 3;
        m.atk = 4;
        m.def = 5;
        m.matk = 6;
        m.mdef = 7;
        m.agi = 8;
        m.current_hp = m.lv + m.def + m.mdef;
        m.current_mp = m.lv + m.atk + m.matk;
        return m;
    }

    void giveItem(int no, int qty) { game::CommonFunction::setItemQty(no, qty); }
    int itemQty(int no) const {
        for (const game::STRUCT_ITEM_DATA& item : const_cast<StatusTest*>(this)->game().item_list) {
            if (item.no == no)
                return item.qty;
        }
        return -1;
    }

    // Taps a menu item and lets the frame run its callback.
    bool tapItem(const engine::Node* item, int frames = 2) {
        const bool ok = item && host.tapNode(item);
        host.stepFrames(frames);
        return ok;
    }
    engine::Node* tab(int i) const {
        return status()->getTabBar()->getChildByTag(game::StatusWindow::kTagTabBase + i);
    }
    engine::MenuItem* tabButton(int i) const {
        engine::Node* t = tab(i);
        engine::Node* menu =
            t ? t->getChildByTag(game::StatusWindow::kTagTabMenuBase + i) : nullptr;
        return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(i)) : nullptr;
    }
    game::StatusItemTableView* itemList() const {
        return dynamic_cast<game::StatusItemTableView*>(
            status()->getBaseLayer()->getChildByTag(game::StatusWindow::kTagItemList));
    }
    // The bar button whose picture is the given frame's sprite position (buttons sit 1 point
    // left of their picture).
    engine::MenuItem* barButtonAt(float pictureX) const {
        engine::Node* menu = status()->getBottomBar()->getContentNode()->getChildByTag(1);
        if (!menu)
            return nullptr;
        for (engine::Node* child : menu->getChildren()) {
            if (child->getPositionX() == pictureX - 1)
                return dynamic_cast<engine::MenuItem*>(child);
        }
        return nullptr;
    }
    std::string messageText() const {
        auto* window = dynamic_cast<game::Window*>(
            status()->getChildByTag(game::StatusWindow::kTagMessageWindow));
        if (!window || window->getContentNode()->getChildrenCount() == 0)
            return "";
        auto* label = dynamic_cast<engine::Label*>(window->getContentNode()->getChildren().front());
        return label ? label->getString() : "";
    }
};

}  // namespace statustest
