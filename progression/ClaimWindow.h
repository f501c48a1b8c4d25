#pragma once

#include <string>
#include <string_view>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/grant/ItemGrant.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace progression {

// A message on the general panel ("success_Reward", the refusals of a claim), when the
// interface has its panels.
inline void ShowMessage(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

// A message on the in-game panel ("success_Quest" as a quest completes).
inline void ShowInGame(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->InPanel(key);
}

// Opens or closes the window a manager sits on, by its own canvas.
inline void ShowWindow(const engine::Component& manager, bool shown) {
  if (auto* canvas = manager.object().GetComponent<ui::Canvas>()) canvas->SetEnabled(shown);
}

// Pays a claim of `quantity` of `item` as one of the `kinds` it pays (the daily round's
// windows pay cash, coin or a material). A refusal for room shows its message and
// changes nothing; else `mark` records the claim, the save is written once, a cash or
// coin gain goes to analytics with the claim's `source` word and "success_Reward"
// shows. True when paid.
template <class Mark>
bool PayClaim(engine::World& world, core::Database& db, items::ItemDatabase& store, int item,
              int quantity, const std::string& source, Mark&& mark,
              items::RewardKind kinds = items::kCurrencyOrMaterial) {
  const items::Grant grant = items::ItemGrant::Pay(db, store, item, quantity, kinds);
  if (grant.refused()) {
    ShowMessage(grant.refusal);
    return false;
  }
  mark();
  db.Save();
  items::ItemGrant::Report(world, grant, source);
  ShowMessage("success_Reward");
  return true;
}

}  // namespace progression
