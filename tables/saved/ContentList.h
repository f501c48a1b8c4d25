#pragma once

#include <cstdint>

namespace tables {

// Daily entry counter of one dungeon (or of one hundred of them).
struct ContentList {
  int32_t id = 0;
  int32_t count = 0;  // entries since the last reset

  ContentList(int32_t id, int32_t count) : id(id), count(count) {}
  friend bool operator==(const ContentList&, const ContentList&) = default;
};

}  // namespace tables
