/*
 * Builds the page on which saved skill loadouts are browsed, loaded into the current member,
 * overwritten, deleted or bought. popUpMySetWindow clears the base layer and lays out the bands,
 * the member's current skills, the load and save boxes and a list with one cell per loadout. Cells
 * start empty and are filled when they come near mySetCursor, the index that the arrows, dots and
 * store boxes also follow. Loading redraws the member's panel, while saving redraws the loadout's
 * cell. Parts are found again by their tags, so a tag has to match between the code that adds a
 * part and the code that updates it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/list_view.h"
#include "engine/ui/menu.h"
#include "game/core/c_table_view_menu.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/status/status_window.h"
#include "game/status/status_window_capsule_halves.h"
#include "game/status/status_window_capsule_parts.h"

namespace game {

namespace {

constexpr engine::Color3B kGrey{166, 166, 166};
// The face, the name and the backdrop are placed from this height, so they move together with the
// lower band.
constexpr float kLowerBandY = 182;
// The cells also subtract this height, which keeps their title clear of the upper band.
constexpr float kBandHeight = 6;
constexpr float kCellTitleHeight = 22;

// Black with a white line in the middle: the line is 2 high at y 2, which leaves 2 points of black
// on either side of it.
engine::LayerColor* band(float width) {
    auto* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), width, kBandHeight);
    auto* line = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), width, 2);
    line->setPosition(0, 2);
    layer->addChild(line);
    return layer;
}

// Returns null while the loadout page is not open, and the callers then do nothing to the list.
engine::ListView* mySetListOf(engine::Node* base) {
    return dynamic_cast<engine::ListView*>(base->getChildByTag(StatusWindow::kTagMySetList));
}

}  // namespace

// Constructing this installs the callbacks through which other code reaches these pages. They hold
// the plain window pointer, so they may be called only while that window exists.
StatusWindow::CapsuleHooks::CapsuleHooks(StatusWindow* window) {
    window->openCustomSkillWindow = [window] { window->popUpCustomSkillWindow(); };
    window->openMySetWindow = [window] { window->popUpMySetWindow(); };
    // The Window argument is not needed, since selectCustomSkillTopBottom finds the list and the
    // description itself.
    window->selectCustomHalf = [window](Window*, engine::MenuItem* half) {
        window->selectCustomSkillTopBottom(half);
    };
    window->paintCustomMpBottom = [window](Window* w) {
        window->updateDCustomMpBottom(w, true, 0);
    };
}

void StatusWindow::popUpMySetWindow() {
    if (currentTab < 0 || currentTab > 3) {
        return;
    }
    // Must be set before updateMySetCurrentSkillWindow is called below, which returns at once
    // while the flag is false.
    mySetFlag = true;
    // The skill confirm page opened from here returns here.
    mySetReturnFlag = true;
    removeBaseLayersChildren();
    updateHeaderLayer();
    const float w = baseLayer->getContentSize().width;
    const float baseHeight = baseLayer->getContentSize().height;
    const float upperY = baseHeight - 30 - kBandHeight;

    engine::LayerColor* upper = band(w);
    upper->setPosition(0, upperY);
    // The band goes on the front layer and not the base layer. renderMySetCellContent also takes
    // its presence as the sign that the page is up, so it has to be added before any cell is
    // filled.
    frontLayer->addChild(upper, 1, kTagMySetBand);

    engine::Node* bar = bottomBar->getContentNode();
    const float h = bar->getContentSize().height;
    engine::MenuItem* back =
        capsule_parts::barButton(bar, "menu_back.png", engine::Vec2(h / 2 + 14, h / 2), h,
                                 kTagBarBackPicture, [this](engine::MenuItem*) {
                                     CommonFunction::playEffect("cancel.m4a");
                                     popDownMySetWindow();
                                 });
    back->setPositionX(back->getPositionX() - 1);
    engine::Menu* barMenu = engine::Menu::create(std::vector<engine::MenuItem*>{back});
    barMenu->setPosition(0, 0);
    bar->addChild(barMenu, 2, kTagBarMenu);

    // This button is a child of the status window and survives the clearing of the base layer, so
    // an existing one is kept instead of adding a second.
    if (getChildByTag(kTagMySetRecommend) == nullptr) {
        engine::Label* text = CommonFunction::createLabel("任意", 16);
        // If the label could not be made, 32 stands in for its width: two characters at size 16.
        const float bw = (text != nullptr ? text->getContentSize().width : 32) + 36;
        Window* button = Window::create(engine::Color3B::BLACK, 220, bw, 44);
        if (text != nullptr) {
            text->setPosition(bw / 2, 22);
            button->getContentNode()->addChild(text, 1);
        }
        engine::MenuItem* item = capsule_parts::button(
            engine::Size(bw, 44), engine::Vec2(bw / 2, 22), ButtonLook{0, {255, 255, 255}},
            ButtonLook{128, {255, 255, 255}}, [this](engine::MenuItem*) {
                CommonFunction::playEffect("optimise.m4a");
                recommendSkill();
            });
        engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{item});
        menu->setPosition(0, 0);
        button->getContentNode()->addChild(menu, 2, 1);
        const float y = h / 2 - 24;
        // The button starts just outside the right edge and slides in. With a window width of 320
        // and bw 68 it stops at x 258 and reaches to 326, so its last 6 points stay outside.
        button->setPosition(getContentSize().width, y);
        addChild(button, 100, kTagMySetRecommend);
        button->runAction(
            engine::MoveTo::create(0.07f, engine::Vec2(getContentSize().width - bw + 6, y)));
    }
    updateMySetCurrentSkillWindow();

    engine::LayerColor* lower = band(w);
    lower->setPosition(0, kLowerBandY);
    baseLayer->addChild(lower, 2, kTagMySetLowerBand);
    const STATUS_DATA& member = members[static_cast<size_t>(currentTab)];
    if (engine::Sprite* face = engine::Sprite::create(member.file_source)) {
        // An 18 by 18 piece of the picture is shown at double size, 36 by 36. Nearest filtering
        // keeps its pixels sharp when enlarged.
        face->setTextureRect(engine::Rect(0, 0, 18, 18));
        face->setScale(2);
        if (face->getTexture() != nullptr) {
            face->getTexture()->setFilter(engine::TextureFilter::Nearest);
        }
        face->setPosition(34, kLowerBandY);
        baseLayer->addChild(face, 2);
    }
    if (engine::Label* name = CommonFunction::createLabel(member.name, 10)) {
        name->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
        // The 18 is half the height of the enlarged face, so the name ends up below it whatever
        // the label's height.
        name->setPosition(34, kLowerBandY - 18 - name->getContentSize().height);
        baseLayer->addChild(name, 2);
    }

    // Makes the load box or the save box. Inside it the menu and its item both carry tag 1, the
    // path by which updateMySetListState finds the item to enable or disable it.
    auto addStoreButton = [&](float x, int tag, const std::string& icon, const std::string& sound,
                              bool load) {
        Window* box = Window::create(engine::Color3B::BLACK, 255, 60, 60);
        box->getBackLayer()->setColor(engine::Color3B(208, 208, 208));
        box->setPosition(x, 146);
        engine::Sprite* picture = capsule_parts::frameSprite(icon);
        picture->setPosition(30, 30);
        box->getContentNode()->addChild(picture, 1);
        const ButtonLook disabled{128, {64, 64, 64}};
        engine::MenuItem* item = capsule_parts::button(
            engine::Size(48, 48), engine::Vec2(30, 30), ButtonLook{0, {255, 255, 255}},
            ButtonLook{64, {0, 0, 0}},
            [this, sound, load](engine::MenuItem*) {
                CommonFunction::playEffect(sound);
                // Loading changes the member and so needs a new panel, while saving changes the
                // loadout and so needs a new cell. The list update follows in both cases, because
                // the boxes depend on what the loadout now holds.
                if (load) {
                    loadFromMySet(mySetCursor);
                    updateMySetCurrentSkillWindow();
                } else {
                    saveToMySet(mySetCursor);
                    updateMySetCell(mySetCursor);
                }
                updateMySetList(mySetCursor);
            },
            &disabled);
        item->setTag(1);
        engine::Menu* menu = CTableViewMenu::createWithArray({item});
        menu->setPosition(0, 0);
        box->getContentNode()->addChild(menu, 2, 1);
        baseLayer->addChild(box, 2, tag);
    };
    addStoreButton(w / 2 - 74, kTagMySetLoad, "menu_myset_load.png", "myset_load.m4a", true);
    addStoreButton(w / 2 + 14, kTagMySetSave, "menu_myset_save.png", "myset_save.m4a", false);

    auto* backdrop =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 80), w, upperY - kLowerBandY);
    backdrop->setPosition(0, kLowerBandY);
    baseLayer->addChild(backdrop, 0);

    // The list is as high as the whole window and is not clipped. Its position lines the upper
    // edges up: with a baseHeight of 400 and a window height of 480 it starts at y -80 and ends at
    // 400.
    const engine::Size listSize(w, windowSize.height);
    engine::ListView* list = engine::ListView::create(listSize);
    list->setTouchEnabled(true);
    list->setClippingToBounds(false);
    list->setSwallowTouches(false);
    list->setScrollBarEnabled(false);
    // The padding of 40 on both sides matches the cells, which are 80 narrower than the window, so
    // the first and last cell can also stand in the middle.
    list->setPadding(40, 40);
    list->setPosition(0, baseHeight - listSize.height);
    baseLayer->addChild(list, 1, kTagMySetList);
    const int count = static_cast<int>(app->current_game_set.myset_list.size());
    // Every loadout gets an empty cell of full size first, so the list can be positioned properly
    // without paying for panels nobody looks at yet.
    for (int i = 0; i < count; ++i) {
        list->pushBackItem(createMySetCell(i, false));
    }
    // Only the cell at the cursor and its two neighbours are filled now. updateMySetCell ignores
    // an index outside the list, so a cursor of 0 needs no special case for -1.
    for (int i = mySetCursor - 1; i <= mySetCursor + 1; ++i) {
        updateMySetCell(i);
    }

    const float arrowY = (upperY + kLowerBandY) / 2 + 10;
    // The side number becomes the item's tag, 1 for left and 2 for right, and moveMySetCursor
    // takes the direction from it.
    for (int side = 1; side <= 2; ++side) {
        const bool left = side == 1;
        engine::Sprite* arrow = capsule_parts::frameSprite("menu_message_next.png");
        arrow->setRotation(left ? 90 : -90);
        arrow->setPosition(left ? 25 : w - 25, arrowY);
        arrow->runAction(capsule_parts::blinkForever());
        baseLayer->addChild(arrow, 100, left ? kTagMySetLeftArrow : kTagMySetRightArrow);
        // The arrow is only a picture. The touch area is a separate button of 50 by 50 at the same
        // place, which is why both have to be switched when an end is reached.
        engine::MenuItem* item = capsule_parts::button(
            engine::Size(50, 50), arrow->getPosition(), ButtonLook{0, {255, 255, 255}},
            ButtonLook{0, {255, 255, 255}}, [this](engine::MenuItem* s) { moveMySetCursor(s); });
        item->setTag(side);
        engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{item});
        menu->setPosition(0, 0);
        baseLayer->addChild(menu, 100, left ? kTagMySetLeftMenu : kTagMySetRightMenu);
    }
    updateMySetList(mySetCursor);
    list->jumpToItem(mySetCursor, engine::Vec2(0.5f, 0), engine::Vec2(0.5f, 0));
}

// Moves one loadout to the left or right and stops at the ends without wrapping. With 5 loadouts
// and the cursor at 4, a step to the right aims at 5 and is dropped after the sound.
void StatusWindow::moveMySetCursor(engine::MenuItem* sender) {
    CommonFunction::playEffect("decision.m4a");
    const int target = mySetCursor + (sender->getTag() == 1 ? -1 : 1);
    const int count = static_cast<int>(app->current_game_set.myset_list.size());
    if (target < 0 || target >= count) {
        return;
    }
    updateMySetList(target);
    if (engine::ListView* list = mySetListOf(baseLayer)) {
        list->jumpToItem(target, engine::Vec2(0.5f, 0), engine::Vec2(0.5f, 0));
    }
}

// Leaves the page for the normal tabs. The recommend button needs its own removal, as clearing the
// base layer does not reach it, and the flags are cleared first so that the rebuilt tab no longer
// counts as the loadout page.
void StatusWindow::popDownMySetWindow() {
    mySetFlag = false;
    mySetReturnFlag = false;
    removeChildByTag(kTagMySetRecommend);
    removeBaseLayersChildren();
    createTab();
    changeTab(currentTab);
}

// Replaces the panel with the member's current skills, so it has to be called after each change to
// them. It does nothing while the page is closed.
void StatusWindow::updateMySetCurrentSkillWindow() {
    if (currentTab < 0 || currentTab > 3 || !mySetFlag) {
        return;
    }
    baseLayer->removeChildByTag(kTagMySetCurrent);
    const STATUS_DATA& member = members[static_cast<size_t>(currentTab)];
    Window* panel = createSkillWindowOfCharacter(member.tops.data(), member.bottoms.data(),
                                                 [this](engine::MenuItem* row) {
                                                     // A touched row opens the confirm page. The
                                                     // recommend button would stay on top of that page if
                                                     // it were not removed here.
                                                     removeChildByTag(kTagMySetRecommend);
                                                     mySetReturnFlag = true;
                                                     popUpSkillConfirmWindow(row);
                                                 });
    if (panel == nullptr) {
        return;
    }
    panel->setPosition(75, 7);
    baseLayer->addChild(panel, 1, kTagMySetCurrent);
    const engine::Size size = panel->getContentSize();
    // The box is attached to the panel, so it goes away with it when the panel is replaced.
    engine::Node* badge = capsule_parts::addCloseBox(
        panel, engine::Vec2(size.width - 50, size.height - 6),
        [this](engine::MenuItem*) { popUpStripMySetConfirm(); }, true);
    badge->setTag(1);
}

// The index is stored as the cell's tag, which is how renderMySetCellContent later knows the
// loadout to draw. With render false the cell is a blank placeholder that already has its final
// size.
engine::Node* StatusWindow::createMySetCell(int index, bool render) {
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(engine::Size(windowSize.width - 80, windowSize.height));
    cell->setTag(index);
    if (render) {
        renderMySetCellContent(cell);
    }
    return cell;
}

void StatusWindow::updateMySetCell(int index) {
    engine::ListView* list = mySetListOf(baseLayer);
    const int count = static_cast<int>(app->current_game_set.myset_list.size());
    if (list == nullptr || index < 0 || index >= count) {
        return;
    }
    if (engine::Node* cell = list->getItem(index)) {
        // Emptying the cell first keeps a second panel from being laid over the old one.
        cell->removeAllChildren();
        renderMySetCellContent(cell);
    }
}

// Converts the saved halves into the window's own structs so that loadouts and members share one
// panel builder. The arrays end with this call, so the builder must not keep the pointers. The
// empty RowAction gives the rows no handler.
Window* StatusWindow::createSkillWindowOfCharacter(const STRUCT_MYSET_DATA& set) {
    std::array<SKILL_DATA_TOP, 4> tops;
    std::array<SKILL_DATA_BOTTOM, 4> bottoms;
    for (size_t i = 0; i < 4; ++i) {
        capsule_halves::copyTop(set.equip_skill_top[i], tops[i]);
        capsule_halves::copyBottom(set.equip_skill_bottom[i], bottoms[i]);
    }
    return createSkillWindowOfCharacter(tops.data(), bottoms.data(), RowAction());
}

void StatusWindow::renderMySetCellContent(engine::Node* cell) {
    const auto& list = app->current_game_set.myset_list;
    // A null cell becomes index -1, so the range test below catches it along with bad tags.
    const int i = cell != nullptr ? cell->getTag() : -1;
    if (i < 0 || i >= static_cast<int>(list.size()) ||
        frontLayer->getChildByTag(kTagMySetBand) == nullptr) {
        return;
    }
    const STRUCT_MYSET_DATA& set = list[static_cast<size_t>(i)];
    const engine::Size cellSize = cell->getContentSize();
    Window* panel = createSkillWindowOfCharacter(set);
    if (panel == nullptr) {
        return;
    }
    const engine::Size panelSize = panel->getContentSize();
    const float scaled = panelSize.height * 0.75f;
    // The upper edge of the panel and the lower edge of its title bar meet here. A cell height of
    // 480 gives 480 - 30 - 6 - 22 = 422.
    const engine::Vec2 top(cellSize.width / 2,
                           cellSize.height - 30 - kBandHeight - kCellTitleHeight);
    // The anchor is set to the middle of the upper edge, so the panel shrinks towards that point
    // and still hangs directly below the title.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint(engine::Vec2(0.5f, 1));
    panel->setScale(0.75f);
    panel->setPosition(top);
    panel->setFrameColor(engine::Color3B(140, 140, 140));
    cell->addChild(panel, 1, kTagMySetCellPanel);

    const float barWidth = panelSize.width * 0.75f;
    auto* title =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), barWidth, kCellTitleHeight);
    title->setPosition(top.x - barWidth / 2, top.y);
    cell->addChild(title, 2, kTagMySetCellTitle);
    // Loadouts are counted from 1 on the screen, so index 0 is shown as number 1.
    if (engine::Label* name =
            CommonFunction::createLabel("我的组合" + CommonFunction::convertItoEm(i + 1), 16)) {
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        name->setPosition(6, 11);
        title->addChild(name, 1);
    }
    // Only a loadout that holds something gets a delete cross. Its tag carries the index, because
    // the handler receives nothing but the item.
    if (isExistMySetData(i)) {
        engine::Sprite* normal = capsule_parts::frameSprite("menu_x.png");
        normal->setColor(engine::Color3B(220, 50, 36));
        engine::Sprite* pressed = capsule_parts::frameSprite("menu_x.png");
        pressed->setColor(engine::Color3B(110, 25, 18));
        engine::MenuItem* remove = engine::MenuItem::create(
            normal, pressed, [this](engine::MenuItem* s) { popUpDeleteMySetConfirm(s); });
        remove->setTag(i);
        remove->setPosition(barWidth - normal->getContentSize().width / 2 + 8, 11);
        engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{remove});
        menu->setPosition(0, 0);
        title->addChild(menu, 2);
    }
    // What follows is the purchase offer, which only a locked loadout shows on top of its panel.
    if (set.is_unlocked) {
        return;
    }
    // Tested once while drawing, so a change in rare_money shows up only after the cell is drawn
    // again.
    const bool affordable = app->current_game_set.rare_money >= kMySetPrice;
    const float centreY = top.y - scaled / 2;
    engine::Sprite* plus = capsule_parts::frameSprite("menu_myset_plus.png");
    plus->setPosition(top.x, centreY + 2);
    if (!affordable) {
        plus->setColor(kGrey);
    }
    cell->addChild(plus, 3, kTagMySetCellPlus);
    engine::Sprite* gem = capsule_parts::frameSprite("menu_money_rare.png");
    gem->setAnchorPoint(engine::Vec2(0, 0.5f));
    gem->setScale(2);
    engine::Label* price = CommonFunction::createAlphabetLabel(std::to_string(kMySetPrice), 16);
    // The content size ignores the scale of 2, so the width is doubled by hand.
    const float gemWidth = gem->getContentSize().width * 2;
    const float priceWidth = price != nullptr ? price->getContentSize().width : 0;
    // Centres the gem and the price as one group. A gem of 32, a gap of 8 and a price of 30 make
    // 70, so the group starts 35 left of the middle.
    const float left = top.x - (gemWidth + 8 + priceWidth) / 2;
    gem->setPosition(left, centreY - 26);
    cell->addChild(gem, 3);
    if (price != nullptr) {
        price->setAnchorPoint(engine::Vec2(0, 0.5f));
        price->setPosition(left + gemWidth + 8, centreY - 26);
        if (!affordable) {
            price->setColor(engine::Color3B(255, 0, 0));
        }
        cell->addChild(price, 3, kTagMySetCellPrice);
    }
    const ButtonLook disabled{160, {0, 0, 0}};
    // The button is added inside the panel and shrinks with it, so it uses the unscaled panel size
    // to cover the whole panel.
    engine::MenuItem* buy = capsule_parts::button(
        panelSize, engine::Vec2(panelSize.width / 2, panelSize.height / 2),
        ButtonLook{160, {0, 0, 0}}, ButtonLook{128, {0, 0, 0}},
        [this](engine::MenuItem*) { popUpExtendMySetConfirm(); }, &disabled);
    buy->setTag(1);
    buy->setEnabled(affordable);
    engine::Menu* menu = CTableViewMenu::createWithArray({buy});
    menu->setPosition(0, 0);
    panel->getContentNode()->addChild(menu, 10, kTagMySetCellBuy);
}

// Expects the new loadout to be at the end of myset_list already. The cell is filled at once, as
// it may be right beside the cursor, and the jump then brings the current loadout back into place.
void StatusWindow::appendMySetCell() {
    engine::ListView* list = mySetListOf(baseLayer);
    if (list == nullptr) {
        return;
    }
    const int index = static_cast<int>(app->current_game_set.myset_list.size()) - 1;
    list->pushBackItem(createMySetCell(index, true));
    list->jumpToItem(mySetCursor, engine::Vec2(0.5f, 0), engine::Vec2(0.5f, 0));
}

// Makes index the current loadout and brings the dots, arrows and store boxes in line with it. An
// index outside the list changes nothing.
void StatusWindow::updateMySetListState(int index) {
    const int n = static_cast<int>(app->current_game_set.myset_list.size());
    if (index < 0 || index >= n) {
        return;
    }
    engine::ListView* list = mySetListOf(baseLayer);
    if (list != nullptr && index != mySetCursor) {
        // Looks one cell ahead in the direction of travel, so it is ready before the next step:
        // from 3 to 4 this is 5, and from 4 to 3 it is 2. The old cursor is needed for that, so it
        // is overwritten only afterwards.
        engine::Node* next = list->getItem(2 * index - mySetCursor);
        // A cell without children has not been drawn yet, and drawing a filled one again would
        // double its content.
        if (next != nullptr && next->getChildren().empty()) {
            renderMySetCellContent(next);
        }
    }
    mySetCursor = index;

    baseLayer->removeChildByTag(kTagMySetDots);
    engine::Layer* dots = engine::Layer::create();
    dots->setPosition(0, 0);
    baseLayer->addChild(dots, 1, kTagMySetDots);
    const float w = windowSize.width;
    // Dots stand 16 apart and move closer when they would not fit: 25 loadouts in a width of 320
    // give 12.8.
    const float step = std::min(w / static_cast<float>(n), 16.0f);
    for (int k = 0; k < n; ++k) {
        engine::Sprite* dot = capsule_parts::frameSprite("page_dot.png");
        // Centres the row of dots. With 3 dots, a step of 16 and a width of 320 they stand at x
        // 144, 160 and 176.
        dot->setPosition(
            (static_cast<float>(k) + 0.5f) * step + w / 2 - static_cast<float>(n) * step / 2, 216);
        dot->setColor(k == index ? engine::Color3B::WHITE : engine::Color3B(108, 108, 108));
        dots->addChild(dot, 0, k);
    }
    // Hiding the arrow does not stop its button, so the menu beside it is disabled too.
    auto show = [this](int arrowTag, int menuTag, bool on) {
        if (engine::Node* arrow = baseLayer->getChildByTag(arrowTag)) {
            arrow->setVisible(on);
        }
        if (auto* menu = dynamic_cast<engine::Menu*>(baseLayer->getChildByTag(menuTag))) {
            menu->setEnabled(on);
        }
    };
    // With 3 loadouts, index 0 has only the right arrow and index 2 only the left. A single
    // loadout has neither.
    show(kTagMySetLeftArrow, kTagMySetLeftMenu, index > 0);
    show(kTagMySetRightArrow, kTagMySetRightMenu, index < n - 1);
    auto store = [this](int tag, bool on) {
        auto* box = dynamic_cast<Window*>(baseLayer->getChildByTag(tag));
        if (box == nullptr) {
            return;
        }
        box->setFrameColor(on ? engine::Color3B::WHITE : kGrey);
        if (engine::Node* menu = box->getContentNode()->getChildByTag(1)) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(1))) {
                item->setEnabled(on);
            }
        }
    };
    // Loading needs a loadout that holds data. Saving needs only an unlocked one, which may still
    // be empty.
    store(kTagMySetLoad, isExistMySetData(index));
    store(kTagMySetSave, app->current_game_set.myset_list[static_cast<size_t>(index)].is_unlocked);
}

}  // namespace game
