/*
 * Counts play time in two routines started by Start, and pays tiers by today's minutes. StepToday
 * and StepTotal keep their own ticks and save when a minute is full, so a save happens once a
 * minute and not at each step. Update compares today's minutes with the table through Reached, for
 * the red dot and, while the canvas is shown, for the tier rows. Reward checks the minutes and the
 * tier's claim itself before it pays.
 */
#include "progression/rewards/Playtime.h"

#include <algorithm>
#include <climits>

#include "core/save/Database.h"
#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/ClaimWindow.h"
#include "tables/CopyTable.h"

namespace progression {

void Playtime::AddTableRow() {
  playtimeDB = tables::CopyTable<tables::PlaytimeTable>();
}

tables::RowRef<tables::PlaytimeTable> Playtime::Tier(int tier) const {
  // The range test comes before any use of the tier as an index. Reward takes its number from an
  // object's name, and the empty row returned here stops it before it touches playtimeClear.
  if (tier < 0 || tier >= kTiers) return nullptr;
  const int id = kFirstId + tier;
  return playtimeDB.Find([id](const tables::PlaytimeTable& r) { return r.id == id; });
}

void Playtime::Start() {
  // The table has to be copied before the loop below asks Tier for each require.
  AddTableRow();
  rows_.clear();
  for (size_t i = 0; i < list.size(); ++i)
    rows_.push_back(list[i] ? RewardRow::Find(*list[i]) : RewardRow{});
  // These values are a snapshot for the titles; Reached and Reward read the table row instead. A
  // missing row leaves 0.
  for (int i = 0; i < kTiers; ++i) {
    auto row = Tier(i);
    require[static_cast<size_t>(i)] = row ? row->require : 0;
  }
  StartRoutine(TotalTimeRoutine());
  StartRoutine(RunTimer());
}

// A step a second of game time, the first at once: a minute on every 61st step.
engine::Routine Playtime::RunTimer() {
  while (true) {
    StepToday();
    co_await engine::Wait(1.0);
  }
}

engine::Routine Playtime::TotalTimeRoutine() {
  while (true) {
    StepTotal();
    co_await engine::Wait(1.0);
  }
}

void Playtime::StepToday() {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  // At 1440 minutes the ticks stand still too, but the timer text is still written. Counting goes
  // on once the saved minutes are below the limit again.
  if (db->playtime < kDayMinutes) {
    // The ticks climb from 0 to 60, and the step that finds 60 sets them back and adds the minute.
    if (todayTicks_ < kTicksPerMinute) {
      ++todayTicks_;
    } else {
      todayTicks_ = 0;
      ++db->playtime;
      db->Save();
    }
  }
  if (ui::Text* t = timer.Get()) t->text = TimerText(db->playtime);
}

void Playtime::StepTotal() {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  // This counter is separate from today's, so the total goes on after today's count has stopped at
  // 1440.
  if (totalTicks_ < kTicksPerMinute) {
    ++totalTicks_;
    return;
  }
  totalTicks_ = 0;
  if (db->userPlaytime < INT32_MAX) ++db->userPlaytime;  // no cap, but no wrap either
  db->Save();
}

std::string Playtime::TimerText(int minutes) {
  // 75 minutes show as 01:15, and a negative count as 00:00.
  const int shown = std::clamp(minutes, 0, kDayMinutes);
  return core::LocTerms::Playtime::playtime_Time() + " " + core::TermKeys::Padded(shown / 60, 2) +
         ":" + core::TermKeys::Padded(shown % 60, 2);
}

// Compares the minutes only; whether the tier was already claimed is asked separately, through
// playtimeClear.
bool Playtime::Reached(int tier) const {
  const core::Database* db = core::Database::Instance();
  auto row = Tier(tier);
  return db && row && db->playtime >= row->require;
}

void Playtime::Update() {
  RefreshRedDot();
  if (auto* canvas = object().GetComponent<ui::Canvas>(); canvas && canvas->shown()) Refresh();
}

void Playtime::RefreshRedDot() {
  const core::Database* db = core::Database::Instance();
  bool claimable = false;
  // Stops at the first tier that can be claimed. Without a save the loop does not run and the dot
  // stays off.
  for (int i = 0; db && i < kTiers && !claimable; ++i)
    claimable = Reached(i) && db->playtimeClear[static_cast<size_t>(i)] == 0;
  if (engine::Object* dot = red.Get()) dot->SetActive(claimable);
}

void Playtime::Refresh() {
  const core::Database* db = core::Database::Instance();
  if (!db) return;
  // The scene list may be shorter or longer than six, while require holds exactly six, so both
  // limits are needed.
  for (size_t i = 0; i < rows_.size() && i < kTiers; ++i) {
    const RewardRow& r = rows_[i];
    auto row = Tier(static_cast<int>(i));
    r.SetTitle(row ? std::to_string(require[i]) + core::LocTerms::Playtime::playtime_Min() : "");
    if (items::Slot* cell = r.slot.Get()) {
      if (row) {
        cell->ShowMaterial(row->item, row->quantity);
      } else {
        cell->ClearRecords();
        cell->Refresh();
      }
    }
    r.SetClaimable(Reached(static_cast<int>(i)), kWaiting);
    r.ShowClear(db->playtimeClear[i] == 1);
  }
}

void Playtime::Reward(const engine::Object& button) {
  // A button without a parent, or whose parent's name gives no number, does nothing.
  const engine::Object* row = button.parent();
  if (auto tier = row ? engine::DigitsIn(row->name) : std::nullopt) Reward(*tier);
}

void Playtime::Reward(int tier) {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  auto row = Tier(tier);
  if (!db || !store || !row) return;
  // Indexing is valid here because a row from Tier proves that the tier is 0 to 5.
  int32_t& clear = db->playtimeClear[static_cast<size_t>(tier)];
  if (db->playtime < row->require || clear != 0) return;
  PayClaim(world(), *db, *store, row->item, row->quantity, "playtime", [&clear] { clear = 1; });
}

void Playtime::Open() {
  ShowWindow(*this, true);
}

void Playtime::Back() {
  ShowWindow(*this, false);
}

}  // namespace progression
