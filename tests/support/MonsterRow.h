#pragma once

#include <optional>
#include <string>

#include "tables/RowRecords.h"

namespace testing_support {

// The columns a test sets on a monster row; the others keep the fixture's values.
// Written in column order, so a test names them with designated initialisers:
// MonsterRow({.lv = 30, .hp = 5000}).
struct MonsterOverrides {
  std::optional<int> id{}, lv{}, attack{}, hp{}, hitRate{}, exp{};
  std::optional<float> speed{};
  std::optional<int> type{};
};

// A row of the monster table with the values of a level-1 field monster (the first
// monster of the start map: 88 attack, 584 hp, 35 hit rate, 3 exp, speed 0.8, type 0).
tables::MonsterTable MonsterRow(const MonsterOverrides& overrides = {});

// The row as one line of the monster table's CSV, in column order, for a fixture asset.
std::string MonsterCsvLine(const tables::MonsterTable& row);

}  // namespace testing_support
