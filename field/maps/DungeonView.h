#pragma once

#include "platform/engine/Component.h"

namespace field {

// What a freshly loaded map asks of the daily dungeons: the exit button and the
// dungeon timer. The dungeons fill this in.
class DungeonView : public engine::Component {
 public:
  virtual void ShowExitButton(bool shown) = 0;  // Content.exitButton
  virtual void EnableTimer(bool enabled) = 0;   // the Content_Timer canvas
};

}  // namespace field
