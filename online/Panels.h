#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace online {

// Panels are plain scene objects that are shown and hidden.
inline void Show(const engine::Ref<engine::Object>& panel) {
  if (engine::Object* o = panel.Get()) o->SetActive(true);
}
inline void Hide(const engine::Ref<engine::Object>& panel) {
  if (engine::Object* o = panel.Get()) o->SetActive(false);
}
inline bool Shown(const engine::Ref<engine::Object>& panel) {
  engine::Object* o = panel.Get();
  return o && o->activeSelf();
}

}  // namespace online
