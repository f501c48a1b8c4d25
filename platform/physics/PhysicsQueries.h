#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace physics {

class Collider;
class PhysicsScene;

// Queries over the colliders in the simulation, triggers included, filtered by
// a mask of layers. Results in several are in the order the colliders were
// first seen by the facade, so a run is repeatable. The scene must be in sync.

// A ray from inside a box does not hit that box. A ray of zero length or
// direction is a point query at origin; a distance beyond kLongestRay is cut.
std::optional<RaycastHit> CastRay(PhysicsScene& scene, engine::Vec2 origin, engine::Vec2 direction,
                                  float distance, uint32_t mask);
std::vector<engine::Ref<Collider>> FindInBox(PhysicsScene& scene, engine::Vec2 center,
                                             engine::Vec2 size, uint32_t mask);
// Edges have no inside and are never found by a point.
std::vector<engine::Ref<Collider>> FindAtPoint(PhysicsScene& scene, engine::Vec2 point,
                                               uint32_t mask);

inline constexpr float kLongestRay = 10000;

}  // namespace physics
