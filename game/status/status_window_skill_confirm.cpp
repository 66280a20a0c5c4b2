/*
 * Shows one skill slot of the current party member, with its description, owner, SP gauge, page
 * dots and share buttons, and lets the player step through the four slots. Entry points set
 * currentSkillSlot and then go through renderSkillConfirmWindowWrapper, which adds the sound to
 * renderSkillConfirmWindow. The shared slideFlag chooses between a full rebuild and an update in
 * place: code that changes or slides the slot sets it before rendering, and a completed render
 * clears it. On an update the holder window survives, so its title is refreshed separately by
 * updateSkillConfirmHolderWindow.
 */
#include <algorithm>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/gauge.h"
#include "game/core/window.h"
#include "game/status/status_use_skill_parts.h"
#include "game/status/status_window.h"
#include "game/status/status_window_skill_tags.h"

namespace game {

namespace {

using namespace skillconfirm;

constexpr engine::Color3B kSpBlue{96, 192, 255};
constexpr float kSlideStep = 25.0f;

// A member counts as dead when status 1 appears anywhere in the list, whatever other statuses are
// present.
bool isDead(const StatusWindow::STATUS_DATA& member) {
    return std::find(member.current_status.begin(), member.current_status.end(), 1) !=
           member.current_status.end();
}

// Slot 0 is titled as the main skill; slots 1 to 3 are titled as sub-skills with their number.
std::string slotTitle(const StatusWindow::STATUS_DATA& member, int slot) {
    const std::string slotName =
        slot == 0 ? std::string("主技能") : "副技能" + CommonFunction::convertItoEm(slot);
    return member.name + "的" + slotName;
}

// A share icon: normal, pressed a little darker, disabled much darker.
engine::MenuItem* shareButton(const std::string& file, float height,
                              engine::MenuItem::Callback callback) {
    // The three states are tinted separately, so each needs a sprite of its own. An image that
    // fails to load becomes an empty sprite, which keeps the tinting and the size lookup below
    // working.
    engine::Sprite* images[3] = {engine::Sprite::create(file), engine::Sprite::create(file),
                                 engine::Sprite::create(file)};
    for (engine::Sprite*& image : images) {
        if (!image) {
            image = engine::Sprite::create();
        }
    }
    images[1]->setColor(engine::Color3B(166, 166, 166));
    images[2]->setColor(engine::Color3B(96, 96, 96));
    engine::MenuItem* item =
        engine::MenuItem::create(images[0], images[1], images[2], std::move(callback));
    const float own = images[0]->getContentSize().height;
    // Scales the icon to the requested height: a 96-high image asked for at 48 gets 0.5. An empty
    // sprite has height 0, and the test avoids dividing by it.
    if (own > 0) {
        item->setScale(height / own);
    }
    return item;
}

// Zero-length tints switch the colour at once, giving half a second grey and half a second at full
// brightness.
void blinkForever(engine::Node* arrow) {
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0, 128, 128, 128), engine::DelayTime::create(0.5f),
        engine::TintTo::create(0, 255, 255, 255), engine::DelayTime::create(0.5f))));
}

}  // namespace

// The sender's tag is the slot number, and values outside 0 to 3 are ignored before
// currentSkillSlot changes.
void StatusWindow::popUpSkillConfirmWindow(engine::MenuItem* sender) {
    if (!sender || sender->getTag() < 0 || sender->getTag() > 3) {
        return;
    }
    currentSkillSlot = sender->getTag();
    renderSkillConfirmWindowWrapper();
}

void StatusWindow::renderSkillConfirmWindowWrapper() {
    CommonFunction::playEffect("decision.m4a");
    renderSkillConfirmWindow();
}

// Draws without a sound. It returns early for an index out of range or for a member numbered -1,
// in which case slideFlag keeps its value.
void StatusWindow::renderSkillConfirmWindow() {
    if (currentTab < 0 || currentTab > 3 || currentSkillSlot < 0 || currentSkillSlot > 3 ||
        members[size_t(currentTab)].no == -1) {
        return;
    }
    removeChildByTag(kTagTouchBlocker);
    const STATUS_DATA& member = members[size_t(currentTab)];
    const SKILL_DATA_TOP& top = member.tops[size_t(currentSkillSlot)];
    const SKILL_DATA_BOTTOM& bottom = member.bottoms[size_t(currentSkillSlot)];
    const std::string fullName = top.name + bottom.name;
    // A skill consists of a top and a bottom half and is complete when both have names. This
    // decides the capsule, the cost display and whether sharing is possible.
    const bool complete = !top.name.empty() && !bottom.name.empty();
    engine::Node* barContent = bottomBar->getContentNode();

    // A fresh opening clears the old nodes and builds the bottom bar. While sliding, the bar,
    // description and holder are kept, so this part is skipped.
    if (!slideFlag) {
        removeBaseLayersChildren();
        const float h = bottomBar->getContentSize().height;
        const float w = bottomBar->getContentSize().width;
        const engine::Vec2 backAt(h / 2 + 14, h / 2);
        // Used as it stands when the back icon can't be loaded, because the share icons take their
        // height and spacing from it.
        engine::Size backSize(h, h);
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_back.png")) {
            icon->setPosition(backAt);
            barContent->addChild(icon);
            backSize = icon->getContentSize();
        }
        engine::MenuItem* back = usedskill::createBarButton(
            engine::Size(h, h - 12), [this](engine::MenuItem*) { popDownSkillConfirmWindow(); });
        back->setPosition(backAt.x - 1, backAt.y);
        engine::MenuItem* twitter = shareButton("menus/icon_twitter.png", backSize.height,
                                                [this](engine::MenuItem*) { toTwitterSkill(); });
        // Laid out from the right edge. With a bar of 320 by 50 and a back icon 30 wide, the line
        // icon is centred at 281 and this one at 281 - 30 - 14 = 237.
        twitter->setPosition(w - h / 2 - 14 - backSize.width - 14, h / 2);
        twitter->setTag(kTagTwitter);
        engine::MenuItem* line = shareButton("menus/icon_line.png", backSize.height,
                                             [this](engine::MenuItem*) { toLINESkill(); });
        line->setPosition(w - h / 2 - 14, h / 2);
        line->setTag(kTagLine);
        engine::Menu* menu = engine::Menu::create(back, twitter, line);
        menu->setPosition(0, 0);
        barContent->addChild(menu, 0, kTagBarMenu);
    }
    // Runs on updates too, because the next slot may differ in completeness from the last one.
    if (engine::Node* menu = barContent->getChildByTag(kTagBarMenu)) {
        for (int tag : {kTagTwitter, kTagLine}) {
            if (auto* item = menu->getChildByTag<engine::MenuItem>(tag)) {
                item->setEnabled(complete);
            }
        }
    }

    const float bw = baseLayer->getContentSize().width;
    const float bh = baseLayer->getContentSize().height;
    // This window is replaced on every render that gets this far; removing it by tag keeps copies
    // from piling up.
    baseLayer->removeChildByTag(kTagButtonWindow);
    Window* buttonWindow = Window::create(engine::Color3B::BLACK, 255, bw * 0.75f, 36);
    // Centres a window three quarters as wide as the base layer: for 320 it is 240 wide and starts
    // at 40.
    buttonWindow->setPosition(bw / 2 - bw * 0.75f / 2, 0);
    baseLayer->addChild(buttonWindow, 100, kTagButtonWindow);
    buttonWindow->getBackLayer()->setColor(engine::Color3B(208, 208, 208));
    {
        const engine::Size size = buttonWindow->getContentSize();
        engine::MenuItem* open = usedskill::createButton(
            engine::Size(size.width - 12, size.height - 12), {0, engine::Color3B::WHITE},
            {64, engine::Color3B::BLACK}, nullptr, [this](engine::MenuItem*) {
                // The opener is a replaceable callable, so it is checked when the button is
                // pressed, not when the button is built.
                if (openCustomSkillWindow) {
                    openCustomSkillWindow();
                }
            });
        open->setTag(1);
        open->setPosition(size.width / 2, size.height / 2);
        engine::Menu* menu = engine::Menu::create(open);
        menu->setPosition(0, 0);
        buttonWindow->getContentNode()->addChild(menu, 0, 1);
        if (engine::Label* label = usedskill::addLabel(
                buttonWindow->getContentNode(), "装备技能扭蛋", 16, engine::Vec2(0.5f, 0.5f),
                engine::Vec2(float(int(size.width / 2)), float(int(size.height / 2 - 1))),
                engine::Color3B::BLACK)) {
            label->setScale(0.75f);
        }
    }

    // An existing description window is reused; the update calls below overwrite its contents for
    // the new slot.
    if (!baseLayer->getChildByTag(kTagDescription)) {
        popUpSkillDescriptionWindow();
    }
    Window* description = baseLayer->getChildByTag<Window>(kTagDescription);
    updateDDescription(description, complete, fullName,
                       getSkillDescription(top.description, bottom.description));
    updateDCapsle(description, complete, top.element, fullName);
    updateDSkillName(description, false, fullName);
    updateDSkillName(description, true, "");
    updateDMp(description, complete, bottom.mp);
    // A bottom half without values shows 0 rather than reading the front of an empty list.
    updateDType(description, bottom.type, bottom.value.empty() ? 0 : bottom.value.front());
    updateDCategory(description, bottom.category);
    // Hides the half capsule and separator, which belong to the editing view.
    updateDCustomMode(description, false);

    const float holderWidth = bw * 0.75f;
    if (!baseLayer->getChildByTag(kTagHolder)) {
        Window* holder = Window::create(engine::Color3B::BLACK, 255, holderWidth, kHolderHeight);
        const float descriptionY = description ? description->getPositionY() : bh;
        // Places the holder under the description, or measures from the top of the base layer if
        // there is no description.
        holder->setPosition(bw / 2 - holderWidth / 2, descriptionY - kHolderHeight - margin + 2);
        baseLayer->addChild(holder, 0, kTagHolder);
        holder->getBackLayer()->setColor(isDead(member) ? kDeadTab : kTabGrey);
        if (engine::Label* title = usedskill::addLabel(
                holder->getContentNode(), slotTitle(member, currentSkillSlot), 16,
                engine::Vec2(0.5f, 1), engine::Vec2(holderWidth / 2, kHolderHeight - 15),
                engine::Color3B::BLACK)) {
            title->setScale(0.9f);
            title->setTag(kTagHolderTitle);
        }

        // The companion shares the holder's position but is its sibling, not its child. The face,
        // gauge and arrows therefore stay put while tickSkillConfirmHolderWindow moves the holder.
        engine::Node* companion = engine::Node::create();
        companion->setPosition(holder->getPosition());
        baseLayer->addChild(companion, 1, kTagCompanion);
        const int mpMax = mpMaximum(member);
        // The gauge grows when the maximum has four digits or more.
        const float gaugeWidth = mpMax > 999 ? 98.0f : 90.0f;
        Gauge* gauge = Gauge::create(kSpBlue, gaugeWidth, 6, member.current_mp, mpMax, "SP");
        // Centres face, gap and gauge as one group, taking the face as 32 wide. With a holder of
        // 240, a gauge of 90 and a margin of 6, the gauge starts at 120 + 64 - 90 = 94 and the
        // face is centred at 72, so the group spans 56 to 184.
        gauge->setPosition(holderWidth / 2 + (gaugeWidth + 32 + margin) / 2 - gaugeWidth, 15);
        companion->addChild(gauge, 0, 1);
        if (engine::Sprite* face = usedskill::createFace(member.file_source)) {
            face->setPosition(float(int(gauge->getPositionX() - 16 - margin)), 31);
            companion->addChild(face);
        }
        std::vector<engine::MenuItem*> arrows;
        const float arrowX[2] = {15, bw - 15};
        for (int i = 0; i < 2; ++i) {
            // The arrows are placed by the base layer's edges but belong to the companion, so its
            // x is subtracted. With a base of 320 and the holder at 40, they land at -25 and 265.
            const engine::Vec2 at(arrowX[i] - holder->getPositionX(), kHolderHeight / 2);
            if (engine::Sprite* arrow =
                    engine::Sprite::createWithSpriteFrameName("menu_message_next.png")) {
                arrow->setRotation(i == 0 ? 90.0f : -90.0f);
                arrow->setPosition(at);
                companion->addChild(arrow, 100);
                blinkForever(arrow);
            }
            engine::MenuItem* button = usedskill::createButton(
                engine::Size(50, 50), {0, engine::Color3B::WHITE}, {0, engine::Color3B::WHITE},
                nullptr,
                [this](engine::MenuItem* s) { selectMoveStartStartSkillConfirmHolderWindow(s); });
            // Tag 1 is the left arrow and tag 2 the right one;
            // selectMoveStartStartSkillConfirmHolderWindow depends on these values.
            button->setTag(i + 1);
            button->setPosition(at);
            arrows.push_back(button);
        }
        engine::Menu* menu = engine::Menu::create(arrows);
        menu->setPosition(0, 0);
        companion->addChild(menu, 100);
    }

    engine::Node* dots = baseLayer->getChildByTag(kTagDots);
    if (!dots) {
        dots = engine::Layer::create();
        dots->setPosition(0, 0);
        baseLayer->addChild(dots, 1, kTagDots);
    }
    // The dots are drawn anew each time because the bright one moves with the slot.
    dots->removeAllChildren();
    // The lookup finds a holder here, since the block above creates one when it is absent.
    const float holderY = baseLayer->getChildByTag(kTagHolder)->getPositionY();
    const float l = getContentSize().width;
    const float step = std::min(l / 4, 16.0f);
    for (int i = 0; i < 4; ++i) {
        if (engine::Sprite* dot = engine::Sprite::createWithSpriteFrameName("page_dot.png")) {
            // Centres four dots on the window: with a width of 320 and a step of 16 they stand at
            // 136, 152, 168 and 184.
            dot->setPosition((float(i) + 0.5f) * step + l / 2 - 2 * step, holderY - 10);
            dot->setColor(i == currentSkillSlot ? engine::Color3B::WHITE
                                                : engine::Color3B(72, 72, 72));
            dots->addChild(dot, 1);
        }
    }
    // Clears the flag so that the next opening rebuilds everything unless a slide sets it again.
    slideFlag = false;
}

void StatusWindow::selectMoveStartStartSkillConfirmHolderWindow(engine::MenuItem* sender) {
    if (!sender) {
        return;
    }
    // The slots form a ring: next from 3 is 0, and previous from 0 is 3.
    if (sender->getTag() == 2) {
        currentSkillSlot = currentSkillSlot >= 3 ? 0 : currentSkillSlot + 1;
    } else if (sender->getTag() == 1) {
        currentSkillSlot = currentSkillSlot <= 0 ? 3 : currentSkillSlot - 1;
    } else {
        return;
    }
    // Must be set before rendering, or the render would take the full rebuild path. The title is
    // updated by hand because a kept holder isn't rebuilt.
    slideFlag = true;
    updateSkillConfirmHolderWindow();
    renderSkillConfirmWindowWrapper();
}

void StatusWindow::updateSkillConfirmHolderWindow() {
    if (currentTab < 0 || currentTab > 3 || currentSkillSlot < 0 || currentSkillSlot > 3) {
        return;
    }
    if (auto* holder = baseLayer->getChildByTag<Window>(kTagHolder)) {
        if (auto* title = holder->getContentNode()->getChildByTag<engine::Label>(kTagHolderTitle)) {
            title->setString(slotTitle(members[size_t(currentTab)], currentSkillSlot));
        }
    }
}

// Each tick pushes the holder 25 units further towards the side it already leans to, with dead
// centre counting as right. Once it is fully outside it reappears beyond the opposite edge and
// glides to the centre. With a base of 320 and a width of 240, a holder at 15 reaches -260 after
// 11 ticks and is moved to 320.
void StatusWindow::tickSkillConfirmHolderWindow(float) {
    engine::Node* holder = baseLayer->getChildByTag(kTagHolder);
    if (!holder) {
        unschedule(&StatusWindow::tickSkillConfirmHolderWindow);
        return;
    }
    const float bw = baseLayer->getContentSize().width;
    const float width = holder->getContentSize().width;
    const float centre = bw / 2 - width / 2;
    const float x = holder->getPositionX();
    bool jumped = false;
    if (x < centre) {
        holder->setPositionX(x - kSlideStep);
        if (holder->getPositionX() < -width) {
            holder->setPositionX(bw);
            jumped = true;
        }
    } else {
        holder->setPositionX(x + kSlideStep);
        if (holder->getPositionX() > bw) {
            holder->setPositionX(-width);
            jumped = true;
        }
    }
    if (!jumped) {
        return;
    }
    // The holder itself runs the action that ends in the render, so the flag must select the
    // update that keeps the holder.
    slideFlag = true;
    // Ticking stops before the glide starts; otherwise both would change the holder's x.
    unschedule(&StatusWindow::tickSkillConfirmHolderWindow);
    updateSkillConfirmHolderWindow();
    holder->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.1f, engine::Vec2(centre, holder->getPositionY())),
        engine::CallFunc::create([this] { renderSkillConfirmWindowWrapper(); })));
}

// Goes back to the window named by mySetReturnFlag if its opener is set, and otherwise rebuilds
// the tabs at the current member. Ticking is stopped first on both paths.
void StatusWindow::popDownSkillConfirmWindow() {
    CommonFunction::playEffect("cancel.m4a");
    unschedule(&StatusWindow::tickSkillConfirmHolderWindow);
    if (mySetReturnFlag && openMySetWindow) {
        openMySetWindow();
        return;
    }
    removeBaseLayersChildren();
    createTab();
    changeTab(currentTab);
}

}  // namespace game
