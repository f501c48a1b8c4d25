#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace physics {

class Collider;
class PhysicsScene;

enum class ContactKind { Enter, Stay, Exit };

// Turns the touching fixture pairs of each step into enter, stay and exit events
// per collider pair, and filters pairs by the layer matrix.
//
// Touching pairs come from two places. Box2D reports a contact only when one of
// the bodies is dynamic; for a trigger between two bodies that are not (a
// kinematic body against a kinematic or static one) the tracker tests the
// overlap itself after every step, sweeping over those bodies' shapes. Two
// static colliders never touch, as neither is moved by physics.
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
  void AddKinematicOverlaps(Pairs& pairs);
  void Deliver(ContactKind kind, const Pair& pair, bool lowSide);

  PhysicsScene& scene_;
  Pairs touching_;  // as of the last step
  Pairs begun_;     // contacts that began during the current step
  std::vector<Event> events_;
};

}  // namespace physics
