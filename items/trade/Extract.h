#pragma once

#include <array>
#include <memory>

#include "items/trade/TradeSteps.h"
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

// The extraction window, opened from the item panel on its equipment selection: the
// item is destroyed for transcendence material of its tier, for coins. An item whose id
// has no table row has no tier, and a tier without its extract row gives nothing: the
// window does not open on either.
class Extract : public engine::Component {
 public:
  static constexpr int kTiers = 10;
  static constexpr int kMaterialBase = 3070000;  // + 100 x tier

  engine::Ref<ui::Text> priceText_0;  // "+" and the materials given
  engine::Ref<ui::Text> priceText_1;  // "-" and the coin cost
  engine::Ref<ui::Image> enchantIcon;
  std::array<video::Sprite, kTiers> tier;  // the material's icon by tier
  std::shared_ptr<tables::EquipmentInfo> item;
  int quantity = 0;
  int cost = 0;
  tables::RowList<tables::ExtractTable> rows;
  ProgressCounters counters;

  void Awake() override;

  void ExtractSelect();
  void Extracts();
  void back();

 private:
  int tier_ = 0;
};

}  // namespace items
