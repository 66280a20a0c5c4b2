/*
 * Pays for a series of draws, picks the capsule halves by weighted chance and records them. The
 * master tables are read into topTable_ and bottomTable_ beforehand; runGacha then calls doGacha,
 * which turns pendingCount_ into entries of results_ and saves, and starts the show afterwards.
 * The show therefore only displays what is already decided and stored.
 */
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/random.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/game_state_sql.h"
#include "game/field/field_hand_back.h"
#include "game/shops/gacha_window.h"

namespace game {

namespace {

constexpr int kAttempts = 10;
// Compared with the whole property text; a row that matches is kept in the table but cannot be
// drawn.
constexpr const char* kKeyItem = "大事な物";

// Weights count in hundredths of a percent, truncated after each entry in single precision.
int addWeight(int sum, const std::vector<float>& rate) {
    // A weight of 12.5 adds 1250, while 0.005 adds nothing. totalWeight and rollRarity must both
    // sum through this function, so that the last running sum equals the total.
    return rate.empty() ? sum : static_cast<int>(static_cast<float>(sum) + rate.back() * 100.0f);
}

void readTable(MasterConnection& connection, const std::string& table,
               std::vector<GachaWindow::TableRow>& rows) {
    if (!connection.prepare("SELECT rare, no, property FROM main." + table +
                            " ORDER BY rare ASC ")) {
        return;
    }
    while (connection.step()) {
        std::string property;
        readText(connection.row(), 2, property);
        rows.push_back({readInt(connection.row(), 0), readInt(connection.row(), 1),
                        property == kKeyItem ? 1 : 0});
    }
}

}  // namespace

const STRUCT_SKILL_DATA_TOP* GachaWindow::findTop(int no) const {
    for (const auto& owned : app_->current_game_set.skill_top_list) {
        if (owned.no == no) {
            return &owned;
        }
    }
    return nullptr;
}

const STRUCT_SKILL_DATA_BOTTOM* GachaWindow::findBottom(int no) const {
    for (const auto& owned : app_->current_game_set.skill_bottom_list) {
        if (owned.no == no) {
            return &owned;
        }
    }
    return nullptr;
}

// Rows are appended to the tables. If the database does not open they stay as they are, and with
// empty tables chooseHalf gives 1.
void GachaWindow::setGachaData() {
    MasterConnection connection;
    if (!connection.isOpen()) {
        return;
    }
    readTable(connection, "table_skill_top", topTable_);
    readTable(connection, "table_skill_bottom", bottomTable_);
}

int GachaWindow::totalWeight(const std::vector<std::vector<float>>& rates) {
    int sum = 0;
    for (const auto& rate : rates) {
        sum = addWeight(sum, rate);
    }
    return sum;
}

int GachaWindow::rollRarity(const std::vector<std::vector<float>>& rates, int total) {
    if (total <= 0) {
        return 1;
    }
    // r runs from 0 to total - 1 and the first running sum above it wins. Weights 60, 30 and 10
    // give the sums 6000, 9000 and 10000, so r = 5999 takes the first row and r = 6000 the second.
    const auto r = engine::randomU32() % static_cast<uint32_t>(total);
    int sum = 0;
    for (const auto& rate : rates) {
        sum = addWeight(sum, rate);
        if (!rate.empty() && sum > 0 && static_cast<uint32_t>(sum) > r) {
            return static_cast<int>(rate.front());
        }
    }
    return 1;
}

// The rarity is rolled again when it has no rows or only key items; within a rarity the numbers
// are picked evenly.
int GachaWindow::chooseHalf(const std::vector<TableRow>& table,
                            const std::vector<std::vector<float>>& rates, int total) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int rarity = rollRarity(rates, total);
        std::vector<int> numbers;
        for (const TableRow& row : table) {
            if (row.size() >= 3 && row[0] == rarity && row[2] == 0) {
                numbers.push_back(row[1]);
            }
        }
        if (!numbers.empty()) {
            const int no = numbers[engine::randomU32() % numbers.size()];
            return no == 0 ? 1 : no;
        }
    }
    return 1;
}

void GachaWindow::doGacha() {
    results_.clear();
    int& currency = premium_ ? app_->current_game_set.rare_money : app_->current_game_set.money;
    // The whole series is charged before the first draw: 10 draws at a price of 300 take 3000.
    currency -= price_ * pendingCount_;
    const int total = totalWeight(rates_);
    while (pendingCount_ > 0) {
        const int top = chooseHalf(topTable_, rates_, total);
        const int bottom = chooseHalf(bottomTable_, rates_, total);
        // New: not owned before, even with every copy equipped; an unknown number counts
        // as new although nothing is added for it.
        const bool newTop = top > 0 && findTop(top) == nullptr;
        const bool newBottom = bottom > 0 && findBottom(bottom) == nullptr;
        // Both new flags must be read before this point, since adding a half is what makes findTop
        // or findBottom find it.
        CommonFunction::setSkillQty(top, 1, true);
        CommonFunction::setSkillQty(bottom, 1, false);
        results_.push_back({top, bottom, newTop || newBottom ? 1 : 0});
        --pendingCount_;
    }
    CommonFunction::saveGame();
}

void GachaWindow::runGacha(float /*dt*/) {
    // The field is told once per window, however many series follow; an opener of another kind
    // fails the cast and leaves the flag down.
    if (!fieldFlagRaised_) {
        if (auto* field = dynamic_cast<FieldHandBack*>(opener_)) {
            fieldFlagRaised_ = true;
            field->feedBackDidGachaWindow();
        }
    }
    doGacha();
    // With no draw there is no show, whose last step would unlock the menus, so they are unlocked
    // here.
    if (results_.empty()) {
        setEnableMenuWindow(true);
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(0.07f),
                                       engine::CallFunc::create([this] { effectGacha(); })));
}

}  // namespace game
