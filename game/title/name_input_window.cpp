#include "game/title/name_input_window.h"

#include <algorithm>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/rule_enums.h"
#include "game/core/window.h"
#include "game/field/field_hand_back.h"
#include "game/title/invisible_button.h"

namespace game {

namespace {

constexpr const char* kMenuSheet = "menus/textureatlas/menu1.plist";
constexpr const char* kFont = "fonts/misaki_gothic.ttf";
constexpr const char* kRightsNotice = "(C) CROWNBAND PROJECT";
constexpr const char* kDefaultName = "修马";
constexpr engine::Color3B kBlue{24, 117, 155};
constexpr engine::Color3B kYellow{254, 219, 24};
constexpr float kFrameSize = 18.0f;
constexpr float kSpriteTick = 0.5f;
constexpr float kTypingTick = 0.1f;

// The welcome cut into display units: printable ASCII and line-break bytes stand alone, any
// other byte starts a three-byte character. A unit cut short by the end keeps what is there.
std::vector<std::string> displayUnits(const std::string& text) {
    std::vector<std::string> units;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool single = (byte >= 32 && byte <= 126) || (byte >= 10 && byte <= 13);
        const size_t length = single ? 1 : 3;
        units.push_back(text.substr(i, length));
        i += length;
    }
    return units;
}

}  // namespace

NameInputWindow* NameInputWindow::create(engine::Node* parent) {
    auto* window = new NameInputWindow();
    if (!window->init(parent)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

NameInputWindow::~NameInputWindow() {
    if (engine::Director* director = engine::Director::peekInstance()) {
        if (touchListener) {
            director->getTouchDispatcher().removeListener(touchListener.get());
        }
        unschedule(&NameInputWindow::tick);
    }
    removeAllChildrenWithCleanup(true);
}

bool NameInputWindow::init(engine::Node* parent) {
    if (!engine::Layer::init()) {
        return false;
    }
    parentNode = parent;
    touchListener = engine::listenToTouches(this, true);

    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kMenuSheet);
    app = GameState::getInstance();
    winSize = engine::Director::getInstance().getWinSize();
    const float w = winSize.width;
    const float h = winSize.height;
    setContentSize(engine::Size(w, h - 50));
    turnTimer = 0;
    turnStarted = false;
    inputName.clear();
    messageChars.clear();

    addChild(engine::LayerColor::create(engine::Color4B(kBlue, 255), w, h));
    engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, 70);
    addChild(bar);
    if (engine::Label* notice = CommonFunction::createAlphabetLabel(kRightsNotice, 16)) {
        notice->setPosition(w / 2, 50 + notice->getContentSize().height / 2);
        bar->addChild(notice);
    }

    Window* frame = Window::create(engine::Color3B::BLACK, 255, 280, 180);
    frame->setPosition(w / 2 - 140, h * 0.75f - 90);
    addChild(frame);

    engine::Label* prompt = CommonFunction::createLabel("请输入名字", 16);
    prompt->setPosition(w / 2, h * 0.75f);
    addChild(prompt);
    const float promptHeight = prompt->getContentSize().height;

    const std::string& graphic = app->current_game_set.player_file_source;
    if (!graphic.empty()) {
        heroSprite = engine::Sprite::create(graphic);
        if (heroSprite) {
            heroSprite->setTextureRect(engine::Rect(0, 0, kFrameSize, kFrameSize));
            heroSprite->setScale(2.0f);
            heroSprite->setPosition(prompt->getPositionX(),
                                    prompt->getPositionY() + promptHeight + 32);
            addChild(heroSprite);
        }
    }

    if (engine::Label* hint = CommonFunction::createLabel("※ 无法使用汉字与特殊记号", 8)) {
        hint->setAnchorPoint(engine::Vec2(0.5f, 1));
        hint->setPosition(prompt->getPositionX(), frame->getPositionY() - 10);
        addChild(hint, 100);
    }

    Window* inputFrame = Window::create(engine::Color3B::BLACK, 255, 158, 46);
    inputFrame->setPosition(w / 2 - 79, prompt->getPositionY() - promptHeight - 46);
    inputFrame->getBackLayer()->setColor(engine::Color3B(208, 208, 208));
    addChild(inputFrame);

    engine::NineSliceSprite* background = engine::NineSliceSprite::createWithSpriteFrameName(
        "edit_box.png", engine::Rect(0, 0, 1, 1));
    engine::EditBox* box = engine::EditBox::create(engine::Size(158 - 14, 46 - 15), background);
    box->setPosition(inputFrame->getPositionX() + 79, inputFrame->getPositionY() + 23);
    box->setDelegate(this);
    box->setReturnType(engine::EditBox::ReturnType::Done);
    box->setInputMode(engine::EditBox::InputMode::SingleLine);
    box->setFontColor(engine::Color3B::BLACK);
    box->setFont(kFont, 16);
    box->setMaxLength(kHeroNameMaxCharacters);
    box->setPlaceHolder("ＵＳＥＲＮＡＭＥ");
    box->setPlaceholderFont(kFont, 16);
    addChild(box, 100, kTagEditBox);

    reInputName();
    schedule(&NameInputWindow::tick, kSpriteTick);
    return true;
}

bool NameInputWindow::onTouchBegan(engine::Touch* /*touch*/) {
    return true;
}

void NameInputWindow::onTouchMoved(engine::Touch* /*touch*/) {}

void NameInputWindow::onTouchEnded(engine::Touch* /*touch*/) {}

void NameInputWindow::onTouchCancelled(engine::Touch* /*touch*/) {}

void NameInputWindow::editBoxEditingDidBegin(engine::EditBox* /*box*/) {
    popDownConfirmWindow();
}

void NameInputWindow::editBoxEditingDidEnd(engine::EditBox* /*box*/) {}

void NameInputWindow::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& /*text*/) {}

void NameInputWindow::editBoxReturn(engine::EditBox* box) {
    std::string name = getDecentNameString(box->getText());
    if (name.empty()) {
        name = kDefaultName;
    }
    box->setText(name);
    inputName = name;
    popUpConfirmWindow();
}

void NameInputWindow::popUpConfirmWindow() {
    CommonFunction::playEffect("decision.m4a");
    popDownConfirmWindow();

    const float w = winSize.width;
    Window* window = Window::create(engine::Color3B::BLACK, 255, w + 12, 140);
    window->setPosition(w / 2 - (w + 12) / 2, 98);
    addChild(window, 100, kTagConfirmWindow);
    const float W = window->getContentSize().width;
    const float H = window->getContentSize().height;
    engine::Node* content = window->getContentNode();
    float top = H - 15 - 10;
    for (const std::string& line :
         {std::string("你的名字是"), inputName, std::string("，确定吗？")}) {
        engine::Label* label = CommonFunction::createLabel(line, 16);
        label->setAnchorPoint(engine::Vec2(0.5f, 1));
        label->setPosition(W / 2, top);
        if (line == inputName) {
            label->setColor(kYellow);
        }
        content->addChild(label);
        top -= label->getContentSize().height + 4;
    }

    Window* bar = Window::create(engine::Color3B::BLACK, 255, w - 32, 44);
    const float barWidth = bar->getContentSize().width;
    bar->setPosition(W / 2 - barWidth / 2, -0.25f * 44);
    content->addChild(bar);
    const engine::Size half(barWidth / 2, 44);
    const engine::Vec2 yesAt(barWidth / 4, 22);
    const engine::Vec2 noAt(3 * barWidth / 4, 22);
    engine::Menu* menu = engine::Menu::create(
        createInvisibleButton(half, yesAt, [this](engine::MenuItem*) { decisionName(); }),
        createInvisibleButton(half, noAt, [this](engine::MenuItem*) { reInputName(); }));
    menu->setPosition(0, 0);
    bar->getBackLayer()->addChild(menu);
    for (const auto& [text, at] :
         {std::pair<const char*, engine::Vec2>{"是", yesAt}, {"否", noAt}}) {
        engine::Label* label = CommonFunction::createLabel(text, 16);
        label->setPosition(at);
        bar->getContentNode()->addChild(label);
    }

    window->setScaleY(0);
    window->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                               engine::ScaleTo::create(0.1f, 1.0f, 1.0f)));
}

void NameInputWindow::popDownConfirmWindow() {
    engine::Node* window = getChildByTag(kTagConfirmWindow);
    if (window == nullptr) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // A closing window no longer counts as open, so it is neither closed twice nor found
    // in place of its successor.
    window->setTag(-1);
    window->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.1f, 1.0f, 0.0f),
        engine::CallFuncN::create([this](engine::Node* node) { removeNode(node); })));
}

void NameInputWindow::reInputName() {
    auto* box = getChildByTag<engine::EditBox>(kTagEditBox);
    if (box == nullptr) {
        return;
    }
    box->runAction(engine::Sequence::create(engine::DelayTime::create(0.01f),
                                            engine::CallFuncN::create([](engine::Node* node) {
                                                static_cast<engine::EditBox*>(node)->openKeyboard();
                                            })));
}

void NameInputWindow::decisionName() {
    CommonFunction::playEffect("decision.m4a");
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    game.player_name = inputName;
    for (STRUCT_STATUS_DATA& member : game.party) {
        if (member.no == 0) {
            member.name = game.player_name;
            break;
        }
    }

    const float w = winSize.width;
    const float h = winSize.height;
    const float coverHeight = h - 50 - 20;
    engine::MenuItem* cover = createInvisibleButton(engine::Size(w, coverHeight),
                                                    engine::Vec2(w / 2, coverHeight / 2 + 70));
    for (engine::Node* image : {cover->getNormalImage(), cover->getSelectedImage()}) {
        image->setOpacity(255);
        image->setColor(kBlue);
    }
    addChild(createMenuAtOrigin(cover), 100);

    engine::Label* welcome = CommonFunction::createLabel("", 16);
    welcome->setPosition(w / 2, h / 2 + 70);
    addChild(welcome, 100, kTagWelcomeLabel);

    messageChars = displayUnits("欢迎你！" + game.player_name + "！");
    std::reverse(messageChars.begin(), messageChars.end());
    schedule(&NameInputWindow::tickMessage, kTypingTick);
}

void NameInputWindow::tickMessage(float /*dt*/) {
    auto* welcome = getChildByTag<engine::Label>(kTagWelcomeLabel);
    if (welcome != nullptr && !messageChars.empty()) {
        CommonFunction::playEffect("message.m4a");
        welcome->setString(welcome->getString() + messageChars.back());
        messageChars.pop_back();
        return;
    }
    if (!messageChars.empty()) {
        return;
    }
    unschedule(&NameInputWindow::tickMessage);
    const float w = winSize.width;
    const float h = winSize.height;
    engine::LayerColor* line =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), w, 2);
    line->setPosition(-w, h / 2);
    addChild(line, 100);
    line->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2f), engine::MoveTo::create(0.6f, engine::Vec2(0, h / 2)),
        engine::DelayTime::create(0.4f),
        engine::CallFunc::create([this] { playExitSoundEffect(); }),
        engine::ScaleTo::create(0.3f, h * 0.5f), engine::DelayTime::create(0.7f),
        engine::CallFunc::create([this] { exitNameInputWindow(); })));
}

void NameInputWindow::tick(float dt) {
    if (heroSprite == nullptr) {
        return;
    }
    engine::Rect rect = heroSprite->getTextureRect();
    rect.origin.x = rect.origin.x < kFrameSize ? kFrameSize : 0;
    heroSprite->setTextureRect(rect);
    turnTimer += dt;
    if (turnTimer > 10) {
        turnStarted = true;
    }
    if (!turnStarted || turnTimer <= 3) {
        return;
    }
    turnTimer = 0;
    rect.origin.y = static_cast<float>(engine::randomU32() & 3u) * kFrameSize;
    heroSprite->setTextureRect(rect);
}

void NameInputWindow::playExitSoundEffect() {
    CommonFunction::playEffect("level_up.m4a");
}

void NameInputWindow::removeNode(engine::Node* node) {
    node->removeFromParentAndCleanup(true);
}

void NameInputWindow::exitNameInputWindow() {
    // Opened by any other parent, the window stays after the white-out.
    if (auto* field = dynamic_cast<FieldHandBack*>(parentNode)) {
        field->feedBackNameInputWindow();
    }
}

}  // namespace game
