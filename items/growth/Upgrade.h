#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/growth/GrowthRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/saved/EquipmentInfo.h"

namespace engine {
class Random;
}  // namespace engine
namespace ui {
class Text;
}  // namespace ui

namespace items {

class Reinforce;

// The upgrade window, opened from the item panel on its equipment selection: a try
// raises the grade (0 to 4) and rolls the three options, for coins and upgrade stones;
// a failed try never lowers the grade, and a try at grade 4 is a paid re-roll of the
// options. The window stays open after a try, showing the next cost at once.
class Upgrade : public engine::Component {
 public:
  static constexpr int kStone = 3013000;
  static constexpr int kOptions = 3;

  engine::Ref<ui::Text> upgradeCount, priceText;
  engine::Ref<Reinforce> preview;
  engine::Ref<engine::Object> enchantResult;
  std::shared_ptr<tables::EquipmentInfo> item;  // the item shown
  int rate = 0;
  int stoneNeed = 0;
  int64_t cost = 0;
  tables::RowList<tables::UpgradeTable> rows;
  growth::Counters counters;

  void Awake() override;
  void Update() override;

  void UpgradeOpen();
  void Upgrades();
  void Back();

  // One option id for the item's group: a draw from 1 to 11, drawn again while the
  // group excludes it.
  static int DrawOptionId(engine::Random& random, int itemId);
  // The three options of an item at its grade: the ids first, then their values from 1
  // to grade + 1. An empty list gets three; a shorter list (an edited save) is filled up
  // to three; entries past the third stay as they are.
  static void RollOptions(tables::EquipmentInfo& item, engine::Random& random);

 private:
  // The row, stones and coins of the item's grade; false without a row.
  bool Reckon(const tables::EquipmentInfo& shown);
  void Refresh();
  std::string RateText() const;
};

}  // namespace items
