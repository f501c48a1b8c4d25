/*
 * Gives an engine world its physics by hooking two phases: one syncs, steps, writes motion back
 * and collects contacts, the other dispatches their events. A list of world and facade pairs lets
 * components find the facade from their world, and the constructor and destructor keep it current.
 * Queries sync the scene for their mask before they search it, so they need not wait for the next
 * step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "platform/engine/DebugLog.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace physics {
namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// Which facade serves which world: the lookup components use to reach theirs.
std::vector<std::pair<const engine::World*, PhysicsWorld*>>& Registry() {
  static std::vector<std::pair<const engine::World*, PhysicsWorld*>> registry;
  return registry;
}

}  // namespace

struct PhysicsWorld::Impl {
  explicit Impl(engine::World& w) : world(w) {
    // Box2D keeps plain pointers to the filter and listener, so the tracker must stay in place for
    // as long as the world steps.
    scene.world().SetContactFilter(&contacts);
    scene.world().SetContactListener(&contacts);
  }

  engine::World& world;
  PhysicsScene scene;
  ContactTracker contacts{scene};  // declared after scene: gone before the b2World
  int stepHook = 0;
  int contactsHook = 0;
};

std::unique_ptr<PhysicsWorld> PhysicsWorld::Attach(engine::World& world) {
  if (Of(world)) {
    engine::DebugLog::LogError("this world has its physics already");
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not call.
  return std::unique_ptr<PhysicsWorld>(new PhysicsWorld(world));
}

PhysicsWorld* PhysicsWorld::Of(const engine::World& world) {
  for (auto& [w, physics] : Registry())
    if (w == &world) return physics;
  return nullptr;
}

PhysicsWorld::PhysicsWorld(engine::World& world) : impl_(std::make_unique<Impl>(world)) {
  Registry().emplace_back(&world, this);
  // The hooks capture this, so their ids are kept for the destructor to remove them.
  impl_->stepHook = world.AddHook(engine::Phase::PhysicsStep, [this] { Step(); });
  impl_->contactsHook = world.AddHook(engine::Phase::ContactEvents, [this] { DispatchContacts(); });
  // Components that were enabled before the facade existed.
  for (Rigidbody* r : world.FindObjectsOfType<Rigidbody>()) impl_->scene.Register(*r);
  // This only records the components; their bodies and fixtures are built by the first sync.
  for (Collider* c : world.FindObjectsOfType<Collider>()) impl_->scene.Register(*c);
}

PhysicsWorld::~PhysicsWorld() {
  impl_->world.RemoveHook(impl_->stepHook);
  impl_->world.RemoveHook(impl_->contactsHook);
  // Worlds are matched by address, so an entry left behind could answer for a later world at the
  // same address.
  std::erase_if(Registry(), [this](auto& entry) { return entry.second == this; });
}

engine::World& PhysicsWorld::world() const {
  return impl_->world;
}

void PhysicsWorld::SetReporter(std::function<void(const std::string&)> report) {
  impl_->scene.report = std::move(report);
}

PhysicsScene& PhysicsWorld::scene() {
  return impl_->scene;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!IsLayer(a) || !IsLayer(b)) {
    engine::DebugLog::LogWarning("layers are 0 to 31, not ", a, " and ", b);
    return;
  }
  // Setting a pair to what it already is skips the refiltering of every fixture.
  if (impl_->scene.layers().Collide(a, b) == collide) return;
  impl_->scene.layers().Set(a, b, collide);
  // Contacts that exist already would otherwise keep the old rule.
  impl_->scene.RefilterAll();
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  return impl_->scene.layers().Collide(a, b);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(engine::Vec2 origin, engine::Vec2 direction,
                                                float distance, uint32_t mask) {
  impl_->scene.SyncForQuery(mask);
  return CastRay(impl_->scene, origin, direction, distance, mask);
}

std::vector<engine::Ref<Collider>> PhysicsWorld::OverlapBox(engine::Vec2 center, engine::Vec2 size,
                                                            uint32_t mask) {
  impl_->scene.SyncForQuery(mask);
  return FindInBox(impl_->scene, center, size, mask);
}

std::vector<engine::Ref<Collider>> PhysicsWorld::OverlapPoint(engine::Vec2 point, uint32_t mask) {
  impl_->scene.SyncForQuery(mask);
  return FindAtPoint(impl_->scene, point, mask);
}

void PhysicsWorld::Step() {
  PhysicsScene& scene = impl_->scene;
  // The order matters: the sync lets the step see what game code changed, and WriteBack must
  // record the new motion before another sync compares transforms.
  scene.Sync();
  scene.world().Step(impl_->world.time().fixedDeltaTime, kVelocityIterations, kPositionIterations);
  scene.WriteBack();
  impl_->contacts.Collect();
}

void PhysicsWorld::DispatchContacts() {
  // Runs in its own phase, after the step has returned, so event handlers do not run while Box2D
  // has its world locked.
  impl_->contacts.Dispatch();
}

}  // namespace physics
