#pragma once

#include "platform/services/DeviceSystem.h"

namespace services {

// The desktop: SDL's clipboard (which needs the window's video system), power
// information and URL opener (false when no opener is installed), the process
// environment and the system clock.
class SdlDeviceSystem : public DeviceSystem {
 public:
  bool SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
  float BatteryLevel() override;
  bool OpenUrl(const std::string& url) override;
  std::string Environment(const char* name) override;
  engine::DateTime LocalNow() override;
  engine::DateTime UtcNow() override;
};

}  // namespace services
