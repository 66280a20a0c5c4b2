/*
 * Runs the script commands that change money, items, skills, statuses and the party, and compares
 * the game state before and after. A test hands its commands to boot, which makes one event out of
 * each, and run starts them by their place in that list. The commands finish within start, so no
 * time is stepped. Roster changes are also read back from the working save, since part of their
 * result is kept in its table_character rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/game_application.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"

namespace {

using scripttest::FixtureEvent;

// Every script ends with a flag, so that a command that did not let the script go on shows.
FixtureEvent script(int no, const std::string& command) {
    return FixtureEvent(no, 1, 3, {command, "#フラグ:went" + std::to_string(no) + "\n値:1"});
}

class PartyCommands : public scripttest::ScriptTest {
  protected:
    // Hides the base class's boot, so a test that needs its own events has to call
    // ScriptTest::boot by its full name. Event numbers follow the list: command 2 becomes event
    // 9302.
    void boot(const std::vector<std::string>& commands) {
        std::vector<FixtureEvent> events;
        for (size_t i = 0; i < commands.size(); ++i) {
            events.push_back(script(kFirst + int(i), commands[i]));
        }
        ScriptTest::boot(events);
        enterMap();
    }

    // Runs command i of the list and checks that the script went on past it.
    void run(size_t i) {
        const int no = kFirst + int(i);
        start(no);
        EXPECT_EQ(flag("went" + std::to_string(no)), "1") << "command " << i;
        EXPECT_FALSE(dungeon()->isEventRunning());
    }

    // The hero (max HP 37, max SP 10) and Lina (max HP 11, max SP 11).
    void setParty() {
        auto& hero = game().party[0];
        hero.no = 0;
        hero.lv = 5;
        hero.def = 10;
        hero.mdef = 22;
        hero.atk = 3;
        hero.matk = 2;
        hero.current_hp = 10;
        hero.current_mp = 4;
        hero.current_status = {0};
        auto& lina = game().party[1];
        lina.no = 1;
        lina.lv = 1;
        lina.def = lina.mdef = lina.atk = lina.matk = 5;
        lina.current_hp = 6;
        lina.current_mp = 6;
        lina.current_status = {0};
    }

    static constexpr int kFirst = 9300;
};

TEST_F(PartyCommands, MoneyAndPremiumCurrencyStayWithinTheirBounds) {
    struct Case {
        std::string command;
        int before;
        int after;
        bool rare;
    };
    // The sum is kept between 0 and 999999999: 300 - 500 gives 0, and adding the largest int to a
    // full purse still gives the limit. Text that is not a number changes nothing, and blanks
    // around a number are ignored.
    const std::vector<Case> cases = {
        {"#お金増減:-500", 300, 0, false},
        {"#お金増減:5000", 999999000, 999999999, false},
        {"#お金増減:2147483647", 999999999, 999999999, false},
        {"#お金増減:abc", 10, 10, false},
        {"#お金増減: 25 ", 10, 35, false},
        {"#レアお金増減:5", 0, 5, true},
        {"#レアお金増減:-9", 2, 0, true},
    };
    std::vector<std::string> commands;
    for (const Case& c : cases) {
        commands.push_back(c.command);
    }
    boot(commands);
    for (size_t i = 0; i < cases.size(); ++i) {
        // A reference to the live field, so the value read after run is the one the command left.
        int& field = cases[i].rare ? game().rare_money : game().money;
        field = cases[i].before;
        run(i);
        EXPECT_EQ(field, cases[i].after) << cases[i].command;
    }
}

TEST_F(PartyCommands, AFlagMoneyAndTheEndRunWithinOneDispatch) {
    // Booted without the extra flag command, so that the money command is the last one and the end
    // of the event follows it directly. With no "went" flag, run cannot be used here.
    ScriptTest::boot({{kFirst, 1, 3, {"#フラグ:paid\n値:1", "#お金増減:100"}}});
    enterMap();
    game().money = 5;
    start(kFirst);
    EXPECT_EQ(flag("paid"), "1");
    EXPECT_EQ(game().money, 105);
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_TRUE(menuEnabled());
}

TEST_F(PartyCommands, ItemsAndCapsuleHalvesChangeThroughTheOwnedLists) {
    boot({
        "#アイテム増減:1\n個数:3",         // 0: a new entry
        "#アイテム増減:1\n個数:-5",        // 1: down to 0, kept
        "#アイテム増減:\n個数:3",          // 2: no number
        "#スキル増減:2\n種類:上\n個数:2",  // 3
        "#スキル増減:2\n種類:下\n個数:1",  // 4
        "#スキル増減:3\n種類:中\n個数:1",  // 5: neither half
        "#スキル増減:\n種類:上\n個数:1",   // 6: no number
    });
    // Gives -1 for a missing entry, which keeps it apart from an entry whose quantity is 0.
    const auto qty = [](const auto& list, int no) {
        auto it =
            std::find_if(list.begin(), list.end(), [no](const auto& e) { return e.no == no; });
        return it == list.end() ? -1 : it->qty;
    };
    game().item_list.clear();
    run(0);
    EXPECT_EQ(qty(game().item_list, 1), 3);
    // 3 - 5 would be -2: the quantity stops at 0 and the entry stays in the list.
    run(1);
    EXPECT_EQ(qty(game().item_list, 1), 0);
    const size_t items = game().item_list.size();
    run(2);
    EXPECT_EQ(game().item_list.size(), items);

    game().skill_top_list.clear();
    game().skill_bottom_list.clear();
    run(3);
    run(4);
    EXPECT_EQ(qty(game().skill_top_list, 2), 2);
    EXPECT_EQ(qty(game().skill_bottom_list, 2), 1);
    // Neither of these two may add an entry, so the sizes left by the commands before them must
    // still hold.
    run(5);
    run(6);
    EXPECT_EQ(game().skill_top_list.size(), 1u);
    EXPECT_EQ(game().skill_bottom_list.size(), 1u);
    EXPECT_EQ(qty(game().skill_top_list, 3), -1);
}

TEST_F(PartyCommands, EquippingPutsInOrEmptiesOnlyTheNamedHalfOfTheNamedSlot) {
    boot({
        "#スキル装備:2\n誰:PLAYER\n種類:上\nスロット:サブスキル１",     // 0
        "#スキル装備:3\n誰:PLAYER\n種類:下\nスロット:サブスキル１",     // 1
        "#スキル装備:外す\n誰:PLAYER\n種類:上\nスロット:サブスキル１",  // 2
        "#スキル装備:4\n誰:PLAYER\n種類:上\nスロット:サブスキル4",      // 3: no such slot
        "#スキル装備:4\n誰:PLAYER\n種類:左\nスロット:メインスキル",     // 4: no such half
        "#スキル装備:4\n誰:7\n種類:上\nスロット:サブスキル３",          // 5: not in the party
        "#スキル装備:4\n種類:上\nスロット:サブスキル３",                // 6: nobody named
    });
    setParty();
    // A reference, so the checks below see what each command has done to the hero.
    auto& hero = game().party[0];
    run(0);
    run(1);
    EXPECT_EQ(hero.equip_skill_top[1].no, 2);
    EXPECT_EQ(hero.equip_skill_bottom[1].no, 3);
    // Taking out the upper half sets its number to 0 and leaves the lower half of the same slot
    // with 3.
    run(2);
    EXPECT_EQ(hero.equip_skill_top[1].no, 0);
    EXPECT_EQ(hero.equip_skill_bottom[1].no, 3);

    // A copy of the whole party. Comparing all of it shows that a command with a wrong slot, half
    // or name changes nothing elsewhere either.
    const auto before = game().party;
    for (size_t i = 3; i <= 6; ++i) {
        run(i);
    }
    EXPECT_EQ(game().party, before);
}

TEST_F(PartyCommands, StatusChangesHealHurtAndSetAilmentsOfTheirTargets) {
    struct Case {
        std::string command;
        // In these lists 0 is healthy, 1 knocked out, 2 poison, 3 まひ and 5 すいみん. An ailment
        // replaces the 0 and is not entered twice: {0, 2} with すいみん becomes {2, 5}, and {2} with
        // まひ、どく becomes {2, 3}.
        std::vector<int> heroStatus;  // before
        std::vector<int> linaStatus;
        int heroHp, heroSp, linaHp, linaSp;  // after
        std::vector<int> heroAfter, linaAfter;
    };
    // The values before each case come from setParty: 10 HP and 4 SP for the hero, 6 and 6 for
    // Lina. MP and SP name the same value, and MP wins when both are given: "MP:1" beside "SP:-99"
    // takes 4 to 5 and 6 to 7.
    const std::vector<Case> cases = {
        // 50 % of 37 is 18.5: 18 more. Lina is not the hero.
        {"誰:PLAYER\nHP:50\n割合:はい", {0}, {0}, 28, 4, 6, 6, {0}, {0}},
        // Nobody drops below 1 HP; SP stays within 0 and its maximum.
        {"HP:-999\nMP:99", {0}, {0}, 1, 10, 1, 11, {0}, {0}},
        {"SP:-99", {0}, {0}, 10, 0, 6, 0, {0}, {0}},
        {"MP:1\nSP:-99", {0}, {0}, 10, 5, 6, 7, {0}, {0}},
        {"誰:PLAYER以外\nHP:3", {0}, {0}, 10, 4, 9, 6, {0}, {0}},
        // Poison on the healthy; a knocked-out member keeps only its knock-out.
        {"状態:どく", {0}, {1, 2}, 10, 4, 6, 6, {2}, {1}},
        {"誰:PLAYER\n状態:まひ、どく", {2}, {0}, 10, 4, 6, 6, {2, 3}, {0}},
        {"誰:PLAYER\n状態:すいみん", {0, 2}, {0}, 10, 4, 6, 6, {2, 5}, {0}},
        {"誰:PLAYER以外\n状態:せんとうふのう", {0}, {0}, 10, 4, 0, 6, {0}, {1}},
        // "けんこう" wins over the other words and revives with 1 HP.
        {"状態:けんこう", {3}, {1}, 10, 4, 6, 6, {0}, {0}},
        {"誰:PLAYER以外\n状態:どくせんとうふのうけんこう", {0}, {1}, 10, 4, 1, 6, {0}, {0}},
        // The whole party would be knocked out: the hero gets up with 1 HP.
        {"誰:PLAYER以外\n状態:せんとうふのう", {1}, {0}, 1, 4, 0, 6, {0}, {1}},
        {"状態:せんとうふのう", {0}, {0}, 1, 4, 0, 6, {0}, {1}},
    };
    std::vector<std::string> commands;
    for (const Case& c : cases) {
        // The keyword stands on a line of its own, so the text of a case starts on the second line
        // of the command.
        commands.push_back("#ステータス変更:\n" + c.command);
    }
    boot(commands);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Undoes what the case before changed. It also sets both statuses to healthy, so the
        // statuses of the case have to be written after it.
        setParty();
        game().party[0].current_status = c.heroStatus;
        game().party[1].current_status = c.linaStatus;
        run(i);
        const auto& hero = game().party[0];
        const auto& lina = game().party[1];
        EXPECT_EQ(hero.current_hp, c.heroHp) << c.command;
        EXPECT_EQ(hero.current_mp, c.heroSp) << c.command;
        EXPECT_EQ(lina.current_hp, c.linaHp) << c.command;
        EXPECT_EQ(lina.current_mp, c.linaSp) << c.command;
        EXPECT_EQ(hero.current_status, c.heroAfter) << c.command;
        EXPECT_EQ(lina.current_status, c.linaAfter) << c.command;
        EXPECT_EQ(game().party[2].no, -1);
        EXPECT_EQ(game().party[2].current_hp, 0) << "an empty slot is never touched";
    }
}

TEST_F(PartyCommands, RecruitingJoiningAndLeavingGoThroughTheRoster) {
    boot({
        "#仲間登録:1",                 // 0: a new save row
        "#仲間加入不可:する\n誰:1",    // 1
        "#仲間登録:1",                 // 2: an existing row only becomes selectable
        "#仲間離脱不可:する\n誰:1",    // 3
        "#仲間離脱不可:しない\n誰:1",  // 4
        "#仲間増減:加入\n誰:1",        // 5
        "#仲間増減:離脱\n誰:全員",     // 6
        "#仲間加入不可:する",          // 7: nobody named
        "#仲間増減:入る\n誰:1",        // 8: neither join nor leave
        "#仲間登録:",                  // 9
    });
    const auto column = [this](const char* name) {
        const auto rows = host_->queryWorkingSave(std::string("SELECT ") + name +
                                                  " FROM table_character WHERE no = 1");
        return rows.empty() ? std::string("<none>") : rows[0][0];
    };
    game().party[0].lv = 1;
    // Makes sure there is no row yet; otherwise the next step would not show that registering
    // creates one.
    ASSERT_EQ(column("lv"), "<none>");
    run(0);
    EXPECT_EQ(column("lv"), "1");
    EXPECT_EQ(column("is_possible_party"), "1");
    const auto& known = game().character_list;
    EXPECT_NE(std::find(known.begin(), known.end(), 1), known.end());

    // The command forbids joining while the column says that joining is possible, so する stores 0.
    // The leave column is reversed in the same way: する gives 0 and しない gives 1.
    run(1);
    EXPECT_EQ(column("is_possible_party"), "0");
    // Registering again lifts the ban set in the step before, so these steps depend on their
    // order.
    run(2);
    EXPECT_EQ(column("is_possible_party"), "1");
    EXPECT_EQ(column("lv"), "1");
    run(3);
    EXPECT_EQ(column("is_leave_party"), "0");
    run(4);
    EXPECT_EQ(column("is_leave_party"), "1");

    run(5);
    EXPECT_EQ(game().party[0].no, 0);
    EXPECT_EQ(game().party[1].no, 1);
    // 全員 empties slot 1, whose number goes back to -1, but does not take the hero.
    run(6);
    EXPECT_EQ(game().party[0].no, 0) << "the hero stays";
    EXPECT_EQ(game().party[1].no, -1);

    // Incomplete or unknown commands must let the script go on and leave the row and the party as
    // they were.
    for (size_t i = 7; i <= 9; ++i) {
        run(i);
    }
    EXPECT_EQ(column("is_possible_party"), "1");
    EXPECT_EQ(game().party[1].no, -1);
}

}  // namespace
