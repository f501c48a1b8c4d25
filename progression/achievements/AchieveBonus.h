#pragma once

#include <array>

namespace progression::AchieveBonus {

constexpr int kTopStep = 10;

// The claimed levels that reach steps 1 to 10 for a table of `rows` levels in all. Each
// is worked in single precision as the ceiling of rows x 1.k - rows, which is not always
// the ceiling of rows x k / 10 (for 100 rows, step 2 needs 21).
std::array<int, kTopStep> Thresholds(int rows);
// The bonus step, 0 to 10: the highest step whose threshold `claimed` reaches. An empty
// table gives 0.
int Step(int claimed, int rows);
// The achievement rate in percent, truncated; 0 for an empty table.
int Rate(int claimed, int rows);

}  // namespace progression::AchieveBonus
