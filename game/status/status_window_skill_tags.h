#pragma once

// Tags of the skill confirm page and its description window.
namespace game::skillconfirm {

// In the status window's base layer.
inline constexpr int kTagDescription = 13;
inline constexpr int kTagButtonWindow = 14;
inline constexpr int kTagHolder = 15;
inline constexpr int kTagCompanion = 16;
inline constexpr int kTagDots = 18;
// In the bottom bar's content node: the menu and its share buttons.
inline constexpr int kTagBarMenu = 1;
inline constexpr int kTagTwitter = 2;
inline constexpr int kTagLine = 3;
// In the description window (content node unless noted).
inline constexpr int kTagDCapsule = 5;
inline constexpr int kTagDName = 6;
inline constexpr int kTagDSecondName = 7;
inline constexpr int kTagDSpBox = 8;
inline constexpr int kTagDCost = 9;
inline constexpr int kTagDBand = 10;  // background layer
inline constexpr int kTagDType = 12;
inline constexpr int kTagDValue = 13;
inline constexpr int kTagDCategory = 14;
inline constexpr int kTagDSeparator = 16;
inline constexpr int kTagDHalfBottom = 17;
inline constexpr int kTagDHalfButtons = 18;  // background layer
inline constexpr int kTagDGreyBand = 19;     // background layer
// In the holder card's content node.
inline constexpr int kTagHolderTitle = 1;

inline constexpr float kDescriptionHeight = 152.0f;
inline constexpr float kHolderHeight = 80.0f;

}  // namespace game::skillconfirm
