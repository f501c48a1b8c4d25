/*
 * Builds monster rows for tests by laying the set overrides over fixed defaults, and prints a row
 * as CSV.
 */
#include "tests/support/MonsterRow.h"

#include <sstream>

#include "tables/Schema.h"

namespace testing_support {

tables::MonsterTable MonsterRow(const MonsterOverrides& o) {
  tables::MonsterTable row(100, 1, 88, 584, 35, 3, 0.8f, 0);
  // An override of 0 still counts as set, since only an empty optional falls back to the default.
  row.id = o.id.value_or(row.id);
  row.lv = o.lv.value_or(row.lv);
  row.attack = o.attack.value_or(row.attack);
  row.hp = o.hp.value_or(row.hp);
  row.hitRate = o.hitRate.value_or(row.hitRate);
  row.exp = o.exp.value_or(row.exp);
  row.speed = o.speed.value_or(row.speed);
  row.type = o.type.value_or(row.type);
  return row;
}

std::string MonsterCsvLine(const tables::MonsterTable& row) {
  std::ostringstream line;
  const char* separator = "";
  // The schema's column list keeps the line in the stored column order.
#define QUOMB_CSV_CELL(kind, column, field, high, low) \
  line << separator << row.field;                      \
  separator = ",";
  // Expands once per column; the separator starts empty, so no comma leads the line.
  QUOMB_COLUMNS_monster(QUOMB_CSV_CELL)
#undef QUOMB_CSV_CELL
      return line.str();
}

}  // namespace testing_support
