#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "engine/ui/table_view.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/window.h"
#include "game/online/mail_window.h"
#include "tests/field/field_fixture.h"

namespace mailtest {

using game::MailWindow;
using game::STRUCT_MAIL_DATA;
using Rows = testing_support::TestHost::Rows;

// The clock of the first launch, as the test host starts it.
inline constexpr std::int64_t kLaunch = 1564650000;

// The field of the sample town with the mail button released, and gift mail stored in the
// global database as the server exchange stores it.
class MailWindowTest : public fieldtest::FieldTest {
  protected:
    MailWindowTest() = default;
    explicit MailWindowTest(const testing_support::TestHost::Options& options)
        : FieldTest(options) {}

    static constexpr const char* kSelectMail = "SELECT no FROM table_mail ORDER BY no";

    // Enters the town, stores the mails in place of any earlier ones (their `no` as given)
    // and loads the list.
    void enterWithMail(const std::vector<STRUCT_MAIL_DATA>& mails) {
        enterMap("银冠镇", {5, 5});
        game().map_menu_on = {1, 4, 5};
        field()->setEnableMenuCurrentAll();
        storeMail(mails);
        game::CommonFunction::setMailFromDb();
        field()->updateMailBadge();
    }

  public:
    // Runs sql on the plain working copy of the global database, scrambling it as the game
    // does after every use.
    static void execGlobal(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(game::DataBase::openGlobalDb(&db), 1);
        ASSERT_EQ(game::DataBase::execGlobalSql(&db, sql), 1) << sql;
        game::DataBase::closeGlobalDb(&db, &stmt);
    }

    static void execWorkingSave(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(game::DataBase::openDb(&db), 1);
        ASSERT_EQ(game::DataBase::execSql(&db, sql), 1) << sql;
        game::DataBase::closeDb(&db, &stmt);
    }

  protected:
    static void storeMail(const std::vector<STRUCT_MAIL_DATA>& mails) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(game::DataBase::openGlobalDb(&db), 1);
        std::vector<game::SqlStatement> batch{{"DELETE FROM table_mail", {}}};
        for (const STRUCT_MAIL_DATA& m : mails) {
            batch.push_back(
                {"INSERT INTO table_mail (no, post_date, message, data_type, "
                 "data_qty) VALUES (?1, ?2, ?3, ?4, ?5)",
                 {std::int64_t{m.no}, m.post_date, m.message, m.data_type,
                  std::int64_t{m.data_qty}}});
        }
        ASSERT_EQ(game::DataBase::execBatch(&db, batch), 1);
        game::DataBase::closeGlobalDb(&db, &stmt);
    }

    // Opens the window with the field's mail button.
    MailWindow* openWindow() {
        engine::Node* content = field()->getMenuWindow()->getContentNode();
        engine::Node* button =
            content->getChildByTag(game::Dungeon::kTagMenuButtons)->getChildByTag(4);
        EXPECT_TRUE(host.tapNode(button));
        host.stepFrames(2);
        return window();
    }

    MailWindow* window() const {
        return field() ? dynamic_cast<MailWindow*>(
                             field()->getChildByTag(game::Dungeon::kTagMenuWindow))
                       : nullptr;
    }

    engine::TableView* table() const {
        return window()->getListPanel()->getChildByTag<engine::TableView>(MailWindow::kTagTable);
    }

    engine::Node* headerContent() const { return window()->getHeaderBar()->getContentNode(); }

    engine::MenuItem* allMailButton() const {
        return headerContent()
            ->getChildByTag(MailWindow::kTagHeaderMenu)
            ->getChildByTag<engine::MenuItem>(MailWindow::kTagAllMailButton);
    }

    engine::Node* allMailIcon() const {
        return headerContent()->getChildByTag(MailWindow::kTagAllMailIcon);
    }

    // The exit button: the header menu's item that is not the receive-all button.
    engine::MenuItem* exitButton() const {
        for (engine::Node* child :
             headerContent()->getChildByTag(MailWindow::kTagHeaderMenu)->getChildren()) {
            if (child->getTag() != MailWindow::kTagAllMailButton) {
                return dynamic_cast<engine::MenuItem*>(child);
            }
        }
        return nullptr;
    }

    bool emptyTextShown() const {
        engine::Node* text = window()->getListPanel()->getChildByTag(MailWindow::kTagEmptyText);
        return text != nullptr && text->isVisible();
    }

    // The world point at the middle of a row's card; the row must be in view.
    engine::Vec2 rowPoint(ssize_t index) const {
        engine::TableViewCell* cell = table()->cellAtIndex(index);
        EXPECT_NE(cell, nullptr) << "row " << index << " not in view";
        return cell ? cell->convertToWorldSpace(engine::Vec2(140, 40)) : engine::Vec2();
    }

    void tapRow(ssize_t index) {
        host.tap(rowPoint(index));
        host.stepFrames(2);
    }

    void tapNodeAndStep(engine::Node* node) {
        EXPECT_TRUE(host.tapNode(node));
        host.stepFrames(2);
    }

    std::string rowText(ssize_t index, int tag) const {
        engine::TableViewCell* cell = table()->cellAtIndex(index);
        auto* label = cell ? cell->getChildByTag<engine::Label>(tag) : nullptr;
        return label ? label->getString() : "<none>";
    }

    engine::Node* resultOverlay() const {
        return window()->getChildByTag(MailWindow::kTagResultOverlay);
    }

    // The result window's two lines, lower first, read from the labels below its heading.
    std::vector<std::string> resultLines() const {
        std::vector<std::pair<float, std::string>> found;
        for (engine::Node* node : host.findAll([](const engine::Node* n) {
                 auto* label = dynamic_cast<const engine::Label*>(n);
                 return label && label->getColor() == engine::Color3B(254, 219, 24);
             })) {
            if (isInside(node, resultOverlay())) {
                found.push_back(
                    {node->getPositionY(), static_cast<engine::Label*>(node)->getString()});
            }
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> lines;
        for (const auto& entry : found) {
            lines.push_back(entry.second);
        }
        return lines;
    }

    void closeResult() { tapNodeAndStep(host.findLabel("ＯＫ")); }

    static bool isInside(const engine::Node* node, const engine::Node* ancestor) {
        for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
            if (n == ancestor) {
                return true;
            }
        }
        return false;
    }

    // Rows of the global table, in the working copy and in the scrambled saved file.
    std::vector<std::string> globalNos(bool saved) const {
        std::vector<std::string> nos;
        for (const auto& row :
             host.queryDatabase(saved ? ".save/gl" : ".tmp/gl", kSelectMail, saved)) {
            nos.push_back(row[0]);
        }
        return nos;
    }

    engine::Node* mailBadge() const {
        engine::Node* icon = field()->getMenuWindow()->getContentNode()->getChildByTag(4);
        return icon->getChildByTag(game::Dungeon::kTagMailBadge);
    }
};

inline STRUCT_MAIL_DATA money(int no, int qty, const std::string& message = "金币礼物") {
    return {no, "2019/8/1 09:00", message, "金钱", qty};
}

inline STRUCT_MAIL_DATA premium(int no, int qty, const std::string& message = "dure礼物") {
    return {no, "2019/8/1 09:00", message, "dure", qty};
}

}  // namespace mailtest
