#include "field/monsters/LevelBands.h"

#include <array>
#include <cstddef>

namespace field {
namespace {

// 0 for 8 or more, up to 6 for -8 or less.
int Band(int d) {
  if (d >= 8) return 0;
  if (d >= 5) return 1;
  if (d >= 2) return 2;
  if (d >= -1) return 3;
  if (d >= -4) return 4;
  if (d >= -7) return 5;
  return 6;
}

template <class T>
T InBand(const std::array<T, 7>& table, int d) {
  return table[static_cast<size_t>(Band(d))];
}

}  // namespace

int HitLevelFactor(int d) {
  return InBand<int>({110, 107, 105, 100, 95, 85, 75}, d);
}

float ExpLevelFactor(int d) {
  return InBand<float>({1.6f, 1.4f, 1.2f, 1.0f, 0.4f, 0.03f, 0.0f}, d);
}

int CoinLevelFactor(int d) {
  return InBand<int>({50, 70, 85, 100, 85, 70, 50}, d);
}

const char* LabelLevelColor(int d) {
  // The bands run from the character's level far above down; the colours from the
  // monster's far above, so the table reads backwards.
  return InBand<const char*>(
      {"#9C9A9C", "#18B263", "#0090EC", "#FFFFFF", "#EF8A00", "#D6655A", "#FF0452"}, d);
}

}  // namespace field
