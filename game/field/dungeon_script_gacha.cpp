/*
 * Reads a price and a table of rarities and weights from the command text and opens the gacha
 * machine with them. The command's flag block travels as the window's name until
 * feedBackDidGachaWindow sets those flags. feedBackGachaWindow then removes the window and lets
 * the script go on, so the flags must be set before it is called.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/field/dungeon.h"
#include "game/shops/gacha_window.h"

namespace game {

namespace {

constexpr const char* kGachaKeyword = "#ガチャ:";
constexpr const char* kFlagBlock = "#フラグ:";
constexpr int kFacilityZ = 100;

}  // namespace

std::vector<std::vector<float>> Dungeon::parseGachaTable(const std::string& text) {
    std::vector<std::vector<float>> table;
    // Flag lines also have the form "name:value", so they are cut off before the rows are read.
    // Without a flag block the whole text is kept.
    const std::string rows = text.substr(0, text.find(kFlagBlock));
    const auto lines = CommonFunction::convertStringToVectorStringFromNewLine(rows);
    for (size_t i = 1; i < lines.size(); ++i) {  // the keyword line gives the price
        const auto colon = lines[i].find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const std::string rarity = lines[i].substr(0, colon);
        const std::string weight = lines[i].substr(colon + 1);
        if (!rarity.empty() && !weight.empty()) {
            // A row "3:12.5" becomes {3, 12.5}.
            table.push_back({static_cast<float>(std::atof(rarity.c_str())),
                             static_cast<float>(std::atof(weight.c_str()))});
        }
    }
    return table;
}

void Dungeon::runEventGacha(const std::string& text) {
    const std::string value = getEventTagValue(text, kGachaKeyword);
    const int price = std::atoi(value.c_str());
    const std::vector<std::vector<float>> table = parseGachaTable(text);
    // The machine divides the owned money by the price: a price below 1 is unusable.
    if (value.empty() || price < 1 || table.empty()) {
        runNextEvent();
        return;
    }
    removeChildByTag(kTagFacilityWindow);
    GachaWindow* machine = GachaWindow::create(this, false, price, table);
    if (machine == nullptr) {
        runNextEvent();
        return;
    }
    addChild(machine, kFacilityZ, kTagFacilityWindow);
    const auto block = text.find(kFlagBlock);
    // The block is kept from its keyword on, because doEventSetFlag expects the keyword in its
    // text. An empty name means there are no flags to set.
    machine->setName(block == std::string::npos ? "" : text.substr(block));
}

void Dungeon::feedBackDidGachaWindow() {
    auto* machine = getChildByTag<GachaWindow>(kTagFacilityWindow);
    if (machine != nullptr && !machine->getName().empty()) {
        doEventSetFlag(machine->getName());
    }
}

void Dungeon::feedBackGachaWindow() {
    removeChildByTag(kTagFacilityWindow);
    runNextEvent();
}

}  // namespace game
