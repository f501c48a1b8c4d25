#pragma once

#include <functional>

#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/saved/EquipmentInfo.h"

namespace field {

// What other rooms write into the derived stats: the worn items, the worn costume's
// row and the number of owned costumes, the card and achievement bonuses. It sits on
// the kept interface object beside their writers, so the inputs survive a map change
// while Stat, which reads them every frame, is made anew in each map scene.
class StatInputs : public engine::Singleton<StatInputs> {
 public:
  tables::EquipmentList equipment;
  // Never empty once the object exists: the basic costume's row until another is worn.
  tables::RowRef<tables::CostumeTable> costume;
  int costumeCount = 0;
  int card_Effect = 0;
  int achieve_Effect = 0;  // 0 to 10

  // The costume and card inputs as functions of the live save, set by the costume and
  // card managers: read at every recompute, they hold in every map and after a restart
  // before any of their windows has opened. Where one is not set, its field above
  // stands.
  std::function<tables::RowRef<tables::CostumeTable>()> wornCostume;
  std::function<int()> ownedCostumes;
  std::function<int()> completedCards;

  void Awake() override;

  // The inputs as the recompute reads them: the function's answer where one is set,
  // else the field; the costume is never empty.
  tables::RowRef<tables::CostumeTable> Costume() const;
  int CostumeCount() const { return ownedCostumes ? ownedCostumes() : costumeCount; }
  int CardEffect() const { return completedCards ? completedCards() : card_Effect; }

  // The basic costume's row (id 0) of the costume table; an all-zero row when the
  // table has none, so that a reader never finds the costume empty.
  static tables::RowRef<tables::CostumeTable> BasicCostume();
};

}  // namespace field
