/*
 * Joins the saved row and the table row of one quest id into what its window row shows, and passes
 * a claim to Quest, which checks both rows again itself.
 */
#include "progression/quests/Quest_Slot.h"

#include "core/save/Database.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "platform/loc/Localization.h"
#include "progression/quests/Quest.h"

namespace progression {

void Quest_Slot::Update() {
  if (RewardRow::WindowShown(*this)) Refresh();
}

void Quest_Slot::Refresh() {
  Quest* quest = Quest::Instance();
  core::Database* db = core::Database::Instance();
  if (!quest || !db) return;
  const tables::QuestList* saved = Quest::Saved(*db, id);
  // No saved row, as before the first event, reads as count 0 and unclaimed.
  const int count = saved ? saved->count : 0;
  const int clear = saved ? saved->clear : 0;
  auto row = quest->Row(id);
  const int require = row ? row->require : 0;

  parts_.SetTitle(loc::Localization::Translate(core::TermKeys::QuestTitle(id)));
  parts_.SetProgress(RewardRow::Fill(count, require), count, require);
  if (items::Slot* cell = parts_.slot.Get()) {
    if (row) {
      cell->ShowMaterial(row->item, row->quantity);
    } else {
      cell->ClearRecords();
      cell->Refresh();
    }
  }
  // Without a table row require is 0, which a count of 0 would meet, so the row itself is tested
  // too.
  parts_.SetClaimable(row && count >= require && clear == 0);
  parts_.ShowClear(clear == 1);
}

void Quest_Slot::QuestReward() {
  if (Quest* quest = Quest::Instance()) quest->QuestReward(id);
}

}  // namespace progression
