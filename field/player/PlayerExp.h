#pragma once

#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace field {

// The experience table: how much experience leaves each level. Copied from the
// content when the map starts.
class PlayerExp : public engine::Singleton<PlayerExp> {
 public:
  tables::RowList<tables::ExpTable> expDB;

  void Awake() override { AddRow(); }
  void AddRow();

  // The experience that leaves the level: the first row of that level, 0 when none.
  int Need(int level) const;
  bool HasRow(int level) const;
};

}  // namespace field
