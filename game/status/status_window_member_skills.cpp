/*
 * Builds the four-row skill panel, either as buttons that open a skill or as a check of whether a
 * set of skills can be equipped. The choice depends on whether the caller passes an action. In a
 * check, a working copy of the stock is used up row by row, and the halves that fail are coloured
 * in the row's name. Rows with both halves get a full picture and a cost; the others get a reduced
 * form.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "engine/ui/menu.h"
#include "game/core/c_table_view_menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/status/status_window.h"

namespace game {

namespace {

constexpr engine::Color3B kPanelBack{208, 208, 208};
// Marks a half of which no copy is left when its row is reached.
constexpr engine::Color3B kShort{255, 0, 0};
// Marks a first top that differs from the one the selected member wears.
constexpr engine::Color3B kOtherMainTop{166, 166, 166};

// Owned copies not equipped, plus what the selected member wears, as the check counts them.
struct Stock {
    std::vector<std::pair<int, int>> tops;  // no, qty
    std::vector<std::pair<int, int>> bottoms;

    static void add(std::vector<std::pair<int, int>>& list, int no) {
        for (auto& entry : list) {
            // Only raises an entry that already exists; a number with no entry is ignored rather
            // than added.
            if (entry.first == no) {
                ++entry.second;
                return;
            }
        }
    }
    // Takes one copy; false when none is left.
    static bool take(std::vector<std::pair<int, int>>& list, int no) {
        for (auto& entry : list) {
            // Entries at 0 are passed over, so a later entry with the same number can still supply
            // the copy.
            if (entry.first == no && entry.second > 0) {
                --entry.second;
                return true;
            }
        }
        return false;
    }
};

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, so a Chinese character
// of three bytes counts once. Line breaks are left out as well. The result is used as a letter
// index into the label.
size_t letterCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80 && c != '\n')
            ++n;
    }
    return n;
}

}  // namespace

// Both pointers must lead to four entries, as slots 0 to 3 are read without a check. The panel is
// returned without a parent or a final position, which are left to the caller.
Window* StatusWindow::createSkillWindowOfCharacter(const SKILL_DATA_TOP* tops,
                                                   const SKILL_DATA_BOTTOM* bottoms,
                                                   const RowAction& action) {
    const float w = (baseLayer ? baseLayer->getContentSize().width : getContentSize().width) - 84;
    const float h = 130;
    // Each row is 32.5 high, which puts the lines at 32.5, 65 and 97.5.
    const float b = h / 4;
    const float m = margin;
    Window* panel = Window::create(engine::Color3B::BLACK, 255, w, h);
    panel->getBackLayer()->setColor(kPanelBack);
    for (int k = 1; k <= 3; ++k) {
        panel->addHorizontalLine(w, engine::Vec2(0, b * float(k)));
    }
    const bool mainTopPresent = !tops[0].name.empty();
    engine::Color3B bandColor = kPanelBack;
    if (mainTopPresent) {
        bandColor = GameConfig::ELEMENT_COLOR_BACK(tops[0].element);
        auto* band = engine::LayerColor::create(engine::Color4B(bandColor, 255), w, b);
        band->setPosition(0, h - b);
        panel->getBackLayer()->addChild(band);
    }
    engine::Node* content = panel->getContentNode();
    auto* pictures = engine::SpriteBatch::create("menus/textureatlas/menu1.png", 29);
    // If the batch is missing, the full row pictures go straight into the content instead.
    if (pictures)
        content->addChild(pictures);

    // Availability check, only for a panel that is a check rather than buttons.
    Stock stock;
    const bool checking = !action && app && currentTab >= 0 && currentTab <= 3;
    const STATUS_DATA* selected = checking ? &members[currentTab] : nullptr;
    if (checking) {
        // The quantities are copied, so using them up below does not touch the game's own lists.
        for (const STRUCT_SKILL_DATA_TOP& top : app->current_game_set.skill_top_list) {
            stock.tops.emplace_back(top.no, top.qty);
        }
        for (const STRUCT_SKILL_DATA_BOTTOM& bottom : app->current_game_set.skill_bottom_list) {
            stock.bottoms.emplace_back(bottom.no, bottom.qty);
        }
        // What the member wears now would be free again after a change, so it counts as available.
        // With no spare copy and one worn, a set that uses the bottom twice passes the first time
        // and is marked the second.
        for (int s = 0; s < 4; ++s) {
            Stock::add(stock.tops, selected->tops[s].no);
            Stock::add(stock.bottoms, selected->bottoms[s].no);
        }
    }

    std::vector<engine::MenuItem*> rows;
    for (int i = 0; i < 4; ++i) {
        const SKILL_DATA_TOP& top = tops[i];
        const SKILL_DATA_BOTTOM& bottom = bottoms[i];
        // Centre of the row, counted from the top: 113.75, 81.25, 48.75 and 16.25.
        const float t = h - b * (float(i) + 0.5f);
        if (action) {
            engine::MenuItem* row =
                createFieldButton({0, engine::Color3B::WHITE}, {64, engine::Color3B::BLACK},
                                  engine::Size(w - 12, b - 2), action);
            row->setPosition(w / 2, t);
            // The tag tells the action which slot was tapped.
            row->setTag(i);
            rows.push_back(row);
        }
        const std::string fullName = top.name + bottom.name;
        const bool hasTop = !top.name.empty();
        const bool hasBottom = !bottom.name.empty();

        // Which halves the check marks.
        bool topShort = false, bottomShort = false, topOther = false;
        if (checking) {
            if (hasTop) {
                // For a member whose number is not 0, the first top is compared with the worn one
                // and takes nothing from the stock. In the other cases a top must be in stock,
                // unless its number is 0. Rows are served in order, so with two copies and three
                // takers the third row is marked.
                if (i == 0 && selected->no != 0) {
                    topOther = top.no != selected->tops[0].no;
                } else {
                    topShort = top.no != 0 && !Stock::take(stock.tops, top.no);
                }
            }
            if (hasBottom) {
                bottomShort = bottom.no != 0 && !Stock::take(stock.bottoms, bottom.no);
            }
        }

        if (hasTop && hasBottom) {
            engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("menu_capsle.png");
            float pictureY = std::floor(t);
            if (i == 3)
                pictureY += 2;
            if (picture) {
                picture->setAnchorPoint(engine::Vec2(0, 0.5f));
                // The first row already has a band in the element's colour, so its picture takes
                // the panel colour; in the other rows the picture itself carries the element.
                if (i == 0) {
                    picture->setPosition(5, pictureY);
                    picture->setColor(kPanelBack);
                    picture->setFlippedY(true);
                } else {
                    picture->setPosition(6, pictureY);
                    picture->setColor(GameConfig::ELEMENT_COLOR_BACK(top.element));
                }
                (pictures ? static_cast<engine::Node*>(pictures) : content)->addChild(picture);
            }
            const float labelY = i == 0 ? t - 2 : (i == 3 ? pictureY - 2 : t - 1);
            if (engine::Label* name = CommonFunction::createLabel(fullName, 16)) {
                name->setAnchorPoint(engine::Vec2(0, 0.5f));
                name->setPosition(24, labelY);
                name->setColor(engine::Color3B::BLACK);
                name->setScale(0.7f);
                const size_t topLetters = letterCount(top.name);
                const size_t all = name->getLetterCount();
                // Top letters are coloured from the front and bottom letters from the back. With 3
                // and 2 letters that is 0 to 2 and 3 to 4.
                if (topShort || topOther) {
                    for (size_t k = 0; k < topLetters && k < all; ++k) {
                        name->setLetterColor(k, topShort ? kShort : kOtherMainTop);
                    }
                }
                if (bottomShort) {
                    const size_t bottomLetters = letterCount(bottom.name);
                    // The comparison keeps the unsigned subtraction from wrapping when the label
                    // holds fewer letters than the bottom's name.
                    for (size_t k = all > bottomLetters ? all - bottomLetters : 0; k < all; ++k) {
                        name->setLetterColor(k, kShort);
                    }
                }
                content->addChild(name, 1, kTagSkillRowNameBase + i);
            }
            const float boxHeight = (i % 2 == 0) ? 7.5f : 7.0f;
            // Half a margin above the row's lower edge. The last row gets another half, as it
            // borders the panel's edge: with a margin of 6 the first box is at 100.5 and the last
            // at 6.
            float boxY = t - b / 2 + m / 2;
            if (i == 3)
                boxY += m / 2;
            const float boxX = w - m - 12;
            auto* box = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 12, boxHeight);
            box->setPosition(boxX, boxY);
            content->addChild(box);
            if (engine::Label* sp = CommonFunction::createAlphabetLabel("SP", 16)) {
                sp->setAnchorPoint(engine::Vec2(0, 1));
                sp->setColor(engine::Color3B(96, 192, 255));
                sp->setScale(0.65f);
                sp->setPosition(boxX + 2, std::floor(boxY + boxHeight + 1) + 1);
                content->addChild(sp, 1);
            }
            if (engine::Sprite* cost =
                    CommonFunction::createNumberLabel(std::to_string(bottom.mp), "font_075")) {
                cost->setAnchorPoint(engine::Vec2(1, 0));
                cost->setPosition(std::floor(boxX),
                                  std::floor(boxY - 2 + ((i % 2 == 0) ? 1.0f : 0.0f)));
                content->addChild(cost, 1);
            }
            continue;
        }
        // From here on at least one half is missing, so fullName is just the half that exists.
        const bool half = hasTop || hasBottom;
        engine::Label* name = CommonFunction::createLabel(half ? fullName : "无", 16);
        if (!name)
            continue;
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        name->setPosition(24, t - 1);
        name->setScale(0.7f);
        if (half) {
            if (auto* picture =
                    engine::Sprite::createWithSpriteFrameName("menu_capsle_imperfect.png")) {
                picture->setAnchorPoint(engine::Vec2(0, 0.5f));
                picture->setPosition(i == 0 ? 5 : 6, t);
                content->addChild(picture);
            }
            // On a white band the name gets a light grey, so that it still differs from the
            // background.
            if (i == 0 && bandColor == engine::Color3B::WHITE) {
                name->setColor(engine::Color3B(220, 220, 220));
            }
        }
        // With only one half present at most one mark can be set, so the whole name takes its
        // colour.
        if (topShort || bottomShort) {
            name->setColor(kShort);
        } else if (topOther) {
            name->setColor(kOtherMainTop);
        }
        content->addChild(name, 1, kTagSkillRowNameBase + i);
    }

    // The rows have had no parent until now. A check panel has none and gets no menu.
    if (action) {
        engine::Menu* menu =
            mySetFlag ? CTableViewMenu::createWithArray(rows) : engine::Menu::create(rows);
        menu->setPosition(0, 0);
        panel->getBackLayer()->addChild(menu, 3);
    }
    return panel;
}

}  // namespace game
