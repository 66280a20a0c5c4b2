/*
 * Loads the shop's rows and draws them as table cells. setCellData fills rows_ for one of three
 * views: whole skills from the stock, owned tops or owned bottoms. Every row has the same two-half
 * shape, and buyMode_ and topMode_ decide how it is read. tableCellAtIndex builds a cell's fixed
 * parts once through buildCell, then lets fillCell rewrite what varies, finding the parts by the
 * child tags buildCell gave them. setCellData has to run before cells are requested, because they
 * index straight into rows_.
 */
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/table_view_cell.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"
#include "game/core/master_rows.h"
#include "game/shops/skill_shop_window.h"

namespace game {

namespace {

// Compared as a whole string with a half's property text; a match turns its sale price into "---".
constexpr const char* kKeyItem = "大事な物";
constexpr engine::Color3B kSpColor{96, 192, 255};
constexpr float kCapsuleScale = 1.2f;

// Labels start empty and are found again by tag, so a tag of -1 suits only text that is set once.
// Returns null, with nothing added to the cell, when the label can't be created.
engine::Label* addRowLabel(engine::Node* cell, bool alphabet, float scale,
                           const engine::Vec2& anchor, const engine::Vec2& position, int tag) {
    engine::Label* label = alphabet ? CommonFunction::createAlphabetLabel("", 16)
                                    : CommonFunction::createLabel("", 16);
    if (label != nullptr) {
        label->setScale(scale);
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        cell->addChild(label, 1, tag);
    }
    return label;
}

// Buying offers whole skills, so the top flag matters only for a sale.
const char* capsuleFrame(bool buy, bool top) {
    if (buy) {
        return "menu_capsle.png";
    }
    return top ? "menu_capsle_half_top.png" : "menu_capsle_half_bottom.png";
}

}  // namespace

// Appends to rows_ without clearing it; setCellData empties the list first. Entries {3, 7} and {4,
// 9} become "( _1.no = 3 AND _2.no = 7 ) OR ( _1.no = 4 AND _2.no = 9 )" in a single query. Rows
// therefore arrive in the order the database returns them, not in stock order, and a pair listed
// twice adds no second row. An empty stock or a failed query leaves the list empty.
void SkillShopWindow::readStock() {
    std::string condition;
    for (const std::vector<int>& entry : stock_) {
        // front() and back() need at least one number. An entry with exactly one uses it for both
        // halves.
        if (entry.empty()) {
            continue;
        }
        condition += (condition.empty() ? "" : "OR ") + std::string("( _1.no = ") +
                     std::to_string(entry.front()) +
                     " AND _2.no = " + std::to_string(entry.back()) + " ) ";
    }
    MasterConnection connection;
    // Without any terms the statement would end at WHERE and be invalid, so an empty condition
    // stops before prepare.
    if (condition.empty() || !connection.isOpen() ||
        !connection.prepare(
            "SELECT _1.no, _1.name, _1.element, _1.rare, _1.buy_price, _1.sell_price, "
            "_1.description, _1.property, _1.effect_no, _2.no, _2.name, _2.mp, _2.type, "
            "_2.value, _2.hit, _2.category, _2.rare, _2.buy_price, _2.sell_price, "
            "_2.description, _2.property, _2.effect_no FROM main.table_skill_top AS _1 LEFT "
            "JOIN main.table_skill_bottom AS _2 WHERE " +
            condition)) {
        return;
    }
    auto& game = app_->current_game_set;
    while (connection.step()) {
        CELL_DATA row;
        // Column 0 is the top's number and 1 to 8 are its fields; column 9 is the bottom's number
        // and 10 onwards its fields. The SELECT list and these offsets must change together.
        const int top = readInt(connection.row(), 0);
        // An owned half is copied from the game state, quantity included; otherwise its fields
        // come from the master row. Each half is looked up separately, so one row can mix both
        // sources.
        if (const STRUCT_SKILL_DATA_TOP* mine = findOwned(game.skill_top_list, top)) {
            row.top = *mine;
        } else {
            row.top.no = top;
            readTopColumns(connection.row(), 1, row.top);
        }
        const int bottom = readInt(connection.row(), 9);
        if (const STRUCT_SKILL_DATA_BOTTOM* mine = findOwned(game.skill_bottom_list, bottom)) {
            row.bottom = *mine;
        } else {
            row.bottom.no = bottom;
            readBottomColumns(connection.row(), 10, row.bottom);
        }
        rows_.push_back(std::move(row));
    }
}

// Sets the mode flags together with the rows, since fillCell interprets the rows through those
// flags. Sale rows are sorted, stock rows are not. Neither the table nor the selected row is
// touched here.
void SkillShopWindow::setCellData(bool buy, bool top) {
    rows_.clear();
    buyMode_ = buy;
    topMode_ = top;
    if (buy) {
        readStock();
    } else if (top) {
        for (const STRUCT_SKILL_DATA_TOP& half : app_->current_game_set.skill_top_list) {
            if (half.qty > 0) {
                // The other half keeps its defaults. fillCell joins the names of both halves, so
                // it relies on the unused one adding nothing.
                rows_.push_back(CELL_DATA{half, {}});
            }
        }
        sortRows();
    } else {
        for (const STRUCT_SKILL_DATA_BOTTOM& half : app_->current_game_set.skill_bottom_list) {
            if (half.qty > 0) {
                rows_.push_back(CELL_DATA{{}, half});
            }
        }
        sortRows();
    }
    // Has to follow every change of rows_, or the count and the list disagree.
    rowCount_ = static_cast<int>(rows_.size());
}

void SkillShopWindow::buildCell(engine::TableViewCell* cell) const {
    const float w = listWidth_ - 30;
    const float h = kRowHeight;
    const engine::Color4B black(0, 0, 0, 255);
    const engine::Color4B grey(127, 127, 127, 255);
    // The black boxes back the count at the lower right, the price above it and the info line at
    // the left.
    addBoxes(cell, {
                       {{0, 0, w, h}, engine::Color4B(rowBackColor(false), 255), kTagRowBackground},
                       {{w - 38, 0, 38, 17}, black, -1},
                       {{w - 82, 18, 82, 12}, black, -1},
                       {{0, 0, w - 40, 17}, black, -1},
                       {{0, 0, w, h}, engine::Color4B(0, 0, 0, 92), kTagRowShade},
                       {{0, 0, w, 4}, grey, -1},
                       {{6, 0, 4, h}, grey, -1},
                       {{10, 4, 2, 2}, grey, -1},
                       {{10, 58, 2, 2}, grey, -1},
                   });
    engine::Sprite* capsule = engine::Sprite::createWithSpriteFrameName("menu_capsle.png");
    // An empty sprite stands in for a missing frame, so the name position below can still be
    // computed.
    if (capsule == nullptr) {
        capsule = engine::Sprite::create();
    }
    const float pw = capsule->getContentSize().width;
    capsule->setScale(kCapsuleScale);
    capsule->setPosition(pw / 2 + 14, 41);
    cell->addChild(capsule, 1, kTagRowCapsule);
    // The name starts 3 units right of the scaled capsule. For a picture 40 wide the centre is 40
    // / 2 + 14 = 34, the scaled half width is 24, and the name starts at 61.
    const float nameX = capsule->getPositionX() + pw * kCapsuleScale / 2 + 3;
    if (engine::Label* name = addRowLabel(cell, false, 0.9f, engine::Vec2(0, 0.5f),
                                          engine::Vec2(nameX, 38), kTagRowName)) {
        name->setColor(engine::Color3B::BLACK);
    }
    addRowLabel(cell, false, 0.625f, engine::Vec2(0, 0), engine::Vec2(nameX, 4), kTagRowInfo);

    engine::Node* spBox = engine::Node::create();
    spBox->setContentSize(engine::Size(38, 17));
    spBox->setPosition(w - 78, 0);
    cell->addChild(spBox, 1, kTagRowSpBox);
    if (engine::Label* sp =
            addRowLabel(spBox, true, 0.75f, engine::Vec2(1, 0), engine::Vec2(38, 3), -1)) {
        sp->setString("SP");
        sp->setColor(kSpColor);
        // The cost ends where "SP" begins. The content size ignores the scale, hence the factor
        // 0.75: with "SP" 20 wide unscaled, the cost's right edge is at 38 - 15 = 23.
        addRowLabel(spBox, true, 0.9f, engine::Vec2(1, 0),
                    engine::Vec2(38 - sp->getContentSize().width * 0.75f, 2), kTagSpCost);
    }
    addRowLabel(cell, true, 0.75f, engine::Vec2(1, 0), engine::Vec2(w - 2, 4), kTagRowCount);
    addRowLabel(cell, true, 0.75f, engine::Vec2(1, 0), engine::Vec2(w - 2, 18), kTagRowPrice);
}

// Cells are recycled between rows and modes, so every varying part is written again on each call.
// The cell's index must already be set, because the background compares it with the selected row.
void SkillShopWindow::fillCell(engine::TableViewCell* cell, const CELL_DATA& row) const {
    const bool saleTop = !buyMode_ && topMode_;
    // In a sale of bottoms the top half is a default one, so the colour comes from that default
    // element.
    const engine::Color3B element = GameConfig::ELEMENT_COLOR_BACK(row.top.element);
    const float w = listWidth_ - 30;

    cell->getChildByTag(kTagRowBackground)->setColor(rowBackColor(cell->getIdx() == selectedRow_));
    if (auto* capsule = cell->getChildByTag<engine::Sprite>(kTagRowCapsule)) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(
                capsuleFrame(buyMode_, topMode_))) {
            capsule->setSpriteFrame(frame);
        }
        capsule->setColor(element);
    }
    if (auto* name = cell->getChildByTag<engine::Label>(kTagRowName)) {
        name->setString(row.top.name + row.bottom.name);
    }
    if (auto* info = cell->getChildByTag<engine::Label>(kTagRowInfo)) {
        info->setString(saleTop ? "属性: " + GameConfig::ELEMENT_NAME(row.top.element)
                                : "类型: " + GameConfig::SKILL_CATEGORY_NAME(row.bottom.category));
    }
    if (engine::Node* spBox = cell->getChildByTag(kTagRowSpBox)) {
        spBox->setVisible(!saleTop);
        if (auto* cost = spBox->getChildByTag<engine::Label>(kTagSpCost)) {
            cost->setString(std::to_string(row.bottom.mp));
        }
    }

    // The number of stars differs from row to row, so the old batch is dropped and a new one
    // built.
    cell->removeChildByTag(kTagRowStars);
    if (engine::SpriteBatch* stars = engine::SpriteBatch::create("menus/textureatlas/menu1.png")) {
        stars->setPosition(w - 2, 56);
        cell->addChild(stars, 1, kTagRowStars);
        const int count =
            buyMode_ ? row.top.rare + row.bottom.rare : (topMode_ ? row.top.rare : row.bottom.rare);
        for (int i = 0; i < count; ++i) {
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("menu_rare_star.png");
            if (star == nullptr) {
                break;
            }
            star->setAnchorPoint(engine::Vec2(1, 1));
            // Stars run leftwards from the right edge: with a star 10 wide they sit at 0, -11,
            // -22.
            star->setPosition(-static_cast<float>(i) * (star->getContentSize().width + 1), 0);
            // When buying, the bottom's stars come first in yellow and the top's follow in its
            // element colour. With bottom rarity 3 and top rarity 2, stars 0 to 2 are yellow and 3
            // and 4 are coloured.
            star->setColor(buyMode_ && i >= row.bottom.rare ? element
                                                            : engine::Color3B(255, 255, 0));
            stars->addChild(star);
        }
    }

    if (auto* count = cell->getChildByTag<engine::Label>(kTagRowCount)) {
        count->setString(buyMode_ ? "---"
                                  : "x" + std::to_string(topMode_ ? row.top.qty : row.bottom.qty));
    }
    if (auto* price = cell->getChildByTag<engine::Label>(kTagRowPrice)) {
        const std::string& property = topMode_ ? row.top.property : row.bottom.property;
        const bool unsellable = !buyMode_ && property == kKeyItem;
        price->setString(
            unsellable ? "---" : std::to_string(row.top.buy_price + row.bottom.buy_price) + "G");
    }
}

engine::TableViewCell* SkillShopWindow::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::TableViewCell::create();
        buildCell(cell);
    }
    // The index goes in before fillCell reads it back. idx is not range-checked, so it must be
    // below rows_.size().
    cell->setIdx(idx);
    fillCell(cell, rows_[static_cast<size_t>(idx)]);
    return cell;
}

}  // namespace game
