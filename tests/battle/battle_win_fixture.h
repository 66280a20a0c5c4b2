#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "game/battle/battle.h"
#include "game/core/gauge.h"
#include "tests/battle/battle_fixture.h"

namespace battletest {

// A battle brought to its end without the turn flow: the turns never start, every enemy is
// beaten (or the party fell or escaped) and the results are driven by taps.
class BattleWinTest : public BattleTest {
  protected:
    game::Battle* beginBattle(int group, int staging = 3) {
        game::Battle* b = startBattle(group, staging);
        if (b) {
            b->unschedule(&game::Battle::preparationBattleEffectEnemyName);
            b->unschedule(&game::Battle::preparationBattle);
            b->resumeTurnAfterMessage = false;  // as the first turn leaves it
        }
        return b;
    }

    // Marks the battle decided the way the end of the last command leaves it.
    void decide(game::Battle* b, bool win, bool escape = false) {
        for (auto& c : b->characters) {
            if (c.is_enemy && win) {
                c.current_status = {1};
            }
        }
        b->isBattleEnd = true;
        b->isWin = win;
        b->isEscape = escape;
    }

    // Wins and counts the experience up to its end (phase 2).
    void winAndCount(game::Battle* b) {
        decide(b, true);
        b->resultBattle();
        host.stepUntil([&] { return b->resultPhase == 2; }, 3000);
    }

    void tapScreen() {
        host.tap(160, 150);
        host.stepFrames(2);
    }

    game::Gauge* expGauge(game::Battle* b, int position) const {
        engine::Node* panel = b->getChildByTag(game::Battle::kTagResultPanel);
        return panel ? panel->getChildByTag<game::Gauge>(game::Battle::kResultGaugeTagOffset +
                                                         position)
                     : nullptr;
    }

    // Every random draw of the test gives `value`.
    static void fixRandom(uint32_t value) {
        engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector{value}));
    }

    // How often the effect of that file name was played.
    int effectCount(const std::string& file) const {
        int count = 0;
        for (const std::string& path : host.audio().effectPaths()) {
            count += path.size() >= file.size() &&
                     path.compare(path.size() - file.size(), file.size(), file) == 0;
        }
        return count;
    }

    // The lines shown in the message window, each followed by a line break.
    std::string messageLines(game::Battle* b) const {
        engine::Node* window = b->getChildByTag(game::Battle::kTagMessageWindow);
        std::string text;
        if (!window) {
            return text;
        }
        std::vector<engine::Label*> lines;
        for (engine::Node* node : host.findAll([](const engine::Node* n) {
                 return dynamic_cast<const engine::Label*>(n) != nullptr;
             })) {
            for (engine::Node* up = node; up; up = up->getParent()) {
                if (up == window) {
                    lines.push_back(static_cast<engine::Label*>(node));
                    break;
                }
            }
        }
        std::sort(lines.begin(), lines.end(), [](engine::Label* a, engine::Label* b) {
            return a->getPositionY() > b->getPositionY();
        });
        for (engine::Label* line : lines) {
            text += line->getString() + "\n";
        }
        return text;
    }

    bool leftForField() const { return battle() == nullptr; }
};

}  // namespace battletest
