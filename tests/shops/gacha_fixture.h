#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/shops/gacha_window.h"
#include "tests/shops/shop_fixture.h"

namespace gachatest {

using game::GachaWindow;

// Rates of the sample machine and of the premium one.
inline const std::vector<std::vector<float>> kFieldRates = {{1, 70}, {2, 25}, {3, 5}};
inline const std::vector<std::vector<float>> kPremiumRates = {
    {4, 25}, {5, 50}, {6, 25}, {7, 12.5f}, {8, 6.25f}};

// An opener standing for the premium-currency window: counts its call-backs.
class FakeOpener : public engine::Layer, public game::GachaWindowOpener {
  public:
    static FakeOpener* create() {
        auto* opener = new FakeOpener();
        opener->init();
        opener->autorelease();
        return opener;
    }
    void feedBackGachaWindow() override { ++exits; }
    int exits = 0;
};

// A new game on the sample content with an empty scene, on which a machine is opened at
// z 100, tag 8, the way the field adds it.
class GachaTest : public shoptest::ShopTest {
  protected:
    void TearDown() override { engine::setRandomSource(std::make_unique<engine::SeededRandom>(1)); }

    GachaWindow* openMachine(bool premium = false, int price = 100,
                             const std::vector<std::vector<float>>& rates = kFieldRates,
                             engine::Node* opener = nullptr) {
        return open(GachaWindow::create(opener, premium, price, rates));
    }

    // Exact random values, cycling.
    static void pinRandom(std::vector<uint32_t> values) {
        engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::move(values)));
    }

    // Confirms `count` draws as the draw buttons and "是" do, then makes them at once.
    static void draw(GachaWindow* machine, int count) {
        engine::Node* sender = engine::Node::create();
        sender->setTag(count);
        machine->popUpConfirmWindow(sender);
        machine->popDownConfirmWindow();
        machine->doGacha();
    }

    static engine::Node* buttonBar(GachaWindow* m) {
        return m->getContentLayer()->getChildByTag(GachaWindow::kTagButtonBar);
    }
    // The draw buttons, left then right.
    static std::vector<engine::MenuItem*> drawButtons(GachaWindow* m) {
        std::vector<engine::MenuItem*> items;
        engine::Node* bar = buttonBar(m);
        for (engine::Node* part : bar->getChildren()) {
            if (auto* window = dynamic_cast<game::Window*>(part)) {
                for (engine::Node* menu : window->getContentNode()->getChildren()) {
                    for (engine::Node* item : menu->getChildren()) {
                        items.push_back(dynamic_cast<engine::MenuItem*>(item));
                    }
                }
            }
        }
        return items;
    }
    // The label holding exactly `text` under `root`, or null.
    engine::Label* labelUnder(engine::Node* root, const std::string& wanted) const {
        if (auto* label = dynamic_cast<engine::Label*>(root);
            label && label->getString() == wanted) {
            return label;
        }
        for (engine::Node* child : root->getChildren()) {
            if (engine::Label* found = labelUnder(child, wanted)) {
                return found;
            }
        }
        return nullptr;
    }
    static engine::MenuItem* exitButton(GachaWindow* m) {
        auto* menu = m->getHeader()->getContentNode()->getChildByTag(GachaWindow::kTagExitMenu);
        return dynamic_cast<engine::MenuItem*>(menu->getChildren().front());
    }
    engine::Node* confirmation(GachaWindow* m) const {
        return m->getChildByTag(GachaWindow::kTagConfirm);
    }
    // Taps "是" (0) or "否" (1) once the answer bar has opened.
    void answer(GachaWindow* m, int which) {
        host.stepSeconds(0.3);
        auto* bar = dynamic_cast<game::Window*>(
            confirmation(m)->getChildByTag(GachaWindow::kTagConfirmAnswers));
        ASSERT_NE(bar, nullptr);
        engine::Node* menu = nullptr;
        for (engine::Node* child : bar->getChildren()) {
            if (dynamic_cast<engine::Menu*>(child)) {
                menu = child;
            }
        }
        ASSERT_NE(menu, nullptr);
        tapItem(
            dynamic_cast<engine::MenuItem*>(menu->getChildren().at(static_cast<size_t>(which))));
    }
    int ownedTop(int no) const { return owned(host.app().current_game_set.skill_top_list, no); }
    int ownedBottom(int no) const {
        return owned(host.app().current_game_set.skill_bottom_list, no);
    }

  private:
    template <class List>
    static int owned(const List& list, int no) {
        for (const auto& entry : list) {
            if (entry.no == no) {
                return entry.qty;
            }
        }
        return -1;
    }
};

}  // namespace gachatest
