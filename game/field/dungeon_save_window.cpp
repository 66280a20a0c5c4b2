/*
 * Runs the save window: four choices, the result of a save, and a warning before leaving without
 * one. popUpSaveWindow puts an empty layer under kTagMenuWindow, and saveGame and confirmBackTitle
 * find it again by that tag and swap its children, tagged kTagMessage and kTagChoice. Each path
 * ends in popDownMenuChildWindow, which returns to the field, or in goBackTitle.
 */
#include <string>
#include <vector>

#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr int kMenuZ = 100;
// These two tags count within the window's layer, not within the field. confirmBackTitle gives
// kTagChoice to its own node once the four choices are gone.
constexpr int kTagMessage = 1;
constexpr int kTagChoice = 2;
constexpr float kBarTop = 100.0f;  // the menu bar's upper edge
// Unseen at rest and a half-clear white when pressed, so the text and lines of the window serve as
// the button's face.
const ButtonLook kClear{0, engine::Color3B::WHITE};
const ButtonLook kLit{128, engine::Color3B::WHITE};

// The text at the upper left of the message window's content.
void showMessage(Window* window, const std::string& text) {
    if (engine::Label* label = CommonFunction::createLabel(text, 16)) {
        // The anchor is the text's upper left corner, so longer text grows downwards from a point
        // 15 in from both edges. Text already there is not removed; saveGame clears the content
        // first.
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setPosition(15, window->getContentSize().height - 15);
        window->getContentNode()->addChild(label);
    }
}

engine::Label* centredLabel(const std::string& text, const engine::Vec2& at) {
    engine::Label* label = CommonFunction::createLabel(text, 16);
    if (label) {
        label->setAlignment(engine::TextAlignment::Center);
        label->setColor(engine::Color3B::WHITE);
        label->setPosition(at);
    }
    return label;
}

}  // namespace

void Dungeon::popUpSaveWindow() {
    if (!preMenu()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    engine::Layer* layer = engine::Layer::create();
    // The layer is attached before it is filled, so from here on the field's tick stands still and
    // the handlers below can find it by tag.
    openMenuWindow(layer, engine::Vec2(0, 0));
    // Darkens the field and swallows stray taps.
    layer->addChild(
        createScreenButtonMenu(winSize_, {96, engine::Color3B::BLACK}, [](engine::MenuItem*) {}));

    Window* message = Window::create(engine::Color3B::BLACK, 220, winSize_.width, 90);
    message->setPosition(0, winSize_.height - 90);
    layer->addChild(message, 0, kTagMessage);
    showMessage(message, "要怎么做呢？");

    // On a screen 320 wide the window is 288 by 144 and starts at x 16. The lines cut it into four
    // cells of 144 by 72, with cancel centred at (72, 36) and save and quit at (216, 108).
    const float w = winSize_.width - 32, h = w / 2;
    Window* choice = Window::create(engine::Color3B::BLACK, 255, w, h);
    choice->setPosition((winSize_.width - w) / 2, kBarTop);
    layer->addChild(choice, kMenuZ, kTagChoice);
    choice->addHorizontalLine(w, engine::Vec2(0, h / 2));
    choice->addVerticalLine(h, engine::Vec2(w / 2, 0));

    struct Field {
        const char* text;
        engine::Vec2 centre;
        ButtonLook normal, pressed;
        std::function<void(engine::MenuItem*)> tap;
        // saveGame reads this to tell its two buttons apart: 1 means go on playing, another value
        // means leave for the title.
        int tag;
    };
    const Field fields[] = {
        {"取消",
         {w / 4, h / 4},
         kClear,
         kLit,
         [this](engine::MenuItem*) { popDownMenuChildWindow(); },
         -1},
        {"存档并\n继续游戏",
         {w * 3 / 4, h / 4},
         kClear,
         kLit,
         [this](engine::MenuItem* sender) { saveGame(sender); },
         1},
        {"放弃存档\n结束游戏",
         {w / 4, h * 3 / 4},
         {128, engine::Color3B::RED},
         {128, CommonFunction::sumColor(engine::Color3B::RED, 255, 255, 255)},
         [this](engine::MenuItem*) { confirmBackTitle(); },
         -1},
        {"存档后\n结束游戏",
         {w * 3 / 4, h * 3 / 4},
         kClear,
         kLit,
         [this](engine::MenuItem* sender) { saveGame(sender); },
         -1},
    };
    std::vector<engine::MenuItem*> items;
    for (const Field& field : fields) {
        engine::MenuItem* item =
            createFieldButton(field.normal, field.pressed, engine::Size(w / 2, h / 2), field.tap);
        item->setPosition(field.centre);
        item->setTag(field.tag);
        items.push_back(item);
        if (engine::Label* label = centredLabel(field.text, field.centre)) {
            choice->getContentNode()->addChild(label);
        }
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(0, 0);
    choice->getBackLayer()->addChild(menu);
}

void Dungeon::saveGame(engine::MenuItem* sender) {
    CommonFunction::playEffect("decision.m4a");
    const bool saved = CommonFunction::saveGame();
    engine::Node* layer = getChildByTag(kTagMenuWindow);
    auto* message = layer ? dynamic_cast<Window*>(layer->getChildByTag(kTagMessage)) : nullptr;
    // Without the layer or its message window there is nowhere to show a result, so the window
    // closes. The save itself has already been tried by then.
    if (!message) {
        popDownMenuChildWindow();
        return;
    }
    message->getContentNode()->removeAllChildren();
    layer->removeChildByTag(kTagChoice);
    // A failed save never leaves for the title: the progress would be lost.
    const bool toTitle = saved && sender && sender->getTag() != 1;
    showMessage(message, saved ? "进度已保存。" : "存档失败。");
    // Covers the whole screen, so a tap anywhere ends the message. After a good save tag 1 returns
    // to the field and tag -1 goes to the title; after a failed one both return to the field.
    layer->addChild(createScreenButtonMenu(winSize_, kClear, [this, toTitle](engine::MenuItem*) {
        if (toTitle) {
            goBackTitle();
        } else {
            popDownMenuChildWindow();
        }
    }));
}

void Dungeon::confirmBackTitle() {
    engine::Node* layer = getChildByTag(kTagMenuWindow);
    if (!layer) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    layer->removeChildByTag(kTagMessage);
    layer->removeChildByTag(kTagChoice);
    engine::Node* node = engine::Node::create();
    // One node holds the warning, the answers and the tap catcher, so they are placed as a group
    // and go away together with the layer.
    layer->addChild(node, kMenuZ, kTagChoice);
    node->setPosition(0, 0);
    node->addChild(createScreenButtonMenu(winSize_, kClear, [](engine::MenuItem*) {}));

    Window* warning = Window::create(engine::Color3B::BLACK, 220, winSize_.width, 200);
    // The warning begins 22 points above the bar's edge while the answer window, 44 high, begins
    // at the edge, so the answers cover the lowest 22 points of the warning.
    warning->setPosition(0, kBarTop + 22);
    warning->getBackLayer()->setColor(CommonFunction::sumColor(engine::Color3B::BLACK, 255, 0, 0));
    node->addChild(warning);
    const char* lines[] = {"不存档", "将丢失目前为止的进度。", "真的要结束游戏吗？"};
    for (int i = 0; i < 3; ++i) {
        if (engine::Label* label = CommonFunction::createLabel(lines[i], 16)) {
            label->setAnchorPoint(engine::Vec2(0.5f, 1));
            // Each line hangs from its top edge. With labels 20 high in the window of 200, the
            // tops are at 150, 126 and 102.
            label->setPosition(warning->getContentSize().width / 2,
                               warning->getContentSize().height * 0.75f -
                                   float(i) * (label->getContentSize().height + 4));
            warning->getContentNode()->addChild(label);
        }
    }

    const float w = winSize_.width - 32, h = 44;
    Window* yesNo = Window::create(engine::Color3B::BLACK, 220, w, h);
    yesNo->setPosition((winSize_.width - w) / 2, kBarTop);
    node->addChild(yesNo);
    const std::pair<const char*, float> answers[] = {{"是", w / 4}, {"否", w * 3 / 4}};
    for (const auto& [text, x] : answers) {
        // The position decides the meaning: the answer in the left half is yes. At a width of 288
        // the centres are 72 and 216, against a middle of 144.
        const bool yes = x < w / 2;
        if (engine::Label* label = centredLabel(text, engine::Vec2(x, h / 2))) {
            yesNo->getContentNode()->addChild(label, 1);
        }
        engine::MenuItem* item =
            createFieldButton(kClear, kLit, engine::Size(w / 2, h), [this, yes](engine::MenuItem*) {
                if (yes) {
                    goBackTitle();
                } else {
                    // No closes the whole save window and does not return to the four choices.
                    popDownMenuChildWindow();
                }
            });
        item->setPosition(x, h / 2);
        engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{item});
        menu->setPosition(0, 0);
        yesNo->getBackLayer()->addChild(menu);
    }
    // Starts flat and opens to full height in 0.07 s.
    yesNo->setScaleY(0);
    yesNo->runAction(engine::ScaleTo::create(0.07f, 1.0f, 1.0f));
}

}  // namespace game
