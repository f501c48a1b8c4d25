#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/DeviceSystem.h"

namespace services {

// A device held in memory: a private clipboard, a battery and clock the test
// sets, an environment of its own, and a list of the addresses it was asked to open.
class NullDeviceSystem : public DeviceSystem {
 public:
  bool SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override { return clipboard_; }
  float BatteryLevel() override { return battery_; }
  bool OpenUrl(const std::string& url) override;
  std::string Environment(const char* name) override;
  engine::DateTime LocalNow() override;
  engine::DateTime UtcNow() override { return utc_; }

  void SetBatteryLevel(float level) { battery_ = level; }
  void SetEnvironment(const std::string& name, const std::string& value);
  // The clock: a UTC time and the local zone's offset from it.
  void SetUtcNow(const engine::DateTime& utc) { utc_ = utc; }
  void SetLocalOffsetMinutes(int minutes) { localOffsetMinutes_ = minutes; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // Off, the device has no browser to open an address with: OpenUrl refuses.
  void SetOpensUrls(bool opens) { opensUrls_ = opens; }

 private:
  std::string clipboard_;
  float battery_ = -1;
  std::map<std::string, std::string, std::less<>> environment_;
  engine::DateTime utc_{2000, 1, 1, 0, 0, 0};
  int localOffsetMinutes_ = 0;
  std::vector<std::string> openedUrls_;
  bool opensUrls_ = true;
};

}  // namespace services
