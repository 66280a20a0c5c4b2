/*
 * Covers menus end to end: which item a touch finds, who gets the touch when listeners overlap,
 * and what happens to nodes removed during a callback. Most tests send taps, presses and moves
 * through the harness, let the dispatcher choose the listeners, and compare an ordered log of what
 * fired. Hit testing is also checked directly through itemForTouch(). The last test replaces a
 * menu's listener while reusing its touch steps.
 */
#include "engine/ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/director/touch.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu_item.h"
#include "tests/support/engine_harness.h"

namespace {

using namespace engine;
using testing_support::EngineHarness;

// An image of the given size, like a sprite's.
Node* image(float w, float h) {
    // A bare sized node is enough, since these tests look at size, visibility and opacity but
    // never at pixels.
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// Counts its live instances so that a test can tell when a removed window is really destroyed.
struct Window : Layer {
    static inline int alive = 0;
    Window() { ++alive; }
    ~Window() override { --alive; }
    static Window* make() {
        // The new object is handed to the autorelease pool, so the caller must add it to a parent
        // or retain it to keep it.
        auto* w = new Window();
        w->init();
        w->autorelease();
        return w;
    }
};

class MenuTest : public ::testing::Test {
  protected:
    // A menu at (0, 0) holding one item of w x h centred at (x, y).
    Menu* menuWith(Node* parent, float x, float y, float w, float hgt, int z,
                   const std::string& name) {
        // The name is captured by value because the callback runs long after this function has
        // returned.
        MenuItem* item = MenuItem::create(image(w, hgt), nullptr,
                                          [this, name](MenuItem*) { log.push_back(name); });
        item->setPosition(x, y);
        Menu* menu = Menu::create(item);
        // A new menu sits at the window's centre; moving it to (0, 0) makes item positions equal
        // to positions in the parent.
        menu->setPosition(0, 0);
        parent->addChild(menu, z);
        return menu;
    }
    EngineHarness h;
    std::vector<std::string> log;
};

TEST_F(MenuTest, MenuAboveASwallowingLayerAboveAListener) {
    Node* field = Node::create();
    h.scene()->addChild(field, 0);
    auto* below = TouchListener::create();
    below->onTouchBegan = [&](Touch*) {
        log.push_back("below");
        return true;
    };
    h.director().getTouchDispatcher().addListener(below, field);

    LayerColor* blocker = LayerColor::create(Color4B(0, 0, 0, 128));
    auto* swallow = TouchListener::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [&](Touch*) {
        log.push_back("blocker");
        return true;
    };
    h.director().getTouchDispatcher().addListener(swallow, blocker);
    // The blocker lies over the field by its z of 100, and the menu lies over the blocker as its
    // child, so a touch is offered to the menu, then the blocker, then the field.
    h.scene()->addChild(blocker, 100);
    menuWith(blocker, 160, 100, 80, 40, 1, "button");

    // The item covers 120..200 by 80..120, so this tap stops at the button and the blocker logs
    // nothing.
    h.tap(160, 100);
    // This one misses the item, so the menu declines it and the blocker swallows it before the
    // field.
    h.tap(10, 400);
    // Removing the blocker must silence its listener and its child menu too; the same tap then
    // reaches the field.
    blocker->removeFromParent();
    h.tap(10, 400);
    EXPECT_EQ(log, (std::vector<std::string>{"button", "blocker", "below"}));
}

TEST_F(MenuTest, OnePointItemScaledInsideAMovedScaledParentHitsByItsFullTransform) {
    Node* parent = Node::create();
    parent->setPosition(20, 30);
    parent->setScale(2);
    h.scene()->addChild(parent);
    Menu* menu = menuWith(parent, 50, 50, 1, 1, 0, "hit");
    auto* item = static_cast<MenuItem*>(menu->getChildren()[0]);
    item->setScale(50, 38);
    // Item covers menu x 25..75, y 31..69; world = (20, 30) + 2 * that.
    struct Case {
        Vec2 p;
        bool hit;
    };
    // In world terms the item spans x 70..170 and y 92..168, so the cases sit one point inside or
    // outside those edges. (21, 31) is menu point (0.5, 0.5), which a test against the item's bare
    // 1 x 1 box would wrongly accept.
    const Case cases[] = {{{120, 130}, true},  {{71, 93}, true},    {{169, 167}, true},
                          {{69, 130}, false},  {{171, 130}, false}, {{120, 91}, false},
                          {{120, 169}, false}, {{21, 31}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(menu->itemForTouch(c.p) == item, c.hit);
    }
    item->setScaleY(0);  // a row flattened to height 0
    // This point hit above; with a zero scale the transform has no inverse, so no point can be
    // inside.
    EXPECT_EQ(menu->itemForTouch(Vec2(120, 130)), nullptr);
}

TEST_F(MenuTest, WindowRemovedInsideItsOwnMenuCallbackLivesUntilTheCallbackReturns) {
    Window* window = Window::make();
    h.scene()->addChild(window, 100);
    MenuItem* close = MenuItem::create(image(40, 40), nullptr, [&](MenuItem* sender) {
        // This drops the scene's hold on the window while the tap is still being delivered to one
        // of its descendants.
        window->removeFromParent();
        // Still safe to touch the sender and its window here.
        log.push_back(sender->getParent() ? "closed with menu" : "closed");
    });
    close->setPosition(100, 100);
    Menu* menu = Menu::create(close);
    menu->setPosition(0, 0);
    window->addChild(menu);
    h.tap(100, 100);
    // Only the window was detached; the item is still a child of its menu, so getParent() is not
    // null.
    EXPECT_EQ(log, (std::vector<std::string>{"closed with menu"}));
    // By the time the tap returns, nothing may hold the window any longer.
    EXPECT_EQ(Window::alive, 0);
    // Shows that the removed menu no longer answers touches at the same spot.
    h.tap(100, 100);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(MenuTest, MovesReselectReleaseActivatesAndCancelDoesNot) {
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    h.scene()->addChild(menu);
    std::vector<MenuItem*> items;
    for (int i = 0; i < 2; ++i) {
        Node* selectedImage = image(50, 50);
        MenuItem* item = MenuItem::create(image(50, 50), selectedImage, [this, i](MenuItem*) {
            log.push_back("item " + std::to_string(i));
        });
        // The items cover x 25..75 and 125..175, leaving a gap between them.
        item->setPosition(50 + 100 * i, 50);
        menu->addChild(item, i);
        items.push_back(item);
    }
    h.press({50, 50});
    EXPECT_TRUE(items[0]->isSelected());
    EXPECT_TRUE(items[0]->getSelectedImage()->isVisible());
    EXPECT_FALSE(items[0]->getNormalImage()->isVisible());
    // The selection follows the finger while the touch is held, so the press need not end on the
    // item it began on.
    h.moveTo({150, 50});
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_TRUE(items[1]->isSelected());
    h.moveTo({300, 300});
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    h.release({300, 300});
    EXPECT_TRUE(log.empty()) << "released outside every item";

    // Cancelling must clear both the selection and the tracking without firing. The single log
    // entry below comes from the later tap, which also shows that the menu accepts new touches.
    h.press({150, 50});
    h.cancel();
    EXPECT_FALSE(items[1]->isSelected());
    EXPECT_FALSE(menu->isTracking());
    h.tap(150, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"item 1"}));
}

// One obstacle at a time is set up and then lifted again, always with a tap at the same point. The
// single entry at the end comes from the final tap, when nothing stands in the way.
TEST_F(MenuTest, DisabledItemsHiddenAncestorsAndDisabledMenusTakeNothing) {
    Node* holder = Node::create();
    h.scene()->addChild(holder);
    Menu* menu = menuWith(holder, 100, 100, 40, 40, 0, "tap");
    auto* item = static_cast<MenuItem*>(menu->getChildren()[0]);
    Node* disabledImage = image(40, 40);
    item->setDisabledImage(disabledImage);

    item->setEnabled(false);
    EXPECT_TRUE(disabledImage->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    h.tap(100, 100);
    item->setEnabled(true);
    holder->setVisible(false);
    h.tap(100, 100);
    holder->setVisible(true);
    menu->setEnabled(false);
    h.tap(100, 100);
    menu->setEnabled(true);
    h.tap(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"tap"}));
}

TEST_F(MenuTest, ItemsAreCentredCascadingAndReplaceableCallbacks) {
    MenuItem* item = MenuItem::create(image(10, 10));
    Menu* menu = Menu::create(item);
    EXPECT_EQ(menu->getPosition(), Vec2(160, 240));
    EXPECT_EQ(menu->getContentSize(), Size(320, 480));
    EXPECT_EQ(item->getContentSize(), Size(10, 10));
    // The opacity has to pass through two levels, from menu to item to image.
    menu->setOpacity(0);
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 0);
    h.scene()->addChild(menu);
    item->setCallback([&](MenuItem* sender) { log.push_back(sender == item ? "me" : "?"); });
    // The item sits at the menu's origin, so the window's centre hits it. Opacity 0 does not stop
    // touches; only visibility and the enabled state do in these tests.
    h.tap(160, 240);
    EXPECT_EQ(log, (std::vector<std::string>{"me"}));
}

// A menu in a table cell: its own non-swallowing listener so the table below scrolls too,
// cancelling the press beyond 20 points as the engine's menu would.
struct CellMenu : Menu {
    static CellMenu* make(MenuItem* item) {
        auto* m = new CellMenu();
        m->initWithItems({item});
        m->autorelease();
        return m;
    }
    bool initWithItems(const std::vector<MenuItem*>& items) {
        if (!Menu::initWithItems(items)) {
            return false;
        }
        // Without this the default listener would stay beside the new one and handle the same
        // touches a second time.
        removeDefaultTouchListener();
        auto* l = TouchListener::create();
        l->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
        l->onTouchMoved = [this](Touch* t) {
            // The distance is measured from where the touch began, not from the last move, so slow
            // drags add up: 30 points cancels, exactly 20 does not.
            if (isTracking() && t->getLocation().distance(t->getStartLocation()) > 20) {
                onTouchCancelled(t);
            } else {
                onTouchMoved(t);
            }
        };
        l->onTouchEnded = [this](Touch* t) {
            // After a cancel the listener still holds the touch and gets its end, which must not
            // reach the menu's own handling.
            if (isTracking()) {
                onTouchEnded(t);
            }
        };
        Director::getInstance().getTouchDispatcher().addListener(l, this);
        return true;
    }
};

TEST_F(MenuTest, DerivedMenuReusesTheStepsWithItsOwnListener) {
    Node* table = Node::create();
    h.scene()->addChild(table);
    auto* scroll = TouchListener::create();
    // The table swallows, but the menu is its child and is offered the touch first; since the
    // menu's listener does not swallow, the touch goes on to the table.
    scroll->setSwallowTouches(true);
    scroll->onTouchBegan = [&](Touch*) {
        log.push_back("table");
        return true;
    };
    h.director().getTouchDispatcher().addListener(scroll, table);
    MenuItem* buy =
        MenuItem::create(image(60, 30), nullptr, [&](MenuItem*) { log.push_back("buy"); });
    buy->setPosition(100, 100);
    CellMenu* menu = CellMenu::make(buy);
    menu->setPosition(0, 0);
    table->addChild(menu);

    h.tap(100, 100);
    h.drag({{100, 100}, {100, 130}});
    // Both hold each touch: the table claims at began, the item fires on release, and the
    // 30-point drag cancels the press.
    EXPECT_EQ(log, (std::vector<std::string>{"table", "buy", "table"}));
}

}  // namespace
