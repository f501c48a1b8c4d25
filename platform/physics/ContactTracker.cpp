#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace physics {
namespace {

uint64_t PairKey(uint32_t low, uint32_t high) {
  return (uint64_t{low} << 32) | high;
}

// The core box of a polygon that is an upright rectangle under its body's transform.
std::optional<b2AABB> UprightBox(const b2Shape& shape, const b2Transform& xf) {
  if (shape.GetType() != b2Shape::e_polygon || xf.q.s != 0 || xf.q.c != 1) return std::nullopt;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  if (polygon.m_count != 4) return std::nullopt;
  const std::span<const b2Vec2> corners(polygon.m_vertices, 4);
  b2AABB box{corners[0], corners[0]};
  for (const b2Vec2& v : corners) {
    box.lowerBound = b2Min(box.lowerBound, v);
    box.upperBound = b2Max(box.upperBound, v);
  }
  // Four welded corners, each on a corner of their box, are that box.
  for (const b2Vec2& v : corners)
    if ((v.x != box.lowerBound.x && v.x != box.upperBound.x) ||
        (v.y != box.lowerBound.y && v.y != box.upperBound.y))
      return std::nullopt;
  box.lowerBound += xf.p;
  box.upperBound += xf.p;
  return box;
}

// Box2D's overlap test (the distance of the cores within their skins), worked out
// directly for two upright rectangles, the shape of nearly every trigger.
bool ShapesOverlap(const ContactTracker::ShapeBox& a, const ContactTracker::ShapeBox& b) {
  const b2Shape& sa = *a.fixture->GetShape();
  const b2Shape& sb = *b.fixture->GetShape();
  const b2Transform& xa = a.body->GetTransform();
  const b2Transform& xb = b.body->GetTransform();
  const auto ba = UprightBox(sa, xa), bb = UprightBox(sb, xb);
  if (!ba || !bb) return b2TestOverlap(&sa, a.child, &sb, b.child, xa, xb);
  const float gx =
      std::max({0.0f, ba->lowerBound.x - bb->upperBound.x, bb->lowerBound.x - ba->upperBound.x});
  const float gy =
      std::max({0.0f, ba->lowerBound.y - bb->upperBound.y, bb->lowerBound.y - ba->upperBound.y});
  const float reach = sa.m_radius + sb.m_radius + 10.0f * b2_epsilon;
  return gx * gx + gy * gy < reach * reach;
}

engine::ContactHook HookOf(ContactKind kind, bool trigger) {
  using engine::ContactHook;
  switch (kind) {
    case ContactKind::Enter:
      return trigger ? ContactHook::TriggerEnter : ContactHook::CollisionEnter;
    case ContactKind::Stay:
      return trigger ? ContactHook::TriggerStay : ContactHook::CollisionStay;
    case ContactKind::Exit:
      break;
  }
  return trigger ? ContactHook::TriggerExit : ContactHook::CollisionExit;
}

void Call(engine::Component& c, engine::ContactHook hook, const engine::Contact& k) {
  using engine::ContactHook;
  switch (hook) {
    case ContactHook::CollisionEnter:
      return c.OnCollisionEnter(k);
    case ContactHook::CollisionStay:
      return c.OnCollisionStay(k);
    case ContactHook::CollisionExit:
      return c.OnCollisionExit(k);
    case ContactHook::TriggerEnter:
      return c.OnTriggerEnter(k);
    case ContactHook::TriggerStay:
      return c.OnTriggerStay(k);
    case ContactHook::TriggerExit:
      return c.OnTriggerExit(k);
  }
}

}  // namespace

bool ContactTracker::LayersMeet(const b2Fixture& a, const b2Fixture& b) const {
  int la = scene_.LayerOf(a), lb = scene_.LayerOf(b);
  return la >= 0 && lb >= 0 && scene_.layers().Collide(la, lb);
}

// Box2D judges a touch at the start of the next step, from the positions before it,
// and makes no contact at all unless one body is dynamic; a trigger touch is judged
// here instead (AddTriggerOverlaps), so Box2D never tracks a pair with a sensor.
bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !a->IsSensor() && !b->IsSensor() && LayersMeet(*a, *b);
}

void ContactTracker::BeginContact(b2Contact* contact) {
  AddContact(begun_, *contact);
}

bool ContactTracker::MakePair(const b2Fixture& a, const b2Fixture& b, uint64_t& key,
                              Pair& pair) const {
  uint32_t ia = PhysicsScene::IdOf(a), ib = PhysicsScene::IdOf(b);
  const ColliderSlot* sa = scene_.FindCollider(ia);
  const ColliderSlot* sb = scene_.FindCollider(ib);
  if (!sa || !sb || ia == ib) return false;
  bool swapped = ia > ib;
  key = swapped ? PairKey(ib, ia) : PairKey(ia, ib);
  pair.low = swapped ? sb->collider : sa->collider;
  pair.high = swapped ? sa->collider : sb->collider;
  pair.trigger = a.IsSensor() || b.IsSensor();
  return true;
}

void ContactTracker::AddContact(Pairs& pairs, b2Contact& contact) const {
  const b2Fixture& a = *contact.GetFixtureA();
  const b2Fixture& b = *contact.GetFixtureB();
  uint64_t key;
  Pair pair;
  if (!MakePair(a, b, key, pair)) return;
  int32 count = contact.GetManifold()->pointCount;
  if (!pair.trigger && count > 0) {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    b2Vec2 sum(0, 0);
    for (int32 i = 0; i < count; ++i) sum += world.points[i];
    sum *= 1.0f / static_cast<float>(count);
    bool flip = PhysicsScene::IdOf(a) > PhysicsScene::IdOf(b);
    pair.point = {sum.x, sum.y};
    pair.normal = flip ? engine::Vec2{-world.normal.x, -world.normal.y}
                       : engine::Vec2{world.normal.x, world.normal.y};
  }
  pairs.emplace_back(key, pair);  // an edge of several segments: the first contact speaks for all
}

// The shape boxes of every enabled body whose layer is known, by layer and then by
// left edge. A box is the shape's as the last step or move left it (for a body the
// step moved, the box of its whole sweep).
void ContactTracker::BoxesByLayer(std::vector<ShapeBox>& boxes) const {
  boxes.clear();
  for (b2Body* body = scene_.world().GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled()) continue;
    const bool fixed = body->GetType() == b2_staticBody;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      const int layer = scene_.LayerOf(*f);
      const uint32_t bit = LayerBit(layer), meets = scene_.layers().Row(layer);
      if (bit == 0) continue;  // meets nothing
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
        boxes.push_back({f->GetAABB(child), f, body, child, bit, meets, f->IsSensor(), fixed});
    }
  }
  std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) {
    return a.bit != b.bit ? a.bit < b.bit : a.box.lowerBound.x < b.box.lowerBound.x;
  });
}

// The trigger pairs touching after a step, from the positions the step left, so that
// a touch is told after the very step that made it (a foot sensor then hears of the
// ground while its body is still falling onto it). The boxes of each two layers that
// collide are swept along x against each other, so that a crowd on one layer that
// does not meet itself (monsters) costs nothing among itself; the exact test follows
// where two boxes meet. Two static shapes never meet, as neither is moved by physics.
void ContactTracker::AddTriggerOverlaps(Pairs& pairs) {
  BoxesByLayer(boxes_);
  using Boxes = std::span<const ShapeBox>;
  std::vector<Boxes>& layers = layerRuns_;
  layers.clear();
  for (size_t i = 0, j = 0; i < boxes_.size(); i = j) {
    while (j < boxes_.size() && boxes_[j].bit == boxes_[i].bit) ++j;
    layers.push_back(Boxes(boxes_).subspan(i, j - i));
  }
  for (size_t g = 0; g < layers.size(); ++g)
    for (size_t h = g; h < layers.size(); ++h) {
      if (!(layers[g].front().meets & layers[h].front().bit)) continue;
      if (g == h)
        SweepWithin(layers[g], pairs);
      else
        SweepAcross(layers[g], layers[h], pairs);
    }
}

void ContactTracker::SweepWithin(std::span<const ShapeBox> boxes, Pairs& pairs) const {
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1;
         j < boxes.size() && boxes[j].box.lowerBound.x <= boxes[i].box.upperBound.x; ++j)
      TryPair(boxes[i], boxes[j], pairs);
}

// Two runs sorted by left edge: whichever box starts first is tested against the
// other run's boxes that start within its reach, so each meeting is found once.
void ContactTracker::SweepAcross(std::span<const ShapeBox> a, std::span<const ShapeBox> b,
                                 Pairs& pairs) const {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].box.lowerBound.x <= b[j].box.lowerBound.x) {
      for (size_t k = j; k < b.size() && b[k].box.lowerBound.x <= a[i].box.upperBound.x; ++k)
        TryPair(a[i], b[k], pairs);
      ++i;
    } else {
      for (size_t k = i; k < a.size() && a[k].box.lowerBound.x <= b[j].box.upperBound.x; ++k)
        TryPair(a[k], b[j], pairs);
      ++j;
    }
  }
}

void ContactTracker::TryPair(const ShapeBox& a, const ShapeBox& b, Pairs& pairs) const {
  if (!a.sensor && !b.sensor) return;
  if ((a.fixed && b.fixed) || a.body == b.body || !b2TestOverlap(a.box, b.box)) return;
  if (!ShapesOverlap(a, b)) return;
  uint64_t key;
  Pair pair;
  if (MakePair(*a.fixture, *b.fixture, key, pair)) pairs.emplace_back(key, pair);
}

// A step mostly holds a few dozen pairs: those are sorted in place by insertion, which
// keeps the first added of a key first without the buffer a merge sort asks for.
void ContactTracker::Settle(Pairs& pairs) {
  constexpr size_t kFew = 64;
  auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (pairs.size() > kFew) {
    std::stable_sort(pairs.begin(), pairs.end(), byKey);
  } else {
    for (size_t i = 1; i < pairs.size(); ++i) {
      if (!byKey(pairs[i], pairs[i - 1])) continue;
      auto moving = std::move(pairs[i]);
      size_t j = i;
      for (; j > 0 && byKey(moving, pairs[j - 1]); --j) pairs[j] = std::move(pairs[j - 1]);
      pairs[j] = std::move(moving);
    }
  }
  auto same = [](const auto& a, const auto& b) { return a.first == b.first; };
  pairs.erase(std::unique(pairs.begin(), pairs.end(), same), pairs.end());
}

bool ContactTracker::Holds(const Pairs& pairs, uint64_t key) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                             [](const auto& entry, uint64_t k) { return entry.first < k; });
  return it != pairs.end() && it->first == key;
}

void ContactTracker::Collect() {
  Pairs& now = now_;
  now.clear();
  for (b2Contact* c = scene_.world().GetContactList(); c; c = c->GetNext())
    if (c->IsTouching()) AddContact(now, *c);
  AddTriggerOverlaps(now);
  Settle(now);
  Settle(begun_);
  for (const auto& [key, pair] : now)
    events_.push_back({Holds(touching_, key) ? ContactKind::Stay : ContactKind::Enter, pair});
  // A touch that began and ended inside the step still counts.
  for (auto& [key, pair] : begun_) {
    if (Holds(now, key) || Holds(touching_, key)) continue;
    events_.push_back({ContactKind::Enter, pair});
    events_.push_back({ContactKind::Exit, pair});
  }
  for (const auto& [key, pair] : touching_)
    if (!Holds(now, key)) events_.push_back({ContactKind::Exit, pair});
  std::swap(touching_, now);
  begun_.clear();
}

void ContactTracker::Dispatch() {
  dispatching_.clear();
  std::swap(dispatching_, events_);
  for (const Event& e : dispatching_) {
    Deliver(e.kind, e.pair, true);
    Deliver(e.kind, e.pair, false);
  }
}

void ContactTracker::Deliver(ContactKind kind, const Pair& pair, bool lowSide) {
  Collider* self = (lowSide ? pair.low : pair.high).Get();
  Collider* other = (lowSide ? pair.high : pair.low).Get();
  if (!self || !other) return;
  const engine::ContactHook hook = HookOf(kind, pair.trigger);
  if (!(self->object().HeardContactHooks() & static_cast<uint8_t>(hook))) return;
  // The listeners are named before any is called, as a hook may add or remove
  // components; the list is used as a stack, so a delivery within a hook is sound.
  const size_t base = receivers_.size();
  for (const auto& c : self->object().components())
    if (c->Hears(hook)) receivers_.push_back(c->ref());
  if (receivers_.size() > base) Notify(hook, kind, pair, lowSide, *self, *other, base);
  receivers_.resize(base);
}

void ContactTracker::Notify(engine::ContactHook hook, ContactKind kind, const Pair& pair,
                            bool lowSide, Collider& self, Collider& other, size_t base) {
  engine::Contact contact;
  contact.other = other.object().ref();
  contact.otherCollider = other.ref();
  contact.collider = self.ref();
  if (kind != ContactKind::Exit) {
    contact.point = pair.point;
    contact.normal = lowSide ? pair.normal : pair.normal * -1.0f;
  }
  for (size_t i = base; i < receivers_.size(); ++i) {
    if (!pair.low || !pair.high) return;  // a hook destroyed one side
    engine::Component* c = receivers_[i].Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Call(*c, hook, contact);
  }
}

}  // namespace physics
