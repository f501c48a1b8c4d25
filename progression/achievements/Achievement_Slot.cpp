/*
 * Redraws one achievement row from the save and passes its claim on. Update lets Refresh run only
 * while the window is shown, and Refresh reads the saved level and count afresh before it writes
 * them into the parts that Awake found. The row keeps no progress of its own, so a claim shows at
 * the next redraw.
 */
#include "progression/achievements/Achievement_Slot.h"

#include <string>

#include "core/save/Database.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "progression/achievements/Achievement.h"

namespace progression {

void Achievement_Slot::Update() {
  if (RewardRow::WindowShown(*this)) Refresh();
}

void Achievement_Slot::Refresh() {
  Achievement* achievement = Achievement::Instance();
  core::Database* db = core::Database::Instance();
  if (!achievement || !db) return;
  const tables::AchievementList* saved = Achievement::Saved(*db, id);
  const int claimed = saved ? saved->level : 0;
  const int count = saved ? saved->count : 0;
  // With 2 levels claimed the row asks for level 3. A null result is treated as no level left:
  // require stays 0, which also keeps the button unclaimable.
  auto next = achievement->Level(id, claimed + 1);
  const int require = next ? next->require : 0;

  std::string title = loc::Localization::Translate(core::TermKeys::AchieveTitle(id));
  if (require != 0) title += " " + std::to_string(require);
  parts_.SetTitle(std::move(title));
  parts_.SetProgress(RewardRow::Fill(count, require), count, require);
  if (items::Slot* cell = parts_.slot.Get()) {
    cell->ClearRecords();
    cell->object().SetActive(next != nullptr);
    if (next) cell->ShowMaterial(next->item, next->quantity);
  }
  parts_.SetClaimable(count >= require && require != 0);
  parts_.ShowClear(!next);
}

void Achievement_Slot::AchieveReward() {
  if (Achievement* achievement = Achievement::Instance()) achievement->AchieveReward(id);
}

}  // namespace progression
