#include "core/OutsideLinks.h"

#include "platform/engine/DebugLog.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/services/WebAddress.h"

namespace core {

bool OutsideLinks::Open(const std::string& address) const {
  if (address.empty()) {
    engine::DebugLog::LogWarning("no address is configured for this page");
    return false;
  }
  return device && device->OpenUrl(address);
}

bool OutsideLinks::OpenOrShow(const std::string& address) const {
  if (Open(address)) return true;
  // Only a web address is worth typing in; anything else was refused for a reason.
  if (showAddress && services::IsWebAddress(address)) showAddress(address);
  return false;
}

services::Device* OutsideLinks::RunDevice() {
  OutsideLinks* links = Instance();
  return links ? links->device.get() : nullptr;
}

void OutsideLinks::OnEnable() {
  // The input's own hook came first: the event system is installed before the game root.
  hook_ = world().AddHook(engine::Phase::Input, [this] { FeedBackKey(); });
}

void OutsideLinks::OnDisable() {
  world().RemoveHook(hook_);
  hook_ = 0;
  if (device) device->SetBackKeyHeld(false);
}

void OutsideLinks::FeedBackKey() {
  if (!input_)
    if (auto* in = world().FindObjectOfType<input::Input>(true)) input_ = in->ref<input::Input>();
  input::Input* in = input_.Get();
  if (device) device->SetBackKeyHeld(in && in->isActiveAndEnabled() && in->backHeld());
}

}  // namespace core
