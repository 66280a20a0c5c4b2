/*
 * Feeds the mail list to the table view and turns a tap into a payout. Row texts are read from the
 * game state's list by index while the row count comes from cellCount, so a removal goes through
 * updateTableData, which brings count, table and empty text back in line. A tapped row and
 * getAllMail both credit through popUpConfirmWindow first and remove the mail afterwards, because
 * the amounts are read from the entries about to go. The numbers of the removed mails gather in
 * receivedNos.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/online/mail_window.h"
#include "game/online/mail_window_parts.h"

namespace game {

namespace {

// data_type is compared with these exact texts, so they have to match what the mail data carries.
// kPremium is also the word that a premium row shows.
constexpr const char* kPremium = "dure";
constexpr const char* kMoney = "金钱";
constexpr float kRowHeight = 80.0f;

std::string amountText(const STRUCT_MAIL_DATA& mail) {
    // A type other than kPremium is shown as money, the same split that tableCellTouched makes
    // when it pays.
    if (mail.data_type != kPremium) {
        return mailAmountText(mail.data_qty) + "Ｇ";
    }
    return mail.data_type + "　" + mailAmountText(mail.data_qty) + "个";
}

void setRowText(engine::Node* cell, int tag, const std::string& text) {
    // A label whose font could not be opened was never added to the row, so the lookup may find
    // nothing.
    if (auto* label = cell->getChildByTag<engine::Label>(tag)) {
        label->setString(text);
    }
}

// A total of many mails could pass the int range: it saturates instead.
int saturated(std::int64_t total) {
    // A total of 3000000000 becomes 2147483647, where a plain cast would turn it into -1294967296.
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

engine::Size MailWindow::cellSizeForTable(engine::TableView*) {
    return cellSize;
}

engine::Size MailWindow::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return cellSize;
}

ssize_t MailWindow::numberOfCellsInTableView(engine::TableView*) {
    return cellCount;
}

engine::TableViewCell* MailWindow::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A reused cell still holds the texts of its former row, so all three are set again below.
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = createRow();
    }
    const auto& list = app->const_game_set.mail_list;
    if (idx >= 0 && static_cast<size_t>(idx) < list.size()) {
        const STRUCT_MAIL_DATA& mail = list[static_cast<size_t>(idx)];
        setRowText(cell, kTagRowDate, mail.post_date);
        setRowText(cell, kTagRowMessage, mail.message);
        setRowText(cell, kTagRowAmount, amountText(mail));
    }
    return cell;
}

// A row's card with its pieces; the three texts are set by tableCellAtIndex.
engine::TableViewCell* MailWindow::createRow() {
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // The card starts 10 from the left and is 10 narrower than the cell, so it ends at the cell's
    // right edge. With margin 6 it is 80 - 12 = 68 high and reaches from y 6 to 74.
    const float cardWidth = cellSize.width - 10;
    const float cardHeight = kRowHeight - 2 * margin;
    const engine::Vec2 card(10, margin);
    const float cardTop = card.y + cardHeight;

    auto* back = engine::LayerColor::create(engine::Color4B(kMailCard, 255), cardWidth, cardHeight);
    back->setPosition(card);
    cell->addChild(back);
    // Added after the card but before the bar and the texts at the same order, so the shade
    // darkens the card and leaves the writing clear.
    auto* highlight =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 92), cardWidth, cardHeight);
    highlight->setPosition(card);
    highlight->setVisible(false);
    cell->addChild(highlight, 0, kTagRowHighlight);
    for (float y : {cardTop - 2, margin}) {
        auto* corner = engine::LayerColor::create(engine::Color4B(kMailBlue, 255), 2, 2);
        corner->setPosition(10, y);
        cell->addChild(corner);
    }

    const engine::Vec2 dateAt(card.x + margin, cardTop - margin);
    // Stays 0 when there is no date label, and the message then moves up towards the date's place.
    float dateHeight = 0;
    if (engine::Label* date =
            addMailLabel(cell, "", 8, engine::Vec2(0, 1), dateAt, engine::Color3B::BLACK, true)) {
        date->setTag(kTagRowDate);
        dateHeight = date->getContentSize().height;
    }
    if (engine::Label* message = addMailLabel(cell, "", 16, engine::Vec2(0, 1),
                                              engine::Vec2(dateAt.x, dateAt.y - dateHeight - 4),
                                              engine::Color3B::BLACK)) {
        message->setTag(kTagRowMessage);
    }
    // The amount's bar sticks out 4 to the left of the card and ends flush with it on the right:
    // it starts at x 6 and is cardWidth + 4 wide.
    const engine::Vec2 barAt(card.x - 4, card.y + margin);
    auto* bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), cardWidth + 4, 22);
    bar->setPosition(barAt);
    cell->addChild(bar);
    if (engine::Label* amount = addMailLabel(cell, "", 16, engine::Vec2(0, 0),
                                             engine::Vec2(dateAt.x, barAt.y), kMailYellow)) {
        amount->setTag(kTagRowAmount);
    }
    return cell;
}

void MailWindow::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (engine::Node* highlight = cell->getChildByTag(kTagRowHighlight)) {
        highlight->setVisible(true);
    }
}

void MailWindow::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (engine::Node* highlight = cell->getChildByTag(kTagRowHighlight)) {
        highlight->setVisible(false);
    }
}

void MailWindow::scrollViewDidScroll(engine::ScrollView*) {}

void MailWindow::scrollViewDidZoom(engine::ScrollView*) {}

void MailWindow::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const auto& list = app->const_game_set.mail_list;
    // Cells are reused, so the index is read at the moment of the tap instead of being stored in
    // the row.
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= list.size()) {
        return;
    }
    // This refers into the list and dies with the erase in updateTableData, so the amount has to
    // be paid out before that call.
    const STRUCT_MAIL_DATA& mail = list[static_cast<size_t>(idx)];
    if (mail.data_type == kPremium) {
        popUpConfirmWindow(0, mail.data_qty);
    } else {
        popUpConfirmWindow(mail.data_qty, 0);
    }
    updateTableData(static_cast<int>(idx));
}

void MailWindow::getAllMail() {
    const auto& list = app->const_game_set.mail_list;
    // With nothing waiting, no sound plays and no result window opens.
    if (list.empty()) {
        return;
    }
    std::int64_t money = 0;
    std::int64_t premium = 0;
    for (const STRUCT_MAIL_DATA& mail : list) {
        if (mail.data_type == kMoney) {
            money += mail.data_qty;
        } else if (mail.data_type == kPremium) {
            premium += mail.data_qty;
        }
    }
    // Amounts of one kind are netted first: money gifts of 300 and -100 show and credit 200 in one
    // step. The limits in credited therefore act on the total, not on each mail.
    popUpConfirmWindow(saturated(money), saturated(premium));
    updateTableData(-1);
}

void MailWindow::updateTableData(int index) {
    auto& list = app->const_game_set.mail_list;
    if (index < 0) {
        for (const STRUCT_MAIL_DATA& mail : list) {
            // The number is noted before the entries are cleared, since it is read from them.
            receivedNos.push_back(mail.no);
        }
        list.clear();
    } else if (static_cast<size_t>(index) < list.size()) {
        receivedNos.push_back(list[static_cast<size_t>(index)].no);
        list.erase(list.begin() + index);
    }
    // Has to be set before reloadData, because the table asks numberOfCellsInTableView for this
    // value.
    cellCount = static_cast<int>(list.size());

    if (auto* table =
            listPanel ? listPanel->getChildByTag<engine::TableView>(kTagTable) : nullptr) {
        // Read before the reload and set again after it without animation, so the list does not
        // jump. With listHeight 300 and 5 rows left the limit is 300 - 400 = -100, so a saved -180
        // becomes -100 and a saved -40 stays.
        engine::Vec2 offset = table->getContentOffset();
        // The lowest row never rises above the view's bottom edge.
        offset.y = std::max(offset.y, listHeight - static_cast<float>(int(kRowHeight * cellCount)));
        table->reloadData();
        table->setContentOffset(offset, false);
    }
    if (engine::Node* empty = listPanel ? listPanel->getChildByTag(kTagEmptyText) : nullptr) {
        empty->setVisible(cellCount < 1);
    }
    setAllMailButton();
}

}  // namespace game
