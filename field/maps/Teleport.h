#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace ui {
class Canvas;
}

namespace engine {
class World;
}

namespace field {

// The paid travel of the teleport panel and the world map: the level rule of the
// region ("etc_EntranceLv"), 5000 coins ("notEnough_Coin"), a destination that loads;
// then the coins are taken, saved and reported, and the map changes. True when it
// travels; a refusal takes nothing.
bool PaidTravel(engine::World& world, int map);

// The paid teleport panel of the town NPC: choose a destination, confirm, pay 5000
// coins and travel to its spawn point, when the character's level allows.
class Teleport : public engine::Singleton<Teleport> {
 public:
  static constexpr int kPrice = 5000;

  engine::Ref<engine::Object> teleportAsk;  // the confirmation box
  int selectedMap = 0;

  void Open();
  void Back();
  void TeleportClick(int map);
  void TeleportMap();

 private:
  ui::Canvas* Canvas() const;
};

}  // namespace field
