#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace physics {

class Collider;
class PhysicsScene;

enum class ContactKind { Enter, Stay, Exit };

// Turns the touching fixture pairs of each step into enter, stay and exit events
// per collider pair, and filters pairs by the layer matrix.
//
// Touching pairs come from two places: Box2D's contacts for solid shapes, and for
// a trigger the tracker's own test of the overlap after every step, whatever the
// bodies (Box2D would judge it from the positions before the step, and not at all
// between two bodies neither of which is dynamic).
//
// A pair whose collider was destroyed ends without an exit event, since the
// other side could not be named any more; a collider that is disabled or on a
// deactivated object leaves its pairs with exit events.
class ContactTracker final : public b2ContactFilter, public b2ContactListener {
 public:
  explicit ContactTracker(PhysicsScene& scene) : scene_(scene) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;

  // After the world step: compares this step's touching pairs with the last.
  void Collect();
  // In the contact events phase: calls the hooks of the colliders' objects.
  void Dispatch();

  // One child shape of a fixture, with its box.
  struct ShapeBox {
    b2AABB box;
    b2Fixture* fixture;
    b2Body* body;
    int32 child;
    uint32_t bit, meets;  // its layer's bit, and the layers that layer collides with
    bool sensor, fixed;   // fixed: on a static body
  };

 private:
  struct Pair {
    engine::Ref<Collider> low, high;  // by slot id
    bool trigger = false;
    engine::Vec2 point;
    engine::Vec2 normal;  // from low towards high
  };
  struct Event {
    ContactKind kind;
    Pair pair;
  };
  // By key, one per key once settled; a vector, since a step rebuilds them all.
  using Pairs = std::vector<std::pair<uint64_t, Pair>>;
  static void Settle(Pairs& pairs);
  static bool Holds(const Pairs& pairs, uint64_t key);

  bool MakePair(const b2Fixture& a, const b2Fixture& b, uint64_t& key, Pair& pair) const;
  void AddContact(Pairs& pairs, b2Contact& contact) const;
  bool LayersMeet(const b2Fixture& a, const b2Fixture& b) const;
  void BoxesByLayer(std::vector<ShapeBox>& boxes) const;
  void AddTriggerOverlaps(Pairs& pairs);
  void SweepWithin(std::span<const ShapeBox> boxes, Pairs& pairs) const;
  void SweepAcross(std::span<const ShapeBox> a, std::span<const ShapeBox> b, Pairs& pairs) const;
  void TryPair(const ShapeBox& a, const ShapeBox& b, Pairs& pairs) const;
  void Deliver(ContactKind kind, const Pair& pair, bool lowSide);
  void Notify(engine::ContactHook hook, ContactKind kind, const Pair& pair, bool lowSide,
              Collider& self, Collider& other, size_t base);

  PhysicsScene& scene_;
  Pairs touching_;  // as of the last step
  Pairs begun_;     // contacts that began during the current step
  std::vector<Event> events_;
  Pairs now_;                                         // the step's pairs while they are gathered
  std::vector<ShapeBox> boxes_;                       // the sweep's, kept for its capacity
  std::vector<std::span<const ShapeBox>> layerRuns_;  // boxes_ cut at each layer
  std::vector<Event> dispatching_;
  std::vector<engine::Ref<engine::Component>> receivers_;
};

}  // namespace physics
