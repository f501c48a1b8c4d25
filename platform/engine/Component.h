#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace engine {

class Object;
class World;
class Component;

// What a contact or trigger hook is told: the other side of the touch.
struct Contact {
  Ref<Object> other;             // the object whose collider was touched
  Ref<Component> otherCollider;  // that collider
  Ref<Component> collider;       // this object's collider that touched it
  Vec2 point;                    // a world point of the touch (collisions only)
  Vec2 normal;                   // from this collider towards the other (collisions only)
};

// The six contact hooks, as bits.
enum class ContactHook : uint8_t {
  CollisionEnter = 1,
  CollisionStay = 2,
  CollisionExit = 4,
  TriggerEnter = 8,
  TriggerStay = 16,
  TriggerExit = 32,
};

// Behaviour attached to one object. The hooks are called in the order of
// FrameOrder.h: Awake when the object is first active in the hierarchy, OnEnable
// whenever it becomes active and enabled, Start before its first step or frame,
// then Update / FixedUpdate / LateUpdate, and OnDisable / OnDestroy at the end.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  World& world() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;
  bool destroyed() const { return dead_; }

  // A weak reference to this component; empty once it is destroyed.
  template <class Self = Component>
  Ref<Self> ref() {
    return Ref<Self>(static_cast<Self*>(this), token_);
  }

  // Routines run on this component; all stop when its object is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  // Stops the routine behind handle, starts the new one and stores its handle there.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  bool IsRunning(RoutineHandle handle) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The bodies of the three per-frame hooks mark them idle when they run: a component
  // that does not override one is left out of that pass from then on.
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerStay(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}

  // Whether this component's class may override the hook (known when it was added), so
  // that the physics calls only those that listen: most touches of a busy scene reach
  // objects none of whose parts care.
  bool Hears(ContactHook hook) const { return (contactHooks_ & static_cast<uint8_t>(hook)) != 0; }

 private:
  void MarkDead() {
    dead_ = true;
    token_->alive = false;
  }
  friend class Object;
  friend class World;

  static constexpr uint8_t kIdleUpdate = 1, kIdleFixedUpdate = 2, kIdleLateUpdate = 4;

  // The per-frame hooks T leaves as the base ones, known before any of them runs. A
  // hook T overrides out of reach (privately) counts as overridden.
  template <class T>
  static constexpr uint8_t InheritedHooks() {
    using Hook = void (Component::*)();
    uint8_t idle = 0;
    if constexpr (requires { requires std::is_same_v<decltype(&T::Update), Hook>; })
      idle |= kIdleUpdate;
    if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; })
      idle |= kIdleFixedUpdate;
    if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; })
      idle |= kIdleLateUpdate;
    return idle;
  }

  // The contact hooks T overrides, or may (privately).
  template <class T>
  static constexpr uint8_t OverriddenContactHooks() {
    using Hook = void (Component::*)(const Contact&);
    auto bit = [](ContactHook hook) { return static_cast<uint8_t>(hook); };
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), Hook>; })
      hooks |= bit(ContactHook::CollisionEnter);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionStay), Hook>; })
      hooks |= bit(ContactHook::CollisionStay);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit), Hook>; })
      hooks |= bit(ContactHook::CollisionExit);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), Hook>; })
      hooks |= bit(ContactHook::TriggerEnter);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Hook>; })
      hooks |= bit(ContactHook::TriggerStay);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), Hook>; })
      hooks |= bit(ContactHook::TriggerExit);
    return hooks;
  }

  Object* object_ = nullptr;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool dead_ = false;  // what the token says, kept at hand for the frame passes
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool tornDown_ = false;
  uint8_t idleHooks_ = 0;
  uint8_t listed_ = 0;  // the passes whose lists hold this component
  uint8_t contactHooks_ = 0xFF;
  uint64_t order_ = 0;
};

// The component as T when it is exactly a T. T is final, so that is the only way to
// be one: the draw walks test every component of the shown tree each frame, and a
// comparison of types costs a fraction of a search of the class hierarchy.
template <class T>
T* ExactCast(Component* c) {
  static_assert(std::is_final_v<T> && std::is_base_of_v<Component, T>);
  return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
}

}  // namespace engine
