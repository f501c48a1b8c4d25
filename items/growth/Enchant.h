#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
class Slot;

// The enchant window, opened from the item panel on its equipment selection: a try
// raises the enchant level (0 to 20), keeps it or drops it by one, for coins and the
// enchant stones of the item's group; the protection toggle spends protection stones
// to turn a drop into a kept level. The toggle is off at opening and after every try.
class Enchant : public engine::Component {
 public:
  static constexpr int kWeaponStone = 3010000;
  static constexpr int kArmourStone = 3011000;
  static constexpr int kAccessoryStone = 3012000;
  static constexpr int kProtectionStone = 3020000;

  enum class Outcome { Success, Maintain, Protect, Degrade };

  engine::Ref<Slot> slot;
  engine::Ref<ui::Text> enchantName, enchantCount, advanceCount, priceText;
  engine::Ref<ui::Image> enchantIcon;
  video::Sprite weapon, armor, acc;
  bool advanceToggle = false;
  engine::Ref<engine::Object> advanceMark;  // shown while the toggle is on
  engine::Ref<engine::Object> enchantResult;
  engine::Ref<Reinforce> preview;
  std::shared_ptr<tables::EquipmentInfo> item;
  int success = 0, maintain = 0, degrade = 0;
  int stoneNeed = 0, protectNeed = 0;
  int64_t cost = 0;
  tables::RowList<tables::EnchantTable> rows;
  growth::Counters counters;

  void Awake() override;
  void Update() override;

  void EnchantOpen();
  void Enchants();
  void Back();
  void ToggleAdvance();
  void SetAdvance(bool on);

  // The enchant stone of the item's group; 0 for an item of none.
  static int StoneOf(int itemId);
  // The outcome of a roll on a row: success up to success x 10000, kept up to
  // (success + maintain) x 10000, then protected with the toggle or dropped. A drop
  // at level 0 has no level to lose and is kept.
  static Outcome Decide(float roll, int success, int maintain, bool protect, int level);
  static const char* Word(Outcome outcome);  // "Success", "Maintain", "Protect", "Degrade"

 private:
  bool Reckon(const tables::EquipmentInfo& shown);
  void Refresh();
  std::string RateText() const;
  void Apply(Outcome outcome);
};

}  // namespace items
