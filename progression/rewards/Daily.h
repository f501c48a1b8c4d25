#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace items {
class Slot;
}

namespace progression {

// The 28-day login calendar: one claim a server day, of the next calendar day not yet
// claimed (day n is paid on the n-th day the player claims). The daily reset of
// TimeCheck clears today's claim and starts the calendar again after day 28. Holds
// the window's day cells, the claim button and the red dot of its menu icon.
class Daily : public engine::Singleton<Daily> {
 public:
  static constexpr int kDays = 28;
  static constexpr int kClaimEvent = 100;  // the achievement of calendar claims

  // The calendar grid, whose first 28 children are the day cells in day order: child 1
  // of a cell holds its reward cell, child 2 its claimed mark.
  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Object> rewardButton;
  engine::Ref<engine::Object> rewardRed;  // the red dot of the calendar's menu icon
  tables::RowList<tables::DailyTable> dailyDB;

  void Awake() override { AddTableRow(); }
  void Start() override;
  void Update() override;

  void AddTableRow();
  // Claims today's reward: the table row of day `dailyReward` + 1 as the save and the
  // table stand now. Nothing once claimed today or without that row.
  void Reward();
  void Open();
  void Back();

  // The table row of `day` (1 to 28), or empty.
  tables::RowRef<tables::DailyTable> Day(int day) const;
  // Whether a claim now would pay: not claimed today and the next day has its row.
  bool Claimable() const;

 private:
  void FillCells();
  void ShowMarks() const;

  std::vector<engine::Ref<items::Slot>> rewards_;
  std::vector<engine::Ref<engine::Object>> marks_;
};

}  // namespace progression
