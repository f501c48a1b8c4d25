/*
 * Reads the worn costume from the save slot on every call and hands the matching animation set to
 * the animator, so nobody has to announce a costume change.
 */
#include "field/player/PlayerCostume.h"

#include "core/save/Database.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"

namespace field {

void PlayerCostume::Start() {
  animator_ = object().GetComponentRef<anim::Animator>();
}

size_t PlayerCostume::SetOf(int costumeEquip) {
  return costumeEquip >= 0 && static_cast<size_t>(costumeEquip) < kCostumes
             ? static_cast<size_t>(costumeEquip)
             : 0;
}

void PlayerCostume::Apply() {
  anim::Animator* animator = animator_.Get();
  const core::Database* db = core::Database::Instance();
  if (!animator || !db || !db->slot) return;
  const auto& set = animators[SetOf(db->slot->costumeEquip)];
  // A costume without a set leaves the animator's current controller in place.
  if (set) animator->SetController(set);
}

}  // namespace field
