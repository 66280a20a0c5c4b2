/*
 * Lists the usable items in battle and turns a tapped row into a choice of target. Opening the
 * list rebuilds itemCellData, a map from table rows to indices in item_list, and the table
 * callbacks read row count and contents through it, so it has to be current before a reload. A tap
 * leads to selectItemWindow, which records commandItemIndex, repaints the table and opens the
 * target window. Control then passes to doTartget for a whole group, or to offerTargets when one
 * combatant must be picked.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/table_view.h"
#include "game/battle/battle.h"
#include "game/battle/battle_setup_command_parts.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"

namespace game {

using battle_parts::kChosenYellow;
using battle_parts::makeLabel;

namespace {

constexpr float kListX = 82;
constexpr float kListHeight = 140;
constexpr float kStripWidth = 30;
constexpr int kTagCellBack = 1;
constexpr int kTagCellShade = 2;
constexpr int kTagCellName = 3;
constexpr int kTagCellQty = 4;
const engine::Color3B kCream{255, 233, 212};

// Takes a plain int so that callers can test raw codes such as -1 as well as named constants.
bool holds(const std::vector<kSkillType>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// A tint of zero duration switches at once, so the two delays alone set the rhythm of one cycle
// per second.
engine::Action* arrowBlink() {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::TintTo::create(0, battle_parts::kGrey),
        engine::DelayTime::create(0.5f), engine::TintTo::create(0, engine::Color3B::WHITE)));
}

}  // namespace

// Stores indices rather than copies, so a row leads back to the entry in item_list. Quantities 2,
// 0, 5 give {0, 2}: table row 1 then stands for item 2.
void Battle::setItemCellData() {
    itemCellData.clear();
    const auto& items = app->current_game_set.item_list;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].qty > 0) {
            itemCellData.push_back(int(i));
        }
    }
}

// The list window opens even when nothing is left to use; the notice follows once the row map
// proves empty.
void Battle::commandItem() {
    openItemList(0, false);
    if (itemCellData.empty()) {
        showNoticeMessage("没有道具！");
    }
}

void Battle::openItemList(float scrollOffsetY, bool keepOffset) {
    const float width = winSize.width - kListX;
    Window* window = Window::create(engine::Color3B::BLACK, 255, width, kListHeight);
    window->setPosition(kListX, 50);
    // Taps on the window never reach what lies beneath.
    battle_parts::addButton(
        window->getBackLayer(),
        battle_parts::makeButton(
            {width, kListHeight}, [](engine::MenuItem*) {}, engine::Color3B::WHITE, 0),
        engine::Vec2(width / 2, kListHeight / 2));
    // The table asks for cell sizes and the row count, so these are set before it is created and
    // loaded. A row is 140 / 4 = 35 high, and the table's 134 shows just under four rows.
    itemCellWidth = width;
    itemCellHeight = kListHeight / 4;
    setItemCellData();

    itemTable_ = engine::TableView::create(this, engine::Size(width, kListHeight - 6));
    itemTable_->setDirection(engine::ScrollView::Direction::Vertical);
    itemTable_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    itemTable_->setDelegate(this);
    itemTable_->setPosition(0, 3);
    window->getContentNode()->addChild(itemTable_);
    itemTable_->reloadData();
    // The offset is set after the reload so that it has the last word on the scroll position.
    // Without keepOffset, scrollOffsetY is ignored.
    if (keepOffset) {
        itemTable_->setContentOffset(engine::Vec2(0, scrollOffsetY));
    }

    // Covers the right-hand 30 units, which tableCellAtIndex leaves out of its row background.
    auto* strip =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kStripWidth, kListHeight - 6);
    strip->setPosition(width - kStripWidth, 3);
    window->getContentNode()->addChild(strip, 1);
    auto* line =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 2, kListHeight - 6);
    strip->addChild(line);
    // The first pass puts the arrow near the bottom at 17, the second a flipped one near the top
    // at 134 - 17 = 117. If the frame is not found, the strip simply has no arrows.
    for (int flipped = 0; flipped < 2; ++flipped) {
        if (auto* arrow = engine::Sprite::createWithSpriteFrameName("menu_message_next.png")) {
            arrow->setFlippedY(flipped == 1);
            arrow->setPosition(kStripWidth / 2, flipped ? kListHeight - 6 - 17 : 17);
            strip->addChild(arrow);
            arrow->runAction(arrowBlink());
        }
    }
    openWindow(kTagListWindow, window);
}

engine::Size Battle::cellSizeForTable(engine::TableView*) {
    return {itemCellWidth, itemCellHeight};
}

engine::Size Battle::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    return cellSizeForTable(table);
}

ssize_t Battle::numberOfCellsInTableView(engine::TableView*) {
    return ssize_t(itemCellData.size());
}

// Refills a recycled cell or builds a new one. The reuse path finds the parts by the tags given at
// creation, so both halves must change together.
engine::TableViewCell* Battle::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const auto& items = app->current_game_set.item_list;
    const int itemIndex = itemCellData[size_t(idx)];
    const STRUCT_ITEM_DATA& item = items[size_t(itemIndex)];
    const float backWidth = itemCellWidth - kStripWidth;
    // Compares the item index, not the row, so the yellow stays with the item when a rebuild
    // shifts the rows.
    const engine::Color3B backColor = itemIndex == commandItemIndex ? kChosenYellow : kCream;
    char qty[16];
    // Caps the display only: a quantity of 1200 reads x999 while the stored value stays as it is.
    std::snprintf(qty, sizeof qty, "x%d", std::min(item.qty, 999));

    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A reused cell only takes its new colour, name and quantity.
        cell->getChildByTag(kTagCellBack)->setColor(backColor);
        cell->getChildByTag<engine::Label>(kTagCellName)->setString(item.name);
        cell->getChildByTag<engine::Label>(kTagCellQty)->setString(qty);
        // The cell may have been highlighted in its former row, so the shade is hidden again.
        cell->getChildByTag(kTagCellShade)->setVisible(false);
        return cell;
    }
    cell = engine::TableViewCell::create();
    auto* back =
        engine::LayerColor::create(engine::Color4B(backColor, 255), backWidth, itemCellHeight);
    cell->addChild(back, 0, kTagCellBack);
    auto* box = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 38, 17);
    box->setPosition(backWidth - 38, 0);
    cell->addChild(box, 1);
    auto* line = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), backWidth, 4);
    cell->addChild(line, 1);
    // In a 35-high row the dots start at 6 and 27; being 2 high, they leave 6 units free below and
    // above.
    for (float y : {6.0f, itemCellHeight - 8}) {
        auto* dot = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 2, 2);
        dot->setPosition(6, y);
        cell->addChild(dot, 1);
    }
    // At z 3 the shade lies over the texts at z 2, so a highlight darkens the whole row.
    auto* shade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 92), backWidth, itemCellHeight);
    shade->setVisible(false);
    cell->addChild(shade, 3, kTagCellShade);
    engine::Label* name = makeLabel(item.name, 0.7f, engine::Color3B::BLACK, {0, 0.5f});
    name->setPosition(12, itemCellHeight / 2);
    cell->addChild(name, 2, kTagCellName);
    engine::Label* count = makeLabel(qty, 0.75f, engine::Color3B::WHITE, {1, 0});
    count->setPosition(backWidth - 2, 3);
    cell->addChild(count, 2, kTagCellQty);
    return cell;
}

void Battle::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    selectItemWindow(int(cell->getIdx()));
}

void Battle::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (engine::Node* shade = cell->getChildByTag(kTagCellShade)) {
        shade->setVisible(true);
    }
}

void Battle::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (engine::Node* shade = cell->getChildByTag(kTagCellShade)) {
        shade->setVisible(false);
    }
}

void Battle::scrollViewDidScroll(engine::ScrollView*) {}

void Battle::scrollViewDidZoom(engine::ScrollView*) {}

void Battle::selectItemWindow(int row) {
    // A tap counts only while the list window is in windowLayer and the row still maps to an item.
    if (!itemTable_ || !windowLayer->getChildByTag(kTagListWindow) || row < 0 ||
        row >= int(itemCellData.size())) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // The confirmation and target belong to the previous item. With commandTarget back at -1,
    // selectTartget also accepts the same combatant again.
    closeWindow(kTagConfirmWindow);
    commandItemIndex = std::max(0, itemCellData[size_t(row)]);
    commandTarget = -1;
    // The reload repaints the chosen row, and restoring the offset keeps the list from jumping.
    const engine::Vec2 offset = itemTable_->getContentOffset();
    itemTable_->reloadData();
    itemTable_->setContentOffset(offset);
    setVisibleEnemyName(false);

    const STRUCT_ITEM_DATA& item = app->current_game_set.item_list[size_t(commandItemIndex)];
    const std::vector<kSkillType>& types = item.type;
    // These codes override the party and enemy tests, and party comes before enemy, so at most one
    // of the three flags is true.
    const bool unusable =
        holds(types, -1) || holds(types, 27) || holds(types, 28) || holds(types, 29);
    const bool forParty = !unusable && GameConfig::IS_SKILL_TYPE_USE_PARTY(types);
    const bool forEnemy = !unusable && !forParty && GameConfig::IS_SKILL_TYPE_USE_ENEMY(types);
    openTargetWindow(item.description);
    if ((unusable || (!forParty && !forEnemy)) && !holds(types, kSkillTypeCancel)) {
        setTargetPrompt("无法在这里使用！", battle_parts::kGrey, false);
    }
    if (unusable) {
        return;
    }
    // Codes from n upwards name groups in doTartget: with 6 combatants, 6 is the party, 7 the
    // living enemies and 8 both.
    const int n = combatantCount();
    if (holds(types, kSkillTypeAll)) {
        if (holds(types, kSkillTypeCancel)) {
            doTartget(n + 2);
        } else if (forParty || forEnemy) {
            doTartget(forParty ? n : n + 1);
        }
        return;
    }
    std::vector<int> candidates;
    for (int i = 0; i < n; ++i) {
        const CHARACTER_DATA& c = characters[size_t(i)];
        // A party item also accepts members who are not living, whereas an enemy item needs a
        // living enemy.
        if (forParty ? !c.is_enemy : forEnemy ? (c.is_enemy && c.isLiving()) : true) {
            candidates.push_back(i);
        }
    }
    offerTargets(candidates, false);
}

}  // namespace game
