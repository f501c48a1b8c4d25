#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Format.h"
#include "platform/services/DeviceSystem.h"

namespace services {

// The device services the game asks for: clipboard, language, battery, opening a
// web page, ending the app, the back key and the clocks. The app owns one and
// reads quitRequested() every frame; input feeds the back key.
class Device {
 public:
  explicit Device(std::shared_ptr<DeviceSystem> system);

  // The desktop one (SDL); the null one for tests and headless runs.
  static std::unique_ptr<Device> Desktop();
  static std::unique_ptr<Device> Null();

  bool SetClipboard(const std::string& text);
  std::string Clipboard();

  // "Korean", "English", ... from the locale environment (see SystemLanguage.h).
  std::string SystemLanguage();

  // 0 to 1, or -1 when the device cannot tell.
  float BatteryLevel();

  // Opens an http or https address in the browser; anything else is refused
  // with a warning and false.
  bool OpenUrl(std::string_view url);
  // Opens a page that ships with the game (an existing *.html file) in the browser,
  // so that it can be read with no network; false for anything else.
  bool OpenLocalPage(const std::filesystem::path& file);

  // Asks the app to end; the frame loop stops when it next looks.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void SetBackKeyHeld(bool held) { backKeyHeld_ = held; }
  bool backKeyHeld() const { return backKeyHeld_; }

  engine::DateTime LocalNow() { return system_->LocalNow(); }
  engine::DateTime UtcNow() { return system_->UtcNow(); }

  DeviceSystem& system() { return *system_; }

 private:
  std::shared_ptr<DeviceSystem> system_;
  std::atomic<bool> quitRequested_ = false;
  std::atomic<bool> backKeyHeld_ = false;
};

}  // namespace services
