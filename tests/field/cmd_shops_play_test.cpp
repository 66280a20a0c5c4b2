/*
 * Plays the two shops of the town 银冠镇 from the event command that opens them to the message that
 * follows on leaving. A test sets an event running with talk(), fetches the opened window by its
 * tag, and then works it by taps on rows, panel parts and bar buttons, so layout and hit areas are
 * exercised along with the sums. The outcome is read from the game's money and lists. The quantity
 * panel is worked only after a row has been tapped, and a frame passes after each tap.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/shops/item_shop_window.h"
#include "game/shops/skill_shop_window.h"
#include "tests/field/field_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::CommonFunction;
using game::ShopWindow;

// The town's two shops on the sample game, worked through taps.
class ShopPlay : public fieldtest::FieldTest {
  protected:
    // Both tests count from this purse: two herbs at 10 leave 280, and one whole skill at 100
    // leaves 200.
    void SetUp() override {
        enterMap("银冠镇", engine::Vec2(6, 4), 1);
        game().money = 300;
    }

    // Runs an event of the town from the given command, as a talk does.
    void talk(int eventNo, int commandIndex = 0) {
        game::CEvent* event = field()->getEvent(eventNo);
        // A fatal check in a helper returns from the helper alone and the test carries on, so the
        // callers still check the window themselves.
        ASSERT_NE(event, nullptr);
        // The index counts from 0, so 3 means the fourth command. It must be set before runEvent,
        // which carries on from it.
        event->setCommandIndex(commandIndex);
        field()->setRunningEvent(event);
        field()->runEvent();
        host.stepFrames(1);
    }
    // Gives null both when no child has the tag and when the window there is of another type, so
    // one null check covers both.
    template <class T>
    T* shop() const {
        return dynamic_cast<T*>(field()->getChildByTag(8));
    }
    // Buttons go by their place in the bar: the tests use 0 to leave the shop and 2 to turn to
    // selling.
    engine::MenuItem* barButton(ShopWindow* s, size_t index) const {
        engine::Node* menu = s->getBar()->getContentNode()->getChildByTag(ShopWindow::kTagBarMenu);
        return dynamic_cast<engine::MenuItem*>(menu->getChildren().at(index));
    }
    void tap(const engine::Node* node) {
        ASSERT_TRUE(host.tapNode(node));
        host.stepFrames(1);
    }
    // Finding the label does not prove that its row is in view, so its origin must lie inside the
    // visible part of the table before the tap.
    void tapRowNamed(ShopWindow* s, const std::string& name) {
        engine::Label* label = host.findLabel(name);
        ASSERT_NE(label, nullptr) << name;
        ASSERT_TRUE(s->getTableView()->viewContainsWorldPoint(label->convertToWorldSpace({})));
        tap(label);
    }
    // Goes down one child per tag, starting from one of the panel's two layers: the arrows hang
    // under the content node, the confirm button under the back layer.
    engine::Node* panelPart(ShopWindow* s, bool content, std::vector<int> tags) const {
        engine::Node* node = content
                                 ? s->getQtyWindow()->getContentNode()
                                 : static_cast<engine::Node*>(s->getQtyWindow()->getBackLayer());
        for (int tag : tags) {
            node = node->getChildByTag(tag);
        }
        return node;
    }
    // The panel starts at a quantity of one, so `extra` is the number of presses on plus: 1 trades
    // two pieces. It serves for selling as well, since the same button confirms.
    void buy(ShopWindow* s, int extra) {
        for (int i = 0; i < extra; ++i) {
            tap(panelPart(s, true, {ShopWindow::kTagQtyArrows, ShopWindow::kTagQtyPlus}));
        }
        tap(panelPart(s, false, {ShopWindow::kTagQtyChoices, ShopWindow::kTagQtyConfirm}));
    }
    // An item without an entry counts as 0, so a count taken before a purchase can be compared
    // with one taken after it.
    int itemQty(int no) {
        for (const auto& item : game().item_list) {
            if (item.no == no) {
                return item.qty;
            }
        }
        return 0;
    }
};

TEST_F(ShopPlay, TheMerchantSellsTheListedItemsInOrderAndBuysThemBack) {
    const int herbs = itemQty(1);
    talk(12, 3);  // the merchant's shop command, after his greeting and choice
    auto* window = shop<game::ItemShopWindow>();
    ASSERT_NE(window, nullptr);
    std::vector<int> listed;
    for (const auto& row : window->getRows()) {
        listed.push_back(row.no);
    }
    EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));

    tapRowNamed(window, "药草");
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "item_shop_in_town.png",
                                                    {"药草", "回复少量ＨＰ。", "确定", "放弃"}));
    buy(window, 1);
    EXPECT_EQ(game().money, 280);
    EXPECT_EQ(itemQty(1), herbs + 2);

    tap(barButton(window, 2));
    tapRowNamed(window, "药草");
    buy(window, 0);
    // A herb sells for 5, half of what it cost: 280 + 5.
    EXPECT_EQ(game().money, 285);
    EXPECT_EQ(itemQty(1), herbs + 1);

    tap(barButton(window, 0));
    EXPECT_EQ(field()->getChildByTag(8), nullptr);
    EXPECT_TRUE(field()->isEventRunning());  // his farewell message
    EXPECT_NE(field()->getChildByTag(game::Dungeon::kTagMessageWindow), nullptr);
}

TEST_F(ShopPlay, TheCapsuleMerchantOffersHisSixPairsAndSellsAWholeSkill) {
    // After the elder's gift his talk jumps straight to the shop.
    CommonFunction::setSkillQty(1, 1, true);
    CommonFunction::setSkillQty(2, 1, false);
    talk(16);
    auto* window = shop<game::SkillShopWindow>();
    ASSERT_NE(window, nullptr);
    // A set drops the order of the rows and merges repeats, so this checks which pairs are
    // offered, not how they are arranged.
    std::set<std::pair<int, int>> pairs;
    for (const auto& row : window->getRows()) {
        pairs.insert({row.top.no, row.bottom.no});
    }
    EXPECT_EQ(pairs,
              (std::set<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {1, 3}, {4, 8}, {3, 5}}));

    const int top = game().skill_top_list[0].qty;
    tapRowNamed(window, "火焰斩");
    buy(window, 0);
    EXPECT_EQ(game().money, 200);
    EXPECT_EQ(game().skill_top_list[0].qty, top + 1);
    // Stays -1 when the list has no entry for bottom half 1, which keeps a missing entry apart
    // from one with a quantity of 0.
    int bottom1 = -1;
    for (const auto& half : game().skill_bottom_list) {
        bottom1 = half.no == 1 ? half.qty : bottom1;
    }
    EXPECT_EQ(bottom1, 1);

    tap(barButton(window, 0));
    EXPECT_EQ(field()->getChildByTag(8), nullptr);
    EXPECT_NE(field()->getChildByTag(game::Dungeon::kTagMessageWindow), nullptr);  // "欢迎再来！"
}

}  // namespace
