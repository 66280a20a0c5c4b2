/*
 * Runs the save-slot window, from choosing a slot to confirming a start or a deletion.
 * popUpDataWindow builds the list, a cancel bar, a banner and, if there is a latest game, a button
 * for it, all under one tagged node. The select methods highlight the choice, swap the bar for a
 * yes/no bar and put the question in the banner, finding these parts again by their tags. The
 * chosen slot is kept in selectedSlot until yes is tapped, and the row texts come from the save
 * data held in the shared game state.
 */
#include <cstdio>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/title/invisible_button.h"
#include "game/title/title.h"

namespace game {

namespace {

constexpr engine::Color3B kYellow{254, 219, 24};
constexpr engine::Color3B kDeleteRed{128, 0, 0};
constexpr engine::Color3B kCrossRed{224, 0, 0};
constexpr float kListY = 110.0f;
constexpr float kBarY = 66.0f;
constexpr float kBarHeight = 44.0f;
constexpr float kBannerHeight = 90.0f;
constexpr uint8_t kBannerOpacity = 236;
constexpr float kLatestWidth = 100.0f;
constexpr uint8_t kLatestOpacity = 220;
// These three tags may share a value because each is looked up under a different parent: a row,
// the latest window and its light layer.
constexpr int kPlaythroughLabelTag = 1;
constexpr int kLatestLayerTag = 1;
constexpr int kLatestLabelTag = 1;

// Gives null, with nothing added to the parent, when no label could be made.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                        const engine::Vec2& anchor, const engine::Vec2& position,
                        bool alphabet = false) {
    engine::Label* label = alphabet ? CommonFunction::createAlphabetLabel(text, size)
                                    : CommonFunction::createLabel(text, size);
    if (label) {
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        parent->addChild(label);
    }
    return label;
}

// The delay chains openings: the list takes the first 0.2 seconds and the bar the next 0.07.
void openVertically(engine::Node* node, float delay, float duration) {
    node->setScaleY(0);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::ScaleTo::create(duration, 1.0f, 1.0f)));
}

// The map's name as the row shows it: the part before its first ":".
std::string shownMapName(const std::string& mapName) {
    // Without a ":" find gives npos and the whole name is kept. "Cave:B1" becomes "Cave".
    return mapName.substr(0, mapName.find(':'));
}

std::string playthroughText(const STRUCT_SAVE_DATA& save) {
    std::string text;
    // The first playthrough gets no number: a count of 0 adds nothing, while 1 adds "@2".
    if (save.new_game_count >= 1) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "@%d  ", save.new_game_count + 1);
        text += buffer;
    }
    // Compares endings with finished rounds, so the mark belongs to the current playthrough.
    // Counts of 1 new game and 2 endings give "@2  CLEAR!", but 1 and 1 give just the number.
    if (save.ending_count > save.new_game_count) {
        text += "CLEAR!";
    }
    return text;
}

}  // namespace

// Can be called while the window is already open. It then replaces the old one, which is how a
// reread or deleted slot gets its new text. Highlights and a pending question are lost in the
// process.
void Title::popUpDataWindow() {
    removeChildByTag(kTagFullScreenMenu, true);
    removeChildByTag(kTagStartLabel, true);
    removeChildByTag(kTagDataWindow, true);

    engine::Node* window = engine::Node::create();
    window->setPosition(0, 0);
    addChild(window, 100, kTagDataWindow);

    const float w = winSize.width;
    Window* list = Window::create(engine::Color3B::BLACK, 255, w, w / 2);
    list->setPosition(0, kListY);
    window->addChild(list, 0, kTagSlotList);
    const float W = list->getContentSize().width;
    const float H = list->getContentSize().height;
    // The two horizontal lines below divide the list into exactly three rows, so another slotCount
    // would need other lines.
    const float rowHeight = H / slotCount;
    list->addHorizontalLine(W, engine::Vec2(0, rowHeight));
    list->addHorizontalLine(W, engine::Vec2(0, rowHeight * 2));
    // Cuts a square off the right end of each row, where the delete cross goes.
    list->addVerticalLine(H, engine::Vec2(W - rowHeight, 0));
    for (int n = 1; n <= slotCount; ++n) {
        addSlotRow(list, n, rowHeight);
    }
    openVertically(list, 0, 0.2f);

    Window* bar = Window::create(engine::Color3B::BLACK, 255, w - 20, kBarHeight);
    const engine::Size barSize = bar->getContentSize();
    bar->setPosition((w - barSize.width) / 2, kBarY);
    window->addChild(bar, 0, kTagBar);
    const engine::Vec2 barCentre(barSize.width / 2, barSize.height / 2);
    addLabel(bar->getContentNode(), "放弃", 16, engine::Vec2(0.5f, 0.5f), barCentre);
    bar->getBackLayer()->addChild(createMenuAtOrigin(createInvisibleButton(
        barSize, barCentre, [this](engine::MenuItem*) { popDownDataWindowSE(); })));
    openVertically(bar, 0.2f, 0.07f);

    engine::LayerColor* banner =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kBannerOpacity), w, kBannerHeight);
    const float bannerY = winSize.height / 2 + 50;
    // The banner waits one full width to the left of the screen and slides in at the end of its
    // setup.
    banner->setPosition(-banner->getContentSize().width, bannerY);
    window->addChild(banner, 0, kTagBanner);
    float y = kBannerHeight - 15;
    for (const char* line : {"开始游戏", "请选择存档"}) {
        engine::Label* label =
            addLabel(banner, line, 16, engine::Vec2(0.5f, 1), engine::Vec2(w / 2, y));
        y -= label->getContentSize().height + 4;
    }
    banner->runAction(engine::MoveTo::create(0.2f, engine::Vec2(0, bannerY)));

    if (latestGameNo >= 1) {
        Window* latest =
            Window::create(engine::Color3B::BLACK, kLatestOpacity, kLatestWidth, kBarHeight);
        // Starts just above the screen and slides down. On a height of 480 it stops at 442, which
        // leaves its top 6 beyond the edge.
        latest->setPosition(0, winSize.height);
        window->addChild(latest, 0, kTagLatestWindow);
        const engine::Size size = latest->getContentSize();
        // The yellow is fully transparent until updateLatestWindow lights it. The text lies inside
        // this layer, so both are found through it.
        engine::LayerColor* light =
            engine::LayerColor::create(engine::Color4B(kYellow, 0), size.width, size.height);
        light->setPosition(0, 0);
        latest->addChild(light, 3, kLatestLayerTag);
        const engine::Vec2 centre(size.width / 2, size.height / 2);
        if (engine::Label* label = CommonFunction::createLabel("最新", 16)) {
            label->setPosition(centre);
            light->addChild(label, 0, kLatestLabelTag);
        }
        latest->addChild(createMenuAtOrigin(createInvisibleButton(
                             size, centre, [this](engine::MenuItem*) { selectLatestWindow(); })),
                         4);
        latest->runAction(
            engine::MoveTo::create(0.2f, engine::Vec2(0, winSize.height - kBarHeight + margin)));
    }
}

// The list node must really be a Window, as the cast does not check. Slots count from 1 while
// save_data counts from 0.
void Title::addSlotRow(engine::Node* listNode, int n, float h) {
    Window* list = static_cast<Window*>(listNode);
    engine::Node* back = list->getBackLayer();
    const float W = list->getContentSize().width;
    const float H = list->getContentSize().height;
    const STRUCT_SAVE_DATA& save = app->const_game_set.save_data[n - 1];

    // Row 1 is at the top. With H at 150 and h at 50 the button centres lie at 125, 75 and 25. The
    // width leaves out the square for the delete cell.
    engine::MenuItem* rowButton = createInvisibleButton(
        engine::Size(W - h, h), engine::Vec2(W / 2 - h / 2, H - h * (n - 1 + 0.5f)),
        [this](engine::MenuItem* sender) { selectDataWindow(sender); });
    // selectDataWindow learns the slot from this tag.
    rowButton->setTag(n);
    back->addChild(createMenuAtOrigin(rowButton));

    engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(kYellow, 0), W - h, h);
    row->setPosition(0, H - h * n);
    // With three slots the rows take tags 1 to 3 and the delete cells 4 to 6 in the same layer,
    // and updateDataWindow relies on that numbering.
    back->addChild(row, 0, n);
    engine::LayerColor* cell = engine::LayerColor::create(engine::Color4B(kDeleteRed, 0), h, h);
    cell->setPosition(W - h, row->getPositionY());
    back->addChild(cell, 0, n + slotCount);

    engine::Label* number = addLabel(row, CommonFunction::convertItoEm(n), 16,
                                     engine::Vec2(0, 0.5f), engine::Vec2(15, h / 2));
    // Leaves the same 15 after the number as before it: a number 16 wide puts the text at 46.
    const float textX = number->getPositionX() * 2 + number->getContentSize().width;
    // An empty date marks a slot with nothing to show. Returning here also means that such a row
    // gets no delete button.
    if (save.save_date.empty()) {
        addLabel(row, save.unavailable ? "存档暂时无法读取" : "从头开始", 16, engine::Vec2(0, 0.5f),
                 engine::Vec2(textX, h / 2));
        return;
    }
    const bool lastRow = n == slotCount;
    const bool firstRow = n == 1;
    engine::Label* name =
        addLabel(row, save.player_name, 16, engine::Vec2(0, 0.5f), engine::Vec2(textX, h / 2));
    // Texts in the outer rows are moved half a margin inwards, away from the window's frame: up in
    // the last row here, and down in the first row for the date below.
    const engine::Vec2 levelAt(W - h - margin,
                               name->getPositionY() + (lastRow ? margin * 0.5f : 0));
    addLabel(row, std::to_string(save.lv), 16, engine::Vec2(1, 0.5f), levelAt, true);
    addLabel(row, "Lv.", 16, engine::Vec2(1, 0.5f), engine::Vec2(levelAt.x - 32, levelAt.y), true);
    addLabel(row, shownMapName(save.map_name), 10, engine::Vec2(1, 0),
             engine::Vec2(levelAt.x, margin * 0.5f + (lastRow ? margin * 0.5f : 0)));
    const float dateY = h - margin * 0.5f - (firstRow ? margin * 0.5f : 0);
    addLabel(row, save.save_date, 8, engine::Vec2(1, 1), engine::Vec2(levelAt.x, dateY), true);
    const std::string playthrough = playthroughText(save);
    if (!playthrough.empty()) {
        if (engine::Label* label = CommonFunction::createAlphabetLabel(playthrough, 8)) {
            label->setAnchorPoint(engine::Vec2(0, 1));
            label->setPosition(9, dateY);
            label->setColor(kYellow);
            // The tag lets updateDataWindow turn this label back to yellow, where the other texts
            // of the row go back to white.
            row->addChild(label, 0, kPlaythroughLabelTag);
        }
    }

    const engine::Vec2 cellCentre(h / 2, h / 2);
    // This button uses the cell's own coordinates, unlike the row button, which is placed in those
    // of the list.
    engine::MenuItem* deleteButton = createInvisibleButton(
        engine::Size(h, h), cellCentre, [this](engine::MenuItem* sender) { selectDelete(sender); });
    deleteButton->setTag(n);
    cell->addChild(createMenuAtOrigin(deleteButton));
    if (engine::Label* cross = addLabel(cell, "×", 24, engine::Vec2(0.5f, 0.5f),
                                        engine::Vec2(cellCentre.x, cellCentre.y - 2))) {
        cross->setColor(kCrossRed);
    }
}

void Title::popDownDataWindow() {
    removeChildByTag(kTagDataWindow, true);
    // Restores the START label and the tap-anywhere menu that opening the window removed.
    inputWaitTitle();
}

void Title::popDownDataWindowSE() {
    CommonFunction::playEffect("cancel.m4a");
    popDownDataWindow();
}

// Highlights one slot and clears the others, so a slot of -1 clears them all. False means that the
// window or one of its rows was not found, and the select methods then stop before asking
// anything.
bool Title::updateDataWindow(int slot, bool deleting) {
    engine::Node* window = getChildByTag(kTagDataWindow);
    Window* list = window ? window->getChildByTag<Window>(kTagSlotList) : nullptr;
    if (list == nullptr) {
        return false;
    }
    engine::Node* back = list->getBackLayer();
    for (int n = 1; n <= slotCount; ++n) {
        engine::Node* row = back->getChildByTag(n);
        engine::Node* cell = back->getChildByTag(n + slotCount);
        if (row == nullptr || cell == nullptr) {
            return false;
        }
        const bool chosen = n == slot;
        // A chosen row shows its yellow layer with black text. The others go transparent and get
        // their own text colours back.
        row->setOpacity(chosen ? 255 : 0);
        cell->setOpacity(chosen && deleting ? 255 : 0);
        for (engine::Node* child : row->getChildren()) {
            const engine::Color3B idle =
                child->getTag() == kPlaythroughLabelTag ? kYellow : engine::Color3B::WHITE;
            child->setColor(chosen ? engine::Color3B::BLACK : idle);
        }
    }
    return true;
}

// Does nothing when there is no latest game, because that window was then not built and the chain
// of lookups ends in null.
void Title::updateLatestWindow(bool on) {
    engine::Node* window = getChildByTag(kTagDataWindow);
    engine::Node* latest = window ? window->getChildByTag(kTagLatestWindow) : nullptr;
    engine::Node* light = latest ? latest->getChildByTag(kLatestLayerTag) : nullptr;
    engine::Node* label = light ? light->getChildByTag(kLatestLabelTag) : nullptr;
    if (label == nullptr) {
        return;
    }
    light->setOpacity(on ? 255 : 0);
    label->setColor(on ? engine::Color3B::BLACK : engine::Color3B::WHITE);
}

// The bar replaced may be the first cancel bar or an earlier question, as both carry the same tag.
// `onYes` is copied into the button and runs when it is tapped, so it sees the members as they are
// then.
bool Title::replaceBarWithConfirmation(std::function<void()> onYes) {
    engine::Node* window = getChildByTag(kTagDataWindow);
    engine::Node* old = window ? window->getChildByTag(kTagBar) : nullptr;
    if (old == nullptr) {
        return false;
    }
    // Copied before the old bar is removed, since the new one takes over its place and size.
    const engine::Vec2 position = old->getPosition();
    const engine::Size size = old->getContentSize();
    window->removeChild(old, true);
    if (window->getChildByTag(kTagBanner) == nullptr) {
        return false;
    }

    Window* bar = Window::create(engine::Color3B::BLACK, 255, size.width, size.height);
    bar->setPosition(position);
    window->addChild(bar, 1, kTagBar);
    // Each button covers half the bar. On a bar 300 wide their centres lie at 75 and 225.
    const engine::Size half(size.width / 2, size.height);
    const engine::Vec2 yesAt(size.width / 4, size.height / 2);
    const engine::Vec2 noAt(size.width * 3 / 4, size.height / 2);
    addLabel(bar->getContentNode(), "是", 16, engine::Vec2(0.5f, 0.5f), yesAt);
    addLabel(bar->getContentNode(), "否", 16, engine::Vec2(0.5f, 0.5f), noAt);
    engine::Menu* menu = engine::Menu::create(
        createInvisibleButton(half, yesAt, [onYes](engine::MenuItem*) { onYes(); }),
        createInvisibleButton(half, noAt, [this](engine::MenuItem*) { popDownDataWindowSE(); }));
    menu->setPosition(0, 0);
    bar->getBackLayer()->addChild(menu);
    openVertically(bar, 0, 0.07f);
    return true;
}

void Title::setBannerLines(const engine::Color3B& tint, const std::array<std::string, 3>& lines) {
    engine::Node* window = getChildByTag(kTagDataWindow);
    engine::Node* banner = window ? window->getChildByTag(kTagBanner) : nullptr;
    if (banner == nullptr) {
        return;
    }
    banner->setColor(tint);
    banner->removeAllChildrenWithCleanup(true);
    const engine::Size size = banner->getContentSize();
    float y = size.height - 15;
    // Callers with less to say pass a full-width blank, so there is still a label to measure for
    // each line.
    for (const std::string& line : lines) {
        engine::Label* label =
            addLabel(banner, line, 16, engine::Vec2(0.5f, 1), engine::Vec2(size.width / 2, y));
        y -= label->getContentSize().height + 4;
    }
}

std::array<std::string, 3> Title::unavailableLines(int n) {
    // 0 stands for the latest game, and other values are slot numbers put into the text.
    if (n == 0) {
        return {"最新的中断存档", "暂时无法读取", "请确认存储空间后再试"};
    }
    return {"存档" + CommonFunction::convertItoEm(n) + "暂时无法读取", "请确认存储空间", "后再试"};
}

void Title::selectDataWindow(engine::Node* sender) {
    const int n = sender ? sender->getTag() : -1;
    // A missing sender gives -1 and is turned away with other numbers outside the slots. The
    // highlight is set by the last test, so it changes only when the others have passed.
    if (n < 1 || n > slotCount || getChildByTag(kTagDataWindow) == nullptr ||
        !updateDataWindow(n, false)) {
        return;
    }
    if (app->const_game_set.save_data[n - 1].unavailable) {
        // It may be readable again (space was freed): read it afresh, and offer it only then.
        CommonFunction::setCommonGameSetFromDb(n);
        // The rows still show the old state, so the window is built again from the data just read.
        // That clears the highlight, which is why it is set a second time.
        popUpDataWindow();
        if (!updateDataWindow(n, false)) {
            return;
        }
        if (app->const_game_set.save_data[n - 1].unavailable) {
            // The rebuilt window keeps its cancel bar, so an unreadable slot offers no way to
            // start.
            CommonFunction::playEffect("cancel.m4a");
            setBannerLines(engine::Color3B::BLACK, unavailableLines(n));
            return;
        }
    }
    updateLatestWindow(false);
    const bool hasData = !app->const_game_set.save_data[n - 1].save_date.empty();
    // The choice between continuing and starting anew is made now and stored in the yes button.
    StartMethod start = hasData ? &Title::startContinueGame : &Title::startNewGame;
    if (!replaceBarWithConfirmation([this, start] { preparationDungeon(start); })) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // Set once the question is in place and before yes can be tapped, because the start that
    // follows needs to know the slot.
    selectedSlot = n;
    const std::string question = "要读取存档" + CommonFunction::convertItoEm(n);
    if (hasData) {
        setBannerLines(engine::Color3B::BLACK, {question + "继续游戏吗？", "　", "　"});
    } else {
        setBannerLines(engine::Color3B::BLACK, {question + "开始游戏吗？", "存档号", "将无法更改"});
    }
}

// Goes the same way as selectDataWindow but also lights the red cell, and yes leads to
// doDeleteData. Nothing is deleted before that.
void Title::selectDelete(engine::Node* sender) {
    const int n = sender ? sender->getTag() : -1;
    if (n < 1 || n > slotCount || getChildByTag(kTagDataWindow) == nullptr ||
        !updateDataWindow(n, true)) {
        return;
    }
    updateLatestWindow(false);
    if (!replaceBarWithConfirmation([this] { doDeleteData(); })) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    selectedSlot = n;
    setBannerLines(
        CommonFunction::sumColor(engine::Color3B::BLACK, 255, 0, 0),
        {"要将存档" + CommonFunction::convertItoEm(n) + "删除吗？", "dure等", "信息也会被删除"});
}

void Title::selectLatestWindow() {
    // -1 matches no row, so an earlier slot choice loses its highlight.
    if (getChildByTag(kTagDataWindow) == nullptr || !updateDataWindow(-1, false)) {
        return;
    }
    updateLatestWindow(true);
    if (!replaceBarWithConfirmation([this] {
            // The latest game's number becomes the selected slot when yes is tapped. Until then
            // selectedSlot is -1, so a slot chosen earlier does not linger.
            selectedSlot = latestGameNo;
            preparationDungeon(&Title::startLatestGame);
        })) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    selectedSlot = -1;
    setBannerLines(engine::Color3B::BLACK, {"要读取最新的中断存档", "开始游戏吗？", "　"});
}

void Title::doDeleteData() {
    // With no slot selected the value is -1, which would otherwise index in front of the array.
    if (selectedSlot < 1 || selectedSlot > slotCount) {
        return;
    }
    // The entry in memory has to be reset along with the file, because the rebuilt window takes
    // its rows from memory and not from disk.
    app->const_game_set.save_data[selectedSlot - 1].reset();
    DataBase::removeDbFile(selectedSlot);
    CommonFunction::playEffect("attack_miss.m4a");
    // Cleared so that a deleted slot does not stay selected in the new window.
    selectedSlot = -1;
    popUpDataWindow();
}

}  // namespace game
