/*
 * Answers ray, box and point queries against a PhysicsScene. A ray runs over a short list of
 * shapes or through the broad phase, and what it strikes is reported to one ClosestHit. Box and
 * point queries share Collect, where the world's AABB query offers candidates and a test passed in
 * by the caller decides. On both paths a fixture counts only if its layer is in the mask and the
 * scene gives an active collider for it. Input that is not finite finds nothing.
 */
#include "platform/physics/PhysicsQueries.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/DebugLog.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace physics {
namespace {

using Found = std::map<uint32_t, engine::Ref<Collider>>;

bool Finite(engine::Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// The map is walked by rising id, so the result does not depend on the order in which the broad
// phase offered the fixtures.
std::vector<engine::Ref<Collider>> InOrder(const Found& found) {
  std::vector<engine::Ref<Collider>> out;
  out.reserve(found.size());
  for (const auto& [id, ref] : found) out.push_back(ref);
  return out;
}

class ClosestHit final {
 public:
  // The ray that reports to it has already passed over fixtures off its mask.
  explicit ClosestHit(const PhysicsScene& scene) : scene_(scene) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) {
    Collider* collider = scene_.ActiveCollider(*fixture);
    // A negative answer passes over the fixture and leaves the ray's length as it was; 0 would end
    // the walk.
    if (!collider) return -1;
    uint32_t id = PhysicsScene::IdOf(*fixture);
    // At equal fractions the lower id wins, so two colliders sharing a face give the same hit
    // whichever is reported first.
    bool better = !collider_ || fraction < fraction_ || (fraction == fraction_ && id < id_);
    if (better) {
      collider_ = collider;
      id_ = id;
      fraction_ = fraction;
      point_ = point;
      normal_ = normal;
    }
    return fraction;  // clip: only nearer (or equally near) fixtures are reported after this
  }

  // Null until something is hit; the fields below hold a result only once this is set.
  Collider* collider_ = nullptr;
  uint32_t id_ = 0;
  float fraction_ = 1;
  b2Vec2 point_{0, 0};
  b2Vec2 normal_{0, 0};

 private:
  const PhysicsScene& scene_;
};

// Walks the broad phase itself, as the world's ray cast does, but passes over a
// fixture off the mask before its shape is tested: a ledge probe in a crowd of
// monsters crosses many shapes it cannot hit.
class MaskedRay {
 public:
  MaskedRay(const PhysicsScene& scene, const b2BroadPhase& broadPhase, uint32_t mask,
            ClosestHit& hit)
      : scene_(scene), broadPhase_(broadPhase), mask_(mask), hit_(hit) {}

  // The broad phase calls this by name for a proxy whose box the ray crosses; the proxy's user
  // data leads back to the fixture and its child shape.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
    return Test(input, *proxy->fixture, proxy->childIndex);
  }

  // What the broad phase would do with its answer, over a short list of shapes: a
  // ground probe meets few shapes on its layers, in a crowd of others.
  void Over(const std::vector<PhysicsScene::ShapeRef>& shapes, b2RayCastInput input) {
    for (const auto& [fixture, child] : shapes) {
      const float value = Test(input, *fixture, child);
      // A hit at 0.4 cuts the ray to 0.4 for the shapes still to come, and a hit at 0 ends the
      // walk, as nothing can be nearer.
      if (value == 0) return;
      if (value > 0) input.maxFraction = value;
    }
  }

 private:
  float Test(const b2RayCastInput& input, b2Fixture& fixture, int32 child) {
    // Handing back the current maxFraction means no hit: the walk goes on with the ray uncut.
    if (!InMask(scene_.LayerOf(fixture), mask_)) return input.maxFraction;
    b2RayCastOutput output;
    if (!fixture.RayCast(&output, input, child)) return input.maxFraction;
    const float fraction = output.fraction;
    // The fraction is of the whole ray from p1 to p2, even after maxFraction has been cut, so it
    // needs no rescaling here.
    const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
    return hit_.ReportFixture(&fixture, point, output.normal, fraction);
  }

  const PhysicsScene& scene_;
  const b2BroadPhase& broadPhase_;
  uint32_t mask_;
  ClosestHit& hit_;
};

// Collects the accepted fixtures of one AABB query that pass `test`.
template <class Test>
class Collector final : public b2QueryCallback {
 public:
  Collector(const PhysicsScene& scene, uint32_t mask, Test test)
      : scene_(scene), mask_(mask), test_(test) {}

  bool ReportFixture(b2Fixture* fixture) override {
    if (!InMask(scene_.LayerOf(*fixture), mask_)) return true;
    Collider* collider = scene_.ActiveCollider(*fixture);
    // Keyed by id, so a collider with several fixtures, such as an edge of many segments, is found
    // once.
    if (collider && test_(*fixture))
      found.emplace(PhysicsScene::IdOf(*fixture), collider->ref<Collider>());
    // True keeps the query going; false would stop it at the first fixture.
    return true;
  }

  Found found;

 private:
  const PhysicsScene& scene_;
  uint32_t mask_;
  Test test_;
};

template <class Test>
std::vector<engine::Ref<Collider>> Collect(PhysicsScene& scene, const b2AABB& box, uint32_t mask,
                                           Test test) {
  Collector<Test> collector(scene, mask, test);
  scene.world().QueryAABB(&collector, box);
  return InOrder(collector.found);
}

}  // namespace

std::optional<RaycastHit> CastRay(PhysicsScene& scene, engine::Vec2 origin, engine::Vec2 direction,
                                  float distance, uint32_t mask) {
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) {
    engine::DebugLog::LogWarning("a ray cast with a coordinate that is not a number");
    return std::nullopt;
  }
  float length = direction.Length();
  if (length == 0 || distance <= 0) {
    // With no direction to travel, the lowest id at the origin is the hit, with a zero normal and
    // distance 0. A negative distance ends up here too.
    auto at = FindAtPoint(scene, origin, mask);
    if (at.empty()) return std::nullopt;
    return RaycastHit{at.front(), at.front()->object().ref(), origin, {}, 0};
  }
  // An infinite distance passes the check above and becomes finite here, which the end point
  // needs.
  distance = std::min(distance, kLongestRay);
  // Dividing by length lets direction have any length: (3, 4) with distance 10 ends at origin +
  // (6, 8), and a hit at fraction 0.25 is then 2.5 away.
  engine::Vec2 end = origin + direction * (distance / length);
  ClosestHit hit(scene);
  const b2BroadPhase& broadPhase = scene.world().GetContactManager().m_broadPhase;
  MaskedRay ray(scene, broadPhase, mask, hit);
  b2RayCastInput input;
  input.p1.Set(origin.x, origin.y);
  input.p2.Set(end.x, end.y);
  input.maxFraction = 1;
  constexpr size_t kFewShapes = 32;
  const std::vector<PhysicsScene::ShapeRef>* few =
      mask != ~0u ? scene.FewShapesOn(mask, kFewShapes) : nullptr;
  // Both ways feed the same ClosestHit; a null list, or a mask of all layers, takes the broad
  // phase.
  if (few)
    ray.Over(*few, input);
  else
    broadPhase.RayCast(&ray, input);
  if (!hit.collider_) return std::nullopt;
  return RaycastHit{hit.collider_->ref<Collider>(),
                    hit.collider_->object().ref(),
                    {hit.point_.x, hit.point_.y},
                    {hit.normal_.x, hit.normal_.y},
                    hit.fraction_ * distance};
}

std::vector<engine::Ref<Collider>> FindInBox(PhysicsScene& scene, engine::Vec2 center,
                                             engine::Vec2 size, uint32_t mask) {
  if (!Finite(center) || !Finite(size)) return {};
  // Box2D cannot hold a box thinner than its slop; such a box is a sliver of one.
  float hx = std::max(std::fabs(size.x) / 2, b2_linearSlop / 2);
  // The sign of size does not matter: -2 gives a half side of 1, as 2 does.
  float hy = std::max(std::fabs(size.y) / 2, b2_linearSlop / 2);
  b2PolygonShape box;
  box.SetAsBox(hx, hy, {center.x, center.y}, 0);
  // Drops the polygon's skin, which would otherwise make the box reach beyond the size asked for.
  box.m_radius = 0;
  // The box's corners are already in world coordinates, so it is tested under the identity
  // transform.
  b2Transform identity;
  identity.SetIdentity();
  b2AABB bounds;
  bounds.lowerBound.Set(center.x - hx, center.y - hy);
  bounds.upperBound.Set(center.x + hx, center.y + hy);
  return Collect(scene, bounds, mask, [&](const b2Fixture& f) {
    const b2Shape* shape = f.GetShape();
    // One overlapping child is enough to accept the fixture.
    for (int32 child = 0; child < shape->GetChildCount(); ++child)
      if (b2TestOverlap(&box, 0, shape, child, identity, f.GetBody()->GetTransform())) return true;
    return false;
  });
}

std::vector<engine::Ref<Collider>> FindAtPoint(PhysicsScene& scene, engine::Vec2 point,
                                               uint32_t mask) {
  if (!Finite(point)) return {};
  b2Vec2 p(point.x, point.y);
  b2AABB bounds;
  // The box only gathers candidates, whose stored bounds are looser than their shapes; TestPoint
  // then decides on the exact point.
  bounds.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
  bounds.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
  return Collect(scene, bounds, mask, [&](const b2Fixture& f) { return f.TestPoint(p); });
}

}  // namespace physics
