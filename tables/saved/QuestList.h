#pragma once

#include <cstdint>

namespace tables {

// Progress of one daily or weekly quest. Note the argument order: clear, then count.
struct QuestList {
  int32_t id = 0;
  int32_t clear = 0;  // 0 until the reward is taken, then 1
  int32_t count = 0;  // progress counter

  QuestList(int32_t id, int32_t clear, int32_t count) : id(id), clear(clear), count(count) {}
  friend bool operator==(const QuestList&, const QuestList&) = default;
};

}  // namespace tables
