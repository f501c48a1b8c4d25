/*
 * Turns a number of claimed levels into a bonus step and a percentage, both measured against the
 * table's row count.
 */
#include "progression/achievements/AchieveBonus.h"

#include <cmath>

namespace progression::AchieveBonus {

std::array<int, kTopStep> Thresholds(int rows) {
  static constexpr std::array<float, kTopStep - 1> kFactors{1.1f, 1.2f, 1.3f, 1.4f, 1.5f,
                                                            1.6f, 1.7f, 1.8f, 1.9f};
  std::array<int, kTopStep> t{};
  const float n = static_cast<float>(rows);
  for (size_t k = 0; k < kFactors.size(); ++k) {
    // Two roundings to single precision, product then difference, as the thresholds
    // have always been worked.
    const float product = n * kFactors[k];
    const float difference = product - n;
    t[k] = static_cast<int>(std::ceil(difference));
  }
  // The factors cover steps 1 to 9; the top step takes as many claims as there are rows.
  t[kTopStep - 1] = rows;
  return t;
}

int Step(int claimed, int rows) {
  if (rows <= 0) return 0;
  const auto t = Thresholds(rows);
  // Searched from the top because small tables repeat thresholds: with 1 row all are 1, so one
  // claim gives step 10.
  for (int k = kTopStep; k >= 1; --k)
    if (claimed >= t[static_cast<size_t>(k - 1)]) return k;
  return 0;
}

int Rate(int claimed, int rows) {
  if (rows <= 0) return 0;
  // 3 of 8 rows is 3 / 0.08, about 37.5, and gives 37.
  const float share = static_cast<float>(claimed) / (static_cast<float>(rows) / 100.0f);
  return static_cast<int>(share);
}

}  // namespace progression::AchieveBonus
