#pragma once

namespace game {

// Where a new game begins, and where a hero whose place is on no map is sent last.
namespace first_place {
inline constexpr const char* kMapType = "dungeon";
inline constexpr const char* kMapName = "开篇";
inline constexpr int kX = 5;
inline constexpr int kY = 5;
}  // namespace first_place

}  // namespace game
