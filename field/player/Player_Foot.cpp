/*
 * Counts the ground contacts held, so with two overlapping platforms touchingGround() stays true
 * until both are left, and passes ground enters on to the player.
 */
#include "field/player/Player_Foot.h"

#include "field/player/Player.h"
#include "platform/engine/Object.h"

namespace field {
namespace {

bool IsGround(const engine::Contact& contact) {
  const engine::Object* other = contact.other.Get();
  return other && other->layer == Player_Foot::kGroundLayer;
}

}  // namespace

void Player_Foot::OnTriggerEnter(const engine::Contact& contact) {
  if (!IsGround(contact)) return;
  ++touching_;
  if (Player* p = player.Get()) p->Landing();
}

void Player_Foot::OnTriggerExit(const engine::Contact& contact) {
  // An exit that comes after OnDisable has cleared the count must not take it below zero.
  if (IsGround(contact) && touching_ > 0) --touching_;
}

}  // namespace field
