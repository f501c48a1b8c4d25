#pragma once

#include "platform/engine/Singleton.h"

namespace field {

// The controls' state that other parts read; auto play arrives with its own issue.
class Controller : public engine::Singleton<Controller> {
 public:
  bool auto_ = false;  // `auto` in the game's words: auto play is on
};

}  // namespace field
