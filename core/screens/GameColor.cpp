/*
 * Looks colours up by number in fixed tables of hex strings and parses the chosen string on each
 * call. The four public lookups differ only in their table: Pick checks the index and FromHex does
 * the parsing. Both answer white on failure, so a caller cannot tell a bad number from a white
 * entry.
 */
#include "core/screens/GameColor.h"

#include <array>
#include <charconv>
#include <span>

namespace core {
namespace {

// The index is the level, 0 to 9. The font and slot tables differ only at level 0.
constexpr std::array<const char*, 10> kLevelFont = {"#515F69", "#00a545", "#007fff", "#A504C6",
                                                    "#FF0452", "#ff80ff", "#84ff00", "#ffff00",
                                                    "#00ffe6", "#ffa500"};
constexpr std::array<const char*, 10> kLevelSlot = {"#FFFFFF", "#00a545", "#007fff", "#A504C6",
                                                    "#FF0452", "#ff80ff", "#84ff00", "#ffff00",
                                                    "#00ffe6", "#ffa500"};
constexpr std::array<const char*, 5> kUpgradeFont = {"#515F69", "#55aaff", "#cc66ff", "#ffcc00",
                                                     "#00ff00"};
constexpr std::array<const char*, 5> kUpgradeSlot = {"#909090", "#55aaff", "#cc66ff", "#ffcc00",
                                                     "#00ff00"};

Color32 Pick(std::span<const char* const> table, int n) {
  if (n < 0 || static_cast<size_t>(n) >= table.size()) return {};
  return Color32::FromHex(table[static_cast<size_t>(n)]);
}

}  // namespace

Color32 Color32::FromHex(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#') return {};
  uint32_t rgb = 0;
  auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), rgb, 16);
  // Parsing stops without an error at the first character that is not a hex digit, so the end is
  // checked too: "#12G456" would otherwise pass as 0x12.
  if (error != std::errc() || end != hex.data() + hex.size()) return {};
  // The casts keep the low byte of each shift: "#00a545" gives 0, 165 and 69.
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
          static_cast<uint8_t>(rgb), 255};
}

Color32 GameColor::LevelColor_Font(int level) {
  return Pick(kLevelFont, level);
}
Color32 GameColor::LevelColor_Slot(int level) {
  return Pick(kLevelSlot, level);
}
Color32 GameColor::UpgradeColor_Font(int grade) {
  return Pick(kUpgradeFont, grade);
}
Color32 GameColor::UpgradeColor_Slot(int grade) {
  return Pick(kUpgradeSlot, grade);
}

}  // namespace core
