/*
 * Turns a press and a release on the same NPC into opening the service its object name stands for.
 * Update stores the name at the press, tests the pointer again at the release, and only then calls
 * NpcServices::Open.
 */
#include "field/npc/Npc.h"

#include "field/maps/Teleport.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"
#include "platform/video/Camera.h"

namespace field {

void NpcServices::Open(const std::string& name) const {
  if (name == kPotion) {
    // Calling an empty std::function throws, so each handler is tested first.
    if (potion) potion();
  } else if (name == kCraft) {
    if (craft) craft();
  } else if (name == kTeleport) {
    if (Teleport* teleport = Teleport::Instance()) teleport->Open();
  }
}

bool Npc::OverInterface() const {
  const input::Input* in = input::Input::Instance();
  const ui::EventSystem* events = ui::EventSystem::Instance();
  return in && events && !events->RaycastAll(in->mousePosition()).empty();
}

bool Npc::OnSelf() const {
  const input::Input* in = input::Input::Instance();
  const video::Camera* camera = video::Camera::Main(world());
  physics::PhysicsWorld* physics = physics::PhysicsWorld::Of(world());
  if (!in || !camera || !physics) return false;
  const engine::Vec2 screen = in->mousePosition();
  const engine::Vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // The direction is zero, so the cast tests the single point under the pointer, on the NPC layer
  // alone.
  auto hit = physics->Raycast({at.x, at.y}, {0, 0}, physics::PhysicsWorld::kUnlimited,
                              physics::LayerBit(kLayer));
  // A hit on another NPC's collider does not count.
  return hit && hit->object.Get() == &object();
}

void Npc::Update() {
  const input::Input* in = input::Input::Instance();
  if (!in) return;
  if (in->GetMouseButtonDown()) {
    if (!OverInterface() && OnSelf()) pressed_ = object().name;
    return;
  }
  if (!in->GetMouseButtonUp()) return;
  if (!OverInterface() && OnSelf() && pressed_ == object().name)
    if (const NpcServices* services = NpcServices::Instance()) services->Open(pressed_);
  // Cleared at a release anywhere, so an old press cannot pair with a later release.
  pressed_.clear();
}

}  // namespace field
