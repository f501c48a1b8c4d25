/*
 * Runs the login calendar from two saved values: dailyReward, the number of days claimed, and
 * dailyRewardCheck, today's claim. Awake copies the table, and Start draws each day's reward once
 * and keeps references to the cells' parts. Update then sets the button and the red dot from
 * Claimable, and the claimed marks while the canvas is shown. Reward makes the same checks again
 * before it pays and moves both values on.
 */
#include "progression/rewards/Daily.h"

#include "core/save/Database.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "progression/ClaimWindow.h"
#include "progression/achievements/Achievement.h"
#include "tables/CopyTable.h"

namespace progression {
namespace {

// Null in gives null out, so lookups can be chained: without a panel, the cell, holder and mark
// all come out null.
engine::Object* Child(const engine::Object* o, size_t index) {
  if (!o || index >= o->children().size()) return nullptr;
  return o->children()[index].get();
}

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.Get()) object->SetActive(shown);
}

}  // namespace

void Daily::AddTableRow() {
  dailyDB = tables::CopyTable<tables::DailyTable>();
}

tables::RowRef<tables::DailyTable> Daily::Day(int day) const {
  return dailyDB.Find([day](const tables::DailyTable& r) { return r.day == day; });
}

void Daily::Start() {
  FillCells();
}

// Each day cell shows its table row's reward; cash and coin show as materials too.
void Daily::FillCells() {
  rewards_.clear();
  marks_.clear();
  for (size_t i = 0; i < kDays; ++i) {
    engine::Object* cell = Child(panel.Get(), i);
    engine::Object* holder = Child(cell, 1);
    items::Slot* slot = holder ? holder->GetComponent<items::Slot>() : nullptr;
    engine::Object* mark = Child(cell, 2);
    // A missing part still adds an empty reference, which keeps index i on day i + 1 for
    // ShowMarks.
    rewards_.push_back(slot ? slot->ref<items::Slot>() : engine::Ref<items::Slot>());
    marks_.push_back(mark ? mark->ref() : engine::Ref<engine::Object>());
    if (!slot) continue;
    if (auto row = Day(static_cast<int>(i) + 1)) {
      slot->ShowMaterial(row->item, row->quantity);
    } else {
      slot->ClearRecords();
      slot->Refresh();
    }
  }
}

bool Daily::Claimable() const {
  const core::Database* db = core::Database::Instance();
  // After 4 claims this looks for day 5; a day without a table row cannot be claimed.
  return db && db->dailyRewardCheck == 0 && Day(db->dailyReward + 1);
}

void Daily::Update() {
  const bool claimable = Claimable();
  Show(rewardRed, claimable);
  Show(rewardButton, claimable);
  if (auto* canvas = object().GetComponent<ui::Canvas>(); canvas && canvas->shown()) ShowMarks();
}

void Daily::ShowMarks() const {
  const core::Database* db = core::Database::Instance();
  const int claimed = db ? db->dailyReward : 0;
  // With 3 days claimed, cells 0 to 2 are marked, which are days 1 to 3. Without a save, no mark
  // is shown.
  for (size_t i = 0; i < marks_.size(); ++i) Show(marks_[i], static_cast<int>(i) < claimed);
}

void Daily::Reward() {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!db || !store || db->dailyRewardCheck != 0) return;
  // The row as the table has it now, never the record a cell drew at start; a count
  // outside 0 to 27 (a damaged save) has no next day and pays nothing.
  auto row = Day(db->dailyReward + 1);
  if (!row) return;
  PayClaim(world(), *db, *store, row->item, row->quantity, "daily", [db] {
    // Both values change together: if dailyReward rose alone, the next day could be claimed at
    // once.
    ++db->dailyReward;
    db->dailyRewardCheck = 1;
    if (Achievement* achievement = Achievement::Instance()) achievement->AchievePlus(kClaimEvent);
  });
}

void Daily::Open() {
  ShowWindow(*this, true);
}

void Daily::Back() {
  ShowWindow(*this, false);
}

}  // namespace progression
