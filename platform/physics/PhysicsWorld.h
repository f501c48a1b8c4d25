#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class World;
}

namespace physics {

class Collider;
class PhysicsScene;

// The 2D physics of one engine World, over Box2D: world units, gravity
// (0, -9.81), one step per fixed step of the engine (0.02 s), every dynamic
// body of mass 1.
//
// Each fixed step, after every FixedUpdate, the facade brings Box2D in line with
// the objects (new, changed, disabled and destroyed Rigidbody and Collider
// components; objects that game code moved are teleported, keeping their
// velocity), steps the world, writes the motion of moving bodies back to their
// transforms and collects the touching collider pairs. The enter, stay and exit
// events follow in the contact events phase, on every active and enabled
// component of each collider's own object (see ContactTracker for how triggers
// between bodies that are not dynamic are served).
//
// Contacts are filtered by the layer matrix, queries by their mask; layers are
// the objects' `layer` numbers 0 to 31, and a collider on any other number is left
// out of the simulation and reported. Queries see triggers too, and objects as game
// code last placed them.
//
// Owned next to its World and destroyed before it; components find it with Of.
class PhysicsWorld {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // Null, with an error in the debug log, when the world has one already.
  static std::unique_ptr<PhysicsWorld> Attach(engine::World& world);
  // The facade attached to world, or null.
  static PhysicsWorld* Of(const engine::World& world);

  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  engine::World& world() const;

  // Where the faults of objects go, one line each: an object on a layer outside 0 to
  // 31, which is left out of the simulation. Standard error unless set.
  void SetReporter(std::function<void(const std::string&)> report);

  // The collision matrix: symmetric; every pair of layers collides by default.
  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;

  // The closest collider on the ray; a zero direction or distance makes it a
  // point query at origin (distance 0, normal zero).
  std::optional<RaycastHit> Raycast(engine::Vec2 origin, engine::Vec2 direction,
                                    float distance = kUnlimited, uint32_t mask = kAllLayers);
  // Every collider overlapping an axis-aligned box, or containing a point.
  std::vector<engine::Ref<Collider>> OverlapBox(engine::Vec2 center, engine::Vec2 size,
                                                uint32_t mask = kAllLayers);
  std::vector<engine::Ref<Collider>> OverlapPoint(engine::Vec2 point, uint32_t mask = kAllLayers);

  // The bookkeeping, for the physics components.
  PhysicsScene& scene();

 private:
  struct Impl;
  explicit PhysicsWorld(engine::World& world);

  void Step();
  void DispatchContacts();

  std::unique_ptr<Impl> impl_;
};

}  // namespace physics
