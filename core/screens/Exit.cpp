#include "core/screens/Exit.h"

#include "core/OutsideLinks.h"
#include "platform/engine/Object.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"

namespace core {

// Shows and hides the dialog through its canvas alone, so the object stays active and Update can
// go on polling the back key; without a device nothing opens or quits.
void Exit::SetCanvas(bool enabled) {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(enabled);
}

void Exit::Update() {
  services::Device* device = OutsideLinks::RunDevice();
  if (device && device->backKeyHeld()) SetCanvas(true);
}

void Exit::ExitClick() {
  if (services::Device* device = OutsideLinks::RunDevice()) device->Quit();
}

void Exit::Back() {
  SetCanvas(false);
}

}  // namespace core
