/*
 * Supplies the rows of the capsule change list, split into a costly build step and a cheap fill
 * step. A row's nodes are created once with fixed tags; later fills find them by tag and overwrite
 * their content, so both steps must agree on tags and layout. The fill reads the window's shared
 * state: the mode flag picks the top or bottom entries, and the selected tab and slot pick the
 * equipped capsule to compare with. Recycled rows may last have shown another entry or the other
 * mode, so a fill has to set everything that differs between entries.
 */
#include <algorithm>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "engine/ui/table_view.h"
#include "engine/ui/table_view_cell.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/status/status_window.h"
#include "game/status/status_window_capsule_parts.h"

namespace game {

namespace {

constexpr engine::Color3B kCurrentRow{254, 219, 24};
constexpr engine::Color3B kRow{255, 233, 212};
constexpr engine::Color3B kFrameBlue{24, 117, 155};
constexpr engine::Color3B kSpColor{96, 192, 255};
constexpr float kCellHeight = 60;
constexpr float kPictureScale = 1.2f;

// The default tag -1 marks boxes that are never looked up again; boxes that a fill changes need a
// real tag.
engine::LayerColor* box(engine::Node* parent, const engine::Color4B& color, const engine::Rect& r,
                        int z, int tag = -1) {
    auto* layer = engine::LayerColor::create(color, r.size.width, r.size.height);
    layer->setPosition(r.origin);
    parent->addChild(layer, z, tag);
    return layer;
}

// Starts with empty text and returns null when no label could be made, in which case nothing is
// added to the parent. Callers therefore test the result before styling it.
engine::Label* label(engine::Node* parent, bool alphabet, float scale, const engine::Vec2& anchor,
                     const engine::Vec2& position, int tag) {
    engine::Label* l = alphabet ? CommonFunction::createAlphabetLabel("", 16)
                                : CommonFunction::createLabel("", 16);
    if (l != nullptr) {
        l->setScale(scale);
        l->setAnchorPoint(anchor);
        l->setPosition(position);
        parent->addChild(l, 3, tag);
    }
    return l;
}

}  // namespace

// Lays out one blank row for both modes, so it holds the bottom-only parts too;
// fillCustomSkillCell shows or hides them. Coordinates start at the lower left corner.
void StatusWindow::buildCustomSkillCell(engine::TableViewCell* cell) const {
    const float w = baseLayer->getContentSize().width - 30;
    const engine::Color4B black(0, 0, 0, 255);
    const engine::Color4B blue(kFrameBlue, 255);
    box(cell, engine::Color4B(kRow, 255), engine::Rect(0, 0, w, kCellHeight), 0, kTagCellBack);
    box(cell, black, engine::Rect(0, 0, w - 40, 17), 1);
    box(cell, black, engine::Rect(w - 38, 0, 38, 17), 1);
    box(cell, blue, engine::Rect(0, 0, w, 4), 1);
    box(cell, blue, engine::Rect(6, 0, 4, kCellHeight), 1);
    box(cell, blue, engine::Rect(10, 4, 2, 2), 1);
    box(cell, blue, engine::Rect(10, 58, 2, 2), 1);
    // Sits above all other parts at z 5 and starts hidden. Filling a row doesn't touch its
    // visibility, so a shown shade survives reuse until something hides it.
    box(cell, engine::Color4B(0, 0, 0, 92), engine::Rect(0, 0, w, kCellHeight), 5, kTagCellShade)
        ->setVisible(false);

    engine::Sprite* picture = capsule_parts::frameSprite("menu_capsle_half_top.png");
    picture->setAnchorPoint(engine::Vec2(0, 0.5f));
    picture->setPosition(14, 41);
    picture->setScale(kPictureScale);
    cell->addChild(picture, 2, kTagCellPicture);
    // The name starts 3 units right of the scaled picture: a picture 20 wide covers 24, which
    // gives 14 + 24 + 3 = 41.
    const float nameX = 14 + picture->getContentSize().width * kPictureScale + 3;
    if (engine::Label* name = label(cell, false, 0.9f, engine::Vec2(0, 0.5f),
                                    engine::Vec2(nameX, 38), kTagCellName)) {
        name->setColor(engine::Color3B::BLACK);
    }
    label(cell, false, 0.625f, engine::Vec2(0, 0), engine::Vec2(nameX, 4), kTagCellInfo);

    engine::LayerColor* effect = box(cell, black, engine::Rect(0, 18, 34, 12), 2, kTagCellEffect);
    effect->setAnchorPoint(engine::Vec2(1, 0));
    // Makes the position refer to the lower right corner, so the box stays on the row's right edge
    // and grows leftward when a fill changes its width.
    effect->setIgnoreAnchorPointForPosition(false);
    effect->setPosition(w, 18);
    label(effect, false, 0.625f, engine::Vec2(0, 0.5f), engine::Vec2(3, 5), 1);
    label(effect, true, 0.75f, engine::Vec2(0, 0.5f), engine::Vec2(9, 5), 2);

    engine::Node* sp = engine::Node::create();
    sp->setContentSize(engine::Size(38, 17));
    // Ends at w - 40, where the wide black strip ends, leaving the last 38 units for the quantity.
    sp->setPosition(w - 78, 0);
    cell->addChild(sp, 3, kTagCellSpBox);
    if (engine::Label* spText =
            label(sp, true, 0.75f, engine::Vec2(1, 0), engine::Vec2(38, 3), -1)) {
        spText->setString("SP");
        spText->setColor(kSpColor);
        // The cost is right-aligned just left of the "SP" text: if that text is 20 wide, the cost
        // ends at 38 - 15 - 1 = 22.
        label(sp, true, 0.9f, engine::Vec2(1, 0),
              engine::Vec2(38 - spText->getContentSize().width * 0.75f - 1, 2), 1);
    }
    if (engine::Label* qty =
            label(cell, true, 0.75f, engine::Vec2(1, 0), engine::Vec2(w - 2, 3), kTagCellQty)) {
        qty->setColor(engine::Color3B::WHITE);
    }
}

// Indexes without checks, so the caller must ensure that idx, the tab and the slot are in range.
// The tagged boxes must already exist, as they are used without a null test.
void StatusWindow::fillCustomSkillCell(engine::TableViewCell* cell, ssize_t idx) const {
    const float w = baseLayer->getContentSize().width - 30;
    const auto& copy = members[static_cast<size_t>(currentTab)];
    const size_t slot = static_cast<size_t>(currentSkillSlot);
    const size_t i = static_cast<size_t>(idx);
    const bool top = capsuleMode;
    const int no = top ? topEntries[i].top.no : bottomEntries[i].bottom.no;
    const int held = top ? copy.tops[slot].no : copy.bottoms[slot].no;
    const int qty = top ? topEntries[i].qty : bottomEntries[i].qty;
    const int rare = top ? topEntries[i].top.rare : bottomEntries[i].bottom.rare;

    // Highlights the entry whose number equals the one in the selected slot's half; the other rows
    // get the plain colour back, which a recycled row needs.
    cell->getChildByTag(kTagCellBack)->setColor(no == held ? kCurrentRow : kRow);
    if (auto* picture = cell->getChildByTag<engine::Sprite>(kTagCellPicture)) {
        picture->setSpriteFrame(top ? "menu_capsle_half_top.png" : "menu_capsle_half_bottom.png");
        picture->setColor(top ? GameConfig::ELEMENT_COLOR_BACK(topEntries[i].top.element)
                              : engine::Color3B::WHITE);
    }
    if (auto* name = cell->getChildByTag<engine::Label>(kTagCellName)) {
        name->setString(top ? topEntries[i].top.name : bottomEntries[i].bottom.name);
    }
    if (auto* info = cell->getChildByTag<engine::Label>(kTagCellInfo)) {
        info->setString(
            top ? std::string("属性: ") + GameConfig::ELEMENT_NAME(topEntries[i].top.element)
                : std::string("类型: ") +
                      GameConfig::SKILL_CATEGORY_NAME(bottomEntries[i].bottom.category));
    }
    if (auto* count = cell->getChildByTag<engine::Label>(kTagCellQty)) {
        // Only the displayed count is capped: 1200 owned copies read "x999".
        count->setString("x" + std::to_string(std::min(qty, 999)));
    }
    engine::Node* effect = cell->getChildByTag(kTagCellEffect);
    engine::Node* sp = cell->getChildByTag(kTagCellSpBox);
    effect->setVisible(!top);
    sp->setVisible(!top);
    if (!top) {
        const SKILL_DATA_BOTTOM& bottom = bottomEntries[i].bottom;
        auto* typeText = effect->getChildByTag<engine::Label>(1);
        auto* valueText = effect->getChildByTag<engine::Label>(2);
        float typeWidth = 0;
        if (typeText != nullptr) {
            typeText->setString(GameConfig::SKILL_TYPE_NAME(bottom.type) + ":");
            // Content size ignores the label's scale, so it is multiplied in to get the width on
            // screen.
            typeWidth = typeText->getContentSize().width * typeText->getScaleX();
        }
        if (valueText != nullptr) {
            // Types that change a value show "---" instead of a number; otherwise the first value
            // is shown, or 0 when the list is empty.
            valueText->setString(
                CommonFunction::isSkillTypeChangeValue(bottom.type)
                    ? "---"
                    : std::to_string(bottom.value.empty() ? 0 : bottom.value.front()));
            valueText->setPositionX(3 + typeWidth + 6);
        }
        // Fits the box to the type text: at a text width of 30 the value starts at 39 and the box
        // is 64 wide, leaving 25 for the value.
        effect->setContentSize(engine::Size(typeWidth + 34, 12));
        effect->setPosition(w, 18);
        if (auto* cost = sp->getChildByTag<engine::Label>(1)) {
            cost->setString(std::to_string(bottom.mp));
        }
    }
    // The number of stars differs per entry, so the old batch is dropped and rebuilt; otherwise a
    // recycled row would stack new stars on old ones.
    cell->removeChildByTag(kTagCellStars);
    if (engine::SpriteBatch* stars = engine::SpriteBatch::create("menus/textureatlas/menu1.png")) {
        float batchWidth = 0;
        for (int k = 0; k < rare; ++k) {
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("menu_rare_star.png");
            if (star == nullptr) {
                break;
            }
            star->setAnchorPoint(engine::Vec2(1, 1));
            // Stars run leftward from the batch origin: with a star 10 wide, three stars have
            // their right edges at 0, -11 and -22.
            star->setPosition(-static_cast<float>(k) * (star->getContentSize().width + 1), 0);
            star->setColor(engine::Color3B(255, 255, 0));
            stars->addChild(star);
        }
        stars->setPosition(w - batchWidth - 2, 56);
        cell->addChild(stars, 3, kTagCellStars);
    }
}

engine::TableViewCell* StatusWindow::customSkillCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::TableViewCell::create();
        buildCustomSkillCell(cell);
    }
    // Tab 4 is the item page and has no member, and the slot is -1 until one is chosen; both would
    // index outside the arrays. A row failing this test is still returned, just not filled.
    // entryCount must not exceed the size of the current mode's list.
    if (idx >= 0 && idx < entryCount && currentTab >= 0 && currentTab <= 3 &&
        currentSkillSlot >= 0 && currentSkillSlot <= 3) {
        fillCustomSkillCell(cell, idx);
    }
    return cell;
}

}  // namespace game
