#pragma once

#include <cstdint>

#include "platform/engine/Singleton.h"

namespace core {

// Two run-wide flags, read and written directly by the features that use them.
class GameManager : public engine::Singleton<GameManager> {
 public:
  bool scrollTeleport = false;  // a teleport scroll was used; the world map may teleport
  int32_t eventNum = 0;         // the server event running now, 0 when none
};

}  // namespace core
