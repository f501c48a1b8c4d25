#include "platform/physics/ContactTracker.h"

#include <algorithm>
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

// Box2D updates a contact's touching state at the start of the next step, from the
// positions before it; a trigger is judged here from the positions the step left, so
// that its touch is told after the very step that made it (a foot sensor then hears
// of the ground while its body is still falling onto it).
bool Touching(b2Contact& c) {
  const b2Fixture& a = *c.GetFixtureA();
  const b2Fixture& b = *c.GetFixtureB();
  if (!a.IsSensor() && !b.IsSensor()) return c.IsTouching();
  const int32 ia = c.GetChildIndexA(), ib = c.GetChildIndexB();
  if (!b2TestOverlap(a.GetAABB(ia), b.GetAABB(ib))) return false;
  return b2TestOverlap(a.GetShape(), ia, b.GetShape(), ib, a.GetBody()->GetTransform(),
                       b.GetBody()->GetTransform());
}

// One child shape of a fixture on a body that is not dynamic, with its box.
struct ShapeBox {
  b2AABB box;
  b2Fixture* fixture;
  int32 child;
  bool kinematic;
};

// The shape boxes of every enabled kinematic and static body, by left edge.
std::vector<ShapeBox> BoxesByLeftEdge(b2World& world) {
  std::vector<ShapeBox> boxes;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
    const bool kinematic = body->GetType() == b2_kinematicBody;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
        boxes.push_back({f->GetAABB(child), f, child, kinematic});
  }
  std::sort(boxes.begin(), boxes.end(), [](const ShapeBox& a, const ShapeBox& b) {
    return a.box.lowerBound.x < b.box.lowerBound.x;
  });
  return boxes;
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

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  int la = scene_.LayerOf(*a), lb = scene_.LayerOf(*b);
  return la >= 0 && lb >= 0 && scene_.layers().Collide(la, lb);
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

// Box2D makes no contact unless one body is dynamic, so the trigger pairs of a
// kinematic body with a kinematic or static one are found here: a sweep over the
// shapes' boxes along x, then the exact test where the boxes meet.
void ContactTracker::AddKinematicOverlaps(Pairs& pairs) {
  const std::vector<ShapeBox> boxes = BoxesByLeftEdge(scene_.world());
  for (size_t i = 0; i < boxes.size(); ++i) {
    const ShapeBox& a = boxes[i];
    for (size_t j = i + 1; j < boxes.size() && boxes[j].box.lowerBound.x <= a.box.upperBound.x;
         ++j) {
      const ShapeBox& b = boxes[j];
      if (!a.kinematic && !b.kinematic) continue;  // static shapes never meet
      if (a.fixture->GetBody() == b.fixture->GetBody()) continue;
      if (!a.fixture->IsSensor() && !b.fixture->IsSensor()) continue;
      if (!b2TestOverlap(a.box, b.box) || !ShouldCollide(a.fixture, b.fixture)) continue;
      if (!b2TestOverlap(a.fixture->GetShape(), a.child, b.fixture->GetShape(), b.child,
                         a.fixture->GetBody()->GetTransform(),
                         b.fixture->GetBody()->GetTransform()))
        continue;
      uint64_t key;
      Pair pair;
      if (MakePair(*a.fixture, *b.fixture, key, pair)) pairs.emplace_back(key, pair);
    }
  }
}

void ContactTracker::Settle(Pairs& pairs) {
  auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::stable_sort(pairs.begin(), pairs.end(), byKey);  // the first added of a key is kept
  auto same = [](const auto& a, const auto& b) { return a.first == b.first; };
  pairs.erase(std::unique(pairs.begin(), pairs.end(), same), pairs.end());
}

bool ContactTracker::Holds(const Pairs& pairs, uint64_t key) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                             [](const auto& entry, uint64_t k) { return entry.first < k; });
  return it != pairs.end() && it->first == key;
}

void ContactTracker::Collect() {
  Pairs now;
  now.reserve(touching_.size());
  for (b2Contact* c = scene_.world().GetContactList(); c; c = c->GetNext())
    if (Touching(*c)) AddContact(now, *c);
  AddKinematicOverlaps(now);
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
  touching_ = std::move(now);
  begun_.clear();
}

void ContactTracker::Dispatch() {
  std::vector<Event> events = std::move(events_);
  events_.clear();
  for (const Event& e : events) {
    Deliver(e.kind, e.pair, true);
    Deliver(e.kind, e.pair, false);
  }
}

void ContactTracker::Deliver(ContactKind kind, const Pair& pair, bool lowSide) {
  Collider* self = (lowSide ? pair.low : pair.high).Get();
  Collider* other = (lowSide ? pair.high : pair.low).Get();
  if (!self || !other) return;
  const engine::ContactHook hook = HookOf(kind, pair.trigger);
  std::vector<engine::Ref<engine::Component>> receivers;
  for (const auto& c : self->object().components())
    if (c->Hears(hook)) receivers.push_back(c->ref());
  if (receivers.empty()) return;
  engine::Contact contact;
  contact.other = other->object().ref();
  contact.otherCollider = other->ref();
  contact.collider = self->ref();
  if (kind != ContactKind::Exit) {
    contact.point = pair.point;
    contact.normal = lowSide ? pair.normal : pair.normal * -1.0f;
  }
  for (const auto& receiver : receivers) {
    if (!pair.low || !pair.high) return;  // a hook destroyed one side
    engine::Component* c = receiver.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Call(*c, hook, contact);
  }
}

}  // namespace physics
