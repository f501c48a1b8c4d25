#pragma once

#include <cstdint>

namespace tables {

// Progress of one guide mission.
struct GuideList {
  int32_t id = 0;
  int32_t count = 0;  // progress counter
  int32_t clear = 0;  // 0 while open, 1 once its reward is taken

  GuideList(int32_t id, int32_t count, int32_t clear) : id(id), count(count), clear(clear) {}
  friend bool operator==(const GuideList&, const GuideList&) = default;
};

}  // namespace tables
