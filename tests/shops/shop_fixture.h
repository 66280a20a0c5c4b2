#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "game/core/window.h"
#include "game/shops/shop_window.h"
#include "tests/field/field_fixture.h"

namespace shoptest {

using game::ShopWindow;

// A new game on the sample content with an empty scene running, on which a test opens a shop
// the way the field does (z 100, tag 8) and works it through taps.
class ShopTest : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        newGame();
        host.director().replaceScene(engine::Scene::create());
        host.stepFrames(2);
    }

    // Holds a touch at the point and tells whether a transparent button there lights up: each
    // channel halfway to white, as a white image at opacity 128 over it gives.
    bool flashesWhileHeld(const engine::Vec2& at, const std::string& picture) {
        const uint32_t before = host.screenshot().pixelAt(int(at.x), int(at.y));
        host.press(at);
        host.stepFrames(1);
        const engine::PixelImage held = host.screenshot();
        testing_support::TestHost::keepPicture(held, picture);
        host.release(at);
        host.stepFrames(1);
        const uint32_t during = held.pixelAt(int(at.x), int(at.y));
        for (int shift : {24, 16, 8}) {
            const int from = int(before >> shift & 0xFF);
            const int to = int(during >> shift & 0xFF);
            if (std::abs(to - (from + 255) / 2) > 2) {
                return false;
            }
        }
        return true;
    }

    template <class T>
    T* open(T* shop) {
        host.scene()->addChild(shop, 100, 8);
        host.stepFrames(1);
        return shop;
    }

    static engine::Node* child(engine::Node* node, std::initializer_list<int> tags) {
        for (int tag : tags) {
            node = node != nullptr ? node->getChildByTag(tag) : nullptr;
        }
        return node;
    }
    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label != nullptr ? label->getString() : "<none>";
    }

    // The quantity panel's parts; null while it is closed.
    engine::MenuItem* plus(ShopWindow* s) const { return arrow(s, ShopWindow::kTagQtyPlus); }
    engine::MenuItem* minus(ShopWindow* s) const { return arrow(s, ShopWindow::kTagQtyMinus); }
    engine::MenuItem* confirm(ShopWindow* s) const {
        game::Window* panel = s->getQtyWindow();
        return panel ? dynamic_cast<engine::MenuItem*>(
                           child(panel->getBackLayer(),
                                 {ShopWindow::kTagQtyChoices, ShopWindow::kTagQtyConfirm}))
                     : nullptr;
    }
    std::string qtyText(ShopWindow* s) const {
        return text(child(s->getQtyWindow()->getContentNode(), {ShopWindow::kTagQtyLabel}));
    }
    std::string totalText(ShopWindow* s) const {
        return text(child(s->getQtyWindow()->getContentNode(), {ShopWindow::kTagQtyTotal}));
    }
    std::string moneyText(ShopWindow* s) const {
        return text(child(s->getPanel(), {ShopWindow::kTagMoneyWindow, ShopWindow::kTagMoney}));
    }
    std::string countText(ShopWindow* s, int tag) const {
        return text(child(s->getPanel(), {ShopWindow::kTagMoneyWindow, tag}));
    }
    // A bar button by its place in the bar's menu (0 is the exit).
    engine::MenuItem* barButton(ShopWindow* s, size_t index) const {
        engine::Node* menu = s->getBar()->getContentNode()->getChildByTag(ShopWindow::kTagBarMenu);
        return dynamic_cast<engine::MenuItem*>(menu->getChildren().at(index));
    }
    // The row's cell while it is in view.
    engine::TableViewCell* cell(ShopWindow* s, int row) const {
        return s->getTableView()->cellAtIndex(row);
    }
    void tapRow(ShopWindow* s, int row) {
        ASSERT_NE(cell(s, row), nullptr) << "row " << row << " not in view";
        ASSERT_TRUE(host.tapNode(child(cell(s, row), {ShopWindow::kTagRowBackground})));
        host.stepFrames(1);
    }
    void tapItem(engine::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(host.tapNode(item));
        host.stepFrames(1);
    }
    // Plays of a sound effect ("decision") so far.
    int plays(const std::string& effect) const {
        int n = 0;
        for (const std::string& path : host.audio().effectPaths()) {
            n += path.find("/" + effect + ".") != std::string::npos ? 1 : 0;
        }
        return n;
    }

  private:
    engine::MenuItem* arrow(ShopWindow* s, int tag) const {
        game::Window* panel = s->getQtyWindow();
        return panel ? dynamic_cast<engine::MenuItem*>(
                           child(panel->getContentNode(), {ShopWindow::kTagQtyArrows, tag}))
                     : nullptr;
    }
};

}  // namespace shoptest
