/*
 * Draws the two potion buttons and spends a potion when one is used. A use finds the first stack
 * of the chosen id, checks that it may be drunk, takes one from the store, adds its amount to the
 * saved HP or MP and starts the button's cooldown routine. The cool flags link that routine to the
 * check at the start of a use, one flag per button, so HP and MP rest independently.
 */
#include "field/controls/ControllerPotion.h"

#include <algorithm>
#include <string>

#include "core/save/Database.h"
#include "core/sound/SFX.h"
#include "field/player/Player.h"
#include "items/inventory/ItemPanel.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemStacks.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/RowRecords.h"

namespace field {
namespace {

template <class T>
T* Child(engine::Object* button, size_t index) {
  // A button with too few children gives null, so callers skip that part instead of reading past
  // the end.
  if (!button || button->children().size() <= index) return nullptr;
  return button->children()[index]->GetComponent<T>();
}

std::shared_ptr<tables::ConsumeInfo> FirstStack(int potionId) {
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!store) return nullptr;
  // Inventory order decides which stack is used when several share the id; null entries are passed
  // over.
  for (const auto& stack : store->consumeInfo)
    if (stack && stack->id == potionId) return stack;
  return nullptr;
}

}  // namespace

int ControllerPotion::Held(int potionId) {
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  return store ? items::ItemStacks::Held(store->consumeInfo, potionId) : 0;
}

void ControllerPotion::PotionImage(int kind, int potionId) {
  engine::Object* b = button[static_cast<size_t>(kind)].Get();
  auto* icon = Child<ui::Image>(b, 0);
  auto* count = Child<ui::Text>(b, 2);
  if (!icon || !count) return;
  if (potionId == 0) {
    icon->sprite.path.clear();
    icon->SetAlpha(0);
    count->SetText("");
    return;
  }
  const std::shared_ptr<tables::ConsumeInfo> stack = FirstStack(potionId);
  // The chosen potion keeps showing when none is left.
  const int shown = stack && stack->quantity > 0 ? stack->id : potionId;
  icon->SetSprite("Item/" + std::to_string(shown));
  icon->SetAlpha(1);
  // The number is the sum over the stacks, not the one found above: stacks of 30 and 12 show 42.
  count->SetText(stack ? std::to_string(Held(potionId)) : "0");
}

bool ControllerPotion::PotionUse(int potionId, int kind) {
  const Player* p = player.Get();
  if (!p || p->die || potionId == 0 || cool[static_cast<size_t>(kind)]) return false;
  const std::shared_ptr<tables::ConsumeInfo> stack = FirstStack(potionId);
  if (!stack) return false;
  const items::ItemPanel* panel = items::ItemPanel::Instance();
  // A stack that the item panel is showing is refused, before anything is taken or restored.
  if (panel && panel->ShownStack() == stack->uid) return false;
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  core::Database* db = core::Database::Instance();
  if (!store || !db || !db->slot) return false;
  // The link has to be made before itemDB is tested, since the amount is read through it.
  store->LinkTable(*stack);
  // A stack whose row is missing restores nothing, so it is not used up either.
  if (!stack->itemDB) return false;
  const int64_t amount = stack->itemDB->amount;
  // Taken first, then drunk: a stack that cannot give one restores nothing.
  if (!store->ConsumeRemove(std::string(stack->uid), 1)) return false;
  int32_t& current = kind == kMp ? db->slot->mp : db->slot->hp;
  // The sum is made in 64 bits and then held to the 32-bit range, so a huge amount cannot wrap
  // round to a negative value.
  current = static_cast<int32_t>(std::clamp<int64_t>(current + amount, INT32_MIN, INT32_MAX));
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Potion();
  db->Save();
  StartRoutine(Cooldown(kind));
  return true;
}

void ControllerPotion::SetFill(int kind, float amount) {
  if (auto* fill = Child<ui::Image>(button[static_cast<size_t>(kind)].Get(), 1))
    fill->SetFillAmount(amount);
}

engine::Routine ControllerPotion::Cooldown(int kind) {
  cool[static_cast<size_t>(kind)] = true;
  float left = kCooldownSeconds;
  SetFill(kind, 1);
  while (left > 0) {
    co_await engine::NextFrame();
    left -= time().deltaTime;
    // The last frame can overshoot, so the fill stops at 0; with 0.25 s gone it stands at 0.75.
    SetFill(kind, std::max(0.0f, left / kCooldownSeconds));
  }
  cool[static_cast<size_t>(kind)] = false;
}

}  // namespace field
