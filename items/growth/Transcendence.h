#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/growth/GrowthRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/video/Sprite.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/saved/EquipmentInfo.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace items {

class Reinforce;

// The transcendence window, opened by a button of the interface on the item panel's
// equipment selection: a try raises the transcendence level (0 up to the item's tier +
// 1) with a fixed chance of 60 percent, for coins and the crystals of the item's tier.
// The table has columns for tiers 0 to 5; an item of a higher tier is refused.
class Transcendence : public engine::Component {
 public:
  static constexpr int kChance = 60;
  static constexpr int kMaterialBase = 3070000;
  static constexpr int kLastTier = 5;

  // What a level of an item of a tier costs.
  struct Need {
    int materialId = 0;
    int materials = 0;
    int64_t coins = 0;
  };

  engine::Ref<ui::Text> expText, costText, enchantName;
  engine::Ref<ui::Image> enchantIcon;
  std::vector<video::Sprite> sprites;  // the crystal by tier
  engine::Ref<Reinforce> preview;
  std::shared_ptr<tables::EquipmentInfo> item;
  int targetLevel = 0;
  int materialId = 0;
  int materialNeed = 0;
  int64_t materialOwned = 0;
  int64_t cost = 0;
  tables::RowList<tables::TranscendenceTable> rows;
  growth::Counters counters;

  void Awake() override;

  void LevelUpOpen();
  void LevelUp();
  void Back();

  // The level an item of its tier may reach: tier + 1.
  static int Limit(const tables::EquipmentInfo& shown);
  // The cost of the row for a tier 0 to 5; empty for another tier.
  static std::optional<Need> NeedOf(const tables::TranscendenceTable& row, int tier);

 private:
  // Refuses with its message an item that may not transcend further.
  bool Refused(const tables::EquipmentInfo& shown);
  bool Reckon(const tables::EquipmentInfo& shown);
  void Refresh();
};

}  // namespace items
