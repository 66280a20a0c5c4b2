#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "game/status/status_window.h"
#include "tests/field/field_fixture.h"

namespace capsuletest {

using game::StatusWindow;

// A new game over an empty scene with a hand-made party and capsule lists, and the status
// window opened on it as the field opens it.
//
// Party: slot 0 the hero (lv 10, atk 20, matk 10, def 8, mdef 12) wearing top 1 and bottom 105
// in the main slot; slot 1 character 5 wearing top 2 and bottom 101 in the main slot.
// Owned tops (no name element rare qty date-month):
//   1 Fire "0" 3 x2 08 · 2 Wood "1" 1 x1 07 · 3 Sea "2" 5 x0 10 · 4 Ice "2" 2 x3 09
//   5 Light "3" 3 x1 06
// Owned bottoms (no name types values category rare mp qty date-month):
//   101 Cut {0} 30 物理 2 5 x2 03 · 102 Sweep {0,5} 20 物理 3 9 x1 01 · 103 Heal {1} 40 特殊 1 4 x1
//   05 104 Weaken {7,18} 10 特殊 2 6 x1 02 · 105 Venom {19} 15 特殊 4 12 x0 04 (worn by the hero)
class CapsuleTest : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        newGame();
        host.director().replaceScene(engine::Scene::create());
        host.stepFrames(2);
        setUpParty();
    }

    static std::vector<game::kSkillType> typesOf(const std::vector<int>& codes) {
        std::vector<game::kSkillType> types;
        for (int code : codes) {
            types.push_back(static_cast<game::kSkillType>(code));
        }
        return types;
    }
    static game::STRUCT_SKILL_DATA_TOP top(int no, const std::string& name,
                                           const std::string& element, int rare, int qty,
                                           int month) {
        game::STRUCT_SKILL_DATA_TOP t;
        t.no = no;
        t.name = name;
        t.element = element;
        t.rare = rare;
        t.qty = qty;
        t.get_date =
            "2019-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-01 10:00:00";
        t.description = name + " top";
        return t;
    }
    static game::STRUCT_SKILL_DATA_BOTTOM bottom(int no, const std::string& name,
                                                 const std::vector<int>& types, int value,
                                                 const std::string& category, int rare, int mp,
                                                 int qty, int month) {
        game::STRUCT_SKILL_DATA_BOTTOM b;
        b.no = no;
        b.name = name;
        b.type = typesOf(types);
        b.value.assign(types.size(), value);
        b.category = category;
        b.rare = rare;
        b.mp = mp;
        b.qty = qty;
        b.get_date = "2019-0" + std::to_string(month) + "-01 10:00:00";
        b.description = name + " bottom";
        return b;
    }
    static void wear(game::STRUCT_STATUS_DATA& m, int slot, const game::STRUCT_SKILL_DATA_TOP& t) {
        auto& h = m.equip_skill_top[size_t(slot)];
        h.no = t.no;
        h.name = t.name;
        h.element = t.element;
        h.rare = t.rare;
        h.description = t.description;
    }
    static void wear(game::STRUCT_STATUS_DATA& m, int slot,
                     const game::STRUCT_SKILL_DATA_BOTTOM& b) {
        auto& h = m.equip_skill_bottom[size_t(slot)];
        h.no = b.no;
        h.name = b.name;
        h.type = b.type;
        h.value = b.value;
        h.category = b.category;
        h.rare = b.rare;
        h.mp = b.mp;
        h.description = b.description;
    }

    void setUpParty() {
        auto& g = game();
        const std::string picture = g.party[0].file_source;
        g.skill_top_list = {top(1, "Fire", "0", 3, 2, 8), top(2, "Wood", "1", 1, 1, 7),
                            top(3, "Sea", "2", 5, 0, 10), top(4, "Ice", "2", 2, 3, 9),
                            top(5, "Light", "3", 3, 1, 6)};
        g.skill_bottom_list = {
            bottom(101, "Cut", {0}, 30, "物理", 2, 5, 2, 3),
            bottom(102, "Sweep", {0, 5}, 20, "物理", 3, 9, 1, 1),
            bottom(103, "Heal", {1}, 40, "特殊", 1, 4, 1, 5),
            bottom(104, "Weaken", {7, 18}, 10, "特殊", 2, 6, 1, 2),
            bottom(105, "Venom", {19}, 15, "特殊", 4, 12, 0, 4),
        };
        for (size_t i = 0; i < 4; ++i) {
            g.party[i] = game::STRUCT_STATUS_DATA{};
        }
        auto& hero = g.party[0];
        hero.no = 0;
        hero.name = "勇者";
        hero.file_source = picture;
        hero.lv = 10;
        hero.atk = 20;
        hero.matk = 10;
        hero.def = 8;
        hero.mdef = 12;
        hero.current_hp = 30;
        hero.current_mp = 40;
        wear(hero, 0, g.skill_top_list[0]);
        wear(hero, 0, g.skill_bottom_list[4]);
        auto& friend5 = g.party[1];
        friend5.no = 5;
        friend5.name = "伙伴";
        friend5.file_source = picture;
        friend5.lv = 5;
        friend5.atk = 5;
        friend5.matk = 9;
        friend5.def = 5;
        friend5.mdef = 5;
        friend5.current_hp = 15;
        friend5.current_mp = 19;
        wear(friend5, 0, top(2, "Wood", "1", 1, 0, 7));
        wear(friend5, 0, bottom(101, "Cut", {0}, 30, "物理", 2, 5, 0, 3));
    }

    StatusWindow* open(int tab = 0) {
        window = StatusWindow::create();
        host.scene()->addChild(window, 100, 30);
        window->setPosition(0, 50);
        host.stepFrames(1);
        window->changeTab(tab);
        return window;
    }

    // The skill confirm page of the slot, then the capsule change window over it.
    void openChange(int tab, int slot) {
        open(tab);
        engine::MenuItem* row = engine::MenuItem::create(engine::Node::create());
        row->setTag(slot);
        window->popUpSkillConfirmWindow(row);
        host.stepFrames(1);
        window->popUpCustomSkillWindow();
        host.stepFrames(1);
    }

    // Calls a window operation that reads its sender's tag.
    template <typename F>
    void tapTagged(int tag, F operation) {
        engine::MenuItem* item = engine::MenuItem::create(engine::Node::create());
        item->setTag(tag);
        operation(item);
        host.stepFrames(1);
    }

    std::vector<int> listedNumbers() const {
        std::vector<int> out;
        for (const auto& e : window->getTopEntries()) {
            out.push_back(e.top.no);
        }
        for (const auto& e : window->getBottomEntries()) {
            out.push_back(e.bottom.no);
        }
        return out;
    }
    int topQty(int no) {
        for (const auto& t : game().skill_top_list) {
            if (t.no == no)
                return t.qty;
        }
        return -1;
    }
    int bottomQty(int no) {
        for (const auto& b : game().skill_bottom_list) {
            if (b.no == no)
                return b.qty;
        }
        return -1;
    }

    StatusWindow* window = nullptr;
};

}  // namespace capsuletest
