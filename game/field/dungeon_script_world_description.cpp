/*
 * Shows the pictures named by a script command as pages that scroll sideways, and holds the script
 * until the player closes them. The command hangs the whole view from one backdrop on the scene,
 * under a fixed tag; the arrow and close handlers find it again by that tag, not through a field.
 * Once pages are up, the script goes on from the close handler alone. A command that names no page
 * goes on at once and builds nothing.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/scroll_page_view.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr const char* kKeyword = "#説明:";
constexpr const char* kSeparator = ",\n";
constexpr float kTopSpace = 96.0f;  // below the pages: the close button over the menu bar
constexpr int kFrontZ = 100;

// Text of blanks alone gives an empty string, which readPages takes as the end of its list. Past
// that check a last non-blank character must exist, so the second search cannot fail.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The page files: from the keyword line to each "," ending a line, the last to the end.
std::vector<std::string> readPages(const std::string& text) {
    std::vector<std::string> pages;
    size_t from = text.find(kKeyword);
    if (from == std::string::npos) {
        return pages;
    }
    // Measured in bytes, as find counts them: the keyword holds characters of several bytes each.
    from += std::string_view(kKeyword).size();
    while (from < text.size()) {
        // With "a.png,\nb.png" after the keyword, the first round stops at the comma and stores
        // "a.png", then skips two bytes to "b.png"; no separator follows, so the rest becomes the
        // last page. A comma inside a line does not split.
        const size_t stop = text.find(kSeparator, from);
        std::string page =
            trimmed(text.substr(from, stop == std::string::npos ? stop : stop - from));
        // An empty entry ends the list, so pages named after it are not read: "a.png,\n,\nb.png"
        // gives "a.png" alone.
        if (page.empty()) {
            break;
        }
        pages.push_back(std::move(page));
        if (stop == std::string::npos) {
            break;
        }
        from = stop + std::string_view(kSeparator).size();
    }
    return pages;
}

// Scaled down, never up, to fit the limits.
float fitScale(const engine::Size& size, const engine::Size& limit) {
    // The smaller factor serves both axes and so keeps the proportions: 600 by 300 within 300 by
    // 300 gives 0.5 and 1, hence 0.5. A side within its limit is not divided, so a size of zero
    // does no harm.
    const float x = size.width > limit.width ? limit.width / size.width : 1.0f;
    const float y = size.height > limit.height ? limit.height / size.height : 1.0f;
    return std::min(x, y);
}

}  // namespace

void Dungeon::runEventDescription(const std::string& text) {
    const std::vector<std::string> pages = readPages(text);
    // With no view there is no close button to carry the script on, so it has to go on from here.
    if (pages.empty()) {
        runNextEvent();
        return;
    }
    const float w = winSize_.width, h = winSize_.height;
    const float pageHeight = h - kTopSpace;

    auto* backdrop = engine::LayerColor::create(engine::Color4B(0, 0, 128, 128), w, h);
    backdrop->setPosition(0, 0);
    addChild(backdrop, kFrontZ, kTagDescription);

    engine::Layer* strip = engine::Layer::create();
    // One screen width for each named page, counting those whose picture fails to load, so the
    // page numbers match the order in the script.
    strip->setContentSize(engine::Size(w * float(pages.size()), pageHeight));
    for (size_t i = 0; i < pages.size(); ++i) {
        engine::Sprite* page = engine::Sprite::create(pages[i]);
        if (page == nullptr) {
            continue;  // its place stays empty
        }
        // With w at 320 the second page is centred at 480, the middle of its own stretch. A
        // picture of the full allowed height is 26 points lower than the page area; raised by 6,
        // it keeps 7 points free above and 19 below.
        page->setPosition((float(i) + 0.5f) * w, pageHeight / 2 + 6);
        page->setScale(fitScale(page->getContentSize(), engine::Size(w - 20, h - 122)));
        strip->addChild(page);
    }
    // The tag is how changePageEventDescription reaches the view. If the view cannot be created,
    // the arrows do nothing but the close button still ends the command.
    if (ScrollPageView* view = ScrollPageView::create(engine::Size(w, pageHeight), strip)) {
        view->setPosition(0, kTopSpace);
        backdrop->addChild(view, 0, kTagDescriptionPages);
    }

    // Opaque, and added after the page view at the same z order, so it hides whatever lies behind
    // the bottom strip. The close window goes above it with kFrontZ.
    auto* cover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w, menuBarTop() - 6);
    cover->setPosition(0, 0);
    backdrop->addChild(cover);

    const engine::Size closeSize(w / 2, 36);
    Window* close = Window::create(engine::Color3B::BLACK, 255, closeSize.width, closeSize.height);
    close->getBackLayer()->setColor(engine::Color3B(208, 208, 208));
    // Half the size is taken off to centre the window: 73 less half of 36 puts its lower edge at
    // 55.
    close->setPosition((w - closeSize.width) / 2, 73 - closeSize.height / 2);
    backdrop->addChild(close, kFrontZ);
    const engine::Vec2 middle(closeSize.width / 2, closeSize.height / 2);
    engine::MenuItem* closeButton =
        createFieldButton({0, engine::Color3B::WHITE}, {64, engine::Color3B::BLACK},
                          engine::Size(closeSize.width - 12, closeSize.height - 12),
                          [this](engine::MenuItem*) { endEventDescription(); });
    closeButton->setPosition(middle);
    engine::Menu* closeMenu = engine::Menu::create(std::vector<engine::MenuItem*>{closeButton});
    closeMenu->setPosition(0, 0);
    close->getContentNode()->addChild(closeMenu);
    engine::Label* label = CommonFunction::createLabel("关闭", 16);
    label->setScale(0.75f);
    label->setColor(engine::Color3B::BLACK);
    // Cut to whole points: with w at 330, middle.x is 82.5 and the label goes to 82.
    label->setPosition(float(int(middle.x)), float(int(middle.y - 1)));
    close->getContentNode()->addChild(label);

    // A single page needs no arrows. The script is still held here until the close button is
    // pressed.
    if (pages.size() < 2) {
        return;
    }
    // The pages' own centre height, moved up by kTopSpace because the arrows hang from the
    // backdrop and not from the page view.
    const float arrowY = kTopSpace + pageHeight / 2 + 6;
    std::vector<engine::MenuItem*> arrowButtons;
    // The step picks the side and the rotation, and becomes the button's tag, which
    // changePageEventDescription adds to the current page.
    for (const int step : {-1, 1}) {
        const float x = step < 0 ? 15 : w - 15;
        if (engine::Sprite* arrow =
                engine::Sprite::createWithSpriteFrameName("menu_message_next.png")) {
            arrow->setPosition(x, arrowY);
            arrow->setRotation(step < 0 ? 90.0f : -90.0f);
            // The tints take no time, so the arrow switches between grey and white every half
            // second instead of fading.
            arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::TintTo::create(0, 128, 128, 128), engine::DelayTime::create(0.5f),
                engine::TintTo::create(0, engine::Color3B::WHITE),
                engine::DelayTime::create(0.5f))));
            backdrop->addChild(arrow, kFrontZ);
        }
        // Made even when the arrow picture is missing, so the pages can still be turned.
        engine::MenuItem* button = createFieldButton(
            {0, engine::Color3B::WHITE}, {0, engine::Color3B::WHITE}, engine::Size(50, 50),
            [this](engine::MenuItem* sender) { changePageEventDescription(sender); });
        button->setPosition(x, arrowY);
        button->setTag(step);
        arrowButtons.push_back(button);
    }
    engine::Menu* arrows = engine::Menu::create(arrowButtons);
    arrows->setPosition(0, 0);
    backdrop->addChild(arrows, kFrontZ);
}

// The sender's tag is the step, -1 or 1. From the first page, number 0, the left arrow asks
// setPage for -1; the range is not checked here.
void Dungeon::changePageEventDescription(engine::MenuItem* sender) {
    if (sender == nullptr || sender->getTag() == 0) {
        return;
    }
    engine::Node* backdrop = getChildByTag(kTagDescription);
    auto* view = backdrop ? backdrop->getChildByTag<ScrollPageView>(kTagDescriptionPages) : nullptr;
    if (view == nullptr) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    view->setPage(view->getCurrentPage() + sender->getTag());
}

// Removing the backdrop takes pages, arrows and buttons with it. It comes before runNextEvent
// because the next command may be another description, which uses the same tag.
void Dungeon::endEventDescription() {
    CommonFunction::playEffect("cancel.m4a");
    removeNode(getChildByTag(kTagDescription));
    runNextEvent();
}

}  // namespace game
