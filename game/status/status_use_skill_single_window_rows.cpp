/*
 * Supplies the table with its rows and reacts to a touch on one of them. Cells are reused:
 * createRow builds the fixed parts with empty labels, and fillRow writes the content by tag each
 * time a cell is handed out. A touch stores the pick, updates the header, sets up or drops the
 * target panel and ends in layoutList, which fits the table above the panel and reloads it so that
 * the row colours follow the pick.
 */
#include <algorithm>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/status/status_use_skill_parts.h"
#include "game/status/status_use_skill_single_window.h"
#include "game/status/status_use_skill_window.h"
#include "game/status/status_window.h"

namespace game {

using usedskill::kSpBlue;

namespace {

constexpr engine::Color3B kStatusBlue{24, 117, 155};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kPicked{254, 219, 24};
constexpr engine::Color3B kShort{64, 64, 64};
constexpr engine::Color3B kRowBack{255, 233, 212};
constexpr float kStripHeight = 17.0f;
constexpr float kCostWidth = 38.0f;

engine::LayerColor* addStrip(engine::Node* parent, const engine::Color3B& color, float x, float y,
                             float w, float h, int z = 0) {
    auto* strip = engine::LayerColor::create(engine::Color4B(color, 255), w, h);
    strip->setPosition(x, y);
    parent->addChild(strip, z);
    return strip;
}

void setText(engine::Node* parent, int tag, const std::string& text) {
    if (auto* label = parent ? parent->getChildByTag<engine::Label>(tag) : nullptr) {
        label->setString(text);
    }
}

}  // namespace

engine::Size StatusUseSkillSingleWindow::cellSizeForTable(engine::TableView*) {
    return engine::Size(requestedSize.width, kRowHeight);
}

engine::Size StatusUseSkillSingleWindow::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    // All rows share one height. layoutList and removeUseSkillWindow work out positions as row
    // count times kRowHeight, so rows of different heights would break their sums.
    return cellSizeForTable(table);
}

ssize_t StatusUseSkillSingleWindow::numberOfCellsInTableView(engine::TableView*) {
    return rowCount;
}

engine::TableViewCell* StatusUseSkillSingleWindow::tableCellAtIndex(engine::TableView* table,
                                                                    ssize_t idx) {
    // A dequeued cell still shows the row it served before, so whatever differs between rows has
    // to be rewritten in fillRow, not set in createRow.
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = createRow();
    }
    if (idx >= 0 && idx < ssize_t(rows.size())) {
        fillRow(cell, rows[size_t(idx)]);
    }
    return cell;
}

engine::TableViewCell* StatusUseSkillSingleWindow::createRow() {
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // Leaves out the 30 points at the right that the arrow bar of buildList covers.
    const float w = requestedSize.width - 30;
    auto* back = addStrip(cell, kRowBack, 0, 0, w, kRowHeight);
    back->setTag(kTagRowBack);
    // For a row 290 wide the cost strip covers 252 to 290 and the long strip 0 to 250, which
    // leaves a gap of 2 points between them.
    addStrip(cell, engine::Color3B::BLACK, w - kCostWidth, 0, kCostWidth, kStripHeight);
    addStrip(cell, engine::Color3B::BLACK, 0, 0, w - kCostWidth - 2, kStripHeight);
    auto* highlight = engine::LayerColor::create(engine::Color4B(0, 0, 0, 92), w, kRowHeight);
    highlight->setVisible(false);
    // At z 10 the translucent layer lies over the rest of the row, whose parts sit at 0 and 1, and
    // so darkens all of it while touched.
    cell->addChild(highlight, 10, kTagRowHighlight);
    addStrip(cell, kStatusBlue, 0, 0, w, 4);
    addStrip(cell, kStatusBlue, 6, 0, 4, kRowHeight);
    addStrip(cell, kStatusBlue, 10, 4, 2, 2);
    addStrip(cell, kStatusBlue, 10, 58, 2, 2);

    // The name and category start here if the half capsule cannot be created; otherwise they move
    // to the right of it.
    float nameX = 14;
    if (engine::Sprite* half =
            engine::Sprite::createWithSpriteFrameName("menu_capsle_half_bottom.png")) {
        half->setAnchorPoint(engine::Vec2(0, 0.5f));
        half->setPosition(14, 41);
        half->setScale(1.2f);
        cell->addChild(half, 1, 4);
        nameX = 14 + half->getContentSize().width * 1.2f + margin / 2;
    }
    if (engine::Label* name = usedskill::addLabel(
            cell, "", 16, engine::Vec2(0, 0.5f), engine::Vec2(nameX, 38), engine::Color3B::BLACK)) {
        name->setScale(0.9f);
        name->setTag(kTagRowName);
    }
    if (engine::Label* category = usedskill::addLabel(
            cell, "", 16, engine::Vec2(0, 0), engine::Vec2(nameX, 4), engine::Color3B::WHITE)) {
        category->setScale(0.625f);
        category->setTag(kTagRowCategory);
    }
    // The owned count sits at the right end of the long strip, beside the cost.
    if (engine::Label* count = usedskill::addLabel(cell, "", 16, engine::Vec2(1, 0),
                                                   engine::Vec2(w - kCostWidth - 4, 3),
                                                   engine::Color3B::WHITE, true)) {
        count->setScale(0.75f);
        count->setTag(kTagRowCount);
    }
    auto* typeBox = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 34, 12);
    typeBox->setAnchorPoint(engine::Vec2(1, 0));
    // A layer ignores its anchor when positioned unless told otherwise. With the anchor in force
    // the right edge stays at the row's end, so the box grows to the left when fillRow widens it.
    typeBox->setIgnoreAnchorPointForPosition(false);
    typeBox->setPosition(w, 18);
    cell->addChild(typeBox, 1, kTagRowTypeBox);
    if (engine::Label* type = usedskill::addLabel(typeBox, "", 16, engine::Vec2(0, 0.5f),
                                                  engine::Vec2(4, 6), engine::Color3B::WHITE)) {
        type->setScale(0.625f);
        type->setTag(1);
    }
    if (engine::Label* value =
            usedskill::addLabel(typeBox, "", 16, engine::Vec2(0, 0.5f), engine::Vec2(4, 6),
                                engine::Color3B::WHITE, true)) {
        value->setScale(0.75f);
        value->setTag(2);
    }
    engine::Node* cost = engine::Node::create();
    cost->setContentSize(engine::Size(kCostWidth, kStripHeight));
    cost->setPosition(w - kCostWidth, 0);
    cell->addChild(cost, 1, kTagRowCost);
    if (engine::Label* sp =
            usedskill::addLabel(cost, "SP", 16, engine::Vec2(1, 0.5f),
                                engine::Vec2(kCostWidth - 2, kStripHeight / 2), kSpBlue, true)) {
        sp->setScale(0.75f);
        // Within the cost node the number is 1 and the "SP" label 2, while in the type box 1 is
        // the type and 2 the value. fillRow relies on both orders.
        sp->setTag(2);
    }
    if (engine::Label* number = usedskill::addLabel(cost, "", 16, engine::Vec2(1, 0.5f),
                                                    engine::Vec2(kCostWidth - 16, kStripHeight / 2),
                                                    engine::Color3B::WHITE, true)) {
        number->setScale(0.9f);
        number->setTag(1);
    }
    // Sprites in a batch must share its texture, so the star frame used by fillRow has to come
    // from this atlas.
    if (engine::SpriteBatch* stars =
            engine::SpriteBatch::create("menus/textureatlas/menu1.png", 29)) {
        stars->setPosition(w - 2, 56);
        cell->addChild(stars, 1, kTagRowStars);
    }
    return cell;
}

void StatusUseSkillSingleWindow::fillRow(engine::TableViewCell* cell, const CELL_DATA& row) {
    const STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    // The index was taken when the window opened, so it is checked against the list as it is now.
    if (size_t(row.bottom_index) >= game.skill_bottom_list.size()) {
        return;
    }
    const STRUCT_SKILL_DATA_BOTTOM& bottom = game.skill_bottom_list[size_t(row.bottom_index)];
    const bool payable = game.party[size_t(member)].current_mp >= row.mp;
    if (engine::Node* back = cell->getChildByTag(kTagRowBack)) {
        // The picked colour goes first, so a picked row stays yellow even when the member cannot
        // pay for it. Only other rows turn dark for lack of SP.
        back->setColor(bottom.no == selectedBottomNo ? kPicked : payable ? kRowBack : kShort);
    }
    if (engine::Node* stars = cell->getChildByTag(kTagRowStars)) {
        // Removes the stars of the cell's previous row, which would otherwise pile up under the
        // new ones.
        stars->removeAllChildren();
        for (int i = 0; i < bottom.rare; ++i) {
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("menu_rare_star.png");
            if (!star) {
                break;
            }
            star->setAnchorPoint(engine::Vec2(1, 1));
            star->setColor(engine::Color3B(255, 255, 0));
            // Stars run leftwards from the batch's origin at the upper right. With stars 10 wide,
            // a rarity of 3 puts their right edges at 0, -11 and -22.
            star->setPosition(-float(i) * (star->getContentSize().width + 1), 0);
            stars->addChild(star);
        }
    }
    setText(cell, kTagRowName, bottom.name);
    setText(cell, kTagRowCount, "x" + std::to_string(bottom.qty));
    setText(cell, kTagRowCategory, "类型: " + GameConfig::SKILL_CATEGORY_NAME(bottom.category));
    if (engine::Node* box = cell->getChildByTag(kTagRowTypeBox)) {
        auto* type = box->getChildByTag<engine::Label>(1);
        auto* value = box->getChildByTag<engine::Label>(2);
        if (type && value) {
            type->setString(GameConfig::SKILL_TYPE_NAME(row.types) + ":");
            value->setString(CommonFunction::isSkillTypeChangeValue(row.types)
                                 ? std::string("---")
                                 : std::to_string(row.value));
            // Measured only after setString, because the width depends on the text, and multiplied
            // by the scale because the content size leaves it out. A width of 30 makes the box 64
            // wide and starts the value at 40, leaving 24 points for it.
            const float typeWidth = type->getContentSize().width * type->getScaleX();
            box->setContentSize(engine::Size(typeWidth + 34, 12));
            value->setPositionX(4 + typeWidth + 6);
        }
    }
    if (engine::Node* cost = cell->getChildByTag(kTagRowCost)) {
        if (engine::Node* sp = cost->getChildByTag(2)) {
            // Both colours are set explicitly, since a reused cell may still be red from an
            // unaffordable row.
            sp->setColor(payable ? kSpBlue : kRed);
        }
        if (auto* number = cost->getChildByTag<engine::Label>(1)) {
            number->setString(std::to_string(row.mp));
            number->setColor(payable ? engine::Color3B::WHITE : kRed);
        }
    }
}

void StatusUseSkillSingleWindow::tableCellHighlight(engine::TableView*,
                                                    engine::TableViewCell* cell) {
    if (engine::Node* highlight = cell->getChildByTag(kTagRowHighlight)) {
        highlight->setVisible(true);
    }
}

void StatusUseSkillSingleWindow::tableCellUnhighlight(engine::TableView*,
                                                      engine::TableViewCell* cell) {
    if (engine::Node* highlight = cell->getChildByTag(kTagRowHighlight)) {
        highlight->setVisible(false);
    }
}

// Nothing in the window follows scrolling or zooming; the two hooks are here for the delegate
// interface.
void StatusUseSkillSingleWindow::scrollViewDidScroll(engine::ScrollView*) {}

void StatusUseSkillSingleWindow::scrollViewDidZoom(engine::ScrollView*) {}

void StatusUseSkillSingleWindow::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const ssize_t idx = cell->getIdx();
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    // Both the row number and the index stored in the row are checked before either is used, and a
    // bad one ends the touch without sound or change.
    if (idx < 0 || idx >= ssize_t(rows.size()) ||
        size_t(rows[size_t(idx)].bottom_index) >= game.skill_bottom_list.size()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    const STRUCT_SKILL_DATA_BOTTOM& bottom =
        game.skill_bottom_list[size_t(rows[size_t(idx)].bottom_index)];
    // Must be set before the two steps that depend on it: updateCharacterWindow searches by this
    // number, and the reload in layoutList colours the row that matches it.
    selectedBottomNo = bottom.no;
    updateCharacterWindow();

    const STRUCT_STATUS_DATA& m = game.party[size_t(member)];
    const bool affordable = m.current_mp >= bottom.mp;
    engine::Node* grandparent = getParent() ? getParent()->getParent() : nullptr;
    // The cast gives null when there is no grandparent or it is of another class, and the cancel
    // button is then left alone.
    if (auto* status = dynamic_cast<StatusWindow*>(grandparent)) {
        status->enableUseSkillSingleCancelButton(affordable);
    }
    const int topNo = m.equip_skill_top[0].no;
    StatusUseSkillWindow* panel = getPanel();
    // A panel that is already up is given the new user, top and bottom before it is popped up
    // again, instead of being built anew.
    if (panel) {
        panel->setUser(member);
        panel->setTopNo(topNo);
        panel->setBottomNo(selectedBottomNo);
        // The branch below assigns panel inside its condition, so it stays null if creation fails,
        // and the list then keeps its full height.
        panel->popUpUseSkillWindow();
    } else if ((panel = StatusUseSkillWindow::create(
                    this, engine::Size(requestedSize.width, kPanelHeight), member, topNo,
                    selectedBottomNo))) {
        panel->setPosition(0, 0);
        addChild(panel, 100, kTagPanel);
    }
    // An unaffordable pick passes 0, which gives the list the whole height again, and the panel is
    // then taken away.
    layoutList(affordable && panel ? panel->getPanelSize().height : 0, idx);
    if (!affordable) {
        removeChildByTag(kTagPanel);
    }
}

void StatusUseSkillSingleWindow::layoutList(float d, ssize_t picked) {
    engine::TableView* table = getTableView();
    if (!table) {
        return;
    }
    // The table's position is the height it is lifted by at present, and d is the height wanted
    // next.
    const float y = table->getPositionY();
    engine::Vec2 offset = table->getContentOffset();
    // Height of the rows under the picked one. Added to the offset it gives the picked row's lower
    // edge within the view.
    const float below = float(rowCount - picked - 1) * kRowHeight;
    if (y <= d) {
        // Rows keep their place on the screen, unless the picked one would hide under the
        // panel: then its lower edge rests on the new bottom of the view.
        const bool hidden = offset.y + below < d - y;
        offset.y -= d - y;
        if (hidden) {
            offset.y = -below;
        }
    } else {
        // The view grows downwards, so the offset rises by the same amount, but not above 0, where
        // the last row meets the bottom edge.
        offset.y = std::min(0.0f, offset.y + (y - d));
    }
    const float viewHeight = listHeight - d;
    table->setViewSize(engine::Size(requestedSize.width, viewHeight));
    table->setPosition(0, d);
    // Rows that do not fill the view are pushed up to its top: two rows take 120 of a view of 140,
    // so the offset is 20.
    if (float(rowCount) * kRowHeight < viewHeight) {
        offset.y = viewHeight - float(rowCount) * kRowHeight;
    }
    table->reloadData();
    // Set after the reload, so that the reload cannot undo the computed place.
    table->setContentOffset(offset);
}

}  // namespace game
