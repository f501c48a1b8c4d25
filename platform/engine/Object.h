#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class World;
using SceneId = int;

// A scene object: name, tag, layer, activation, a place in the hierarchy and a
// transform. Children and components are owned here; everything else holds a
// Ref, which reads as empty once the object is destroyed.
class Object {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return *world_; }
  SceneId scene() const;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0 to 31

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed(); }
  void SetActive(bool active);
  bool destroyed() const { return dead_; }
  Ref<Object> ref() { return Ref<Object>(this, token_); }

  // Hierarchy.
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  void SetParent(Object* parent, bool worldPositionStays = true);
  Object* FindChild(std::string_view childName) const;  // direct children, active or not
  Object* root();
  int SiblingIndex() const;

  // Transform: local values are stored, world values derived through the parents.
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};  // a negative x faces left
  float localRotation = 0;   // degrees about z
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;
  float rotation() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    static_cast<Component*>(raw)->idleHooks_ |= Component::InheritedHooks<T>();
    static_cast<Component*>(raw)->contactHooks_ = Component::OverriddenContactHooks<T>();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const Lookup& l : lookups_) {
      if (l.type != &typeid(T)) continue;
      if (!l.component) return nullptr;
      if (!l.component->destroyed()) return static_cast<T*>(l.found);
      break;  // that one is going: search again
    }
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) {
        Remember(&typeid(T), c.get(), t);
        return t;
      }
    Remember(&typeid(T), nullptr, nullptr);
    return nullptr;
  }
  // GetComponent as a weak reference, empty when there is none.
  template <class T>
  Ref<T> GetComponentRef() const {
    T* t = GetComponent<T>();
    return t ? t->template ref<T>() : Ref<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The contact hooks (ContactHook bits) that some component of this object
  // overrides, or did while it is being destroyed: a touch none of them hears is
  // not offered to the components one by one.
  uint8_t HeardContactHooks() const;

 private:
  void MarkDead() {
    dead_ = true;
    token_->alive = false;
  }
  friend class World;

  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);

  // What GetComponent found for a type, or that nothing was (component null): the
  // interface and the physics ask the same objects the same questions every frame,
  // and each dynamic_cast compares type names. Cleared when a component is attached
  // or destroyed; a found one that is being destroyed is searched for again.
  struct Lookup {
    const std::type_info* type;
    Component* component;
    void* found;  // the component as the type asked for
  };
  void Remember(const std::type_info* type, Component* component, void* found) const;
  void ForgetLookups() {
    lookups_.clear();
    heardKnown_ = false;
  }

  World* world_;
  SceneId scene_ = -1;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
  mutable uint8_t heardHooks_ = 0;  // HeardContactHooks, while heardKnown_
  mutable bool heardKnown_ = false;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
  bool activeSelf_ = true;
  bool dead_ = false;  // what the token says, kept at hand
  bool activeInHierarchy_ = true;
  bool tornDown_ = false;  // its destroy hooks have run
};

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace engine
