/*
 * Plays the collection book by taps in a running town and reads the outcome from the node tree:
 * the count in the header, the table rows and the icons of the bottom bar. A test enters the town,
 * changes the game data, opens the book and then turns its pages; data changed later does not show
 * until the book is opened again. The helpers look the window up anew by tag at each call, so
 * those that reach into it need an open book. The last test checks screenshots, while the mask
 * test calls a static function without a window.
 */
#include "game/shops/dictionary_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/table_view.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "tests/field/field_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::CommonFunction;
using game::DictionaryWindow;

// The town with the collection-book button released; the book opened with that button.
class Dictionary : public fieldtest::FieldTest {
  protected:
    // The list of released buttons is set before the menu is refreshed. Number 3 in it is also the
    // tag of the button that openBook() taps.
    void enterTown() {
        enterMap("银冠镇", {5, 5});
        game().map_menu_on = {1, 3, 5};
        field()->setEnableMenuCurrentAll();
    }

    // Gives null when the tap opened no book. A failed tap is only recorded here and does not stop
    // the test, so a test that relies on the book should check the result or what it shows.
    DictionaryWindow* openBook() {
        engine::Node* content = field()->getMenuWindow()->getContentNode();
        engine::Node* button =
            content->getChildByTag(game::Dungeon::kTagMenuButtons)->getChildByTag(3);
        EXPECT_TRUE(host.tapNode(button));
        host.stepFrames(2);
        return book();
    }

    // Null without a field, without a window under that tag, or when the window there is of
    // another type.
    DictionaryWindow* book() const {
        return field() ? dynamic_cast<DictionaryWindow*>(
                             field()->getChildByTag(game::Dungeon::kTagMenuWindow))
                       : nullptr;
    }

    // The icon tags are used twice: for the menu item inside the bar's menu, which is found here
    // and can be tapped, and for the picture placed directly on the bar's content, which
    // skillIconShows() reads.
    engine::Node* barButton(int tag) const {
        return book()
            ->getBottomBar()
            ->getContentNode()
            ->getChildByTag(DictionaryWindow::kTagBarMenu)
            ->getChildByTag(tag);
    }
    void press(int tag) {
        ASSERT_TRUE(host.tapNode(barButton(tag)));
        host.stepFrames(2);
    }
    // Holds for a freshly opened book, which starts on the characters: the first press on the
    // capsule icon shows the tops.
    void showTops() { press(DictionaryWindow::kTagSkillIcon); }
    // Also meant for a freshly opened book. From the tops page the two presses would go to the
    // bottoms and back to the tops.
    void showBottoms() {
        press(DictionaryWindow::kTagSkillIcon);
        press(DictionaryWindow::kTagSkillIcon);
    }

    // The text is found and total in full-width characters, such as "１／４", so expected values must
    // be written in that form too.
    std::string headerCount() const {
        return book()
            ->getMainArea()
            ->getChildByTag(DictionaryWindow::kTagHeader)
            ->getChildByTag<engine::Label>(DictionaryWindow::kTagCountLabel)
            ->getString();
    }

    engine::TableView* table() const {
        return book()->getMainArea()->getChildByTag<engine::TableView>(DictionaryWindow::kTagTable);
    }

    // The row's cell, scrolled to the top of the list first.
    engine::TableViewCell* row(int index) {
        // Offsets count from the bottom of the list, so showing row 0 at the top needs the view
        // height minus the content height, and each further row adds one row height. With 20 rows
        // of 38 the content is 760 high; in a view of 300, row 0 needs -460 and row 11 needs -460
        // + 418 = -42. Row 19 would need 262, which is cut to 0, where the end of the list stands
        // at the bottom of the view.
        engine::TableView* t = table();
        const float rowHeight = book()->isCharacterMode() ? 50 : 38;
        const float contentHeight = rowHeight * float(t->numberOfCells());
        const float y = t->getViewSize().height - contentHeight + rowHeight * float(index);
        t->setContentOffset(engine::Vec2(0, std::min(y, 0.0f)), false);
        host.stepFrames(1);
        return t->cellAtIndex(index);
    }

    // An entry matches by number or by name, and the first match wins. To search by one of them
    // alone, pass a value for the other that no entry has: "" as the name, or -2 as the number.
    // Gives -1 when nothing matches.
    template <class List>
    static int indexOf(const List& entries, int masterNo, const std::string& masterName) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].number == masterNo || entries[i].name == masterName) {
                return int(i);
            }
        }
        return -1;
    }

    // The container must exist in the cell: character rows and capsule rows have different ones,
    // so the tag has to suit the page shown.
    static engine::Node* part(engine::Node* cell, int container, int tag) {
        return cell->getChildByTag(container)->getChildByTag(tag);
    }
    static engine::Label* label(engine::Node* cell, int container, int tag) {
        return dynamic_cast<engine::Label*>(part(cell, container, tag));
    }

    // Compares the picture's rectangle within its texture with that of the named frame. A missing
    // icon or an unknown frame name counts as not shown.
    bool skillIconShows(const char* frame) const {
        auto* icon = book()->getBottomBar()->getContentNode()->getChildByTag<engine::Sprite>(
            DictionaryWindow::kTagSkillIcon);
        engine::SpriteFrame* wanted =
            engine::SpriteFrameCache::instance().getSpriteFrameByName(frame);
        return icon && wanted && icon->getTextureRect() == wanted->getRect();
    }

    int plays(const std::string& effect) const {
        int n = 0;
        // The slash and the dot make the whole file name match, whatever the folder or extension.
        // The count covers all effects so far, so tests compare it before and after a step.
        for (const std::string& path : host.audio().effectPaths()) {
            n += path.find("/" + effect + ".") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(Dictionary, TheMenuButtonOpensTheCharacterPageAndExitCloses) {
    enterTown();
    DictionaryWindow* opened = openBook();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getPosition(), engine::Vec2(0, 50));
    EXPECT_EQ(opened->getLocalZOrder(), 100);
    EXPECT_TRUE(opened->isCharacterMode());
    // All four characters have a row, although a new game knows only the hero.
    EXPECT_EQ(table()->numberOfCells(), 4);
    EXPECT_NE(host.findLabel("收集率"), nullptr);
    // Taken after the opening, so that only the sound of the exit button can raise it.
    const int cancels = plays("cancel");
    press(DictionaryWindow::kTagExitButton);
    EXPECT_EQ(book(), nullptr);
    EXPECT_EQ(plays("cancel"), cancels + 1);
}

// Walks through the three pages in a row and compares found and total on each, first with almost
// nothing found and then with everything.
TEST_F(Dictionary, CountsOfTheSampleGame) {
    struct Case {
        const char* name;
        bool everything;  // every character has a save row and every half is owned
        const char* characters;
        const char* tops;
        const char* bottoms;
    };
    // The new game comes first, because nothing in the loop takes back what the second case gives.
    for (const Case& c : {Case{"new game", false, "１／４", "１／１０", "１／２０"},
                          Case{"everything met", true, "４／４", "１０／１０", "２０／２０"}}) {
        SCOPED_TRACE(c.name);
        enterTown();
        if (c.everything) {
            // These three and the hero, who counts as found in a new game already, make the four
            // of the character page.
            for (int no : {1, 2, 12}) {
                CommonFunction::setDefaultStatus(no);
            }
            for (int no = 1; no <= 20; ++no) {
                // The last argument chooses the half: false for a bottom, true for a top. There
                // are 20 bottoms but only 10 tops, hence the limit below.
                CommonFunction::setSkillQty(no, 1, false);
                if (no <= 10) {
                    CommonFunction::setSkillQty(no, 1, true);
                }
            }
        }
        openBook();
        EXPECT_EQ(headerCount(), c.characters);
        showTops();
        EXPECT_EQ(headerCount(), c.tops);
        // A single press, since the tops are showing; showBottoms() would press twice and return
        // to the tops.
        press(DictionaryWindow::kTagSkillIcon);
        EXPECT_EQ(headerCount(), c.bottoms);
        press(DictionaryWindow::kTagExitButton);
    }
}

TEST_F(Dictionary, TheCapsuleIconAlternatesTopsAndBottomsAndIsRemembered) {
    enterTown();
    openBook();
    const int decisions = plays("decision");
    struct Step {
        int button;
        bool characterMode;
        bool topPage;
        int rows;
        const char* icon;
    };
    // Capsule presses alternate only while a capsule page shows. After the fourth step the bottoms
    // are up; the friend icon leaves that choice alone, and the next capsule press brings the
    // bottoms back instead of moving on to the tops.
    const Step steps[] = {
        {DictionaryWindow::kTagSkillIcon, false, true, 10, "menu_dictionary_segmented_top.png"},
        {DictionaryWindow::kTagSkillIcon, false, false, 20, "menu_dictionary_segmented_bottom.png"},
        {DictionaryWindow::kTagSkillIcon, false, true, 10, "menu_dictionary_segmented_top.png"},
        {DictionaryWindow::kTagSkillIcon, false, false, 20, "menu_dictionary_segmented_bottom.png"},
        {DictionaryWindow::kTagFriendIcon, true, false, 4, "menu_dictionary_segmented_bottom.png"},
        {DictionaryWindow::kTagSkillIcon, false, false, 20, "menu_dictionary_segmented_bottom.png"},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        // Moves the list away from its start, so that the position check below can only pass if
        // the press itself reset it.
        table()->setContentOffset(engine::Vec2(0, 0));  // scrolled to the last row
        press(s.button);
        EXPECT_EQ(book()->isCharacterMode(), s.characterMode);
        EXPECT_EQ(book()->isTopPage(), s.topPage);
        EXPECT_EQ(table()->numberOfCells(), s.rows);
        EXPECT_TRUE(skillIconShows(s.icon));
        engine::Node* content = book()->getBottomBar()->getContentNode();
        const engine::Color3B yellow(254, 219, 24);
        EXPECT_EQ(content->getChildByTag(DictionaryWindow::kTagFriendIcon)->getColor(),
                  s.characterMode ? yellow : engine::Color3B::WHITE);
        EXPECT_EQ(content->getChildByTag(DictionaryWindow::kTagSkillIcon)->getColor(),
                  s.characterMode ? engine::Color3B::WHITE : yellow);
        // Every change starts the list at its first row, its top on the view's top.
        ASSERT_NE(table()->cellAtIndex(0), nullptr);
        const float rowHeight = book()->cellSizeForTable(table()).height;
        // The top edge of row 0 within the view is its origin plus its height plus the scroll
        // offset. For 20 rows of 38 that is 722 + 38 = 760, so the offset must be the view height
        // minus 760.
        EXPECT_FLOAT_EQ(table()->rowOriginY(0) + rowHeight + table()->getContentOffset().y,
                        table()->getViewSize().height);
    }
    // Six steps, one sound each, whichever icon was pressed.
    EXPECT_EQ(plays("decision"), decisions + 6);
}

// Compares three kinds of row: the hero, a character known only through a save row, and one never
// met, whose name, skill and face are hidden.
TEST_F(Dictionary, CharacterRowsShowTheFoundAndDisguiseTheRest) {
    enterTown();
    // Name, sex and skill are set before the book opens, because its lists are made at the
    // opening.
    game().player_name = "ａｂｃ";
    game().sex = "女";
    CommonFunction::setEquipSkill(0, 0, 3, true);  // the hero's main top becomes blue "流水"
    CommonFunction::setDefaultStatus(12);          // beaten once: a save row, never recruited
    openBook();
    EXPECT_EQ(headerCount(), "２／４");
    const auto& entries = book()->getCharacterEntries();
    ASSERT_EQ(entries.size(), 4u);

    // The hero is number 0. The empty name is there to match nothing.
    const int hero = indexOf(entries, 0, "");
    ASSERT_GE(hero, 0);
    EXPECT_EQ(entries[hero].name, "ａｂｃ");
    EXPECT_EQ(entries[hero].picture, "charas/player_female.png");
    engine::TableViewCell* cell = row(hero);
    ASSERT_NE(cell, nullptr);
    const int C = DictionaryWindow::kTagCharacterPart;
    EXPECT_EQ(label(cell, C, DictionaryWindow::kTagSkillName)->getString(), "流水");
    EXPECT_EQ(label(cell, C, DictionaryWindow::kTagSkillName)->getColor(),
              engine::Color3B(96, 192, 255));
    EXPECT_EQ(part(cell, C, DictionaryWindow::kTagSexLine)->getColor(), engine::Color3B(255, 0, 0));

    // A save row alone is enough for a character to be shown by name; the right to join the party
    // is not needed.
    const int goblin = indexOf(entries, 12, "");
    ASSERT_GE(goblin, 0);
    cell = row(goblin);
    engine::Label* name = label(cell, C, DictionaryWindow::kTagName);
    EXPECT_EQ(name->getString(), "小哥布林");
    EXPECT_EQ(name->getColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(name->isOutlineEnabled());
    EXPECT_EQ(part(cell, C, DictionaryWindow::kTagFace)->getColor(), engine::Color3B::WHITE);

    // A masked entry carries -1 instead of its real number, so it can only be found by its mask.
    // The two marks stand for the two characters of "莉娜", and -2 keeps the number from matching.
    const int lina = indexOf(entries, -2, "？？");
    ASSERT_GE(lina, 0);
    EXPECT_EQ(entries[lina].number, -1);
    cell = row(lina);
    name = label(cell, C, DictionaryWindow::kTagName);
    EXPECT_EQ(name->getColor(), engine::Color3B::BLACK);
    EXPECT_FALSE(name->isOutlineEnabled());
    EXPECT_EQ(label(cell, C, DictionaryWindow::kTagSkillName)->getString(), "　");
    EXPECT_EQ(part(cell, C, DictionaryWindow::kTagFace)->getColor(), engine::Color3B::BLACK);
    // With the skill label reduced to a blank, the mask takes that label's place, shifted by 3 to
    // the left and 2 up.
    const engine::Vec2 skillAt = part(cell, C, DictionaryWindow::kTagSkillName)->getPosition();
    EXPECT_EQ(name->getPosition(), skillAt + engine::Vec2(-3, 2));
}

TEST_F(Dictionary, CapsuleRowsShowFoundNamesStarsAndMaskedNames) {
    enterTown();
    CommonFunction::setSkillQty(19, 1, false);  // bought after the last save
    openBook();
    showTops();
    const int T = DictionaryWindow::kTagCapsulePart;

    // Never owned: masked black name over a black half, with its seven stars all the same.
    const auto& tops = book()->getTopEntries();
    // Entries never owned have the number 0 and a masked name, so the rarity, which is not hidden,
    // has to identify this one. The loop keeps the last entry with seven stars.
    int chaos = -1;
    for (size_t i = 0; i < tops.size(); ++i) {
        chaos = tops[i].rare == 7 ? int(i) : chaos;
    }
    ASSERT_GE(chaos, 0);
    EXPECT_EQ(tops[chaos].name, "？？");
    EXPECT_EQ(tops[chaos].number, 0);
    engine::TableViewCell* cell = row(chaos);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(label(cell, T, DictionaryWindow::kTagHalfName)->getString(), "？？");
    EXPECT_EQ(label(cell, T, DictionaryWindow::kTagHalfName)->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(part(cell, T, DictionaryWindow::kTagHalf)->getColor(), engine::Color3B::BLACK);
    engine::Node* stars = part(cell, T, DictionaryWindow::kTagStars);
    ASSERT_EQ(stars->getChildren().size(), 7u);
    // The stars run leftwards from 0 in steps of 9, a width of 8 and a gap of 1, so the seventh
    // stands at -54.
    EXPECT_EQ(stars->getChildren()[6]->getPositionX(), -6 * (8 + 1));
    EXPECT_EQ(stars->getChildren()[0]->getColor(), engine::Color3B(255, 255, 0));

    // The hero's own top: found, tinted by its element.
    const int fire = indexOf(tops, 1, "");
    ASSERT_GE(fire, 0);
    cell = row(fire);
    EXPECT_EQ(label(cell, T, DictionaryWindow::kTagHalfName)->getString(), "火焰");
    EXPECT_EQ(part(cell, T, DictionaryWindow::kTagHalf)->getColor(), engine::Color3B(255, 42, 42));
    EXPECT_EQ(part(cell, T, DictionaryWindow::kTagStars)->getChildren().size(), 1u);

    press(DictionaryWindow::kTagSkillIcon);
    // The hero's own bottom and number 19.
    EXPECT_EQ(headerCount(), "２／２０");
    const int beam = indexOf(book()->getBottomEntries(), 19, "");
    ASSERT_GE(beam, 0);
    cell = row(beam);
    EXPECT_EQ(label(cell, T, DictionaryWindow::kTagHalfName)->getString(), "破坏光线");
    EXPECT_EQ(label(cell, T, DictionaryWindow::kTagHalfName)->getColor(), engine::Color3B::WHITE);
    // Bottoms have no element: the half stays black.
    EXPECT_EQ(part(cell, T, DictionaryWindow::kTagHalf)->getColor(), engine::Color3B::BLACK);
}

TEST_F(Dictionary, RowNumbersAreRightAlignedInFourPlaces) {
    enterTown();
    openBook();
    showBottoms();
    // Rows with one and two digits, including the first and the last: "   1", "  12" and "  20".
    // The number comes from the place in the list, so rows not yet found are numbered as well.
    for (int index : {0, 11, 19}) {
        engine::TableViewCell* cell = row(index);
        ASSERT_NE(cell, nullptr) << index;
        auto* number = cell->getChildByTag(DictionaryWindow::kTagNumberColumn)
                           ->getChildByTag<engine::Label>(DictionaryWindow::kTagNumberLabel);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%4d", index + 1);
        EXPECT_EQ(number->getString(), expected);
    }
}

// Covers two rules: turning pages does not rebuild the lists, and looking through the book leaves
// the working save's rows of tops as they were.
TEST_F(Dictionary, ListsAreBuiltOnceAndNothingIsWritten) {
    enterTown();
    openBook();
    showTops();
    // Read before the new top is given, so the comparison below spans that change as well as the
    // page turns.
    const auto rowsBefore = host.queryWorkingSave("SELECT no FROM table_skill_top");
    CommonFunction::setSkillQty(9, 1, true);  // obtained while the book is open
    press(DictionaryWindow::kTagFriendIcon);
    // One press is enough to return to the tops, because the page was remembered while the
    // characters showed.
    press(DictionaryWindow::kTagSkillIcon);
    EXPECT_TRUE(book()->isTopPage());
    EXPECT_EQ(headerCount(), "１／１０");  // the list of this opening is kept
    EXPECT_EQ(host.queryWorkingSave("SELECT no FROM table_skill_top"), rowsBefore);
    press(DictionaryWindow::kTagExitButton);
    // Opening builds new lists, and now the top obtained meanwhile counts.
    openBook();
    showTops();
    EXPECT_EQ(headerCount(), "２／１０");
}

TEST_F(Dictionary, APageWhoseQueryFailsIsEmptyWithZeroOfZero) {
    enterTown();
    // Dropping the table makes the query of the tops fail, while the characters and the bottoms
    // keep theirs. The connection is closed again before the book opens.
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(game::DataBase::openDb(&db), 1);
    ASSERT_EQ(game::DataBase::execSql(&db, "DROP TABLE save.table_skill_top"), 1);
    game::DataBase::closeDb(&db, &stmt);
    openBook();
    EXPECT_EQ(headerCount(), "１／４");
    showTops();
    // The total falls to zero as well, since the whole list is missing and not just the owned
    // part.
    EXPECT_EQ(headerCount(), "０／０");
    EXPECT_EQ(table()->numberOfCells(), 0);
    press(DictionaryWindow::kTagSkillIcon);
    // The page after the failed one is filled as usual, so one failure does not spoil the other
    // lists.
    EXPECT_EQ(headerCount(), "１／２０");
}

TEST(DictionaryMask, OneQuestionMarkPerChineseCharacter) {
    struct Case {
        const char* name;
        const char* mask;
    };
    // One mark stands for three bytes, the UTF-8 length of a Chinese character, and a remainder is
    // dropped. "洞窟之主" has 12 bytes and gives four marks, "abc" gives one and "ab" none.
    for (const Case& c : {Case{"洞窟之主", "？？？？"}, Case{"莉娜", "？？"}, Case{"", ""},
                          Case{"ab", ""}, Case{"abc", "？"}, Case{"？", "？"}}) {
        EXPECT_EQ(DictionaryWindow::convertStringToQuestion(c.name), c.mask) << c.name;
    }
}

TEST_F(Dictionary, PicturesOfTheCharacterAndBottomPages) {
    enterTown();
    game().player_name = "ａｂｃ";
    // The save row makes the goblin the second character found, and the bottom given next joins
    // the hero's own, so both headers start with 2.
    CommonFunction::setDefaultStatus(12);
    CommonFunction::setSkillQty(8, 1, false);
    openBook();
    const engine::PixelImage characters = host.screenshot();
    testing_support::TestHost::keepPicture(characters, "dictionary_characters.png");
    // Four rows on the blue list: the hero and the goblin by name, the others masked.
    EXPECT_TRUE(testing_support::filledWith(characters, engine::Rect(10, 112, 270, 90),
                                            testing_support::TestHost::rgba(24, 117, 155)));
    EXPECT_TRUE(testing_support::showsLabels(characters,
                                             {"收集率", "２／４", "ａｂｃ", "小哥布林", "？？"}));
    // The book is still on the characters page here, as showBottoms() needs.
    showBottoms();
    const engine::PixelImage bottoms = host.screenshot();
    testing_support::TestHost::keepPicture(bottoms, "dictionary_bottoms.png");
    EXPECT_EQ(headerCount(), "２／２０");
    // Both owned bottoms appear by name, and a mask of four marks stands for one of the others.
    EXPECT_TRUE(testing_support::showsLabels(bottoms, {"２／２０", "复苏", "斩", "？？？？"}));
}

}  // namespace
