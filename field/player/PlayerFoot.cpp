/*
 * Counts ground contacts instead of keeping a flag: on two overlapping pieces, leaving one takes
 * the count from 2 to 1 and the player still stands.
 */
#include "field/player/PlayerFoot.h"

#include "field/player/Player.h"
#include "platform/engine/Object.h"

namespace field {
namespace {

bool IsGround(const engine::Contact& contact) {
  const engine::Object* other = contact.other.Get();
  return other && other->layer == PlayerFoot::kGroundLayer;
}

}  // namespace

void PlayerFoot::OnTriggerEnter(const engine::Contact& contact) {
  if (!IsGround(contact)) return;
  ++touching_;
  Publish();
}

void PlayerFoot::OnTriggerExit(const engine::Contact& contact) {
  // An exit can arrive after OnDisable has reset the count; without the zero test it would go
  // negative.
  if (!IsGround(contact) || touching_ == 0) return;
  --touching_;
  Publish();
}

void PlayerFoot::OnDisable() {
  touching_ = 0;
  Publish();
}

void PlayerFoot::Publish() {
  if (Player* p = player.Get()) p->stand = touching_ > 0;
}

}  // namespace field
