/*
 * Looks up icons, words and colours for ailments, growth types, elements and the HP gauge. The
 * tables are constant and a miss gives a neutral result, so callers need not check their codes
 * first. The three element getters share one row lookup, which keeps name and colours of an
 * element in step.
 */
#include "game/core/game_config.h"

namespace game {

namespace {

struct ElementRow {
    const char* code;
    const char* name;
    engine::Color3B back;
    engine::Color3B text;
};

constexpr std::array<ElementRow, 5> kElements = {{
    {"0", "红", {255, 42, 42}, {255, 42, 42}},
    {"1", "绿", {0, 216, 0}, {0, 255, 0}},
    {"2", "蓝", {96, 192, 255}, {96, 192, 255}},
    {"3", "白", {255, 255, 255}, {255, 255, 255}},
    {"4", "黑", {128, 128, 128}, {96, 96, 96}},
}};

// What an element outside the table gets.
constexpr ElementRow kNoElement = {"", "无", {255, 255, 255}, {0, 0, 0}};

// The reference points into constant tables that live as long as the program, so it stays valid.
const ElementRow& elementRow(const std::string& element) {
    for (const auto& row : kElements) {
        if (element == row.code) {
            return row;
        }
    }
    return kNoElement;
}

// Index = kStatus value; a reordering of either must be matched in the other.
constexpr std::array<const char*, 8> kStatusPaths = {
    "",
    "menu_status/dead.png",
    "menu_status/poison.png",
    "menu_status/paralysis.png",
    "menu_status/confusion.png",
    "menu_status/sleep.png",
    "menu_status/phantom.png",
    "menu_status/charm.png",
};

// Index = kGrowthType value; 0 has no word of its own.
constexpr std::array<const char*, 7> kGrowthWords = {
    nullptr, "攻击", "防御", "特攻", "特防", "敏捷", "バランス",
};

}  // namespace

std::string GameConfig::STATUS_PATH(int status) {
    if (status < 0 || status >= static_cast<int>(kStatusPaths.size())) {
        return {};
    }
    return kStatusPaths[status];
}

kGrowthType GameConfig::GROWTH_TYPE(const std::string& word) {
    // Starts at 1 because entry 0 is a null pointer, which must not be compared with a string.
    for (size_t i = 1; i < kGrowthWords.size(); ++i) {
        if (word == kGrowthWords[i]) {
            return static_cast<kGrowthType>(i);
        }
    }
    return kGrowthTypeNone;
}

// Example with a maximum of 100: up to 19 is red, 20 to 49 yellow, from 50 green.
engine::Color3B GameConfig::HP_GAUGE_COLOR(int current, int maximum) {
    // Avoids the division by zero; such a gauge counts as full.
    if (maximum == 0) {
        return {0, 255, 0};
    }
    const float ratio = static_cast<float>(current) / static_cast<float>(maximum);
    if (ratio < 0.2f) {
        return {255, 38, 0};
    }
    if (ratio < 0.5f) {
        return {255, 255, 0};
    }
    return {0, 255, 0};
}

std::string GameConfig::ELEMENT_NAME(const std::string& element) {
    return elementRow(element).name;
}

engine::Color3B GameConfig::ELEMENT_COLOR_BACK(const std::string& element) {
    return elementRow(element).back;
}

engine::Color3B GameConfig::ELEMENT_COLOR_TEXT(const std::string& element) {
    return elementRow(element).text;
}

}  // namespace game
