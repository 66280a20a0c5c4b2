#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/title/title.h"
#include "tests/field/field_fixture.h"

namespace e2e {

using engine::Vec2;

// Play-throughs of the sample game: fixture saves written as SQL into the working save and
// scrambled into a slot by the game's own code, continued from the title, then played by taps.
class PlayTest : public fieldtest::FieldTest {
  protected:
    // The hero as the opening leaves him (level 1, 300 G, menus 1 and 5, flag opening) on
    // `map` at `tile`, with `sql` run against the save schema afterwards; stored in `slot`.
    // The running game and the working save are cleared, so only the title brings it back.
    void writeFixtureSlot(int slot, const std::string& map, Vec2 tile,
                          const std::vector<std::string>& sql = {}) {
        newGame(slot);
        auto& g = game();
        g.player_name = "ａｂｃ";
        g.party[0].name = g.player_name;
        g.money = 300;
        g.map_name = map;
        g.map_pos = tile;
        g.map_menu_on = {1, 5};
        g.nearest_facility_map_type = "dungeon";
        g.nearest_facility_map_name = "银冠镇";
        g.nearest_facility_map_pos = Vec2(2, 4);
        game::CommonFunction::setFlag("opening", "1");
        ASSERT_TRUE(game::CommonFunction::saveGameToTmpNo());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(host.dataPath(".tmp/0").c_str(), &db), SQLITE_OK);
        for (const std::string& statement : sql) {
            char* message = nullptr;
            EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &message), SQLITE_OK)
                << statement << ": " << (message ? message : "");
            sqlite3_free(message);
        }
        sqlite3_close(db);
        ASSERT_TRUE(game::DataBase::saveDbFile(slot));
        game::CommonFunction::setCommonGameSetFromDb(slot);  // the title's summary
        game::DataBase::removeDbFile(0);
        g.reset();
    }

    // From the title: the intro skipped, the slot list opened, slot n confirmed; waits until
    // the field takes taps.
    void continueFromTitle(int slot) {
        host.director().replaceScene(game::Title::createScene());
        host.stepFrames(2);
        for (int i = 0; i < 2; ++i) {  // the intro, then the start label
            host.tap(160, 240);
            host.stepFrames(2);
        }
        host.stepSeconds(0.35);
        ASSERT_TRUE(host.tapNode(slotButton(slot))) << "slot " << slot;
        host.stepSeconds(0.1);
        ASSERT_TRUE(host.tapLabel("是"));
        ASSERT_TRUE(host.stepUntil(
            [this] { return !host.director().isInTransition() && field() != nullptr; }, 900));
        ASSERT_TRUE(host.stepUntil([this] { return !field()->isTouchLocked(); }, 300));
    }

    // Taps a person's tile and waits until the talk has begun.
    void talkTo(Vec2 tile) {
        tapTile(tile);
        ASSERT_TRUE(host.stepUntil([this] { return field()->isEventRunning(); }, 300))
            << "no talk at " << tile.x << "," << tile.y;
    }
    // Pages the messages until `label` shows, then taps it.
    void choose(const std::string& label) {
        for (int i = 0; i < 20 && !host.findLabel(label); ++i) {
            tapMessage();
        }
        host.stepFrames(6);
        ASSERT_TRUE(host.tapLabel(label)) << label;
        host.stepFrames(2);
    }
    // A tap in the middle of the map, after the typing has had time to go on.
    void tapMessage() {
        host.tap(160, 260);
        host.stepSeconds(0.3);
    }
    void tapUntilTheEventEnds(int maxTaps = 20) {
        for (int i = 0; i < maxTaps && field()->isEventRunning(); ++i) {
            tapMessage();
        }
        ASSERT_FALSE(field()->isEventRunning()) << "the event still runs";
    }
    // Taps a tile that starts a map change and waits until the next field takes taps.
    void tapAndArrive(Vec2 tile) {
        game::Dungeon* old = field();
        tapTile(tile);
        ASSERT_TRUE(host.stepUntil([&] { return field() && field() != old; }, 900))
            << "still on the map";
        ASSERT_TRUE(host.stepUntil([this] { return !field()->isTouchLocked(); }, 300));
    }

    // Waits until the message has been typed out, then looks for the text in its lines.
    bool messageShows(const std::string& text) {
        host.stepFrames(1);
        host.stepUntil([this] { return !field()->isMessageTyping(); }, 600);
        for (const std::string& line : field()->getMessageTextVector()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Not on the map, or taken out of play as a failed appear condition or a finished chest
    // leave it: unseen, passable and never started.
    bool isAbsent(int no) const {
        game::CEvent* e = field()->getEvent(no);
        return !e || (!e->isVisible() && e->getCollision() == 0 && e->getStartMethod() == 0);
    }
    // Quantities of the running game's records; -1 when there is no row.
    template <class List>
    static int qtyIn(const List& list, int no) {
        for (const auto& row : list) {
            if (row.no == no) {
                return row.qty;
            }
        }
        return -1;
    }
    int itemQty(int no) { return qtyIn(game().item_list, no); }
    int topQty(int no) { return qtyIn(game().skill_top_list, no); }
    int bottomQty(int no) { return qtyIn(game().skill_bottom_list, no); }
    std::string flag(const std::string& name) const {
        const auto rows = host.queryWorkingSave(
            "SELECT flag_value FROM table_flag WHERE flag_name = '" + name + "'");
        return rows.empty() ? "<none>" : rows[0][0];
    }
    std::string banner() const {
        engine::Node* band = field()->getChildByTag(game::Dungeon::kTagMapBanner);
        auto* label =
            band ? dynamic_cast<engine::Label*>(band->getChildByTag(game::Dungeon::kTagBannerLabel))
                 : nullptr;
        return label ? label->getString() : "<none>";
    }
    bool musicIs(const std::string& name) const {
        return host.audio().currentMusic().find("sound/bgm/" + name + ".") != std::string::npos;
    }

  private:
    // The row button of slot n: the first menu item tagged n below the slot list.
    engine::MenuItem* slotButton(int n) const {
        auto* title = host.findByType<game::Title>();
        engine::Node* window = title ? title->getChildByTag(game::Title::kTagDataWindow) : nullptr;
        auto* list =
            window ? window->getChildByTag<game::Window>(game::Title::kTagSlotList) : nullptr;
        return list ? findItem(list->getBackLayer(), n) : nullptr;
    }
    static engine::MenuItem* findItem(engine::Node* root, int tag) {
        for (engine::Node* child : root->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child);
                item && item->getTag() == tag) {
                return item;
            }
            if (engine::MenuItem* found = findItem(child, tag)) {
                return found;
            }
        }
        return nullptr;
    }
};

}  // namespace e2e
