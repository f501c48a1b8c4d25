#pragma once

#include <functional>
#include <string>

#include "platform/engine/Singleton.h"

namespace field {

// The services a town NPC opens, by the NPC object's name. The teleport panel is the
// field's own; crafting and the potion shop belong to rooms above the field, so the
// scene builder hands them in (an empty one opens nothing).
class NpcServices : public engine::Singleton<NpcServices> {
 public:
  static constexpr const char* kPotion = "Potion";
  static constexpr const char* kCraft = "Craft";
  static constexpr const char* kTeleport = "Teleport";

  std::function<void()> potion;  // the shop on its potion tab
  std::function<void()> craft;   // crafting on its first tab

  // Opens the service of an NPC named `name`; any other name does nothing.
  void Open(const std::string& name) const;
};

// The tap on one town NPC (an object on the NPC layer with a collider): a press and a
// release both on this NPC, neither over an interface element, open its service.
class Npc : public engine::Component {
 public:
  static constexpr int kLayer = 15;

  void Update() override;
  const std::string& pressed() const { return pressed_; }

 private:
  // Whether the pointer's world point lies on this NPC's own collider.
  bool OnSelf() const;
  bool OverInterface() const;

  std::string pressed_;  // the NPC's name while a press began on it
};

}  // namespace field
