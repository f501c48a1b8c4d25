#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/LayerMatrix.h"

namespace physics {

class Collider;
class Rigidbody;

// A Box2D body and the object whose transform it follows.
struct BodySlot {
  engine::Ref<Rigidbody> rigidbody;  // empty for a holder
  engine::Ref<engine::Object> object;
  bool holder = false;     // the static body of one collider that has no Rigidbody above it
  b2Body* body = nullptr;  // owned by the b2World
  // The object's world transform and the body's, as they last agreed; a
  // difference in the first means game code moved the object.
  engine::Vec2 objectPosition;
  float objectAngle = 0;  // degrees
  b2Vec2 bodyPosition{0, 0};
  float bodyAngle = 0;  // radians
  bool massDirty = true;
};

// One collider's fixtures on its host body.
struct ColliderSlot {
  engine::Ref<Collider> collider;
  uint32_t host = 0;  // a BodySlot id; 0 while it has none
  bool ownsHost = false;
  bool built = false;  // fixtures match `shape` and `trigger`
  std::vector<b2Fixture*> fixtures;
  ColliderShape shape;
  bool trigger = false;
  int layer = 0;  // the object's layer as last seen, valid or not (then it has no fixtures)
};

// The Box2D world and the bookkeeping that ties it to the engine's objects.
// Box2D only ever holds slot ids as user data; components are reached through
// Refs, so nothing here touches a destroyed component.
class PhysicsScene {
 public:
  PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  using Reporter = std::function<void(const std::string&)>;
  // Where the faults of objects go (a layer outside 0 to 31); the program's log when empty.
  Reporter report;

  b2World& world() { return world_; }
  LayerMatrix& layers() { return layers_; }
  const LayerMatrix& layers() const { return layers_; }

  void Register(Collider& collider);
  void Register(Rigidbody& rigidbody);
  // Something was enabled, disabled or added: the next query syncs fully.
  void MarkDirty() { dirty_ = true; }

  // Brings Box2D in line with the objects: removes what was destroyed, builds
  // what is new or changed, takes out what is disabled, teleports what moved.
  void Sync();
  // Before a query of the layers in `mask`: the full sync only when something was
  // enabled or disabled; else only the bodies the query can meet are moved, as the
  // others are at the next step.
  void SyncForQuery(uint32_t mask = ~0u);
  // The shapes (fixture and child) in the simulation that may be on a layer of
  // `mask`, when there are at most `limit` of them; null when there are more. The
  // list is the scene's own, good until the next call. Needs a sync first, as a
  // query does.
  using ShapeRef = std::pair<b2Fixture*, int32>;
  const std::vector<ShapeRef>* FewShapesOn(uint32_t mask, size_t limit);
  // After a step: moving bodies write their motion back to their objects.
  void WriteBack();
  // After a change of the layer matrix.
  void RefilterAll();

  b2Body* BodyOf(const Rigidbody& rigidbody);
  const ColliderSlot* FindCollider(uint32_t id) const;
  // The live, enabled collider behind a fixture, or null.
  Collider* ActiveCollider(const b2Fixture& fixture) const;
  int LayerOf(const b2Fixture& fixture) const;
  const std::map<uint32_t, BodySlot>& bodies() const { return bodies_; }

  // A fixture's user data holds its collider's slot id in the low 32 bits and, above
  // them, its layer + 1 (0 until the layer is known), so that the contact filter and
  // the queries read the layer without a search.
  static uint32_t IdOf(const b2Fixture& fixture) {
    return static_cast<uint32_t>(UserData(fixture) & 0xFFFFFFFFu);
  }

 private:
  static uint64_t UserData(const b2Fixture& fixture) {
    // Box2D 2.4 has no const accessor for the user data; reading it changes nothing.
    return static_cast<uint64_t>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
  }
  static void MarkLayer(b2Fixture& fixture, int layer);

  uint32_t NewId() { return nextId_++; }
  void PruneColliders();
  void PruneBodies();
  void SyncBody(uint32_t id, BodySlot& slot);
  void CreateBody(uint32_t id, BodySlot& slot, b2BodyType type);
  void SyncCollider(uint32_t id, ColliderSlot& slot);
  uint32_t HostFor(Collider& collider);
  uint32_t CreateHolder(Collider& collider);
  void ReleaseHost(ColliderSlot& slot);
  void DropFixtures(ColliderSlot& slot);
  void BuildFixtures(uint32_t id, ColliderSlot& slot, BodySlot& host);
  void SyncLayer(ColliderSlot& slot, int layer);
  void RefuseLayer(ColliderSlot& slot, const Collider& collider, int layer);
  void FinishBody(BodySlot& slot);
  void SyncTransforms(uint32_t mask = ~0u);
  void SyncTransform(BodySlot& slot, std::vector<b2Body*>& dynamics);
  void RebuildQueryIndex();
  const std::vector<BodySlot*>& BodiesOn(uint32_t mask);
  void MarkLayoutChanged() { ++layoutVersion_; }
  bool GatherShapes(uint32_t mask, size_t limit, std::vector<ShapeRef>& out);
  void Teleport(BodySlot& slot, engine::Vec3 position, float angle,
                std::vector<b2Body*>* dynamics = nullptr);
  void WakeAround(b2Body& body, std::vector<b2Body*>* dynamics = nullptr);

  b2World world_;
  LayerMatrix layers_;
  std::map<uint32_t, BodySlot> bodies_;
  std::map<uint32_t, ColliderSlot> colliders_;
  uint32_t nextId_ = 1;
  bool dirty_ = true;
  // Each body's fixture layers, so that the sync before a query passes over the
  // bodies it cannot meet without reaching their objects (a monster's ledge probe
  // runs every step and meets only the ground). Stale once a body or a fixture
  // comes or goes or a layer changes.
  struct IndexEntry {
    uint32_t layers;
    BodySlot* slot;  // a map's node, which stays put until erased, and then the index is stale
  };
  std::vector<IndexEntry> queryIndex_;
  // Counts the changes of bodies, fixtures, layers and enabled states: the query
  // index, and the shapes and bodies a mask meets, hold while it stands.
  uint64_t layoutVersion_ = 0;
  uint64_t indexVersion_ = ~uint64_t{0};  // the count the query index was built at
  struct FewShapes {
    uint64_t version = ~uint64_t{0};
    uint32_t mask = 0;
    size_t limit = 0;
    bool fits = false;
    std::vector<ShapeRef> shapes;
  };
  FewShapes fewShapes_;  // FewShapesOn's last answer; every ledge probe asks it
  struct MaskBodies {
    uint64_t version = ~uint64_t{0};
    uint32_t mask = 0;
    std::vector<BodySlot*> bodies;
  };
  std::array<MaskBodies, 4> bodiesOn_;
  size_t nextBodiesOn_ = 0;
  // SyncCollider's scratch, kept for its storage.
  ColliderShape shape_;
  ColliderOutline outline_;
};

}  // namespace physics
