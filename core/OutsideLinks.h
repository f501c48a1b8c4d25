#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "platform/services/Device.h"

namespace input {
class Input;
}

namespace core {

// What the field's screens reach outside the game for: the device (clipboard, clocks,
// battery, browser, the back key, ending the app), the configured addresses of the
// game's store page, of the community lounge and of the chat server's invitation, and
// whether this is a development run. It sits on the kept game root, set from the app's
// configuration. Every frame, right after the input, it hands the back key's state to
// the device.
class OutsideLinks : public engine::Singleton<OutsideLinks> {
 public:
  std::shared_ptr<services::Device> device = services::Device::Null();
  std::string storeAddress;
  std::string loungeAddress;
  std::string chatInviteAddress;
  bool developmentRun = false;
  // Shows an address that no browser could open, for the player to type in by hand;
  // set by the interface (empty: nothing is shown).
  std::function<void(const std::string& address)> showAddress;

  // Opens an address in the browser; false (with a warning) when it is empty or not
  // an http or https address, or when the device has no browser.
  bool Open(const std::string& address) const;
  // The same, and when no browser opened a web address, shows it (showAddress), as the
  // consent step shows its pages' addresses. An empty address opens and shows nothing.
  bool OpenOrShow(const std::string& address) const;

  // The run's device; null without the game root.
  static services::Device* RunDevice();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FeedBackKey();

  engine::Ref<input::Input> input_;
  int hook_ = 0;
};

}  // namespace core
