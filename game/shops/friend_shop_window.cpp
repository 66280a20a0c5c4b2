/*
 * Shows the player's friends as a sortable table, with a button bar below and a header above that
 * shows either a title or the details of the chosen friend. init builds the bar, the header and
 * the table in that order, since each takes its place from the one before. A tap stores both the
 * row and the friend's number, fills the header and reloads the table. Cells and the detail view
 * follow the same pattern: a build method creates and places the pieces once, and a refresh method
 * writes the values, so reused pieces go through the same code as new ones.
 */
#include "game/shops/friend_shop_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/gauge.h"
#include "game/core/window.h"
#include "game/field/field_hand_back.h"
#include "game/shops/friend_shop_window_parts.h"

namespace game {

namespace {

// The bar spans y 50 to 100; buildHeader starts the list area at its upper edge.
constexpr float kBarY = 50;
constexpr float kBarHeight = 50;
constexpr float kGaugeWidth = 134;
constexpr engine::Color3B kIconDim{96, 96, 96};
constexpr engine::Color3B kGaugeBack{64, 64, 64};
constexpr engine::Color3B kStatBelowCap{255, 127, 0};
constexpr engine::Color3B kStatAtCap{0, 255, 0};
constexpr engine::Color3B kSpColor{96, 192, 255};
constexpr engine::Color3B kTitleColor{255, 231, 191};
constexpr engine::Color3B kRowSelected{234, 199, 4};
constexpr engine::Color3B kRowInParty{24, 117, 155};
constexpr engine::Color3B kRowOutside{162, 162, 162};
// The order must match statsOf, because buildDetail pairs names and values by index.
constexpr const char* kDetailStatNames[5] = {"攻击", "防御", "特攻", "特防", "敏捷"};

std::array<int, 5> statsOf(const STRUCT_STATUS_DATA& row) {
    return {row.atk, row.def, row.matk, row.mdef, row.agi};
}

engine::Color3B statColor(int value) {
    // 255 is the full length of a stat gauge: 254 is still orange, 255 turns green.
    return value < 255 ? kStatBelowCap : kStatAtCap;
}

engine::Color3B sexColor(const std::string& sex) {
    if (sex == "男") {
        return engine::Color3B(0, 0, 255);
    }
    if (sex == "女") {
        return engine::Color3B(255, 0, 0);
    }
    return engine::Color3B(166, 166, 166);
}

// The value a row shows: the stat of a stat key, otherwise the level.
bool showsStat(const std::string& key, const STRUCT_STATUS_DATA& row, int* value) {
    // The names must equal the sort keys set in init. Agility is "速度" here but "敏捷" in the detail
    // view, so the two lists cannot be merged as they stand.
    const std::array<std::pair<const char*, int>, 5> stats = {{{"攻击", row.atk},
                                                               {"防御", row.def},
                                                               {"特攻", row.matk},
                                                               {"特防", row.mdef},
                                                               {"速度", row.agi}}};
    for (const auto& [name, stat] : stats) {
        if (key == name) {
            *value = stat;
            return true;
        }
    }
    *value = row.lv;
    // Keys such as "号码", "等级" and "名字" end here: the row shows the level, and false tells
    // refreshCell to keep the "Lv." caption.
    return false;
}

engine::Label* outlined(engine::Label* label) {
    // Passes null through, so callers can wrap a label creation directly and check the result
    // once.
    if (label != nullptr) {
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    }
    return label;
}

}  // namespace

FriendShopWindow* FriendShopWindow::create(engine::Node* parent) {
    // The lambda carries the parent into init, which takes an argument here.
    return engine::autoreleaseIfInit(new FriendShopWindow(),
                                     [parent](FriendShopWindow& w) { return w.init(parent); });
}

FriendShopWindow::~FriendShopWindow() {
    // Ends the touch claim made in init.
    engine::stopListening(listener_);
}

bool FriendShopWindow::init(engine::Node* parent) {
    if (!Layer::init()) {
        return false;
    }
    opener_ = parent;
    app_ = GameState::getInstance();
    engine::Director& director = engine::Director::getInstance();
    winSize_ = director.getWinSize();
    // The field below takes no touch while the window is open.
    listener_ = engine::claimTouches(this, true);
    // Set before buildBar, which takes its width from the content size.
    setContentSize(engine::Size(winSize_.width, winSize_.height - kBarHeight));
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("menus/textureatlas/menu1.plist");

    margin_ = 6;
    // The selection starts empty before anything is built, so no row is coloured as selected and
    // the header opens with its title.
    clearSelection();
    rows_.clear();
    rowCount_ = 0;
    buildBar();
    buildHeader();

    elementFilter_.clear();
    // These texts serve both as labels and as keys: showsStat compares against them and
    // refreshCell prints the current one as a caption.
    sortKeyLabels_ = {"号码", "等级", "攻击", "防御", "特攻", "特防", "速度", "名字"};
    // The stored condition is read before setCellData so that the sort key is known by then.
    // buildTable comes last because its first offset depends on rowCount_.
    readSortCondition(app_->current_game_set.friend_sort_condition, &sortKey_, &descending_);
    setCellData();
    buildTable();
    return true;
}

void FriendShopWindow::buildBar() {
    // The bar is 20 wider than the window and starts at -10, so its left and right edges lie off
    // screen. A 320 wide window gets a bar from -10 to 330.
    const float width = getContentSize().width + 20;
    const float h = kBarHeight;
    bar_ = Window::create(engine::Color3B::BLACK, 255, width, h);
    bar_->setPosition(-10, kBarY);
    addChild(bar_, 100);
    engine::LayerColor* back = bar_->getBackLayer();
    // A faint white layer over the upper half gives the bar its shine.
    engine::LayerColor* shine =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), width, h / 2);
    shine->setPosition(0, h / 2);
    back->addChild(shine);
    back->addChild(
        engine::LayerColor::create(engine::Color4B(back->getColor(), 255), width, margin_), 5);

    // Distance of the exit icon from the bar's left end: 25 + 14 = 39. The sort icon keeps the
    // same distance from the right end.
    const float exitX = h / 2 + 14;
    struct Icon {
        const char* frame;
        float x;
        int iconTag;
        int buttonTag;
        void (FriendShopWindow::*action)();
    };
    // The search icon sits halfway between the centre and the sort icon. For a 340 wide bar: (170
    // - 39) / 2 + 170 = 235.5, rounded down to 235. A tag of -1 marks pieces that are not looked
    // up by tag.
    const Icon icons[] = {
        {"menu_facility_exit.png", exitX, -1, -1, &FriendShopWindow::exitFriendShopWindow},
        {"menu_cancel.png", width / 2, kTagBarCancelIcon, kTagBarCancelButton,
         &FriendShopWindow::popDownPartyWindowAndSE},
        {"menu_button_character_search.png", std::floor((width / 2 - exitX) / 2 + width / 2),
         kTagBarSearchIcon, -1, &FriendShopWindow::popUpSearchCustomWindow},
        {"menu_button_character_sort.png", width - h / 2 - 14, kTagBarSortIcon, -1,
         &FriendShopWindow::popUpSortCustomWindow},
    };
    std::vector<engine::MenuItem*> items;
    for (const Icon& icon : icons) {
        engine::Sprite* picture = friendshop::createPicture(icon.frame);
        picture->setPosition(icon.x, h / 2);
        bar_->getContentNode()->addChild(picture, 0, icon.iconTag);
        // The button's callback outlives the local icons array, so it captures its own copy of the
        // method pointer.
        auto action = icon.action;
        // The picture is only decoration; this invisible button of 50 by 38 takes the tap.
        engine::MenuItem* item = friendshop::createTransparentButton(
            engine::Size(h, h - 12), [this, action](engine::MenuItem*) { (this->*action)(); });
        item->setPosition(icon.x - 1, h / 2);
        item->setTag(icon.buttonTag);
        items.push_back(item);
        // Nothing is selected when the window opens, so cancel starts dimmed and disabled.
        if (icon.buttonTag == kTagBarCancelButton) {
            picture->setColor(kIconDim);
            item->setEnabled(false);
        }
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(0, 0);
    bar_->getContentNode()->addChild(menu, 0, kTagBarMenu);
}

void FriendShopWindow::buildHeader() {
    // Upper edge of the bar, 50 + 50 = 100. The list area fills everything from there to the top
    // of the window.
    const float top = bar_->getPositionY() + kBarHeight;
    listArea_ = engine::LayerColor::create(engine::Color4B(0, 0, 128, 128), winSize_.width,
                                           winSize_.height - top);
    listArea_->setPosition(0, top);
    addChild(listArea_);
    const engine::Size area = listArea_->getContentSize();

    header_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), area.width, kHeaderHeight);
    header_->setPosition(0, area.height - kHeaderHeight);
    // The header lies one level above the table, so rows scrolling past the top disappear behind
    // it.
    listArea_->addChild(header_, 1);
    engine::LayerColor* line =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), area.width, 2);
    line->setPosition(0, header_->getPositionY() + 2);
    listArea_->addChild(line, 1);

    const float w = area.width;
    // The title is an opaque layer as large as the header, at level 100 over the detail pieces at
    // level 0. Hiding it uncovers the details and showing it covers them again, without removing
    // anything.
    engine::LayerColor* title =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, kHeaderHeight);
    header_->addChild(title, 100, kTagTitle);
    const engine::Vec2 centre(w / 2, kHeaderHeight / 2);
    if (engine::Label* label = CommonFunction::createLabel("好友列表", 16)) {
        label->setColor(kTitleColor);
        label->setPosition(centre);
        title->addChild(label);
    }
    if (engine::Label* label = CommonFunction::createLabel("请选择要带去的好友", 8)) {
        // The offset by the label's own height keeps the hint near the lower edge of the header.
        label->setPosition(w / 2, 6 + label->getContentSize().height);
        title->addChild(label);
    }
    // The two pictures stand at a quarter and three quarters of the width: 80 and 240 for a width
    // of 320.
    const std::pair<const char*, float> pictures[] = {{"in", w / 4}, {"out", 3 * w / 4}};
    for (const auto& [name, x] : pictures) {
        engine::Sprite* picture =
            friendshop::createPicture(std::string("party_friend_shop/") + name + ".png");
        friendshop::sharpen(picture);
        picture->setScale(2);
        picture->setPosition(x, centre.y);
        title->addChild(picture);
    }
}

void FriendShopWindow::buildTable() {
    // The table gets the list area minus the header.
    listHeight_ = listArea_->getContentSize().height - kHeaderHeight;
    listWidth_ = listArea_->getContentSize().width;
    engine::TableView* table =
        engine::TableView::create(this, engine::Size(listWidth_, listHeight_));
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setDelegate(this);
    table->setPosition(0, 0);
    listArea_->addChild(table, 0, kTagTable);
    table->reloadData();
    // The offset that puts the first row at the top edge. If the list were 300 high and a row 60,
    // ten rows would give 300 - 600 = -300, and two rows 300 - 120 = 180.
    const float top = listHeight_ - kRowHeight * static_cast<float>(rowCount_);
    table->setContentOffset(engine::Vec2(0, std::max(table->getContentOffset().y, top)), false);
}

engine::TableView* FriendShopWindow::getTableView() const {
    // Null until buildHeader has made the list area and buildTable has added the table; callers
    // have to check.
    return listArea_ != nullptr ? listArea_->getChildByTag<engine::TableView>(kTagTable) : nullptr;
}

void FriendShopWindow::exitFriendShopWindow() {
    CommonFunction::playEffect("cancel.m4a");
    // An opener that is not a FieldHandBack gets no call, so only the sound plays and the window
    // stays. The extra reference keeps this object alive until the call has returned.
    if (auto* field = dynamic_cast<FieldHandBack*>(opener_)) {
        engine::RefPtr<FriendShopWindow> keep(this);  // the field removes this window
        field->feedBackFriendShopWindow();
    }
}

// ---- Rows ----

engine::Size FriendShopWindow::cellSizeForTable(engine::TableView* /*table*/) {
    // Needs listWidth_, which buildTable sets before it creates the table.
    return engine::Size(listWidth_, kRowHeight);
}

engine::Size FriendShopWindow::tableCellSizeForIndex(engine::TableView* table, ssize_t /*idx*/) {
    return cellSizeForTable(table);
}

ssize_t FriendShopWindow::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return rowCount_;
}

engine::TableViewCell* FriendShopWindow::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // at() throws if rowCount_ ever exceeds the size of rows_, so the two must change together.
    const STRUCT_STATUS_DATA& row = rows_.at(static_cast<size_t>(idx));
    engine::TableViewCell* cell = table->dequeueCell();
    // A cell is reused only when it has the background, which refreshCell uses without a null
    // check.
    if (cell != nullptr && cell->getChildByTag(kTagRowBackground) != nullptr) {
        refreshCell(cell, row);
        return cell;
    }
    cell = engine::TableViewCell::create();
    buildCell(cell, row);
    return cell;
}

void FriendShopWindow::buildCell(engine::TableViewCell* cell, const STRUCT_STATUS_DATA& row) {
    const float w = listWidth_;
    // With a margin of 6 the background is 24 narrower than the row and starts at x 12, leaving 12
    // on both sides. It starts 3 above the row's bottom, so neighbouring rows are 6 apart.
    const engine::Size back(w - 4 * margin_, kRowHeight - margin_);
    const engine::Vec2 backAt(2 * margin_, margin_ / 2);
    engine::LayerColor* background =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), back.width, back.height);
    background->setPosition(backAt);
    cell->addChild(background, 0, kTagRowBackground);
    background->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 64), back.width, 2));
    engine::LayerColor* topEdge =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 64), back.width, 2);
    topEdge->setPosition(0, back.height - 2);
    background->addChild(topEdge);
    // Everything right of x 82 is slightly darker. The left 82 hold the face, centred at 41.
    engine::LayerColor* right =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 32), back.width - 82, back.height);
    right->setPosition(82, 0);
    background->addChild(right);

    // Hidden until the row is pressed. At level 1 it darkens the background but not the face at 2
    // or the labels at 3.
    engine::LayerColor* overlay =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 92), back.width, back.height);
    overlay->setPosition(backAt);
    overlay->setVisible(false);
    cell->addChild(overlay, 1, kTagRowOverlay);

    engine::Sprite* face = friendshop::createFace(row.file_source);
    face->setScale(2);
    face->setPosition(backAt.x + 41, 30);
    cell->addChild(face, 2, kTagRowFace);

    // Right edge of the value. The face is at 12 + 41 = 53, so this is 86 and the caption ends at
    // 56.
    const engine::Vec2 valueAt(face->getPositionX() + 33, margin_ / 2);
    const engine::Vec2 captionAt(valueAt.x - 30, valueAt.y);
    // The "Lv." caption and the sort key caption share one place, because refreshCell shows just
    // one of them at a time.
    const std::pair<engine::Label*, std::pair<engine::Vec2, int>> labels[] = {
        {CommonFunction::createAlphabetLabel("", 16), {valueAt, kTagRowValue}},
        {CommonFunction::createAlphabetLabel("Lv.", 16), {captionAt, kTagRowLvCaption}},
        {CommonFunction::createLabel("", 8), {captionAt, kTagRowKeyCaption}},
        {CommonFunction::createLabel("", 16),
         {engine::Vec2(w - 15, std::floor(back.height / 2)), kTagRowSkill}},
    };
    for (const auto& [label, place] : labels) {
        if (label != nullptr) {
            // Anchored at the bottom right, so longer values grow to the left and keep their right
            // edge.
            outlined(label)->setAnchorPoint(engine::Vec2(1, 0));
            label->setPosition(place.first);
            cell->addChild(label, 3, place.second);
        }
    }
    // Shares its point with the skill label, but hangs down from it while the skill stands on it.
    if (engine::Label* name = outlined(CommonFunction::createLabel(row.name, 16))) {
        name->setAnchorPoint(engine::Vec2(1, 1));
        name->setPosition(w - 15, std::floor(back.height / 2));
        cell->addChild(name, 3, kTagRowName);
    }
    auto* lv = cell->getChildByTag<engine::Label>(kTagRowLvCaption);
    const float lvWidth = lv != nullptr ? lv->getContentSize().width : 0;
    // The line runs under caption and value: with a caption 24 wide it is 30 + 24 - 4 = 50 long.
    // Without the caption it falls to 26.
    const float lineWidth = valueAt.x - captionAt.x + lvWidth - 4;
    engine::LayerColor* sexLine =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), lineWidth, 1);
    sexLine->setPosition(face->getPositionX() - lineWidth / 2, 1.5f * margin_);
    cell->addChild(sexLine, 3, kTagRowSexLine);
    // Only places and sizes are fixed above; the remaining values and colours are written here, as
    // for a recycled cell.
    refreshCell(cell, row);
}

void FriendShopWindow::refreshCell(engine::TableViewCell* cell, const STRUCT_STATUS_DATA& row) {
    engine::Color3B back = kRowOutside;
    // Being selected wins over being in the party. Comparing the number rather than the row index
    // keeps the mark on the same friend when the order changes.
    if (row.no == selectedNumber_) {
        back = kRowSelected;
    } else if (inParty(row.no)) {
        back = kRowInParty;
    }
    cell->getChildByTag(kTagRowBackground)->setColor(back);
    if (auto* face = cell->getChildByTag<engine::Sprite>(kTagRowFace)) {
        friendshop::setFaceTexture(face, row.file_source);
    }
    int value = 0;
    const bool stat = showsStat(sortKey_, row, &value);
    if (auto* label = cell->getChildByTag<engine::Label>(kTagRowValue)) {
        label->setString(std::to_string(value));
    }
    if (engine::Node* lv = cell->getChildByTag(kTagRowLvCaption)) {
        // Set in both directions on each refresh, since a recycled cell may have been filled under
        // another sort key.
        lv->setVisible(!stat);
    }
    if (auto* key = cell->getChildByTag<engine::Label>(kTagRowKeyCaption)) {
        key->setString(sortKey_);
        key->setVisible(stat);
    }
    if (engine::Node* line = cell->getChildByTag(kTagRowSexLine)) {
        line->setColor(sexColor(row.sex));
    }
    if (auto* skill = cell->getChildByTag<engine::Label>(kTagRowSkill)) {
        skill->setString(row.equip_skill_top[0].name);
        skill->setColor(GameConfig::ELEMENT_COLOR_TEXT(row.equip_skill_top[0].element));
    }
    if (auto* name = cell->getChildByTag<engine::Label>(kTagRowName)) {
        name->setString(row.name);
    }
}

void FriendShopWindow::tableCellHighlight(engine::TableView* /*table*/,
                                          engine::TableViewCell* cell) {
    if (engine::Node* overlay = cell->getChildByTag(kTagRowOverlay)) {
        overlay->setVisible(true);
    }
}

void FriendShopWindow::tableCellUnhighlight(engine::TableView* /*table*/,
                                            engine::TableViewCell* cell) {
    if (engine::Node* overlay = cell->getChildByTag(kTagRowOverlay)) {
        overlay->setVisible(false);
    }
}

void FriendShopWindow::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    const auto idx = static_cast<int>(cell->getIdx());
    // The cell's index is checked again before it is used on rows_, which operator[] would not do.
    if (idx < 0 || idx >= rowCount_) {
        return;
    }
    // Both values are stored before the calls below: the detail view reads the row, and
    // refreshCell colours by the number when the table reloads.
    selectedRow_ = idx;
    selectedNumber_ = rows_[static_cast<size_t>(idx)].no;
    CommonFunction::playEffect("decision.m4a");
    updateDescriptionLayer();
    popUpPartyWindow();
    setContentOffsetAndReloadData(kStripHeight);
}

// The offset comes back after the reload, kept where the rows still fill the view (or at the
// first row when they do not).
void FriendShopWindow::simpleReloadDataTableView() {
    engine::TableView* table = getTableView();
    if (table == nullptr) {
        return;
    }
    engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    // A raised table has less visible height, so its y position is taken off.
    const float view = listHeight_ - table->getPositionY();
    const float content = kRowHeight * static_cast<float>(rowCount_);
    // Lower limit, the position of the first row at the top. With a view of 300 and rows of 60, a
    // list cut from ten to six rows has the limit 300 - 360 = -60, so an old offset of -300
    // becomes -60.
    offset.y = std::max(offset.y, view - content);
    if (content >= view) {
        // Upper limit for a list that fills the view: at 0 the last row rests on the bottom edge,
        // and a larger offset would leave a gap below it.
        offset.y = std::min(offset.y, 0.0f);
    } else {
        // Too few rows to fill the view: two rows of 60 in 300 get 180, which pins them to the
        // top.
        offset.y = view - content;
    }
    table->setContentOffset(offset, false);
}

// ---- Selection and the detail view ----

bool FriendShopWindow::inParty(int no) const {
    // Compares by the friend's number. refreshCell calls this for a row that is not the selected
    // one.
    for (const STRUCT_STATUS_DATA& member : app_->current_game_set.party) {
        if (member.no == no) {
            return true;
        }
    }
    return false;
}

void FriendShopWindow::clearSelection() {
    // -1 means no selection. 0 is a valid row index, so tests must use less than zero.
    selectedRow_ = -1;
    selectedNumber_ = -1;
}

void FriendShopWindow::showTitle() {
    // The detail pieces stay in place underneath and are reused for the next selection.
    if (engine::Node* title = header_->getChildByTag(kTagTitle)) {
        title->setVisible(true);
    }
}

void FriendShopWindow::updateDescriptionLayer() {
    // Does nothing without a valid selection, or when the list has become shorter than the stored
    // row.
    if (selectedRow_ < 0 || selectedNumber_ < 0 || selectedRow_ >= rowCount_) {
        return;
    }
    const STRUCT_STATUS_DATA& row = rows_[static_cast<size_t>(selectedRow_)];
    header_->getChildByTag(kTagTitle)->setVisible(false);
    // The first gauge stands for the whole detail view: once it exists, the other pieces have been
    // built too and only need new values.
    if (header_->getChildByTag(kTagDetailGauge) == nullptr) {
        buildDetail(row);
    } else {
        refreshDetail(row);
    }
}

void FriendShopWindow::buildDetail(const STRUCT_STATUS_DATA& row) {
    // Left edge of the stat gauges, which end one margin before the header's right side. The other
    // labels and gauges are placed leftwards from it.
    const float x0 = header_->getContentSize().width - margin_ - kGaugeWidth;
    const std::array<int, 5> stats = statsOf(row);
    // k counts from 1 for the position, 18 lower for each gauge, while the tags start at
    // kTagDetailGauge itself. refreshDetail finds them with offsets 0 to 4.
    for (int k = 1; k <= 5; ++k) {
        const int value = stats[static_cast<size_t>(k - 1)];
        Gauge* gauge = Gauge::create(statColor(value), kGaugeBack, kGaugeWidth, 6, value, 255,
                                     false, kDetailStatNames[k - 1], "misaki_gothic.ttf", true);
        gauge->setLabelScale(0.75f);
        gauge->setLabelColor(statColor(value));
        gauge->updateUsual();
        gauge->setPosition(x0, kHeaderHeight - 1 - 18.0f * static_cast<float>(k));
        header_->addChild(gauge, 0, kTagDetailGauge + k - 1);
    }
    // Right edge of the skill text, with the name 18 below it; both are anchored at their top
    // right corner.
    const engine::Vec2 skillAt(x0 - 22, kHeaderHeight - 10);
    const engine::Vec2 nameAt(skillAt.x, skillAt.y - 18);
    if (engine::Label* skill = CommonFunction::createLabel("", 16)) {
        skill->setAnchorPoint(engine::Vec2(1, 1));
        skill->setPosition(skillAt);
        header_->addChild(skill, 0, kTagDetailSkill);
    }
    if (engine::Label* name = CommonFunction::createLabel("", 16)) {
        name->setAnchorPoint(engine::Vec2(1, 1));
        name->setPosition(nameAt);
        header_->addChild(name, 0, kTagDetailName);
    }
    // HP and SP are derived from the level and two stats each. Level 10 with defences of 40 and 30
    // gives 80 HP. refreshDetail repeats both sums, so a change has to be made in both places.
    const int hp = row.lv + row.def + row.mdef;
    const int sp = row.lv + row.atk + row.matk;
    Gauge* hpGauge = Gauge::create(engine::Color3B(0, 255, 0), kGaugeBack, 90, 6, hp, hp, "HP");
    // The gauge is 90 wide and ends 10 before the stat gauges. The SP gauge lies 18 below it.
    hpGauge->setPosition(x0 - 10 - 90, nameAt.y - 11 - 36);
    header_->addChild(hpGauge, 0, kTagDetailHp);
    Gauge* spGauge = Gauge::create(kSpColor, kGaugeBack, 90, 6, sp, sp, "SP");
    spGauge->setPosition(x0 - 100, nameAt.y - 11 - 54);
    header_->addChild(spGauge, 0, kTagDetailSp);

    engine::Sprite* face = friendshop::createFace(row.file_source);
    face->setScale(3);
    face->setPosition(40, 36);
    header_->addChild(face, 0, kTagDetailFace);
    // Right edge of the level number: 40 + 28 = 68. The caption ends 30 further left, at 38, the
    // same gap as in the rows.
    const engine::Vec2 levelAt(face->getPositionX() + 28, margin_);
    if (engine::Label* level = CommonFunction::createAlphabetLabel("", 16)) {
        level->setAnchorPoint(engine::Vec2(1, 0));
        level->setPosition(levelAt);
        header_->addChild(level, 0, kTagDetailLevel);
    }
    if (engine::Label* lv = CommonFunction::createAlphabetLabel("Lv.", 16)) {
        lv->setAnchorPoint(engine::Vec2(1, 0));
        lv->setPosition(levelAt.x - 30, levelAt.y);
        header_->addChild(lv, 0, kTagDetailLevelCaption);
    }
    // The labels were created empty, so this call is what gives them their text.
    refreshDetail(row);
}

void FriendShopWindow::refreshDetail(const STRUCT_STATUS_DATA& row) {
    const std::array<int, 5> stats = statsOf(row);
    for (int k = 0; k < 5; ++k) {
        // Pieces are looked up by tag and skipped when absent, as a label may not have been
        // created.
        if (auto* gauge = header_->getChildByTag<Gauge>(kTagDetailGauge + k)) {
            const int value = stats[static_cast<size_t>(k)];
            gauge->setCurrentValue(value);
            gauge->setGaugeColor(statColor(value));
            // The label colour is set along with the bar, so both change together when a stat
            // reaches 255.
            gauge->setLabelColor(statColor(value));
            gauge->updateUsual();
        }
    }
    if (auto* skill = header_->getChildByTag<engine::Label>(kTagDetailSkill)) {
        skill->setString(row.equip_skill_top[0].name);
        // The skill text takes the colour of its element, as in the rows.
        skill->setColor(GameConfig::ELEMENT_COLOR_TEXT(row.equip_skill_top[0].element));
    }
    if (auto* name = header_->getChildByTag<engine::Label>(kTagDetailName)) {
        name->setString(row.name);
    }
    const std::pair<int, int> points[] = {{kTagDetailHp, row.lv + row.def + row.mdef},
                                          {kTagDetailSp, row.lv + row.atk + row.matk}};
    for (const auto& [tag, value] : points) {
        if (auto* gauge = header_->getChildByTag<Gauge>(tag)) {
            // Current value and maximum are the same, so these bars are full and only their
            // numbers differ between friends.
            gauge->setValue(value, value);
            gauge->updateUsual();
        }
    }
    if (auto* face = header_->getChildByTag<engine::Sprite>(kTagDetailFace)) {
        friendshop::setFaceTexture(face, row.file_source);
    }
    if (auto* level = header_->getChildByTag<engine::Label>(kTagDetailLevel)) {
        level->setString(std::to_string(row.lv));
    }
}

}  // namespace game
