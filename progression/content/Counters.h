#pragma once

#include <functional>

namespace progression {

// The progress counters a dungeon run or a craft raises: the quest, achievement and
// guide events. An empty function reaches the manager of the loaded scenes.
struct Counters {
  std::function<void(int)> questPlus;
  std::function<void(int)> achievePlus;
  std::function<void(int)> guidePlus;

  void Quest(int id) const;
  void Achieve(int id) const;
  void Guide(int id) const;
};

}  // namespace progression
