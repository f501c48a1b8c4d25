/*
 * Redraws the random quality of one equipment item for refining stones. RefiningSelect takes the
 * item panel's selection and shows the price; Refinings finds the owned item again, pays, draws,
 * shows both qualities, stores the new one and saves. The window closes after each completed try,
 * so another needs a new selection.
 */
#include "items/growth/Refining.h"

#include <string>

#include "core/save/Database.h"
#include "items/growth/Reinforce.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"

namespace items {

void Refining::RefiningSelect() {
  std::shared_ptr<tables::EquipmentInfo> chosen = growth::Unlocked();
  if (!chosen) return;
  item = chosen;
  growth::OpenWindow(object());
  stoneNeed = growth::Tier(*item) + 1;
  if (ui::Text* price = priceText.Get()) price->text = std::to_string(stoneNeed);
}

// The stones are counted again at the tap, for the item as it is owned now.
void Refining::Refinings() {
  std::optional<growth::Try> at = growth::Begin(item);
  if (!at) return back();
  item = at->item;
  // An item of tier 3 costs 4 stones; one without a table row counts as tier 0 and costs 1.
  stoneNeed = growth::Tier(*item) + 1;
  if (growth::Count(*at->store, kStone) < stoneNeed) return growth::Message("notEnough_Item");
  // Kept before the new draw replaces it, for the result window and the log.
  const int old = item->random;
  if (!growth::Spend(*at, kStone, stoneNeed, 0)) return;
  growth::PlayEffect(item);
  Reinforce* result = growth::OpenResult(enchantResult.Get());
  // The integer draw leaves out its upper bound, so 1 is added to let the highest quality come up.
  const int drawn = world().random().Get(engine::RandomConcern::Items).Range(kLowest, kHighest + 1);
  if (result) result->Refresh_Refining(item, old, drawn);
  item->random = drawn;
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->Refining(item->id, old, drawn);
  counters.Achieve(114);
  counters.Guide(8);
  at->db->Save();
  back();
}

void Refining::back() {
  growth::SetOpen(object(), false);
}

}  // namespace items
