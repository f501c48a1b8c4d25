/*
 * Connects a component to the world that its object lives in: changes of the enabled flag and the
 * running of routines are passed on through object_. Without an object, SetEnabled changes only
 * the flag and no routine starts, while world() and time() must not be called.
 */
#include "platform/engine/Component.h"

#include <algorithm>

#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace engine {

Component::~Component() {
  MarkDead();
}

World& Component::world() const {
  return object_->world();
}

const Time& Component::time() const {
  return object_->world().time();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is kept in any case, but only a live, attached component has a world to tell.
  if (destroyed() || !object_) return;
  World& w = world();
  ++w.treeVersion_;
  if (enabled)
    w.EnableComponent(*this);
  else
    w.DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !tornDown_ && !dead_ && object_ && object_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || destroyed()) {
    DebugLog::LogWarning("a routine cannot start on the inactive object ",
                         object_ ? object_->name : std::string("?"));
    return {};
  }
  auto& scheduler = world().routines();
  // Ended routines are dropped here, so the list does not grow with every start.
  std::erase_if(routines_, [&](RoutineHandle h) { return !scheduler.IsRunning(h); });
  RoutineHandle h = scheduler.Start(this, std::move(routine));
  // A routine that has already ended when Start returns leaves nothing to stop later.
  if (scheduler.IsRunning(h)) routines_.push_back(h);
  return h;
}

void Component::StopRoutine(RoutineHandle handle) {
  if (!object_) return;
  world().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (!object_) return;
  auto& scheduler = world().routines();
  // The list is moved out first, so the loop stays valid even if a stop leads to a change of
  // routines_.
  auto handles = std::move(routines_);
  routines_.clear();
  for (RoutineHandle h : handles) scheduler.Stop(h);
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
  StopRoutine(handle);
  handle = StartRoutine(std::move(routine));
}

bool Component::IsRunning(RoutineHandle handle) const {
  return object_ && world().routines().IsRunning(handle);
}

}  // namespace engine
