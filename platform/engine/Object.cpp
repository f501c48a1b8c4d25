/*
 * Keeps the object tree, derives world transforms from the stored local ones and reports changes
 * of effective activity to the World. A non-root object is owned by its parent's children_, a root
 * by the World, and SetParent moves that ownership. SetActive and SetParent compare the activity
 * before and after, and call Activate or Deactivate just when it differs. Component and
 * contact-hook answers are cached in the object, so Attach has to drop them.
 */
#include "platform/engine/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/World.h"

namespace engine {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Object::Object(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world) {}

Object::~Object() {
  // Dead first, so that a Ref used while children and components are torn down already reads
  // empty.
  MarkDead();
  // Children go first, so that a child never outlives the parent it points to.
  children_.clear();
  components_.clear();
}

SceneId Object::scene() const {
  const Object* top = this;
  while (top->parent_) top = top->parent_;
  return top->scene_;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (destroyed()) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy_;
  bool was = activeInHierarchy_;
  bool now = parentActive && activeSelf_;
  // Under an inactive parent just the object's own flag changes, and the World is not told.
  if (was == now) return;
  if (now)
    world_->Activate(*this);
  else
    world_->Deactivate(*this);
}

void Object::RefreshActive(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->RefreshActive(activeInHierarchy_);
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  for (Object* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World values are derived through parent_, so they are read before the object changes parents.
  Vec3 worldPos = position();
  Vec3 worldScale = lossyScale();
  float worldRot = rotation();
  bool wasActive = activeInHierarchy_;
  // self is the sole owner between the two places; it has to be handed on before this function
  // ends, or the object is deleted.
  std::unique_ptr<Object> self = world_->Detach(*this);
  SceneId targetScene = newParent ? -1 : world_->ActiveScene();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    world_->AddRoot(std::move(self), targetScene);
  }
  if (worldPositionStays) {
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent scaled 4 stores 0.5; under a zero scale the world value is kept
    // undivided.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                  div(worldScale.z, parentScale.z)};
    localRotation = worldRot - (parent_ ? parent_->rotation() : 0);
    SetPosition(worldPos);
  }
  bool parentActive = !parent_ || parent_->activeInHierarchy_;
  bool now = parentActive && activeSelf_;
  if (now != wasActive) {
    if (now)
      world_->Activate(*this);
    else
      world_->Deactivate(*this);
  }
}

Object* Object::FindChild(std::string_view childName) const {
  for (auto& child : children_)
    if (!child->destroyed() && child->name == childName) return child.get();
  return nullptr;
}

Object* Object::root() {
  Object* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& list = parent_->children_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

Vec3 Object::TransformPoint(Vec3 local) const {
  // Scale, then rotate, then move: (1, 0) with scale 2, rotation 90 and position (5, 0) becomes
  // (2, 0), (0, 2), (5, 2), and the parents repeat this upwards.
  Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  Vec3 inParent = Rotate(scaled, localRotation) + localPosition;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint in reverse: the outermost parent first, then position, rotation and
  // scale. An axis scaled to zero comes back as 0.
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 unrotated = Rotate(inParent - localPosition, -localRotation);
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(unrotated.x, localScale.x), div(unrotated.y, localScale.y),
          div(unrotated.z, localScale.z)};
}

Vec3 Object::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Object::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec3 Object::lossyScale() const {
  Vec3 s = localScale;
  for (const Object* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

float Object::rotation() const {
  float r = localRotation;
  // The sum is not wrapped: 270 under a parent at 180 reads as 450.
  for (const Object* p = parent_; p; p = p->parent_) r += p->localRotation;
  return r;
}

uint8_t Object::HeardContactHooks() const {
  if (!heardKnown_) {
    heardHooks_ = 0;
    for (const auto& c : components_) heardHooks_ |= c->contactHooks_;
    heardKnown_ = true;
  }
  return heardHooks_;
}

void Object::Remember(const std::type_info* type, Component* component, void* found) const {
  for (Lookup& l : lookups_)
    if (l.type == type) {
      // Overwriting keeps one entry per type; GetComponent stops at the first match, so an older
      // entry would hide a newer one.
      l = {type, component, found};
      return;
    }
  lookups_.push_back({type, component, found});
}

void Object::Attach(std::unique_ptr<Component> component) {
  ForgetLookups();
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  world_->OnAttached(raw);
}

}  // namespace engine
