#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Singleton.h"

namespace core {

// An 8-bit colour with opacity.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
  engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  // "#RRGGBB" (either case) at opacity 255; white for anything else.
  static Color32 FromHex(std::string_view hex);
};

// The colour tables by item level (tier) and by upgrade grade; a number outside a
// table gives white.
class GameColor : public engine::Singleton<GameColor> {
 public:
  static Color32 LevelColor_Font(int level);
  static Color32 LevelColor_Slot(int level);
  static Color32 UpgradeColor_Font(int grade);
  static Color32 UpgradeColor_Slot(int grade);
};

}  // namespace core
