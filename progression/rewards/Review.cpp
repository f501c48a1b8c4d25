/*
 * Shows the review prompt and settles it through one saved value, review, which is 0 until
 * answered. Update opens the canvas when the level and the room for cash allow it. ReviewClick
 * pays and Cancel does not, but both save the answer and close the canvas through Answer.
 */
#include "progression/rewards/Review.h"

#include "core/OutsideLinks.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/grant/ItemGrant.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace progression {
namespace {

// Touches the object only when its state differs from the one asked for.
void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.Get(); object && object->activeSelf() != shown)
    object->SetActive(shown);
}

}  // namespace

void Review::Update() {
  const core::Database* db = core::Database::Instance();
  // Only while the reward has room: at the cash cap the prompt would come back on
  // every frame after each refusal.
  if (!db || db->review != 0 || db->slot->lv < kFromLevel || !db->CashCheck(kReward)) return;
  auto* canvas = object().GetComponent<ui::Canvas>();
  // An open canvas ends the method here, so the two objects below are set once per opening and not
  // on each frame.
  if (!canvas || canvas->enabled()) return;
  canvas->SetEnabled(true);
  SetShown(reward, true);
  const core::OutsideLinks* links = core::OutsideLinks::Instance();
  SetShown(cancelButton, links && links->developmentRun);
}

void Review::ReviewClick() {
  if (const core::OutsideLinks* links = core::OutsideLinks::Instance())
    links->Open(links->storeAddress);
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  // Paid once: a second click in the same frame finds the prompt answered.
  if (db && store && db->review == 0) {
    const items::Grant grant =
        items::ItemGrant::Pay(*db, *store, items::kCashReward, kReward, items::RewardKind::Cash);
    if (grant.refused()) {
      // A refusal leaves review at 0, so Update can show the prompt again once CashCheck passes.
      if (auto* panels = core::PanelManager::Instance()) panels->Panel(grant.refusal);
    } else {
      // Set after the payment and before Save, so the payment and the answer go into the same
      // save.
      db->review = 1;
      db->Save();
      items::ItemGrant::Report(world(), grant, "review");
    }
  }
  Answer();
}

void Review::Cancel() {
  if (core::Database* db = core::Database::Instance()) {
    // Declining counts as an answer too; without this, Update would open the prompt again on the
    // next frame.
    db->review = 1;
    db->Save();
  }
  Answer();
}

void Review::Answer() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

}  // namespace progression
