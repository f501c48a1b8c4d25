#pragma once

#include "platform/engine/Component.h"

namespace core {

// The dialog that asks whether to end the game: shown on every frame the back key is
// held (Escape on the desktop). It sits on the dialog's canvas.
class Exit : public engine::Component {
 public:
  // Ends the app.
  void ExitClick();
  // Closes the dialog.
  void Back();

  void Update() override;

 private:
  void SetCanvas(bool enabled);
};

}  // namespace core
