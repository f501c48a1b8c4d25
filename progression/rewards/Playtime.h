#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "progression/RewardRow.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace ui {
class Text;
}

namespace progression {

// The play-time rewards of one map scene: counts today's minutes (to 24 hours) and
// the total in game time, and pays each of the six tiers once a day when today's
// minutes reach its require. The daily reset of TimeCheck clears today's minutes and
// claims. The tick counters live here, so a map change starts them again and the
// minute being counted is lost.
class Playtime : public engine::Component {
 public:
  static constexpr int kTiers = 6;
  static constexpr int kFirstId = 100;      // the table id of tier 0
  static constexpr int kDayMinutes = 1440;  // today's count stops here
  static constexpr int kTicksPerMinute = 60;
  static constexpr engine::Color kWaiting{125 / 255.0f, 125 / 255.0f, 125 / 255.0f, 1};

  // The tier rows in tier order, each named with its tier's digit and holding "Text",
  // "Slot", "Button" and "Clear".
  std::vector<engine::Ref<engine::Object>> list;
  engine::Ref<ui::Text> timer;
  engine::Ref<engine::Object> red;  // the red dot of the window's button
  tables::RowList<tables::PlaytimeTable> playtimeDB;
  std::array<int, kTiers> require{};

  void Start() override;
  void Update() override;

  void AddTableRow();
  // The claim button of a tier row: the tier is the digits of the name of the button's
  // parent. Pays that tier's table row as the save and the table stand now; nothing for
  // a tier outside 0 to 5 or without its row, below its minutes or claimed today.
  void Reward(const engine::Object& button);
  void Reward(int tier);
  void Open();
  void Back();
  void Refresh();
  void RefreshRedDot();

  // The table row of `tier`, or empty.
  tables::RowRef<tables::PlaytimeTable> Tier(int tier) const;
  // "Playtime/playtime_Time" + " hh:mm" for today's minutes; 24:00 from 1440 on.
  static std::string TimerText(int minutes);

 private:
  engine::Routine RunTimer();
  engine::Routine TotalTimeRoutine();
  void StepToday();
  void StepTotal();
  bool Reached(int tier) const;

  std::vector<RewardRow> rows_;
  float todayTicks_ = 0;
  float totalTicks_ = 0;
};

}  // namespace progression
