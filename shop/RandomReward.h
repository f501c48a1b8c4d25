#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/saved/ConsumeInfo.h"
#include "tables/saved/EquipmentInfo.h"
#include "tables/saved/EtcInfo.h"

namespace items {
class Slot;
}

namespace shop {

// The reward result panel: the items a random draw produced (the equipment box, the
// artifact maker, the purchases' free draws), one per cell, the other cells hidden.
class RandomReward : public engine::Singleton<RandomReward> {
 public:
  engine::Ref<engine::Object> slotList;  // the parent of the result cells
  std::vector<engine::Ref<items::Slot>> slots;

  // The cells are read from slotList's children at creation, so a result that comes
  // before the panel's first frame has its cells.
  void Awake() override;

  // Shows a result; each list may be absent. A list longer than the cells shows as
  // many entries as there are cells.
  void Result(const tables::EquipmentList* equipment, const tables::ConsumeList* consumables,
              const tables::EtcList* materials);
  void Open();
  void Back();

 private:
  void FindSlots();
};

}  // namespace shop
