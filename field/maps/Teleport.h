#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"

namespace ui {
class Canvas;
}

namespace field {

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
  void ReportSpending(int64_t before, int64_t after);
};

}  // namespace field
