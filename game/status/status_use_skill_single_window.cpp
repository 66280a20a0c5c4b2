/*
 * Sets up the skill list of one party member and keeps header, list and target panel in step. init
 * gathers the rows once, then builds the header and the table, which asks this object for its
 * cells. The rows hold indices into the game's bottom list, not copies, so quantities are read
 * live at each refill. selectedBottomNo carries the pick: a touched row sets it, and
 * updateCharacterWindow and the row colours read it. After a use the window refreshes in place,
 * and closing the panel gives the list its full height back.
 */
#include "game/status/status_use_skill_single_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/gauge.h"
#include "game/core/window.h"
#include "game/status/status_use_skill_parts.h"
#include "game/status/status_use_skill_window.h"

namespace game {

using usedskill::kSpBlue;

namespace {

constexpr engine::Color3B kStatusBlue{24, 117, 155};
constexpr engine::Color3B kPanelGrey{208, 208, 208};
constexpr engine::Color3B kHighlight{254, 219, 24};
constexpr float kHintWidth = 30.0f;

void blinkForever(engine::Node* arrow) {
    // The tints take no time, so the arrow jumps between grey and full colour every half second
    // instead of fading.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0, 128, 128, 128), engine::DelayTime::create(0.5f),
        engine::TintTo::create(0, 255, 255, 255), engine::DelayTime::create(0.5f))));
}

// A black bar with the frame's white line two points in from its left.
engine::LayerColor* addEdgeBar(engine::Node* parent, const engine::Rect& rect) {
    auto* bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), rect.size.width,
                                           rect.size.height);
    bar->setPosition(rect.origin);
    // At z 100 the bar covers the table, which is added at 0, so rows scroll beneath it.
    parent->addChild(bar, 100);
    auto* line =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 2, rect.size.height);
    line->setPosition(2, 0);
    bar->addChild(line);
    return bar;
}

}  // namespace

bool StatusUseSkillSingleWindow::CELL_DATA::operator<(const CELL_DATA& other) const {
    // Only the first type counts, and an entry without types sorts as -1. Within one type, a value
    // of 80 comes before 50, and of two entries at 50 the one costing 10 comes before the one
    // costing 20.
    const int first = types.empty() ? -1 : types.front();
    const int otherFirst = other.types.empty() ? -1 : other.types.front();
    if (first != otherFirst) {
        return first < otherFirst;
    }
    if (value != other.value) {
        return value > other.value;
    }
    return mp < other.mp;
}

StatusUseSkillSingleWindow* StatusUseSkillSingleWindow::create(const engine::Size& size,
                                                               int member) {
    auto* window = new StatusUseSkillSingleWindow();
    if (!window->init(size, member)) {
        delete window;
        return nullptr;
    }
    // The window is autoreleased, so the caller has to add it to a parent or retain it to keep it
    // alive.
    window->autorelease();
    return window;
}

StatusUseSkillSingleWindow::~StatusUseSkillSingleWindow() {
    engine::stopListening(touchListener);
    // The table keeps this window as its data source: it goes first.
    removeAllChildrenWithCleanup(true);
}

bool StatusUseSkillSingleWindow::init(const engine::Size& size, int slot) {
    // The slot indexes the party directly from here on without another check, so anything outside
    // 0 to 3 must be turned away first.
    if (slot < 0 || slot > 3 || !engine::Layer::init()) {
        return false;
    }
    member = slot;
    touchListener = engine::claimTouches(this, true);

    app = GameState::getInstance();
    screenSize = engine::Director::getInstance().getVisibleSize();
    requestedSize = size;
    setContentSize(size);
    changed = false;
    margin = 6.0f;
    selectedBottomNo = -1;
    // An empty party slot still gives a valid window, but one without header, table or rows. This
    // is why the other methods test getHeader and getTableView for null.
    if (app->current_game_set.party[size_t(member)].no == -1) {
        return true;
    }
    // Rows and rowCount have to be ready before buildList, because its reloadData calls back at
    // once for the number of cells and their contents.
    rows = collectRows();
    rowCount = static_cast<int>(rows.size());
    buildHeader();
    buildList();
    return true;
}

std::vector<StatusUseSkillSingleWindow::CELL_DATA> StatusUseSkillSingleWindow::collectRows() {
    const STRUCT_CURRENT_GAME_SET& game = GameState::getInstance()->current_game_set;
    // Looks through the whole party, not just this member, and passes over empty slots.
    auto worn = [&game](int no) {
        for (const STRUCT_STATUS_DATA& m : game.party) {
            if (m.no == -1) {
                continue;
            }
            for (const auto& bottom : m.equip_skill_bottom) {
                if (bottom.no == no) {
                    return true;
                }
            }
        }
        return false;
    };
    std::vector<CELL_DATA> list;
    for (size_t i = 0; i < game.skill_bottom_list.size(); ++i) {
        const STRUCT_SKILL_DATA_BOTTOM& bottom = game.skill_bottom_list[i];
        // A bottom with no free copy stays while somebody wears it and is then listed with "x0";
        // with quantity 0 and no wearer it is dropped. The party is searched only when the
        // quantity is below 1.
        if (!GameConfig::IS_SKILL_TYPE_USE_MAP(bottom.type) ||
            (bottom.qty < 1 && !worn(bottom.no))) {
            continue;
        }
        // The index is the place in the game's own list, so it still finds the right bottom after
        // the sort below. An empty value list counts as 0.
        list.push_back({static_cast<int>(i), bottom.type,
                        bottom.value.empty() ? 0 : bottom.value.front(), bottom.mp});
    }
    // Entries that compare equal keep the order of the game's list, which a plain sort would not
    // promise.
    std::stable_sort(list.begin(), list.end());
    return list;
}

void StatusUseSkillSingleWindow::buildHeader() {
    const STRUCT_STATUS_DATA& m = app->current_game_set.party[size_t(member)];
    const float width = requestedSize.width;
    Window* header = Window::create(engine::Color3B::BLACK, 255, width, kHeaderHeight);
    header->setPosition(0, requestedSize.height - kHeaderHeight);
    addChild(header, 0, kTagHeader);
    header->getBackLayer()->setColor(kStatusBlue);
    header->addHorizontalLine(width, engine::Vec2(0, 40));
    header->addHorizontalLine(width, engine::Vec2(0, 70));
    engine::Node* content = header->getContentNode();

    if (engine::Label* message = usedskill::addLabel(content, "", 16, engine::Vec2(0.5f, 1),
                                                     engine::Vec2(width / 2, kHeaderHeight - 15),
                                                     engine::Color3B::BLACK)) {
        message->setTag(kTagMessage);
    }
    // Finds the header and the label by their tags, so both must have been added and tagged by
    // now.
    resetDescriptionMessage();

    // The maximum SP is not stored but summed from three stats: 40 + 300 + 500 gives 840 and a
    // gauge of 90, while a sum of 1000 or more gets 98.
    const int mpMax = m.lv + m.atk + m.matk;
    const float gaugeWidth = mpMax > 999 ? 98.0f : 90.0f;
    Gauge* gauge = Gauge::create(kSpBlue, gaugeWidth, 6, m.current_mp, mpMax, "SP");
    // Centres face and gauge as one block, counting the face as 32 wide. For width 320 and a gauge
    // of 90 the gauge starts at 134 and the face is centred at 112, so the block runs from 96 to
    // 224 around the middle at 160.
    gauge->setPosition(std::trunc(width / 2 + (gaugeWidth + 32 + margin) / 2 - gaugeWidth), 77);
    content->addChild(gauge, 0, kTagGauge);
    if (engine::Sprite* face = usedskill::createFace(m.file_source)) {
        face->setPosition(std::trunc(gauge->getPositionX() - 16 - margin),
                          std::trunc(gauge->getPositionY() + 16));
        content->addChild(face);
    }

    auto* grey = engine::LayerColor::create(engine::Color4B(kPanelGrey, 255), width, 40);
    grey->setPosition(0, 0);
    header->getBackLayer()->addChild(grey);
    // Without the capsule picture the name simply starts at the margin. With one 20 wide it starts
    // at 6 + 24 + 3 = 33.
    float nameX = margin;
    if (engine::Sprite* capsule =
            engine::Sprite::createWithSpriteFrameName("menu_capsle_half_top.png")) {
        capsule->setAnchorPoint(engine::Vec2(0, 0.5f));
        capsule->setPosition(margin, 23);
        capsule->setScale(1.2f);
        capsule->setColor(GameConfig::ELEMENT_COLOR_BACK(m.equip_skill_top[0].element));
        content->addChild(capsule, 0, kTagCapsule);
        nameX = margin + capsule->getContentSize().width * 1.2f + margin / 2;
    }
    if (engine::Label* name =
            usedskill::addLabel(content, m.equip_skill_top[0].name, 16, engine::Vec2(0, 0.5f),
                                engine::Vec2(nameX, 20), engine::Color3B::BLACK)) {
        name->setScale(0.9f);
        name->setTag(kTagSkillName);
    }
    // The last argument tags the "SP" label inside the box; updateCharacterWindow looks for the
    // same 1 when it recolours it.
    usedskill::addSpCostBox(content, width, margin, kTagSpBox, kTagCost, 1);

    auto* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), width, 29);
    band->setPosition(0, 40);
    header->getBackLayer()->addChild(band, 2);
    const float bandY = 40 + 29.0f / 2;
    struct Slot {
        int tag;
        engine::Vec2 anchor;
        engine::Vec2 at;
        bool alphabet;
    };
    // These labels start empty and are filled by tag after a pick. The type ends at width - 39 and
    // the value starts at width - 33, so the gap between them stays put however long either text
    // is.
    for (const Slot& s : {Slot{kTagCategory, {0, 0.5f}, {15, bandY}, false},
                          Slot{kTagType, {1, 0.5f}, {width - 39, bandY}, false},
                          Slot{kTagValue, {0, 0.5f}, {width - 33, bandY + 1}, true}}) {
        if (engine::Label* label = usedskill::addLabel(content, "", 16, s.anchor, s.at,
                                                       engine::Color3B::WHITE, s.alphabet)) {
            label->setScale(0.75f);
            label->setTag(s.tag);
        }
    }
}

void StatusUseSkillSingleWindow::buildList() {
    const float width = requestedSize.width;
    // This is the height without a panel. layoutList takes the panel's height off it, and
    // removeUseSkillWindow goes back to it.
    listHeight = requestedSize.height - kHeaderHeight;
    engine::TableView* table = engine::TableView::create(this, engine::Size(width, listHeight));
    table->setDelegate(this);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setPosition(0, 0);
    addChild(table, 0, kTagTable);
    table->reloadData();

    // The bar hides the right 30 points of the table. createRow makes its rows narrower by the
    // same 30, so the two widths must change together.
    engine::LayerColor* hint =
        addEdgeBar(this, engine::Rect(width - kHintWidth, 0, kHintWidth, listHeight));
    const float arrowY[2] = {15, listHeight - 15};
    for (int i = 0; i < 2; ++i) {
        if (engine::Sprite* arrow =
                engine::Sprite::createWithSpriteFrameName("menu_message_next.png")) {
            arrow->setPosition(15, arrowY[i]);
            // The arrow at index 1 is the upper one and is turned over to point the other way.
            arrow->setFlippedY(i == 1);
            hint->addChild(arrow);
            blinkForever(arrow);
        }
    }
    // The side bars are taller than the list by one margin, so they reach 6 points up into the
    // header and close the frame there.
    addEdgeBar(this, engine::Rect(0, 0, margin, margin + listHeight));
    addEdgeBar(this, engine::Rect(width - margin, 0, margin, margin + listHeight));

    if (rows.empty()) {
        if (engine::Label* empty =
                usedskill::addLabel(this, "没有能用的扭蛋！", 16, engine::Vec2(0.5f, 0.5f),
                                    engine::Vec2(width / 2, listHeight / 2), kHighlight)) {
            empty->setLocalZOrder(100);
            empty->setTag(kTagEmptyText);
        }
    }
}

engine::TableView* StatusUseSkillSingleWindow::getTableView() const {
    return getChildByTag<engine::TableView>(kTagTable);
}

Window* StatusUseSkillSingleWindow::getHeader() const {
    return getChildByTag<Window>(kTagHeader);
}

// Null means that no panel is up; tableCellTouched uses this to choose between updating a panel
// and creating one.
StatusUseSkillWindow* StatusUseSkillSingleWindow::getPanel() const {
    return getChildByTag<StatusUseSkillWindow>(kTagPanel);
}

void StatusUseSkillSingleWindow::resetDescriptionMessage() {
    Window* header = getHeader();
    if (auto* message = header ? header->getContentNode()->getChildByTag<engine::Label>(kTagMessage)
                               : nullptr) {
        message->setString("用手上的扭蛋进行回复");
    }
}

void StatusUseSkillSingleWindow::updateCharacterWindow() {
    Window* header = getHeader();
    const STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    const STRUCT_SKILL_DATA_BOTTOM* bottom = nullptr;
    // The pick is remembered by its number, so it has to be found again through the rows. If no
    // row carries that number, the header stays as it is.
    for (const CELL_DATA& row : rows) {
        if (size_t(row.bottom_index) < game.skill_bottom_list.size() &&
            game.skill_bottom_list[size_t(row.bottom_index)].no == selectedBottomNo) {
            bottom = &game.skill_bottom_list[size_t(row.bottom_index)];
            break;
        }
    }
    if (!header || !bottom) {
        return;
    }
    const STRUCT_STATUS_DATA& m = game.party[size_t(member)];
    // SP equal to the cost is enough: 20 SP pays for a skill costing 20.
    const bool payable = m.current_mp >= bottom->mp;
    engine::Node* content = header->getContentNode();
    auto setText = [content](int tag, const std::string& text) {
        if (auto* label = content->getChildByTag<engine::Label>(tag)) {
            label->setString(text);
        }
    };
    setText(kTagMessage, payable ? "要对谁使用呢？" : "ＳＰ不够！");
    if (auto* capsule = content->getChildByTag<engine::Sprite>(kTagCapsule)) {
        // The header starts with the half capsule of the top alone. Once a bottom is picked the
        // full capsule takes its place, matching the joined name below.
        capsule->setSpriteFrame("menu_capsle.png");
    }
    setText(kTagSkillName, m.equip_skill_top[0].name + bottom->name);
    const engine::Color3B costColor = payable ? engine::Color3B::WHITE : engine::Color3B(255, 0, 0);
    if (engine::Node* box = content->getChildByTag(kTagSpBox)) {
        if (engine::Node* sp = box->getChildByTag(1)) {
            sp->setColor(payable ? kSpBlue : engine::Color3B(255, 0, 0));
        }
    }
    // The digits are a sprite, not a label, so a new cost means a new sprite. It takes over the
    // right-hand anchor and the tag, which lets the next pick find and replace it again.
    usedskill::replaceNumber(content, kTagCost, std::to_string(bottom->mp), costColor);
    setText(kTagType, GameConfig::SKILL_TYPE_NAME(bottom->type) + ":");
    setText(kTagValue, CommonFunction::isSkillTypeChangeValue(bottom->type)
                           ? std::string("---")
                           : std::to_string(bottom->value.empty() ? 0 : bottom->value.front()));
    setText(kTagCategory, GameConfig::SKILL_CATEGORY_NAME(bottom->category) + ":");
}

void StatusUseSkillSingleWindow::feedBackStatusUseSkillWindow(bool used) {
    if (!used) {
        return;
    }
    // Once set, this stays set for the life of the window, so isChanged tells whether any use took
    // place.
    changed = true;
    Window* header = getHeader();
    if (auto* gauge =
            header ? header->getContentNode()->getChildByTag<Gauge>(kTagGauge) : nullptr) {
        // Reads the party data directly, so the SP must already have been taken off when this
        // method is called.
        gauge->updateVG(app->current_game_set.party[size_t(member)].current_mp);
    }
    // The use may have made the same skill too dear: with 25 SP and a cost of 15, the 10 left turn
    // the header red.
    updateCharacterWindow();
    if (engine::TableView* table = getTableView()) {
        // Reloading can move the list, so the offset is saved before and restored after. It still
        // fits, since the number of rows does not change here.
        const engine::Vec2 offset = table->getContentOffset();
        table->reloadData();
        table->setContentOffset(offset);
    }
}

void StatusUseSkillSingleWindow::removeUseSkillWindow() {
    CommonFunction::playEffect("cancel.m4a");
    removeChildByTag(kTagPanel);
    engine::TableView* table = getTableView();
    if (!table) {
        return;
    }
    // The table was lifted by the panel's height, so its position tells how much room comes back.
    // It must be read before setPosition resets it to 0.
    const float gained = table->getPositionY();
    engine::Vec2 offset = table->getContentOffset();
    table->setViewSize(engine::Size(requestedSize.width, listHeight));
    table->setPosition(0, 0);
    table->reloadData();
    const float topAligned = listHeight - float(rowCount) * kRowHeight;
    // Adding the gained height keeps rows where they were on screen. With height 248, ten rows and
    // a gain of 108, an offset of -200 becomes -92, while -50 would become 58 and is cut to 0.
    // With two rows topAligned is 128 and wins, so a short list hangs from the top.
    offset.y = std::max(std::min(offset.y + gained, 0.0f), topAligned);
    table->setContentOffset(offset);
}

}  // namespace game
