/*
 * Runs the party-formation window on an empty scene, with helpers to prepare characters, tap the
 * window's parts and read what it shows. A test first recruits characters and sets their values,
 * then opens the window and works it. Finders for optional parts, such as panels and slots, give
 * null when the part is absent, and the tapping helpers assert that their target exists. Those
 * assertions end only the helper, so the test itself goes on after a failure.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/gauge.h"
#include "game/core/window.h"
#include "game/shops/friend_shop_window.h"
#include "tests/field/field_fixture.h"

namespace friendshoptest {

using game::CommonFunction;
using game::FriendShopWindow;

// A new game on the sample content (the hero alone in slot 1) with an empty scene running,
// on which a test recruits characters and opens the party-formation window the way the field
// does (z 100, tag 8), then works it through taps.
class FriendShopTest : public fieldtest::FieldTest {
  protected:
    // The frames let the director switch to the empty scene before openWindow() adds a window to
    // the running one.
    void SetUp() override {
        newGame();
        host.director().replaceScene(engine::Scene::create());
        host.stepFrames(2);
    }

    // A save row at the starting values and, when `recruited`, the right to join.
    void recruit(int no, bool recruited = true) {
        // The save row is made first and the flag set afterwards. With false the character has a
        // row but may not join, which the window treats differently from having no row.
        CommonFunction::setDefaultStatus(no);
        CommonFunction::setIsPossibleParty(no, recruited);
    }
    // Changes save-row columns of a character ("atk = 9, lv = 3").
    void setSaveRow(int no, const std::string& assignments) {
        // The assignments are pasted into the statement as SQL, while the number is bound. Call
        // recruit() first: an UPDATE that finds no row still succeeds and changes nothing.
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(game::DataBase::openDb(&db), 1);
        // Only an EXPECT, so that a failed statement still reaches closeDb().
        EXPECT_EQ(game::DataBase::execSql(
                      &db, "UPDATE save.table_character SET " + assignments + " WHERE no = ?1",
                      {std::int64_t(no)}),
                  1);
        game::DataBase::closeDb(&db, &stmt);
    }

    // The window stays on the scene until it is removed. A test that opens several removes each
    // one first, so that a single window holds the tag.
    FriendShopWindow* openWindow() {
        FriendShopWindow* window = FriendShopWindow::create(nullptr);
        host.scene()->addChild(window, 100, 8);
        host.stepFrames(1);
        return window;
    }

    // The numbers in the order shown, after sorting and filtering.
    static std::vector<int> rowNumbers(const FriendShopWindow* w) {
        std::vector<int> numbers;
        for (const auto& row : w->getRows()) {
            numbers.push_back(row.no);
        }
        return numbers;
    }
    // The numbers in slot order, read from the live party and not from the window.
    std::vector<int> partyNumbers() {
        std::vector<int> numbers;
        for (const auto& member : game().party) {
            numbers.push_back(member.no);
        }
        return numbers;
    }

    static engine::Label* label(engine::Node* parent, int tag) {
        return parent != nullptr ? parent->getChildByTag<engine::Label>(tag) : nullptr;
    }
    // The placeholder tells a missing label from one whose text is empty.
    static std::string text(engine::Node* parent, int tag) {
        engine::Label* l = label(parent, tag);
        return l != nullptr ? l->getString() : "<none>";
    }
    engine::TableViewCell* cell(FriendShopWindow* w, int row) const {
        return w->getTableView()->cellAtIndex(row);
    }
    engine::Color3B rowColor(FriendShopWindow* w, int row) const {
        return cell(w, row)->getChildByTag(FriendShopWindow::kTagRowBackground)->getColor();
    }
    void tapRow(FriendShopWindow* w, int row) {
        ASSERT_NE(cell(w, row), nullptr) << "row " << row << " not in view";
        ASSERT_TRUE(host.tapNode(cell(w, row)->getChildByTag(FriendShopWindow::kTagRowBackground)));
        host.stepFrames(1);
    }
    // The position changes with sorting and filtering, so look it up again after each tap that can
    // reorder the list. Gives -1 for a character that is not listed.
    int rowOf(FriendShopWindow* w, int no) const {
        const auto& rows = w->getRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].no == no) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void tapCharacter(FriendShopWindow* w, int no) { tapRow(w, rowOf(w, no)); }

    // A button of the bottom bar by its place: 0 exit, 1 cancel, 2 search, 3 sort.
    static engine::MenuItem* barButton(FriendShopWindow* w, size_t index) {
        // Finds the button by its order among the menu's children, so a new button placed between
        // them would shift the numbers. at() throws for a place that does not exist.
        engine::Node* menu =
            w->getBar()->getContentNode()->getChildByTag(FriendShopWindow::kTagBarMenu);
        return dynamic_cast<engine::MenuItem*>(menu->getChildren().at(index));
    }
    static engine::Node* barIcon(FriendShopWindow* w, int tag) {
        return w->getBar()->getContentNode()->getChildByTag(tag);
    }
    // The first menu item with that tag in the menus below a node's content.
    static engine::MenuItem* menuItem(engine::Node* content, int tag) {
        // Searches the menus directly below the content and skips other nodes. This matters
        // because a picture on the content can carry the same tag as a button. Null content counts
        // as having no children.
        for (engine::Node* child :
             content != nullptr ? content->getChildren() : std::vector<engine::Node*>{}) {
            if (dynamic_cast<engine::Menu*>(child) != nullptr) {
                if (auto* item = child->getChildByTag<engine::MenuItem>(tag)) {
                    return item;
                }
            }
        }
        return nullptr;
    }
    static engine::MenuItem* slotButton(FriendShopWindow* w, int slot) {
        game::Window* strip = w->getPartyStrip();
        return strip != nullptr ? menuItem(strip->getContentNode(), slot) : nullptr;
    }
    // The arrow has the slot's number as its tag, just like the slot's button, but sits directly
    // on the strip's content while the button is inside a menu.
    static engine::Sprite* slotArrow(FriendShopWindow* w, int slot) {
        game::Window* strip = w->getPartyStrip();
        return strip != nullptr ? strip->getContentNode()->getChildByTag<engine::Sprite>(slot)
                                : nullptr;
    }
    static game::Window* panel(FriendShopWindow* w, int tag) {
        return w->getChildByTag<game::Window>(tag);
    }
    // An entry of the search (tag 20) or sort (tag 21) panel.
    static engine::MenuItem* panelEntry(FriendShopWindow* w, int panelTag, int entry) {
        game::Window* p = panel(w, panelTag);
        return p != nullptr ? menuItem(p->getContentNode(), entry) : nullptr;
    }
    void tapItem(engine::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(host.tapNode(item));
        host.stepFrames(1);
    }
    int plays(const std::string& effect) const {
        int n = 0;
        // Counts plays since the log began, so compare two readings. The slash and the dot keep an
        // effect from matching a longer name.
        for (const std::string& path : host.audio().effectPaths()) {
            n += path.find("/" + effect + ".") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    bool titleShown(FriendShopWindow* w) const {
        return w->getHeader()->getChildByTag(FriendShopWindow::kTagTitle)->isVisible();
    }
    game::Gauge* detailGauge(FriendShopWindow* w, int tag) const {
        return w->getHeader()->getChildByTag<game::Gauge>(tag);
    }
};

}  // namespace friendshoptest
