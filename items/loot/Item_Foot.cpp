/*
 * Sets `eat` on the parent's Item at the foot's first contact with layer 8, which lets the loot
 * bob and be picked up.
 */
#include "items/loot/Item_Foot.h"

#include "items/loot/Item.h"
#include "platform/engine/Object.h"

namespace items {

void Item_Foot::OnCollisionEnter(const engine::Contact& contact) {
  const engine::Object* other = contact.other.Get();
  if (landed_ || !other || other->layer != kGroundLayer) return;
  landed_ = true;
  if (engine::Object* loot = object().parent())
    if (auto* item = loot->GetComponent<Item>()) item->eat = true;
}

}  // namespace items
