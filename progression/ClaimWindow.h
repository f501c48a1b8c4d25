#pragma once

#include <string_view>

#include "core/screens/PanelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace progression {

// A message on the general panel ("success_Reward", the refusals of a claim), when the
// interface has its panels.
inline void ShowMessage(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

// A message on the in-game panel ("success_Quest" as a quest completes).
inline void ShowInGame(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->InPanel(key);
}

// Opens or closes the window a manager sits on, by its own canvas.
inline void ShowWindow(const engine::Component& manager, bool shown) {
  if (auto* canvas = manager.object().GetComponent<ui::Canvas>()) canvas->SetEnabled(shown);
}

}  // namespace progression
