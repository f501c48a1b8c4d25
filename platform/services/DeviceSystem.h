#pragma once

#include <string>

#include "platform/engine/Format.h"

namespace services {

// What the operating system tells and does for Device: the desktop one goes
// through SDL, the null one keeps everything in memory for tests and headless runs.
class DeviceSystem {
 public:
  virtual ~DeviceSystem() = default;

  virtual bool SetClipboardText(const std::string& text) = 0;  // false when refused
  virtual std::string ClipboardText() = 0;
  // 0 to 1, or a negative level when the system cannot tell.
  virtual float BatteryLevel() = 0;
  // Hands a checked web address to the system's browser; false when refused.
  virtual bool OpenUrl(const std::string& url) = 0;
  // A variable of the process environment; empty when unset.
  virtual std::string Environment(const char* name) = 0;
  virtual engine::DateTime LocalNow() = 0;
  virtual engine::DateTime UtcNow() = 0;
};

}  // namespace services
