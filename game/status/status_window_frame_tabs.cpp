/*
 * Builds the left tab bar with its header, four member tabs and the item tab, and handles
 * switching between them. createTab lays everything out; a tap then goes through selectTab to
 * changeTab, which settles currentTab, recolours the tabs, reshapes the edge line and shows the
 * matching page. Parts are found again by tag. Two properties of a tab also carry meaning: its
 * number of children says whether it can be selected, and the colour kDeadTab keeps it from being
 * recoloured.
 */
#include <cmath>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/status/status_window.h"

namespace game {

namespace {

constexpr float kTabBarWidth = 70.0f;

// Pixel art at scale 2 stays crisp whatever another screen did to the shared texture.
void sharpen(engine::Sprite* sprite) {
    if (engine::Texture* texture = sprite->getTexture()) {
        texture->setFilter(engine::TextureFilter::Nearest);
    }
}
// Tags of the three pieces inside an edge strip, by which openEdgeStrips finds them.
constexpr int kFrameStripLine = 30;
constexpr int kFrameStripDark = 31;
constexpr int kFrameStripLight = 32;

// The position given is the lower left corner. Callers that want another anchor must switch off
// the layer's habit of ignoring it.
engine::LayerColor* colorLayer(const engine::Color3B& color, float w, float h, float x, float y) {
    auto* layer = engine::LayerColor::create(engine::Color4B(color, 255), w, h);
    layer->setPosition(x, y);
    return layer;
}

// Makes one black strip at the right edge of the bar, with a white line and two small squares that
// finish the line's end. openEdgeStrips reshapes it for the selected tab and relies on all three
// children being present.
engine::LayerColor* edgeStrip(float m, float height) {
    engine::LayerColor* strip = colorLayer(engine::Color3B::BLACK, m, height, kTabBarWidth - m, 4);
    strip->addChild(colorLayer(engine::Color3B::WHITE, 2, height, 2, 0), 0, kFrameStripLine);
    strip->addChild(colorLayer(engine::Color3B::BLACK, 2, 2, 2, 0), 0, kFrameStripDark);
    strip->addChild(colorLayer(engine::Color3B::WHITE, 2, 2, 0, 0), 0, kFrameStripLight);
    return strip;
}

// A horizontal bar over a grey track, scaled from its left end to current / maximum.
void addBar(engine::Node* box, const engine::Color3B& color, float y, int current, int maximum) {
    box->addChild(colorLayer(StatusWindow::kTabGrey, 32, 2, 0, y));
    engine::LayerColor* bar = colorLayer(color, 32, 2, 0, y);
    // 30 of 120 gives 0.25, so 8 of the 32 pixels are filled. A maximum of 0 gives an empty bar
    // instead of a division by zero, and a value above the maximum does not run past the track.
    const float ratio = maximum > 0 ? std::clamp(float(current) / float(maximum), 0.0f, 1.0f) : 0;
    bar->setScaleX(ratio);
    // Without this the layer would not shrink towards its left end, since the anchor below would
    // be ignored.
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setAnchorPoint(engine::Vec2(0, 0));
    box->addChild(bar);
}

}  // namespace

// The height below the 30 pixel header is shared out in fifths, one for each tab. Two edge strips
// are made because the selected tab splits the line into a part below it and a part above it.
void StatusWindow::createTab() {
    const float bh = tabBar->getContentSize().height;
    const float a = bh - 30;
    const float m = margin;
    updateHeaderLayer();

    Window* frame = Window::create(engine::Color3B::BLACK, 255, getContentSize().width, bh - 30);
    frame->getBackLayer()->setOpacity(0);
    frontLayer->addChild(frame);

    tabBar->addChild(edgeStrip(m, a - 8), 2, kTagLowerStrip);
    tabBar->addChild(edgeStrip(m, a - 8), 2, kTagUpperStrip);

    const engine::Size tabSize(kTabBarWidth - 2 * m, a / 5 - m);
    for (int i = 0; i <= kItemTab; ++i) {
        const bool itemTab = i == kItemTab;
        // With a = 400 and m = 6 the first tab is centred at 357 and is 74 high, so it reaches
        // from 320 to 394; the next one is 80 lower.
        float y = std::floor(a - m / 2 - a / 5 * (i + 0.5f));
        engine::Size size = tabSize;
        if (itemTab) {
            y = y - m + 3;
        }
        engine::LayerColor* tab = colorLayer(kTabGrey, size.width, size.height, 35, y);
        tab->setIgnoreAnchorPointForPosition(false);
        tab->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tabBar->addChild(tab, 1, kTagTabBase + i);

        // An unused slot, marked by number -1, gets a button without callback or pressed look. Its
        // tab then holds nothing but the menu, and changeTab passes over tabs with fewer than two
        // children.
        const bool empty = !itemTab && members[i].no == -1;
        engine::MenuItem* button = createFieldButton(
            {0, engine::Color3B::WHITE}, {uint8_t(empty ? 0 : 128), engine::Color3B::WHITE}, size,
            empty ? engine::MenuItem::Callback{}
                  : engine::MenuItem::Callback([this](engine::MenuItem* s) { selectTab(s); }));
        button->setTag(i);
        button->setPosition(size.width / 2, size.height / 2);
        auto* menu = engine::Menu::create(button);
        menu->setPosition(0, 0);
        tab->addChild(menu, 0, kTagTabMenuBase + i);

        if (itemTab) {
            auto* icon = engine::Sprite::createWithSpriteFrameName("menu_item.png");
            if (icon) {
                icon->setPosition(size.width / 2, size.height / 2);
                icon->setScale(2);
                sharpen(icon);
                // Besides the picture itself, this supplies the second child that makes the item
                // tab selectable.
                tab->addChild(icon, 1);
            }
            continue;
        }
        // The separator fills the gap between two tabs: with a = 400 and m = 6 the first one
        // starts at 314 and ends at 320, where the tab above begins.
        engine::LayerColor* separator = colorLayer(engine::Color3B::BLACK, 62, m, 4,
                                                   std::floor(a - m / 2 - a / 5 * (i + 1) - m / 2));
        separator->addChild(colorLayer(engine::Color3B::WHITE, 62, 2, 0, 2), 2);
        tabBar->addChild(separator, 1);
        if (!empty) {
            addMemberTabContents(tab, members[i]);
        }
    }
}

// Puts the HP and MP bars, the status icons and the face on a tab. The bars' box is added in any
// case, which gives the tab the second child it needs to be selectable.
void StatusWindow::addMemberTabContents(engine::Node* tab, const STATUS_DATA& member) {
    const float tw = tab->getContentSize().width;
    const float th = tab->getContentSize().height;
    engine::LayerColor* box = colorLayer(engine::Color3B::BLACK, 32, 10, std::floor(tw / 2 - 17),
                                         std::floor(th / 2 - 28));
    // Wider but lower than the box, this layer gives the black border stepped corners.
    box->addChild(colorLayer(engine::Color3B::BLACK, 36, 6, -2, 2));
    addBar(box, GameConfig::HP_GAUGE_COLOR(member.current_hp, hpMaximum(member)), 6,
           member.current_hp, hpMaximum(member));
    addBar(box, engine::Color3B(96, 192, 255), 2, member.current_mp, mpMaximum(member));
    tab->addChild(box);

    if (auto* icons = engine::SpriteBatch::create("menus/textureatlas/menu1.png", 29)) {
        const int n = int(member.current_status.size());
        for (int k = 0; k < n; ++k) {
            const std::string path = GameConfig::STATUS_PATH(member.current_status[k]);
            if (path.empty())
                continue;
            auto* icon = engine::Sprite::createWithSpriteFrameName(path);
            if (!icon)
                continue;
            const engine::Size is = icon->getContentSize();
            // Centres the row of icons: two icons of width 16 on a tab 58 wide stand at 21 and 37.
            // A status without a picture still counts in n and leaves a gap.
            icon->setPosition(std::floor(tw / 2 - n * is.width / 2 + (k + 0.5f) * is.width),
                              std::floor(th / 2 + 16 + is.height / 2 + 1));
            icons->addChild(icon);
        }
        tab->addChild(icons);
    }
    // The tab colour doubles as a marker, because changeTab leaves tabs of this colour alone. Only
    // the first status entry is looked at.
    if (!member.current_status.empty() && member.current_status.front() == 1) {
        tab->setColor(kDeadTab);
    }
    if (auto* face = engine::Sprite::create(member.file_source)) {
        face->setTextureRect(engine::Rect(0, 0, 18, 18));
        face->setPosition(tw / 2, th / 2);
        face->setScale(2);
        sharpen(face);
        tab->addChild(face, 1);
    }
}

// The old header is removed first, so this can be called again whenever the amounts change.
// Without an app the bar stays black and empty.
void StatusWindow::updateHeaderLayer() {
    tabBar->removeChildByTag(kTagHeader);
    const float w = baseLayer->getContentSize().width;
    const float p = tabBar->getContentSize().height;
    engine::LayerColor* header = colorLayer(engine::Color3B::BLACK, w, 30, 0, p - 30);
    tabBar->addChild(header, 0, kTagHeader);
    if (!app)
        return;
    const STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    engine::Vec2 at(6, 15);
    float iconWidth = 0;
    if (auto* icon = engine::Sprite::createWithSpriteFrameName("menu_money_rare.png")) {
        icon->setAnchorPoint(engine::Vec2(0, 0.5f));
        icon->setPosition(at);
        icon->setScale(2);
        iconWidth = icon->getContentSize().width;
        header->addChild(icon);
    }
    if (auto* rare = CommonFunction::createAlphabetLabel(std::to_string(game.rare_money), 16)) {
        rare->setAnchorPoint(engine::Vec2(0, 0.5f));
        // The content size ignores the scale of 2, hence the doubled width: an icon 10 wide puts
        // the number at 6 + 20 + 8 = 34.
        rare->setPosition(at.x + iconWidth * 2 + 8, at.y);
        header->addChild(rare);
    }
    if (auto* money = CommonFunction::createAlphabetLabel(std::to_string(game.money) + "G", 16)) {
        // Anchored at its right end, so a longer amount grows to the left and stays within the
        // bar.
        money->setAnchorPoint(engine::Vec2(1, 0.5f));
        money->setPosition(w - 6, at.y);
        header->addChild(money);
    }
}

void StatusWindow::selectTab(engine::MenuItem* sender) {
    CommonFunction::playEffect("decision.m4a");
    changeTab(sender ? sender->getTag() : 0);
}

// Selects tab n or, if that one is unused, the next usable tab after it. With slots 1 and 2
// unused, a request for 1 leads to slot 3. If none qualifies, currentTab keeps its value.
void StatusWindow::changeTab(int n) {
    bool found = false;
    for (int i = 0; i <= kItemTab; ++i) {
        engine::Node* tab = tabBar->getChildByTag(kTagTabBase + i);
        if (!tab)
            continue;
        if (!found && i >= n && tab->getChildrenCount() >= 2) {
            currentTab = i;
            found = true;
        }
    }
    for (int i = 0; i <= kItemTab; ++i) {
        engine::Node* tab = tabBar->getChildByTag(kTagTabBase + i);
        // This loop runs after the first because it needs the final currentTab. A tab in the dead
        // colour keeps it even while selected.
        if (!tab || tab->getColor() == kDeadTab)
            continue;
        tab->setColor(i == currentTab ? kBaseBlue : kTabGrey);
    }
    openEdgeStrips(currentTab);
    if (currentTab <= 3) {
        showStatusDetail();
    } else {
        showItems();
    }
}

// Opens the edge line beside tab s. With b = 400 and s = 2, the lower strip runs from 4 to 158 and
// the upper one from 236 to 396, which leaves a gap around the tab at 160 to 234.
void StatusWindow::openEdgeStrips(int s) {
    const float b = tabBar->getContentSize().height - 30;
    const float c = b / 5 * (4 - s) - 6;
    auto shape = [](engine::Node* strip, float height, float lineY, float darkY, float lightY) {
        if (!strip)
            return;
        // At either end of the bar one strip has no height left: for s = 4, c is -6. The height is
        // then held at 0 and the two squares are hidden, as they would otherwise stay visible on
        // their own.
        const bool shown = height > 0;
        height = std::max(height, 0.0f);
        strip->setContentSize(engine::Size(strip->getContentSize().width, height));
        engine::Node* line = strip->getChildByTag(kFrameStripLine);
        line->setContentSize(engine::Size(2, std::max(height - 2, 0.0f)));
        line->setPositionY(lineY);
        engine::Node* dark = strip->getChildByTag(kFrameStripDark);
        engine::Node* light = strip->getChildByTag(kFrameStripLight);
        dark->setPositionY(darkY);
        light->setPositionY(lightY);
        dark->setVisible(shown);
        light->setVisible(shown);
    };
    shape(tabBar->getChildByTag(kTagLowerStrip), c, 0, c, c - 4);
    engine::Node* upper = tabBar->getChildByTag(kTagUpperStrip);
    if (upper) {
        const float y = b / 5 + c + 2;
        // Only the upper strip has to move, since its lower end follows the tab while its top
        // stays at b - 4.
        upper->setPositionY(y);
        shape(upper, b - y - 4, 2, -2, 2);
    }
}

}  // namespace game
