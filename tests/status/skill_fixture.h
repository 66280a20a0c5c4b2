#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/game_config.h"
#include "tests/field/field_fixture.h"

namespace skilltest {

// A running game with a hand-made party and capsule lists over an empty scene, and a random
// source of zeros, so that every recovery takes its full amount (r = 0 in the formulas).
//
// Slot 0: the hero, lv 10, def 10, mdef 10, atk 10, matk 10: HP and SP maxima 30; main top 1
// (element "0"). Slot 1: character 5, HP maximum 100. Slot 2: character 6, dead, HP maximum
// 20. Slot 3: empty. Owned bottoms (no: types / values, SP cost, qty):
//   101 {1}/{30} 5 x1      108 {1}/{50} 9 x1     109 {1}/{30} 2 x1
//   102 {5,1}/{20,20} 8 x1 103 {5,3}/{50,50} 10 x1
//   104 {4}/{0} 3 x1       105 {0}/{40} 4 x1 (attack: not for the field)
//   106 {2}/{10} 2 x0, worn by slot 1      107 {1}/{30} 3 x0, worn by nobody
class SkillTest : public fieldtest::FieldTest {
  public:
    static std::vector<game::kSkillType> typesOf(const std::vector<int>& codes) {
        std::vector<game::kSkillType> types;
        for (int code : codes) {
            types.push_back(static_cast<game::kSkillType>(code));
        }
        return types;
    }

  protected:
    void SetUp() override {
        newGame();
        host.director().replaceScene(engine::Scene::create());
        host.stepFrames(2);
        engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{0}));
        setUpParty();
    }
    void TearDown() override { engine::setRandomSource(std::make_unique<engine::SeededRandom>(1)); }

    static game::STRUCT_STATUS_DATA member(int no, int lv, int def, int mdef, int hp,
                                           std::vector<int> status = {}) {
        game::STRUCT_STATUS_DATA m;
        m.no = no;
        m.name = no == 0 ? "勇者" : "伙伴" + std::to_string(no);
        m.lv = lv;
        m.def = def;
        m.mdef = mdef;
        m.atk = 10;
        m.matk = 10;
        m.current_hp = hp;
        m.current_mp = lv + 20;
        m.current_status = std::move(status);
        return m;
    }
    static game::STRUCT_SKILL_DATA_BOTTOM bottom(int no, const std::vector<int>& types,
                                                 std::vector<int> values, int mp, int qty) {
        game::STRUCT_SKILL_DATA_BOTTOM b;
        b.no = no;
        b.name = "底" + std::to_string(no);
        b.type = typesOf(types);
        b.value = std::move(values);
        b.mp = mp;
        b.qty = qty;
        b.category = "特殊";
        b.rare = 2;
        b.description = "说明" + std::to_string(no);
        return b;
    }

    void setUpParty() {
        auto& g = game();
        const std::string picture = g.party[0].file_source;
        g.party[0] = member(0, 10, 10, 10, 30);
        g.party[1] = member(5, 50, 25, 25, 20);
        g.party[2] = member(6, 10, 5, 5, 0, {1});
        g.party[3] = game::STRUCT_STATUS_DATA{};
        for (auto& m : g.party) {
            m.file_source = m.no == -1 ? "" : picture;
        }
        game::STRUCT_SKILL_DATA_TOP top;
        top.no = 1;
        top.name = "火之";
        top.element = "0";
        top.qty = 0;
        g.skill_top_list = {top};
        g.party[0].equip_skill_top[0].no = 1;
        g.party[0].equip_skill_top[0].name = "火之";
        g.party[0].equip_skill_top[0].element = "0";
        g.skill_bottom_list = {
            bottom(101, {1}, {30}, 5, 1),         bottom(102, {5, 1}, {20, 20}, 8, 1),
            bottom(103, {5, 3}, {50, 50}, 10, 1), bottom(104, {4}, {0}, 3, 1),
            bottom(105, {0}, {40}, 4, 1),         bottom(106, {2}, {10}, 2, 0),
            bottom(107, {1}, {30}, 3, 0),         bottom(108, {1}, {50}, 9, 1),
            bottom(109, {1}, {30}, 2, 1),
        };
        g.party[1].equip_skill_bottom[2].no = 106;
        g.party[1].equip_skill_bottom[2].name = "底106";
    }

    // The first menu item with that tag in the menus directly below `parent`.
    static engine::MenuItem* menuItem(engine::Node* parent, int tag) {
        if (!parent) {
            return nullptr;
        }
        for (engine::Node* child : parent->getChildren()) {
            if (dynamic_cast<engine::Menu*>(child)) {
                if (auto* item = child->getChildByTag<engine::MenuItem>(tag)) {
                    return item;
                }
            }
        }
        return nullptr;
    }
    int effectCount(const std::string& name) const {
        int n = 0;
        for (const std::string& path : host.audio().effectPaths()) {
            n += path.find(name) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

}  // namespace skilltest
