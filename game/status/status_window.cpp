/*
 * Holds the frame of the status screen and its own copy of the party, and passes table callbacks
 * on to whoever supplies the capsule list. init builds the bars and layers, has setALLDbData copy
 * the current game set into members, and then creates the tabs and opens the first. The layers
 * from buildFrame stay in place while removeBaseLayersChildren clears their contents.
 * exitStatusWindow takes the whole tree down, and from then on the layer pointers are null.
 */
#include "game/status/status_window.h"

#include <cstdlib>

#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/core/common_function.h"
#include "game/core/field_menu_windows.h"
#include "game/core/game_state.h"
#include "game/core/window.h"

namespace game {

namespace {

constexpr float kBarHeight = 50.0f;
constexpr float kTabBarWidth = 70.0f;

// "key:flag" up to a line break: the key before the first ':', the flag after it.
void readSortCondition(const std::string& part, std::string& key, bool& reverse) {
    // For "name:1" followed by a line break and more text, the key is "name" and the flag text is
    // "1". Without a colon the whole text is the key and the order is not reversed.
    const size_t colon = part.find(':');
    if (colon == std::string::npos) {
        key = part;
        reverse = false;
        return;
    }
    key = part.substr(0, colon);
    // Without a line break find returns npos, the length becomes huge, and substr stops at the end
    // of the text.
    const std::string rest = part.substr(colon + 1, part.find('\n', colon + 1) - colon - 1);
    // Text that is not a number reads as 0, which means not reversed.
    reverse = std::atoi(rest.c_str()) != 0;
}

}  // namespace

// As long as init has not succeeded the window belongs to this function and is deleted here;
// afterwards the caller gets it autoreleased.
StatusWindow* StatusWindow::create() {
    auto* window = new StatusWindow();
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

// Leaves a factory with the field menu, which can then open this window as a plain node without
// knowing its type. Each call of the factory makes a new window.
void StatusWindow::registerWithFieldMenu() {
    FieldMenuWindows::statusWindow = []() -> engine::Node* { return StatusWindow::create(); };
}

StatusWindow::~StatusWindow() {
    engine::stopListening(touchListener);
    // Lists keep this window as their data source: they go first.
    removeAllChildrenWithCleanup(true);
}

// The order matters: buildFrame must come before removeBaseLayersChildren, which uses its layers
// unchecked, and the party is copied before the tabs are built.
bool StatusWindow::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    touchListener = engine::listenToTouches(this, true);

    app = GameState::getInstance();
    windowSize = engine::Director::getInstance().getWinSize();
    // The screen gives up 50 at its height: a window 480 high leaves 430 for this layer, and
    // buildFrame takes another 50 off for the bottom bar, so a page is 380.
    setContentSize(engine::Size(windowSize.width, windowSize.height - kBarHeight));

    margin = 6.0f;
    currentTab = 0;
    currentSkillSlot = -1;
    capsuleMode = true;
    entryCount = 0;
    topEntries.clear();
    bottomEntries.clear();
    topSortLabels = {"稀有度", "首字母", "获得顺序", "个数", "属性"};
    bottomSortLabels = {"稀有度", "首字母", "获得顺序", "个数", "威力", "效果", "分类", "消费ＳＰ"};
    topFilter.clear();
    bottomFilter.clear();
    slideFlag = false;
    mySetFlag = false;
    mySetCursor = 0;

    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("menus/textureatlas/menu1.plist");
    buildFrame();

    setALLDbData();
    removeBaseLayersChildren();
    createTab();
    changeTab(currentTab);
    return true;
}

// Creates the lasting containers once. Tabs and pages fill them later, so anything that must
// survive a change of page belongs here and not in their contents.
void StatusWindow::buildFrame() {
    const float w = getContentSize().width;
    const float pageHeight = getContentSize().height - kBarHeight;

    // The bar is 20 wider than the screen and starts at -10, so its left and right edges lie
    // outside the view. Order 100 keeps it in front of the layers added below.
    bottomBar = Window::create(engine::Color3B::BLACK, 255, w + 20, kBarHeight);
    bottomBar->setPosition(-10, 0);
    addChild(bottomBar, 100);
    engine::LayerColor* back = bottomBar->getBackLayer();
    // A faint white strip over the upper half, with an opacity of 32 out of 255, lightens that
    // half of the bar.
    auto* light =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), w + 20, kBarHeight / 2);
    light->setPosition(0, kBarHeight / 2);
    back->addChild(light);
    auto* lip = engine::LayerColor::create(engine::Color4B(back->getColor(), 255), w + 20, 6);
    back->addChild(lip, 5);

    baseLayer = engine::LayerColor::create(engine::Color4B(kBaseBlue, 255), w, pageHeight);
    baseLayer->setPosition(0, kBarHeight);
    addChild(baseLayer);

    tabBar = engine::Layer::create();
    tabBar->setContentSize(engine::Size(kTabBarWidth, pageHeight));
    tabBar->setPosition(0, kBarHeight);
    addChild(tabBar);

    // Covers the same area as the tab bar but is added after it, so its contents are drawn over
    // the tabs and the page.
    frontLayer = engine::Layer::create();
    frontLayer->setContentSize(tabBar->getContentSize());
    frontLayer->setPosition(tabBar->getPosition());
    addChild(frontLayer);
}

// Refreshes the whole copy. The party numbers are read first because the player, recognised by
// number 0, is handled separately before setStatusData runs for each slot.
void StatusWindow::setALLDbData() {
    if (!app) {
        return;
    }
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    for (int i = 0; i < 4; ++i) {
        members[i].no = game.party[i].no;
    }
    const std::vector<std::string> parts =
        CommonFunction::convertStringToVectorStringFromOrgFormat(game.status_sort_skill_condition);
    // The first part describes the top halves, the second the bottom halves. With fewer than two
    // parts the present sort settings stay as they are.
    if (parts.size() >= 2) {
        readSortCondition(parts[0], topSortKey, topReverse);
        readSortCondition(parts[1], bottomSortKey, bottomReverse);
    }
    // The player's name, sex and picture come from the game set itself, not from the party entry.
    // They are overwritten here because setStatusData fills them only when empty and would keep an
    // outdated name.
    for (STATUS_DATA& member : members) {
        if (member.no == 0) {
            member.name = game.player_name;
            member.sex = game.sex;
            member.file_source = game.player_file_source;
        }
    }
    for (int i = 0; i < 4; ++i) {
        setStatusData(i);
    }
}

// Copies one slot from the party; a slot outside 0 to 3 is ignored. The result is a snapshot, so
// later changes to the party show up only after another call.
void StatusWindow::setStatusData(int slot) {
    if (!app || slot < 0 || slot > 3) {
        return;
    }
    const STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    const STRUCT_STATUS_DATA& party = game.party[slot];
    STATUS_DATA& member = members[slot];
    // The number is taken from the party only while the copy has none. If another member moves
    // into an occupied slot, setALLDbData has to run, as it resets the numbers. A slot that is
    // empty in both places is left untouched.
    if (member.no == -1) {
        member.no = party.no;
        if (member.no == -1) {
            return;
        }
    }
    if (member.no == 0) {
        if (member.name.empty())
            member.name = game.player_name;
        if (member.sex.empty())
            member.sex = game.sex;
        if (member.file_source.empty())
            member.file_source = game.player_file_source;
    } else {
        member.name = party.name;
        member.sex = party.sex;
        member.file_source = party.file_source;
    }
    member.current_hp = party.current_hp;
    member.current_mp = party.current_mp;
    member.current_status = party.current_status;
    member.exp = party.exp;
    member.lv = party.lv;
    member.atk = party.atk;
    member.def = party.def;
    member.matk = party.matk;
    member.mdef = party.mdef;
    member.agi = party.agi;
    for (size_t s = 0; s < 4; ++s) {
        const STRUCT_EQUIP_SKILL_DATA_TOP& top = party.equip_skill_top[s];
        // The values are matched by position, so their order here must follow the order of the
        // fields in the target type; the same goes for the bottom half below.
        member.tops[s] = {top.no, top.name, top.element, top.rare, top.description, top.property};
        const STRUCT_EQUIP_SKILL_DATA_BOTTOM& bottom = party.equip_skill_bottom[s];
        member.bottoms[s] = {bottom.no,          bottom.name,    bottom.mp,       bottom.type,
                             bottom.value,       bottom.hit,     bottom.category, bottom.rare,
                             bottom.description, bottom.property};
    }
}

// Empties the containers but keeps them. For the bottom bar only the content node is cleared, so
// the strips that buildFrame put on its back layer remain.
void StatusWindow::removeBaseLayersChildren() {
    baseLayer->removeAllChildren();
    tabBar->removeAllChildren();
    frontLayer->removeAllChildren();
    bottomBar->getContentNode()->removeAllChildren();
}

// Leaves the screen for good. The pointers are cleared because their layers have just been
// removed, and removeFromParent comes last since it may release this window.
// removeBaseLayersChildren must not be called after this.
void StatusWindow::exitStatusWindow() {
    CommonFunction::playEffect("cancel.m4a");
    baseLayer->removeAllChildren();
    removeAllChildren();
    baseLayer = nullptr;
    tabBar = nullptr;
    frontLayer = nullptr;
    bottomBar = nullptr;
    removeFromParent();
}

// The window stands in as source and delegate of the capsule table and hands the calls on to these
// two. Either may be null, and the callbacks below then fall back to an empty table or do nothing.
void StatusWindow::setCapsuleListHandlers(engine::TableViewDataSource* source,
                                          engine::TableViewDelegate* delegate) {
    capsuleListSource = source;
    capsuleListDelegate = delegate;
}

engine::Size StatusWindow::cellSizeForTable(engine::TableView* table) {
    return capsuleListSource ? capsuleListSource->cellSizeForTable(table) : engine::Size();
}

// Without a source this ends in cellSizeForTable, which then gives an empty size.
engine::Size StatusWindow::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    return capsuleListSource ? capsuleListSource->tableCellSizeForIndex(table, idx)
                             : cellSizeForTable(table);
}

// Zero cells without a source, which fits the null cell that tableCellAtIndex returns in that
// case.
ssize_t StatusWindow::numberOfCellsInTableView(engine::TableView* table) {
    return capsuleListSource ? capsuleListSource->numberOfCellsInTableView(table) : 0;
}

engine::TableViewCell* StatusWindow::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    return capsuleListSource ? capsuleListSource->tableCellAtIndex(table, idx) : nullptr;
}

// The touch callbacks depend on the delegate alone, so a list can be shown without reacting to
// taps.
void StatusWindow::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (capsuleListDelegate)
        capsuleListDelegate->tableCellTouched(table, cell);
}

void StatusWindow::tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) {
    if (capsuleListDelegate)
        capsuleListDelegate->tableCellHighlight(table, cell);
}

void StatusWindow::tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) {
    if (capsuleListDelegate)
        capsuleListDelegate->tableCellUnhighlight(table, cell);
}

// Scrolling and zooming are not passed on to the capsule delegate, unlike the touch callbacks
// above.
void StatusWindow::scrollViewDidScroll(engine::ScrollView* /*view*/) {}

void StatusWindow::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

}  // namespace game
