/*
 * Marks loot entering the pet's trigger as touched, ignoring other layers and objects without an
 * Item component.
 */
#include "field/pet/Pet_Body.h"

#include "items/loot/Item.h"
#include "platform/engine/Object.h"

namespace field {

void Pet_Body::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.other.Get();
  if (!other || other->layer != items::Item::kLayer) return;
  if (auto* loot = other->GetComponent<items::Item>()) loot->touch = true;
}

}  // namespace field
