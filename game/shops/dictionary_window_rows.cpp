/*
 * Supplies the table with its rows and draws them from the lists that setCellData prepared. Every
 * cell carries a character part and a capsule part, so a recycled cell can serve either mode:
 * tableCellAtIndex shows one, hides the other and passes the visible one to its fill method. Sizes
 * and counts come straight from rowSize and rowCount, so setCellData has to run before the table
 * reloads. The fill methods must set everything that can differ between entries, since a cell
 * still holds the state of its last row.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/shops/dictionary_window.h"

namespace game {

namespace {

constexpr float kColumnWidth = 42.0f;
// Side of the square cut from the picture, before the face's scale of 2 makes it 36 on screen.
constexpr float kFaceSize = 18.0f;
const engine::Color4B kOutline(0, 0, 0, 255);

engine::Label* addRowLabel(engine::Node* parent, int tag, const engine::Vec2& anchor) {
    // A plain label with no font name stands in when the game's own label cannot be made.
    engine::Label* label = CommonFunction::createLabel("", 16);
    if (!label) {
        label = engine::Label::create("", "", 16);
    }
    label->setAnchorPoint(anchor);
    parent->addChild(label, 0, tag);
    return label;
}

engine::Color3B sexColor(const std::string& sex) {
    if (sex == "男") {
        return engine::Color3B(0, 0, 255);
    }
    if (sex == "女") {
        return engine::Color3B(255, 0, 0);
    }
    // Any other text, including an empty one, gives grey.
    return engine::Color3B(166, 166, 166);
}

}  // namespace

engine::Size DictionaryWindow::cellSizeForTable(engine::TableView*) {
    // The width is the same in both modes; the height is 50 for characters and 38 for capsules.
    return rowSize;
}

engine::Size DictionaryWindow::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return rowSize;
}

ssize_t DictionaryWindow::numberOfCellsInTableView(engine::TableView*) {
    return rowCount;
}

// Every piece of both modes, built once per cell; tableCellAtIndex places and fills them.
engine::TableViewCell* DictionaryWindow::createRow() {
    engine::TableViewCell* cell = engine::TableViewCell::create();
    const float w = rowSize.width;
    for (int tag : {kTagStripBottom, kTagStripTop}) {
        cell->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, margin / 2), 1,
                       tag);
    }
    // The 50 here is only a starting height; tableCellAtIndex resizes the column to the current
    // row.
    auto* column = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kColumnWidth, 50);
    cell->addChild(column, 0, kTagNumberColumn);
    engine::Label* number = CommonFunction::createAlphabetLabel("", 16);
    // The number label may be missing, so the column is also looked up and filled with a null
    // check.
    if (number) {
        number->setAnchorPoint(engine::Vec2(0, 0.5f));
        column->addChild(number, 0, kTagNumberLabel);
    }

    engine::Node* character = engine::Node::create();
    cell->addChild(character, 0, kTagCharacterPart);
    engine::Sprite* face = engine::Sprite::create();
    face->setScale(2);
    character->addChild(face, 0, kTagFace);
    character->addChild(engine::LayerColor::create(engine::Color4B(166, 166, 166, 255), 1, 50), 0,
                        kTagSexLine);
    // The skill's anchor is its bottom right corner and the name's its top right, so placed at one
    // point they stack above and below it.
    addRowLabel(character, kTagSkillName, engine::Vec2(1, 0));
    addRowLabel(character, kTagName, engine::Vec2(1, 1));

    engine::Node* capsule = engine::Node::create();
    cell->addChild(capsule, 0, kTagCapsulePart);
    if (engine::Sprite* half =
            engine::Sprite::createWithSpriteFrameName("menu_capsle_half_top.png")) {
        // Anchored at the middle of its left edge, so the scale widens it only to the right.
        // fillCapsulePart repeats the 1.2 to find where the name starts.
        half->setAnchorPoint(engine::Vec2(0, 0.5f));
        half->setScale(1.2f);
        capsule->addChild(half, 0, kTagHalf);
    }
    addRowLabel(capsule, kTagHalfName, engine::Vec2(0, 0.5f));
    if (engine::SpriteBatch* stars =
            engine::SpriteBatch::create("menus/textureatlas/menu1.png", 29)) {
        capsule->addChild(stars, 0, kTagStars);
    }
    return cell;
}

engine::TableViewCell* DictionaryWindow::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = createRow();
    }
    // Everything that depends on the height is placed again on each call, because a recycled cell
    // may come from the mode with the other height.
    const float h = rowSize.height;
    if (engine::Node* strip = cell->getChildByTag(kTagStripBottom)) {
        strip->setPosition(0, 0);
    }
    if (engine::Node* strip = cell->getChildByTag(kTagStripTop)) {
        strip->setPosition(0, h);
    }
    if (auto* column = cell->getChildByTag<engine::LayerColor>(kTagNumberColumn)) {
        column->changeWidthAndHeight(kColumnWidth, h);
        column->setPosition(0, 0);
        if (auto* number = column->getChildByTag<engine::Label>(kTagNumberLabel)) {
            char text[16];
            // Rows count from 1 and are padded to four places, so index 0 reads "   1". This is
            // the position in the list, not the entry's own number.
            std::snprintf(text, sizeof text, "%4d", static_cast<int>(idx + 1));
            number->setString(text);
            number->setPosition(2, h / 2);
        }
    }
    engine::Node* character = cell->getChildByTag(kTagCharacterPart);
    engine::Node* capsule = cell->getChildByTag(kTagCapsulePart);
    // Both parts are used without a null check because createRow adds them to every cell.
    character->setVisible(characterMode);
    capsule->setVisible(!characterMode);
    if (characterMode) {
        fillCharacterPart(character, idx, h);
    } else {
        fillCapsulePart(capsule, idx, h);
    }
    return cell;
}

void DictionaryWindow::fillCharacterPart(engine::Node* part, ssize_t idx, float h) {
    // The sign is tested before the cast, as a negative index would turn into a huge size_t.
    if (idx < 0 || static_cast<size_t>(idx) >= characterEntries.size()) {
        return;
    }
    const CELL_CHARACTER_DATA& entry = characterEntries[static_cast<size_t>(idx)];
    const bool found = entry.number != -1;
    if (auto* face = part->getChildByTag<engine::Sprite>(kTagFace)) {
        // An empty picture name skips the load. Either failure hides the sprite, so a recycled
        // cell does not show the previous face.
        const bool drawn = !entry.picture.empty() && face->setTexture(entry.picture);
        if (drawn && face->getTexture()) {
            // Only the first 18 by 18 square of the picture is used, and nearest filtering keeps
            // its pixels hard when doubled.
            face->setTextureRect(engine::Rect(0, 0, kFaceSize, kFaceSize));
            face->getTexture()->setFilter(engine::TextureFilter::Nearest);
        }
        face->setVisible(drawn);
        // The x is the centre: 6 + 18 + 42 = 66, so the 36 wide face starts at 48, one margin
        // right of the number column.
        face->setPosition(margin + kFaceSize + kColumnWidth, h / 2);
        // Black tint turns the picture into a silhouette.
        face->setColor(found ? engine::Color3B::WHITE : engine::Color3B::BLACK);
    }
    if (auto* line = part->getChildByTag<engine::LayerColor>(kTagSexLine)) {
        line->changeWidthAndHeight(1, h);
        line->setPosition(kColumnWidth, 0);
        line->setColor(sexColor(entry.sex));
    }
    // With a height of 50 and a margin of 6 the shared point is at y 23. Rounding down keeps the
    // text on whole units for odd sizes.
    const engine::Vec2 skillAt(rowSize.width - 15, std::floor((h - margin) / 2 + 1));
    if (auto* skill = part->getChildByTag<engine::Label>(kTagSkillName)) {
        skill->setString(entry.skill_name);
        skill->setPosition(skillAt);
        skill->setColor(GameConfig::ELEMENT_COLOR_BACK(entry.element));
        skill->enableOutline(kOutline, 1);
    }
    if (auto* name = part->getChildByTag<engine::Label>(kTagName)) {
        name->setString(entry.name);
        if (found) {
            name->setColor(engine::Color3B::WHITE);
            name->setPosition(skillAt);
            name->enableOutline(kOutline, 1);
        } else {
            // An unfound name is shifted by 3 and 2 and loses its outline, which a recycled cell
            // may still have from a found character.
            name->setColor(engine::Color3B::BLACK);
            name->setPosition(skillAt.x - 3, skillAt.y + 2);
            name->disableOutline();
        }
    }
}

void DictionaryWindow::fillCapsulePart(engine::Node* part, ssize_t idx, float h) {
    const std::vector<CELL_SKILL_DATA>& entries = topPage ? topEntries : bottomEntries;
    if (idx < 0 || static_cast<size_t>(idx) >= entries.size()) {
        return;
    }
    const CELL_SKILL_DATA& entry = entries[static_cast<size_t>(idx)];
    // Capsule entries use 0 for not found, whereas character entries use -1, because 0 is the hero
    // there.
    const bool found = entry.number != 0;
    // Used for the name only when the cell has no half sprite.
    engine::Vec2 nameAt(margin + kColumnWidth, h / 2 - 1);
    if (auto* half = part->getChildByTag<engine::Sprite>(kTagHalf)) {
        // Set on each fill because the same cell serves the top page and the bottom page.
        half->setSpriteFrame(topPage ? "menu_capsle_half_top.png" : "menu_capsle_half_bottom.png");
        half->setPosition(margin + kColumnWidth, h / 2 - 1);
        half->setColor(entry.element.empty() ? engine::Color3B::BLACK
                                             : GameConfig::ELEMENT_COLOR_BACK(entry.element));
        // The content width leaves out the scale, hence the factor. A half 20 wide puts the name
        // at 48 + 24 + 6 = 78.
        nameAt = engine::Vec2(
            std::floor(half->getPositionX() + half->getContentSize().width * 1.2f + margin),
            std::floor(half->getPositionY() - 2));
    }
    if (auto* name = part->getChildByTag<engine::Label>(kTagHalfName)) {
        name->setString(entry.name);
        name->setPosition(nameAt);
        name->setColor(found ? engine::Color3B::WHITE : engine::Color3B::BLACK);
    }
    if (auto* stars = part->getChildByTag(kTagStars)) {
        stars->setPosition(rowSize.width - 2, h - 2);
        // Stars of the cell's previous entry would otherwise remain and add up.
        stars->removeAllChildrenWithCleanup(true);
        for (int k = 0; k < entry.rare; ++k) {
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("menu_rare_star.png");
            if (!star) {
                break;
            }
            star->setAnchorPoint(engine::Vec2(1, 1));
            // Stars run leftwards from the top right corner. With a star 10 wide they land at 0,
            // -11 and -22.
            star->setPosition(-k * (star->getContentSize().width + 1), 0);
            star->setColor(engine::Color3B(255, 255, 0));
            stars->addChild(star);
        }
    }
}

// Rows do not react to taps or highlighting, and scrolling needs no extra work, so the handlers
// from here on are empty.
void DictionaryWindow::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

void DictionaryWindow::tableCellHighlight(engine::TableView*, engine::TableViewCell*) {}

void DictionaryWindow::tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) {}

void DictionaryWindow::scrollViewDidScroll(engine::ScrollView*) {}

void DictionaryWindow::scrollViewDidZoom(engine::ScrollView*) {}

}  // namespace game
