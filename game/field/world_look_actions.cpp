/*
 * Builds four actions in a fixed order: blink, fade, jump, tint. A key that does not apply leaves
 * a wait in its slot, so the list keeps its length and order whatever the text holds. Nothing is
 * started here; the caller runs the actions.
 */
#include "game/field/world_look_actions.h"

#include <cstdint>
#include <cstdlib>

#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "game/core/common_function.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr float kJumpHeight = 32.0f;

}  // namespace

std::vector<engine::Action*> worldLookActions(const std::string& text, float duration,
                                              bool restore) {
    const auto value = [&text](const char* key) { return Dungeon::getEventTagValue(text, key); };
    const auto wait = [duration] { return engine::DelayTime::create(duration); };
    std::vector<engine::Action*> actions;

    const std::string blinks = value("点滅:");
    // The cast gives both branches one pointer type, as the two action classes do not convert to
    // each other.
    actions.push_back(restore || blinks.empty()
                          ? static_cast<engine::Action*>(wait())
                          : engine::Blink::create(duration, std::atoi(blinks.c_str())));

    // restore is tested before the text, so an opacity given there is then ignored. Otherwise 300
    // becomes 44, the low byte of 300.
    const std::string opacity = value("透明:");
    if (restore) {
        actions.push_back(engine::FadeTo::create(duration, 255));
    } else if (!opacity.empty()) {
        // Taken modulo 256, as the byte it becomes.
        actions.push_back(engine::FadeTo::create(
            duration, static_cast<uint8_t>(std::atoi(opacity.c_str()) & 0xff)));
    } else {
        actions.push_back(wait());
    }

    // The one effect that does not look at restore. Its offset of zero brings the node down where
    // it took off.
    const std::string jumps = value("跳躍:");
    actions.push_back(jumps.empty()
                          ? static_cast<engine::Action*>(wait())
                          : engine::JumpBy::create(duration, engine::Vec2(0, 0), kJumpHeight,
                                                   std::atoi(jumps.c_str())));

    const std::string colour = value("色:");
    if (restore) {
        actions.push_back(engine::TintTo::create(duration, engine::Color3B::WHITE));
    } else if (!colour.empty()) {
        actions.push_back(
            engine::TintTo::create(duration, CommonFunction::convertStringToColor(colour)));
    } else {
        actions.push_back(wait());
    }
    return actions;
}

}  // namespace game
