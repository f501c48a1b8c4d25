#pragma once

#include <functional>

#include "platform/engine/Singleton.h"

namespace core {

// Server events and event boxes: the banner while an event runs, the event drop table
// and the opening of event boxes. Until they come, a box opens to nothing.
class Events : public engine::Singleton<Events> {
 public:
  // Opens one box of the given item id and says whether it granted. The reward is
  // chosen and its room tested before anything changes; only then is `takeBox` called
  // to take the box, and a box it could not take grants nothing. Nothing is granted
  // yet, so every box stays where it is.
  bool ItemOpen(int boxId, const std::function<bool()>& takeBox) {
    (void)boxId;
    (void)takeBox;
    return false;
  }
};

}  // namespace core
