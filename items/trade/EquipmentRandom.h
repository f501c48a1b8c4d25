#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "items/trade/TradeSteps.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowRecords.h"
#include "tables/saved/EquipmentInfo.h"

namespace items {

class Slot;

// The random equipment box: equipment drawn for cash, the tier by fixed weights, then
// one pool item of that tier; each draw's cash comes back as mileage. The window shows
// the whole pool as cells; its buttons and the purchases' free draws buy through Make.
class EquipmentRandom : public engine::Singleton<EquipmentRandom> {
 public:
  static constexpr int kTiers = 10;
  static constexpr int kGuideEvent = 11;
  // The upper bound (inclusive) of each tier's share of a draw from 1 to 10000000.
  static constexpr std::array<double, kTiers> kUpperBounds = {
      2500000, 4600000, 6300000, 7600000, 8500000, 9100000, 9500000, 9750000, 9900000, 10000000};

  // Makes one display cell under `content`; set by the interface's builder.
  std::function<Slot*(engine::Object& content)> slotPref;
  engine::Ref<engine::Object> content;
  std::vector<tables::EquipmentTable> pool;
  std::vector<engine::Ref<Slot>> cells;
  // Shows the drawn items: the reward result panel, which lives in the shop above.
  std::function<void(const tables::EquipmentList&)> showResult;
  ProgressCounters counters;

  // The pool is built at creation: a purchase's free draws may come before the window
  // is ever shown.
  void Awake() override;
  void Start() override;

  void Open();
  void Back();

  // A buy button's "cost,count"; a text that is not two whole numbers buys nothing.
  void MakeButton(std::string_view costAndCount);
  // The whole purchase; the purchases' free draws pass cost 0.
  void Make(int cost, int count);

  // The tier a draw falls into: the first whose upper bound it does not pass.
  static int TierOf(double draw);
  // Every tier 0 to 9 has an item in the pool.
  bool PoolComplete() const;

 private:
  void BuildPool();
  void ShowPool();
  const tables::EquipmentTable& Pick(int tier);
  void PlayEffect();
};

}  // namespace items
