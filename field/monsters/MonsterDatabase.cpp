/*
 * Takes its own copy of the monster table in Awake; Row searches that copy, so it finds nothing
 * earlier.
 */
#include "field/monsters/MonsterDatabase.h"

#include "tables/CopyTable.h"

namespace field {

void MonsterDatabase::Awake() {
  monsterDB = tables::CopyTable<tables::MonsterTable>();
}

tables::RowRef<tables::MonsterTable> MonsterDatabase::Row(int id) const {
  return monsterDB.Find([id](const tables::MonsterTable& row) { return row.id == id; });
}

}  // namespace field
