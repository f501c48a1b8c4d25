#pragma once

#include <cstdint>

namespace tables {

// Progress of one achievement.
struct AchievementList {
  int32_t id = 0;
  int32_t level = 0;  // levels whose reward has been taken
  int32_t count = 0;  // progress counter

  AchievementList(int32_t id, int32_t level, int32_t count) : id(id), level(level), count(count) {}
  friend bool operator==(const AchievementList&, const AchievementList&) = default;
};

}  // namespace tables
