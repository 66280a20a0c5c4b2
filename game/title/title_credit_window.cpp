/*
 * Shows the credits window and opens the links in it. popUpCreditWindow clears the title's own
 * controls and builds a header, a scrolling roll and a return bar under one node, so removing that
 * node closes everything. The roll is filled from top to bottom by RollCursor, which keeps the
 * height reached so far and lets each element push the next one down. Its texts come from a single
 * shared CreditRoll, and its buttons call static methods of Title that pass a URL to the platform.
 */
#include <cmath>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/title/credit_roll.h"
#include "game/title/invisible_button.h"
#include "game/title/title.h"

namespace game {

namespace {

constexpr engine::Color3B kYellow{254, 219, 24};
constexpr float kHeaderHeight = 44.0f;
// The roll is not measured: this height is fixed, and the layout runs down from it towards 0.
// Adding elements or enlarging gaps calls for a larger value, or the last ones end up below the
// scrollable area.
constexpr float kRollHeight = 1570.0f;
constexpr float kBarHeight = 44.0f;
constexpr const char* kSocialIcon = "menus/icon_twitter.png";
constexpr const char* kIdFont = "Helvetica-Bold";

// Lays the roll out top down: each element is placed by its top edge, and `top` moves to the
// element's bottom.
class RollCursor {
  public:
    // The parent is held as a plain pointer and must outlive the cursor. `top` is in the parent's
    // own coordinates, where y grows upwards.
    RollCursor(engine::Node* parent, float width, float top)
        : parent_(parent), width_(width), top_(top) {}

    float top() const { return top_; }
    void gap(float g) { top_ -= g; }

    engine::Label* label(const std::string& text, float size,
                         const engine::Color3B& color = engine::Color3B::WHITE) {
        engine::Label* label = CommonFunction::createLabel(text, size);
        // Anchoring at the top middle lets the cursor serve directly as the position. From 171, a
        // label 20 high moves the cursor to 151.
        label->setAnchorPoint(engine::Vec2(0.5f, 1));
        label->setPosition(width_ / 2, top_);
        label->setColor(color);
        parent_->addChild(label);
        top_ -= label->getContentSize().height;
        return label;
    }
    engine::Label* heading(const std::string& text) { return label(text, 16, kYellow); }
    // A name 4 under its heading.
    engine::Label* name(const std::string& text, float size = 16) {
        gap(4);
        return label(text, size);
    }

    // A node of the given size centred horizontally with its top at the cursor.
    void place(engine::Node* node, const engine::Size& size, bool floor = false) {
        // Works out the lower left corner, so the node must be one that is positioned by that
        // corner. In a width of 320, a node of 200 by 36 under a top of 500 goes to x 60 and y
        // 464.
        float x = (width_ - size.width) / 2;
        float y = top_ - size.height;
        // Rounding down puts the node on whole units. The cursor takes the rounded y as well, so
        // the next element starts from the edge as placed.
        if (floor) {
            x = std::floor(x);
            y = std::floor(y);
        }
        node->setPosition(x, y);
        parent_->addChild(node);
        top_ = y;
    }

    // A framed button window with a centred text.
    void linkWindow(float width, float height, const std::string& text, void (*open)()) {
        Window* window = Window::create(engine::Color3B::BLACK, 255, width, height);
        const engine::Vec2 centre(width / 2, height / 2);
        if (engine::Label* label = CommonFunction::createLabel(text, 16)) {
            label->setPosition(centre);
            window->getContentNode()->addChild(label);
        }
        // The lambda copies the function pointer, so the button goes on working after the cursor
        // itself is gone.
        window->getBackLayer()->addChild(createMenuAtOrigin(createInvisibleButton(
            engine::Size(width, height), centre, [open](engine::MenuItem*) { open(); })));
        place(window, window->getContentSize());
    }

    void socialIcon(void (*open)()) {
        engine::Sprite* normal = engine::Sprite::create(kSocialIcon);
        engine::Sprite* pressed = engine::Sprite::create(kSocialIcon);
        // Without both pictures the icon is left out and the cursor stays put, so what follows
        // moves up.
        if (normal == nullptr || pressed == nullptr) {
            return;
        }
        pressed->setColor(engine::Color3B::GRAY);
        engine::MenuItem* icon =
            engine::MenuItem::create(normal, pressed, [open](engine::MenuItem*) { open(); });
        icon->setScale(0.25f);
        // The content size does not include the scale, so it is multiplied here: an icon 128 high
        // takes up 32, with its centre 16 below the cursor.
        const engine::Size size = icon->getContentSize() * 0.25f;
        icon->setPosition(width_ / 2, top_ - size.height / 2);
        parent_->addChild(createMenuAtOrigin(icon));
        top_ -= size.height;
    }

    engine::LayerColor* strip(const engine::Color4B& color, float height, const std::string& text) {
        engine::LayerColor* strip = engine::LayerColor::create(color, width_, height);
        if (engine::Label* label = CommonFunction::createLabel(text, 16)) {
            label->setPosition(width_ / 2, height / 2);
            strip->addChild(label);
        }
        place(strip, strip->getContentSize());
        return strip;
    }

  private:
    engine::Node* parent_;
    float width_;
    float top_;
};

void openLink(const std::string& url) {
    CommonFunction::playEffect("decision.m4a");
    AppPlatform::openUrl(url);
}

}  // namespace

// Hands out the one roll, made on the first call, as a changeable reference. buildCreditRoll reads
// it each time the window opens, so a change shows at the next opening.
CreditRoll& creditRoll() {
    static CreditRoll roll;
    return roll;
}

void Title::popUpCreditWindow() {
    removeChildByTag(kTagDataWindow, true);
    // Ends an intro that is still running and puts the title in its waiting state. The
    // tap-anywhere menu and START label that this creates are then removed again, leaving the
    // title and the credits button behind the window.
    inputWaitTitle();
    removeChildByTag(kTagFullScreenMenu, true);
    removeChildByTag(kTagStartLabel, true);
    CommonFunction::playEffect("decision.m4a");

    engine::Node* window = engine::Node::create();
    window->setPosition(0, 0);
    addChild(window, 100, kTagCreditWindow);
    // Covers the whole screen with an empty callback, so a tap it receives does nothing.
    window->addChild(createMenuAtOrigin(createInvisibleButton(winSize, centre(), {}, 0)));

    const float w = winSize.width;
    const float h = winSize.height;
    // The three amounts taken off add up to 88, the y at which the window is placed, so it reaches
    // exactly to the top of the screen. Change both together.
    Window* main = Window::create(engine::Color3B::BLACK, 255, w, h - 50 - 16 - 22);
    main->setAnchorPoint(engine::Vec2(0, 0));
    main->setPosition(0, 88);
    main->getBackLayer()->setOpacity(246);
    window->addChild(main);
    const float W = main->getContentSize().width;
    const float H = main->getContentSize().height;

    // The background has opacity 0, so the header adds its text without covering the window's
    // colour.
    engine::LayerColor* header = engine::LayerColor::create(
        engine::Color4B(main->getBackLayer()->getColor(), 0), W, kHeaderHeight);
    header->setPosition(0, H - kHeaderHeight);
    if (engine::Label* label = CommonFunction::createLabel("信息", 16)) {
        label->setPosition(W / 2, kHeaderHeight / 2);
        header->addChild(label);
    }
    main->addChild(header, 1);
    main->addHorizontalLine(W, engine::Vec2(0, H - kHeaderHeight));

    engine::ScrollView* scroll =
        engine::ScrollView::create(engine::Size(W, H - kHeaderHeight), buildCreditRoll(W));
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    scroll->setPosition(0, 0);
    // Starts the roll at its top instead of its bottom. With H at 392 the view is 348 high and the
    // offset is -1222, which puts the roll's upper edge at 1570 - 1222 = 348.
    scroll->setContentOffset(engine::Vec2(0, H - kHeaderHeight - kRollHeight));
    main->addChild(scroll, 1);

    main->setScaleY(0);
    main->runAction(engine::ScaleTo::create(0.2f, 1.0f, 1.0f));

    Window* back = Window::create(engine::Color3B::BLACK, 255, w - 20, kBarHeight);
    back->setPosition(10, 66);
    const engine::Size backSize = back->getContentSize();
    const engine::Vec2 backCentre(backSize.width / 2, backSize.height / 2);
    if (engine::Label* label = CommonFunction::createLabel("返回", 16)) {
        label->setPosition(backCentre);
        back->getContentNode()->addChild(label, 1);
    }
    // The tag is the one Title uses for its full-screen menu, but this menu hangs under the bar's
    // back layer and not under Title itself.
    back->getBackLayer()->addChild(
        createMenuAtOrigin(createInvisibleButton(
            backSize, backCentre, [this](engine::MenuItem*) { popDownCreditWindow(); })),
        0, kTagFullScreenMenu);
    window->addChild(back);
    back->setScaleY(0);
    // Waits out the 0.2 seconds in which the main window unfolds, so the bar opens after it.
    back->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                             engine::ScaleTo::create(0.07f, 1.0f, 1.0f)));
}

engine::Node* Title::buildCreditRoll(float W) {
    const CreditRoll& roll = creditRoll();
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(W, kRollHeight));
    container->setAnchorPoint(engine::Vec2(0, 0));
    container->setPosition(0, 0);

    engine::LayerColor* box =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), W, 186);
    box->setPosition(0, kRollHeight - 186);
    container->addChild(box);
    // Elements in the box use the box's own coordinates, hence a second cursor that starts at 186.
    RollCursor inBox(box, W, 186);
    inBox.gap(15);
    inBox.heading("企划·开发");
    inBox.name(roll.developer, 24);
    inBox.gap(2 * margin);
    inBox.linkWindow(W / 2, 44, "其他应用", &Title::openTolvaneHp);
    inBox.gap(2 * margin);
    inBox.socialIcon(&Title::openTolvaneTwitter);

    // Continues in the container's coordinates from the lower edge of the box, at 1570 - 186 =
    // 1384.
    RollCursor cursor(container, W, box->getPositionY());
    cursor.gap(15);
    cursor.heading("中文版制作·发行");
    engine::Label* name = cursor.name(roll.publisher);
    // Points into the shared roll, which lives as long as the program, so no text is copied.
    const std::pair<const char*, const std::string*> roles[] = {
        {"翻译", &roll.translation}, {"测试", &roll.testing},        {"设计", &roll.design},
        {"程序", &roll.programming}, {"代表", &roll.representative}, {"导演", &roll.director},
    };
    for (const auto& [heading, credited] : roles) {
        // A heading's top lies 2.5 names' heights and two margins under the last name's top.
        const float nameTop = name->getPositionY();
        // Moves the cursor to a computed height whatever its present one. With the last name's top
        // at 1300, a height of 20 and a margin of 6, the heading starts at 1300 - 50 - 12 = 1238.
        cursor.gap(cursor.top() - (nameTop - 2.5f * name->getContentSize().height - 2 * margin));
        cursor.heading(heading);
        // The next pass measures from this label, so `name` has to follow along.
        name = cursor.name(*credited);
    }
    cursor.gap(2 * margin);
    cursor.socialIcon(&Title::openHadleyTwitter);
    cursor.gap(30);
    cursor.heading("音频制作");
    cursor.name(roll.audio);
    cursor.gap(2 * margin);
    cursor.socialIcon(&Title::openCorwinTwitter);

    cursor.gap(30);
    cursor.strip(engine::Color4B(255, 255, 255, 32), 44, "著作权");

    cursor.gap(30);
    Window* powered = Window::create(engine::Color3B::BLACK, 255, 0.75f * W, 68);
    const engine::Size poweredSize = powered->getContentSize();
    const engine::Vec2 poweredCentre(poweredSize.width / 2, poweredSize.height / 2);
    // Both lines are positioned at the window's centre and kept apart by their anchors. For labels
    // 20 high, -0.1 puts the first one's bottom 2 above the centre and 1.1 puts the second one's
    // top 2 below it.
    for (const auto& [text, anchorY] :
         {std::pair<std::string, float>{"Powered by", -0.1f}, {roll.engine, 1.1f}}) {
        if (engine::Label* label = CommonFunction::createAlphabetLabel(text, 16)) {
            label->setBold(true);
            label->setAnchorPoint(engine::Vec2(0.5f, anchorY));
            label->setPosition(poweredCentre);
            powered->getContentNode()->addChild(label);
        }
    }
    powered->getBackLayer()->addChild(createMenuAtOrigin(createInvisibleButton(
        poweredSize, poweredCentre, [](engine::MenuItem*) { Title::openlicense(); })));
    cursor.place(powered, poweredSize);

    cursor.gap(30);
    cursor.strip(engine::Color4B(191, 223, 255, 64), 60, "辅助");
    cursor.gap(15 + margin);
    cursor.label("你的辅助ＩＤ", 16);
    cursor.gap(2 * margin);
    engine::LayerColor* idBox =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), 0.65f * W, 36);
    const std::string& id = app->const_game_set.support_id;
    // With no ID yet, a full-width blank is drawn in its place, so the label still gets a text.
    if (engine::Label* label = engine::Label::create(id.empty() ? "　" : id, kIdFont, 18)) {
        label->setPosition(std::floor(idBox->getContentSize().width / 2),
                           std::floor(idBox->getContentSize().height / 2));
        idBox->addChild(label);
    }
    cursor.place(idBox, idBox->getContentSize(), true);

    cursor.gap(30);
    cursor.linkWindow(0.75f * W, 44, "报告BUG等", &Title::openTolvaneSupport);
    cursor.gap(30);
    cursor.linkWindow(0.75f * W, 44, "隐私条款", &Title::openPrivacyPolicy);
    return container;
}

// inputWaitTitle brings back the START label and the tap-anywhere menu that opening the window
// took away.
void Title::popDownCreditWindow() {
    CommonFunction::playEffect("cancel.m4a");
    removeChildByTag(kTagCreditWindow, true);
    inputWaitTitle();
}

// Like the link methods below, this is static so that it fits the plain function pointers
// RollCursor takes. The address is looked up when the button is tapped, not when the roll is
// built.
void Title::openTolvaneHp() {
    openLink(AppPlatform::links().publisherHome);
}

void Title::openTolvaneTwitter() {
    openLink(AppPlatform::links().developerSocial);
}

void Title::openHadleyTwitter() {
    openLink(AppPlatform::links().directorSocial);
}

void Title::openCorwinTwitter() {
    openLink(AppPlatform::links().audioSocial);
}

void Title::openlicense() {
    openLink(AppPlatform::links().engineSite);
}

void Title::openTolvaneSupport() {
    openLink(AppPlatform::links().support);
}

void Title::openPrivacyPolicy() {
    openLink(AppPlatform::links().privacyPolicy);
}

}  // namespace game
