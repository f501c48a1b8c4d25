/*
 * Keeps a Box2D world in step with the engine's objects through two tables of slots, one for
 * bodies and one for colliders, keyed by ids that fixtures and bodies carry as user data.
 * Registering only records a component; Sync later drops dead slots, creates bodies, hangs
 * fixtures on them, settles mass and pending motion, then moves bodies whose objects moved. After
 * the world has stepped, WriteBack carries motion the other way. Queries take a shorter path over
 * cached lists, which hold only while layoutVersion_ stands, so a change to bodies, fixtures,
 * layers or enabled states must raise it.
 */
#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "platform/logging/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace physics {
namespace {

constexpr float kGravity = -9.81f;

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}
float Degrees(float radians) {
  return radians * 180.0f / std::numbers::pi_v<float>;
}

b2BodyType ToBox2d(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

int Depth(const engine::Object& object) {
  int depth = 0;
  for (const engine::Object* p = object.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Every dynamic body weighs 1, whatever its shapes, so that an impulse is a
// change of velocity; the shapes still place its centre and scale its inertia.
void ApplyUnitMass(b2Body& body) {
  if (body.GetType() != b2_dynamicBody) return;
  // Recomputes mass from the fixtures first, since the body may still carry the unit mass set by
  // an earlier call.
  body.ResetMassData();
  b2MassData mass;
  body.GetMassData(&mass);
  float offset = b2Dot(mass.center, mass.center);
  if (mass.mass > 0) {
    // Box2D gives and takes inertia about the body's origin, so it is shifted to the centre,
    // scaled to mass 1 and shifted back. With mass 4, centre (1, 0) and I 12: (12 - 4) / 4 + 1 =
    // 3.
    mass.I = (mass.I - mass.mass * offset) / mass.mass + offset;
  } else {
    mass.center.SetZero();
    mass.I = 0;
  }
  mass.mass = 1;
  body.SetMassData(&mass);
}

// Whether a fixture box of one body comes within the broad phase's margin of one of
// the other's: the nearness at which Box2D would begin to track the pair.
bool Near(const b2Body& a, const b2Body& b) {
  for (const b2Fixture* fa = a.GetFixtureList(); fa; fa = fa->GetNext())
    for (int32 i = 0; i < fa->GetShape()->GetChildCount(); ++i) {
      b2AABB box = fa->GetAABB(i);
      const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
      box.lowerBound -= margin;
      box.upperBound += margin;
      for (const b2Fixture* fb = b.GetFixtureList(); fb; fb = fb->GetNext())
        for (int32 j = 0; j < fb->GetShape()->GetChildCount(); ++j)
          if (b2TestOverlap(box, fb->GetAABB(j))) return true;
    }
  return false;
}

}  // namespace

PhysicsScene::PhysicsScene() : world_(b2Vec2(0, kGravity)) {}

void PhysicsScene::Register(Collider& collider) {
  // Set even for a collider already in the table: one that is enabled again needs a full sync too.
  dirty_ = true;
  auto it = colliders_.find(collider.physicsId_);
  // An id counts only if its slot points back at this very component; otherwise the collider gets
  // a fresh slot and id.
  if (it != colliders_.end() && it->second.collider.Get() == &collider) return;
  uint32_t id = NewId();
  collider.physicsId_ = id;
  ColliderSlot slot;
  slot.collider = collider.ref<Collider>();
  colliders_.emplace(id, std::move(slot));
}

void PhysicsScene::Register(Rigidbody& rigidbody) {
  dirty_ = true;
  auto it = bodies_.find(rigidbody.physicsId_);
  if (it != bodies_.end() && it->second.rigidbody.Get() == &rigidbody) return;
  uint32_t id = NewId();
  rigidbody.physicsId_ = id;
  BodySlot slot;
  slot.rigidbody = rigidbody.ref<Rigidbody>();
  slot.object = rigidbody.object().ref();
  bodies_.emplace(id, std::move(slot));
  MarkLayoutChanged();
}

// Null until a sync has created the body, and for a component whose id leads to another's slot.
b2Body* PhysicsScene::BodyOf(const Rigidbody& rigidbody) {
  auto it = bodies_.find(rigidbody.physicsId_);
  if (it == bodies_.end() || it->second.rigidbody.Get() != &rigidbody) return nullptr;
  return it->second.body;
}

const ColliderSlot* PhysicsScene::FindCollider(uint32_t id) const {
  auto it = colliders_.find(id);
  return it == colliders_.end() ? nullptr : &it->second;
}

Collider* PhysicsScene::ActiveCollider(const b2Fixture& fixture) const {
  const ColliderSlot* slot = FindCollider(IdOf(fixture));
  Collider* collider = slot ? slot->collider.Get() : nullptr;
  return collider && collider->isActiveAndEnabled() ? collider : nullptr;
}

static_assert(sizeof(uintptr_t) >= sizeof(uint64_t), "a fixture's user data holds 64 bits");

int PhysicsScene::LayerOf(const b2Fixture& fixture) const {
  // The upper half holds layer + 1, so 0 can mean "not marked" while layer 0 is stored as 1.
  // Unmarked fixtures take the slower way through the table.
  if (const auto marked = static_cast<uint32_t>(UserData(fixture) >> 32))
    return static_cast<int>(marked) - 1;
  const ColliderSlot* slot = FindCollider(IdOf(fixture));
  if (!slot) return -1;
  return IsLayer(slot->layer) ? slot->layer : -1;
}

// A layer outside 0 to 31 is never marked: such a collider has no fixtures, and an
// unmarked fixture is looked up in the table.
void PhysicsScene::MarkLayer(b2Fixture& fixture, int layer) {
  const uint64_t marked = IsLayer(layer) ? static_cast<uint64_t>(layer) + 1 : 0;
  // The slot id in the low half is read back and kept. Layer 3 on slot 7 becomes (4 << 32) | 7.
  fixture.GetUserData().pointer = static_cast<uintptr_t>((marked << 32) | IdOf(fixture));
}

// ---- Sync ----

void PhysicsScene::Sync() {
  // Cleared before the work, not after: HostFor may register a Rigidbody on the way, which sets
  // the flag again and must not be lost.
  dirty_ = false;
  // Pruning comes first because the passes below dereference the components of the slots that
  // remain.
  PruneColliders();
  PruneBodies();
  for (auto& [id, slot] : bodies_)
    if (slot.rigidbody) SyncBody(id, slot);
  // Runs after the bodies exist, as fixtures need a host. It may add or erase holders in bodies_,
  // which is why it walks the other table.
  for (auto& [id, slot] : colliders_) SyncCollider(id, slot);
  // Mass depends on the finished set of fixtures, and pending impulses depend on the mass, so this
  // waits for every collider.
  for (auto& [id, slot] : bodies_) FinishBody(slot);
  SyncTransforms();
}

void PhysicsScene::SyncForQuery(uint32_t mask) {
  if (dirty_)
    Sync();
  else
    SyncTransforms(mask);
}

void PhysicsScene::PruneColliders() {
  for (auto it = colliders_.begin(); it != colliders_.end();) {
    if (it->second.collider) {
      ++it;
      continue;
    }
    // The slot must still exist here: it holds the fixture pointers and says whether a holder body
    // has to go with it.
    ReleaseHost(it->second);
    it = colliders_.erase(it);
  }
}

void PhysicsScene::PruneBodies() {
  for (auto it = bodies_.begin(); it != bodies_.end();) {
    BodySlot& slot = it->second;
    // A holder has no Rigidbody by design and is removed by ReleaseHost along with its collider.
    if (slot.holder || slot.rigidbody) {
      ++it;
      continue;
    }
    // Destroying a body frees its fixtures, so colliders still attached let go of their pointers
    // first. With host 0 they find a new host in the collider pass of the same sync.
    for (auto& [cid, collider] : colliders_)
      if (collider.host == it->first) {
        DropFixtures(collider);
        collider.host = 0;
      }
    if (slot.body) world_.DestroyBody(slot.body);
    it = bodies_.erase(it);
    MarkLayoutChanged();
  }
}

void PhysicsScene::SyncBody(uint32_t id, BodySlot& slot) {
  Rigidbody& rigidbody = *slot.rigidbody;
  b2BodyType type = ToBox2d(rigidbody.bodyType);
  if (!slot.body) CreateBody(id, slot, type);
  b2Body& body = *slot.body;
  // Box2D recomputes the mass on a change of type or of fixed rotation, which undoes the unit
  // mass; massDirty has FinishBody restore it.
  if (body.GetType() != type) {
    body.SetType(type);
    slot.massDirty = true;
  }
  if (body.IsFixedRotation() != rigidbody.fixedRotation) {
    body.SetFixedRotation(rigidbody.fixedRotation);
    slot.massDirty = true;
  }
  if (body.GetGravityScale() != rigidbody.gravityScale) {
    body.SetGravityScale(rigidbody.gravityScale);
    // A sleeping body is not integrated, so without waking it the new gravity would have no
    // effect.
    body.SetAwake(true);
  }
  // The two flags are opposites, so being equal means that they disagree.
  if (body.IsSleepingAllowed() == rigidbody.neverSleep)
    body.SetSleepingAllowed(!rigidbody.neverSleep);
  bool enabled = rigidbody.isActiveAndEnabled();
  if (body.IsEnabled() != enabled) {
    body.SetEnabled(enabled);
    // GatherShapes skips disabled bodies, so a kept list of shapes is out of date once this flips.
    MarkLayoutChanged();
  }
}

void PhysicsScene::CreateBody(uint32_t id, BodySlot& slot, b2BodyType type) {
  engine::Vec3 p = slot.object->position();
  float angle = slot.object->rotation();
  b2BodyDef def;
  def.type = type;
  def.position.Set(p.x, p.y);
  def.angle = Radians(angle);
  def.userData.pointer = id;
  // A holder has no Rigidbody and keeps the defaults of b2BodyDef.
  if (Rigidbody* rigidbody = slot.rigidbody.Get()) {
    def.gravityScale = rigidbody->gravityScale;
    def.fixedRotation = rigidbody->fixedRotation;
    def.allowSleep = !rigidbody->neverSleep;
    def.enabled = rigidbody->isActiveAndEnabled();
  }
  slot.body = world_.CreateBody(&def);
  MarkLayoutChanged();
  // Both sides are recorded as agreeing, so neither SyncTransform nor WriteBack takes the creation
  // for a move. The object's angle is kept in its own degrees, as a round trip through radians
  // could differ in the last bits.
  slot.objectPosition = p.xy();
  slot.objectAngle = angle;
  slot.bodyPosition = slot.body->GetPosition();
  slot.bodyAngle = slot.body->GetAngle();
  slot.massDirty = true;
}

void PhysicsScene::SyncCollider(uint32_t id, ColliderSlot& slot) {
  Collider& collider = *slot.collider;
  if (!collider.isActiveAndEnabled()) {
    ReleaseHost(slot);
    return;
  }
  const int layer = collider.object().layer;
  if (!IsLayer(layer)) {
    RefuseLayer(slot, collider, layer);
    return;
  }
  uint32_t want = HostFor(collider);
  // No Rigidbody above means a holder of its own, made once and then kept. When a Rigidbody
  // appears above, ownsHost is still true and the holder is given up; when it goes away, ownsHost
  // is false and a holder is made.
  if (want == 0) {
    if (!slot.ownsHost) {
      ReleaseHost(slot);
      slot.host = CreateHolder(collider);
      slot.ownsHost = true;
    }
  } else if (slot.host != want || slot.ownsHost) {
    ReleaseHost(slot);
    slot.host = want;
  }
  BodySlot& host = bodies_.at(slot.host);
  // The layer is settled before any building, because BuildFixtures marks new fixtures with
  // slot.layer.
  SyncLayer(slot, layer);
  ShapeInHostFrame(collider, *host.object, shape_, outline_);
  // Fixtures are rebuilt only if they were dropped, the trigger flag flipped or the shape differs.
  // A change of host has already cleared built through ReleaseHost.
  if (slot.built && slot.trigger == collider.isTrigger && shape_.Near(slot.shape)) return;
  // The swap hands the old shape's storage to the scratch member for the next collider to reuse.
  std::swap(slot.shape, shape_);
  slot.trigger = collider.isTrigger;
  BuildFixtures(id, slot, host);
}

uint32_t PhysicsScene::HostFor(Collider& collider) {
  Rigidbody* rigidbody = collider.object().GetComponentInParent<Rigidbody>();
  if (!rigidbody) return 0;
  auto tracked = bodies_.find(rigidbody->physicsId_);
  if (tracked == bodies_.end() || tracked->second.rigidbody.Get() != rigidbody) {
    Register(*rigidbody);  // disabled since it was added, so never enabled to register itself
    tracked = bodies_.find(rigidbody->physicsId_);
  }
  // The body pass of Sync is already over for a Rigidbody registered just now, so its body is
  // created here, before fixtures are asked of it.
  if (!tracked->second.body) SyncBody(tracked->first, tracked->second);
  return tracked->first;
}

uint32_t PhysicsScene::CreateHolder(Collider& collider) {
  uint32_t id = NewId();
  BodySlot slot;
  slot.holder = true;
  slot.object = collider.object().ref();
  // The slot goes into the map before its body is created, so that CreateBody fills the stored
  // slot and not a local copy.
  BodySlot& placed = bodies_.emplace(id, std::move(slot)).first->second;
  CreateBody(id, placed, b2_staticBody);
  return id;
}

void PhysicsScene::ReleaseHost(ColliderSlot& slot) {
  // Nothing to undo, so the table is not searched and the layout version stays, which keeps the
  // query caches alive.
  if (slot.host == 0 && slot.fixtures.empty()) {  // a collider out of the simulation, every step
    slot.built = false;
    slot.ownsHost = false;
    return;
  }
  // Fixtures go first, while their body still exists. A holder then goes as well; a Rigidbody's
  // body stays, as other colliders may share it.
  DropFixtures(slot);
  if (slot.ownsHost) {
    auto it = bodies_.find(slot.host);
    if (it != bodies_.end()) {
      if (it->second.body) world_.DestroyBody(it->second.body);
      bodies_.erase(it);
      MarkLayoutChanged();
    }
  }
  slot.host = 0;
  slot.ownsHost = false;
}

void PhysicsScene::DropFixtures(ColliderSlot& slot) {
  auto it = bodies_.find(slot.host);
  if (it != bodies_.end() && it->second.body) {
    for (b2Fixture* fixture : slot.fixtures) it->second.body->DestroyFixture(fixture);
    // Dropping nothing leaves mass and caches as they were.
    if (!slot.fixtures.empty()) {
      it->second.massDirty = true;
      MarkLayoutChanged();
    }
  }
  // Cleared even if the body was not found, since the pointers would then lead nowhere.
  slot.fixtures.clear();
  slot.built = false;
}

void PhysicsScene::BuildFixtures(uint32_t id, ColliderSlot& slot, BodySlot& host) {
  DropFixtures(slot);
  slot.fixtures = CreateFixtures(*host.body, slot.shape, slot.trigger, id);
  for (b2Fixture* fixture : slot.fixtures) MarkLayer(*fixture, slot.layer);
  MarkLayoutChanged();
  slot.built = true;
  host.massDirty = true;
  // A new shape on a static or kinematic body may land on a sleeping one that would otherwise not
  // notice it.
  if (host.body->GetType() != b2_dynamicBody) WakeAround(*host.body);
}

void PhysicsScene::SyncLayer(ColliderSlot& slot, int layer) {
  // A new slot starts at layer 0, so a collider on layer 0 leaves here at once; BuildFixtures
  // marks its fixtures all the same.
  if (slot.layer == layer) return;
  slot.layer = layer;
  MarkLayoutChanged();
  for (b2Fixture* fixture : slot.fixtures) {
    MarkLayer(*fixture, layer);
    // Box2D keeps its earlier verdict on existing contacts until the fixture is refiltered.
    fixture->Refilter();
  }
}

// A layer the matrix has no row for would have to collide as some other layer: the
// collider stays out of the simulation, contacts and queries until its layer is mended.
void PhysicsScene::RefuseLayer(ColliderSlot& slot, const Collider& collider, int layer) {
  ReleaseHost(slot);
  // The refused number is remembered, so a collider left on layer 40 is reported once and not at
  // every sync. Mending the layer and breaking it again reports it anew.
  if (slot.layer == layer) return;
  slot.layer = layer;
  const std::string fault = "object \"" + collider.object().name + "\" is on layer " +
                            std::to_string(layer) +
                            ", outside 0 to 31: its collider is left out of the simulation";
  if (report)
    report(fault);
  else
    logging::Error("physics", fault);
}

void PhysicsScene::FinishBody(BodySlot& slot) {
  if (!slot.body) return;
  if (slot.massDirty) {
    ApplyUnitMass(*slot.body);
    slot.massDirty = false;
  }
  Rigidbody* rigidbody = slot.rigidbody.Get();
  if (!rigidbody) return;
  // Velocity is set before the impulse is added, or it would wipe the impulse out. On a dynamic
  // body of mass 1, velocity (3, 0) and impulse (0, 5) give (3, 5).
  if (rigidbody->pendingVelocity_) {
    engine::Vec2 v = *rigidbody->pendingVelocity_;
    slot.body->SetLinearVelocity({v.x, v.y});
    rigidbody->pendingVelocity_.reset();
  }
  if (rigidbody->pendingImpulse_ != engine::Vec2{}) {
    engine::Vec2 j = rigidbody->pendingImpulse_;
    slot.body->ApplyLinearImpulseToCenter({j.x, j.y}, true);
    // Cleared once handed over, so that the next sync does not apply it again.
    rigidbody->pendingImpulse_ = {};
  }
}

void PhysicsScene::RefilterAll() {
  for (auto& [id, slot] : colliders_)
    for (b2Fixture* fixture : slot.fixtures) fixture->Refilter();
}

// ---- Transforms ----

void PhysicsScene::SyncTransforms(uint32_t mask) {
  // The dynamic bodies a moved shape may wake, gathered at the first move.
  std::vector<b2Body*> dynamics;
  // The full mask walks every slot, including bodies without fixtures, which the query index
  // leaves out.
  if (mask == ~0u) {
    for (auto& [id, slot] : bodies_) SyncTransform(slot, dynamics);
    return;
  }
  // Moving a body does not raise the layout version, so the cached list stays valid during the
  // loop.
  for (BodySlot* slot : BodiesOn(mask)) SyncTransform(*slot, dynamics);
}

// The query index filtered by a mask; a ledge probe asks with the same mask every
// step, so the last few masks' lists are kept while nothing changes.
const std::vector<BodySlot*>& PhysicsScene::BodiesOn(uint32_t mask) {
  // The version is compared first of all: a list from an older layout may hold pointers to erased
  // slots and must not be followed.
  for (MaskBodies& kept : bodiesOn_)
    if (kept.version == layoutVersion_ && kept.mask == mask) return kept.bodies;
  if (indexVersion_ != layoutVersion_) RebuildQueryIndex();
  // The lists are replaced in turn, so a fifth mask in one layout pushes out the first.
  MaskBodies& kept = bodiesOn_[nextBodiesOn_];
  nextBodiesOn_ = (nextBodiesOn_ + 1) % bodiesOn_.size();
  kept.version = layoutVersion_;
  kept.mask = mask;
  kept.bodies.clear();
  for (const IndexEntry& entry : queryIndex_)
    if (entry.layers & mask) kept.bodies.push_back(entry.slot);
  return kept.bodies;
}

void PhysicsScene::SyncTransform(BodySlot& slot, std::vector<b2Body*>& dynamics) {
  // A disabled body is passed over; a move made meanwhile is caught by the full sync that enables
  // it.
  if (!slot.body || !slot.body->IsEnabled()) return;
  engine::Object* object = slot.object.Get();
  if (!object) return;
  engine::Vec3 p = object->position();
  float angle = object->rotation();
  // An exact comparison works because the stored values were copied from the object itself. A
  // change of z alone moves nothing.
  if (p.x != slot.objectPosition.x || p.y != slot.objectPosition.y || angle != slot.objectAngle)
    Teleport(slot, p, angle, &dynamics);
}

const std::vector<PhysicsScene::ShapeRef>* PhysicsScene::FewShapesOn(uint32_t mask, size_t limit) {
  FewShapes& few = fewShapes_;
  // The answer "too many" is cached as well, so a crowded mask is not gathered again at each call.
  if (few.version == layoutVersion_ && few.mask == mask && few.limit == limit)
    return few.fits ? &few.shapes : nullptr;
  few.version = layoutVersion_;
  few.mask = mask;
  few.limit = limit;
  few.fits = GatherShapes(mask, limit, few.shapes);
  return few.fits ? &few.shapes : nullptr;
}

bool PhysicsScene::GatherShapes(uint32_t mask, size_t limit, std::vector<ShapeRef>& out) {
  out.clear();
  if (indexVersion_ != layoutVersion_) RebuildQueryIndex();
  for (const IndexEntry& entry : queryIndex_) {
    if (!(entry.layers & mask)) continue;
    const b2Body* body = entry.slot->body;
    if (!body || !body->IsEnabled()) continue;
    for (b2Fixture* f = const_cast<b2Body*>(body)->GetFixtureList(); f; f = f->GetNext()) {
      const auto marked = static_cast<uint32_t>(UserData(*f) >> 32);
      // A body passes the test above if one of its fixtures matches, so each fixture is tested
      // again by its own layer.
      if (marked != 0 && !InMask(static_cast<int>(marked) - 1, mask)) continue;
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        // Tested before adding, so exactly `limit` shapes still fit and one more fails. The
        // partial list is then withheld by FewShapesOn.
        if (out.size() == limit) return false;
        out.emplace_back(f, child);
      }
    }
  }
  return true;
}

// A fixture whose layer is not known yet may meet anything.
void PhysicsScene::RebuildQueryIndex() {
  queryIndex_.clear();
  for (auto& [id, slot] : bodies_) {
    if (!slot.body) continue;
    uint32_t layers = 0;
    for (const b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) {
      const auto marked = static_cast<uint32_t>(UserData(*f) >> 32);
      layers |= marked == 0 ? ~0u : LayerBit(static_cast<int>(marked) - 1);
    }
    // A body without fixtures cannot be hit by a query, so its move can wait for a full sync.
    if (layers) queryIndex_.push_back({layers, &slot});
  }
  indexVersion_ = layoutVersion_;
}

// The velocity is kept: game code that walks a body by its transform still
// lets gravity and impulses act on it.
void PhysicsScene::Teleport(BodySlot& slot, engine::Vec3 position, float angle,
                            std::vector<b2Body*>* dynamics) {
  slot.body->SetTransform({position.x, position.y}, Radians(angle));
  slot.objectPosition = position.xy();
  slot.objectAngle = angle;
  // Read back after the jump, so that WriteBack does not mistake it for motion from the
  // simulation.
  slot.bodyPosition = slot.body->GetPosition();
  slot.bodyAngle = slot.body->GetAngle();
  if (slot.body->GetType() == b2_dynamicBody)
    slot.body->SetAwake(true);
  else
    WakeAround(*slot.body, dynamics);
}

// Box2D updates no contact between two bodies that are both asleep or static,
// so a static or kinematic shape that appears or jumps onto a resting body
// wakes it, or the touch would never be seen. Only dynamic bodies sleep, and a
// scene holds few of them: each is tested against the shape's boxes directly,
// widened by the broad phase's margin, instead of searching the whole tree for
// every shape that moves. A list the caller keeps serves its run of moves.
void PhysicsScene::WakeAround(b2Body& body, std::vector<b2Body*>* dynamics) {
  // A disabled body has no boxes in the broad phase for Near to read.
  if (!body.IsEnabled()) return;
  std::vector<b2Body*> own;
  std::vector<b2Body*>& list = dynamics ? *dynamics : own;
  // An empty list counts as not gathered yet. A list that is passed in stays right only while no
  // body is added, removed, enabled or disabled during the run.
  if (list.empty())
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
      if (b->GetType() == b2_dynamicBody && b->IsEnabled()) list.push_back(b);
  for (b2Body* other : list) {
    if (other == &body || !Near(body, *other)) continue;
    other->SetAwake(true);
  }
}

void PhysicsScene::WriteBack() {
  std::vector<uint32_t> moved;
  for (auto& [id, slot] : bodies_) {
    if (slot.holder || !slot.body || !slot.body->IsEnabled()) continue;
    if (slot.body->GetType() == b2_staticBody) continue;
    // A body the step did not move leaves its object alone. If a parent's write carries that
    // object along, the next sync sees the difference and teleports the body.
    if (slot.body->GetPosition() == slot.bodyPosition && slot.body->GetAngle() == slot.bodyAngle)
      continue;
    moved.push_back(id);
  }
  // Parents first, so that a child body placed afterwards stays where it landed.
  auto depth = [&](uint32_t id) {
    engine::Object* o = bodies_.at(id).object.Get();
    return o ? Depth(*o) : 0;
  };
  std::stable_sort(moved.begin(), moved.end(),
                   [&](uint32_t a, uint32_t b) { return depth(a) < depth(b); });
  for (uint32_t id : moved) {
    BodySlot& slot = bodies_.at(id);
    engine::Object* object = slot.object.Get();
    if (!object) continue;
    b2Vec2 p = slot.body->GetPosition();
    float angle = slot.body->GetAngle();
    // The simulation has no depth, so the object keeps its own z.
    object->SetPosition({p.x, p.y, object->position().z});
    // An angle that did not change is not written, which spares the object a rounding trip through
    // radians. Otherwise the world angle is made local: a body at 90 degrees under a parent at 30
    // gets 60.
    if (angle != slot.bodyAngle)
      object->localRotation =
          Degrees(angle) - (object->parent() ? object->parent()->rotation() : 0);
    // Taken from the object and not from the body: passing through the parents may round, and the
    // difference would look like a move by game code at the next sync.
    slot.objectPosition = object->position().xy();
    slot.objectAngle = object->rotation();
    slot.bodyPosition = p;
    slot.bodyAngle = angle;
  }
}

}  // namespace physics
