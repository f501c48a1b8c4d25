#pragma once

#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace field {

// The monster table, for the monsters of every map and the world map.
class MonsterDatabase : public engine::Singleton<MonsterDatabase> {
 public:
  tables::RowList<tables::MonsterTable> monsterDB;

  // Copied on creation, so that a monster starting in the same frame finds its row.
  void Awake() override;

  // The first row of `id`; empty when there is none.
  tables::RowRef<tables::MonsterTable> Row(int id) const;
};

}  // namespace field
