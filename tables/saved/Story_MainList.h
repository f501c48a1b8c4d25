#pragma once

#include <cstdint>

namespace tables {

// One main-story step reached by a character slot.
struct Story_MainList {
  int32_t id = 0;     // story step id
  int32_t count = 0;  // progress toward the step's requirement
  int32_t clear = 0;  // 0 while open, 1 once cleared

  Story_MainList(int32_t id, int32_t count, int32_t clear) : id(id), count(count), clear(clear) {}
  friend bool operator==(const Story_MainList&, const Story_MainList&) = default;
};

}  // namespace tables
