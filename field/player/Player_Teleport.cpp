/*
 * Moves the player onto a surface that a vertical ray finds on the ground layer. TeleportUp and
 * TeleportDown differ in the ray they hand to Teleport. That either reports a miss and moves
 * nothing, or sets the new height, stops the body and readies the landing before the effect and
 * the sound.
 */
#include "field/player/Player_Teleport.h"

#include <cmath>

#include "core/screens/InfoText.h"
#include "core/sound/SFX.h"
#include "field/player/PlayerJump.h"
#include "field/player/Player_Foot.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace field {

void Player_Teleport::Start() {
  Find();
}

void Player_Teleport::Find() {
  found_ = true;
  body_ = object().GetComponentRef<physics::Rigidbody>();
}

bool Player_Teleport::TeleportUp() {
  const engine::Vec3 at = object().position();
  return Teleport({at.x, at.y}, {0, 1}, kUpRay);
}

bool Player_Teleport::TeleportDown() {
  const engine::Vec3 at = object().position();
  // Standing puts the position 0.36 above a surface, so a start 0.6 down lies 0.24 beneath it, and
  // the ray does not begin above the floor being left.
  return Teleport({at.x, at.y - kDownStart}, {0, -1}, kDownRay);
}

bool Player_Teleport::Teleport(engine::Vec2 from, engine::Vec2 direction, float distance) {
  // A teleport asked for before Start still gets its body.
  if (!found_) Find();
  physics::PhysicsWorld* physics = physics::PhysicsWorld::Of(world());
  auto hit = physics ? physics->Raycast(from, direction, distance,
                                        physics::LayerBit(Player_Foot::kGroundLayer))
                     : std::nullopt;
  if (!hit) {
    if (core::InfoText* info = core::InfoText::Instance()) info->Info("tooFar");
    return false;
  }
  engine::Vec3 at = object().position();
  at.y = hit->point.y + kStandHeight;
  object().SetPosition(at);
  if (physics::Rigidbody* body = body_.Get()) body->SetVelocity({});
  // The foot may touch the new platform at once, without the falling touch that a
  // landing waits for.
  if (auto* jump = object().GetComponent<PlayerJump>()) jump->landAfterTeleport = true;
  if (!effect.empty())
    if (engine::Object* e = world().Instantiate(effect, at)) {
      // The effect keeps its own width and takes the player's side; a scale of 0 counts as
      // negative.
      const float facing = object().localScale.x > 0 ? 1.0f : -1.0f;
      e->localScale.x = std::fabs(e->localScale.x) * facing;
    }
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Teleport();
  return true;
}

}  // namespace field
