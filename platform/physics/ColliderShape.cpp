#include "platform/physics/ColliderShape.h"

#include <cmath>
#include <numbers>

#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace physics {
namespace {

constexpr float kShapeTolerance = 1e-5f;
// Box2D welds polygon corners closer than half its linear slop and then falls
// back to a 2 x 2 box; anything that thin is treated as having no shape.
constexpr float kShortestSide = b2_linearSlop;

engine::Vec3 Rotate(engine::Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

engine::Vec3 Scale(engine::Vec3 v, engine::Vec3 s) {
  return {v.x * s.x, v.y * s.y, v.z * s.z};
}

// Composes the local transforms from `from` up to (not including) host, then
// applies host's scale `s`: exact for a body object anywhere in the world, since
// no world position enters the sum.
b2Vec2 ToHostFrame(const engine::Object& from, const engine::Object& host, engine::Vec3 s,
                   engine::Vec2 p) {
  engine::Vec3 v = p;
  for (const engine::Object* o = &from; o && o != &host; o = o->parent())
    v = Rotate(Scale(v, o->localScale), o->localRotation) + o->localPosition;
  return {v.x * s.x, v.y * s.y};
}

bool Finite(b2Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool ShortSide(b2Vec2 a, b2Vec2 b) {
  return (b - a).Length() < kShortestSide;
}

b2FixtureDef FixtureDef(const b2Shape& shape, bool trigger, uint32_t id) {
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = trigger;
  def.density = trigger ? 0.0f : 1.0f;  // the body's mass is set to 1 afterwards
  def.userData.pointer = id;
  return def;
}

b2Fixture* CreatePolygon(b2Body& body, const ColliderShape& shape, bool trigger, uint32_t id) {
  const auto& pts = shape.points;
  if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return nullptr;
  for (size_t i = 0; i < pts.size(); ++i)
    if (!Finite(pts[i]) || ShortSide(pts[i], pts[(i + 1) % pts.size()])) return nullptr;
  b2PolygonShape polygon;
  polygon.Set(pts.data(), static_cast<int32>(pts.size()));
  b2FixtureDef def = FixtureDef(polygon, trigger, id);
  return body.CreateFixture(&def);
}

}  // namespace

bool ColliderShape::Near(const ColliderShape& other) const {
  if (closed != other.closed || points.size() != other.points.size()) return false;
  for (size_t i = 0; i < points.size(); ++i)
    if (std::fabs(points[i].x - other.points[i].x) > kShapeTolerance ||
        std::fabs(points[i].y - other.points[i].y) > kShapeTolerance)
      return false;
  return true;
}

void ShapeInHostFrame(const Collider& collider, const engine::Object& host, ColliderShape& out,
                      ColliderOutline& outline) {
  collider.Outline(outline);
  const engine::Vec3 scale = host.lossyScale();
  out.closed = outline.closed;
  out.points.clear();
  for (engine::Vec2 p : outline.points)
    out.points.push_back(ToHostFrame(collider.object(), host, scale, p));
}

std::vector<b2Fixture*> CreateFixtures(b2Body& body, const ColliderShape& shape, bool trigger,
                                       uint32_t id) {
  std::vector<b2Fixture*> fixtures;
  if (shape.closed) {
    if (b2Fixture* f = CreatePolygon(body, shape, trigger, id))
      fixtures.push_back(f);
    else
      engine::DebugLog::LogWarning("a box collider too small or too large to simulate");
    return fixtures;
  }
  for (size_t i = 1; i < shape.points.size(); ++i) {
    b2Vec2 a = shape.points[i - 1], b = shape.points[i];
    if (!Finite(a) || !Finite(b) || ShortSide(a, b)) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(a, b);
    b2FixtureDef def = FixtureDef(edge, trigger, id);
    fixtures.push_back(body.CreateFixture(&def));
  }
  return fixtures;
}

}  // namespace physics
