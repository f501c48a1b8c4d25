#pragma once

#include <cstdint>

namespace tables {

// One enchanted skill of a character slot.
struct SkillList {
  int32_t id = 0;     // skill index within the character's skill set
  int32_t level = 0;  // enchant level, from 1

  SkillList(int32_t id, int32_t level) : id(id), level(level) {}
  friend bool operator==(const SkillList&, const SkillList&) = default;
};

}  // namespace tables
