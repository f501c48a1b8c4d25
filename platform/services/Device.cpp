/*
 * Stands between the game and the device system that Desktop or Null picks, checking what passes
 * through. Web addresses and local pages each have their own test before the system's OpenUrl is
 * reached, and a refusal is logged. Clipboard reads go straight through.
 */
#include "platform/services/Device.h"

#include "platform/engine/DebugLog.h"
#include "platform/services/LocalPage.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/services/SdlDeviceSystem.h"
#include "platform/services/SystemLanguage.h"
#include "platform/services/WebAddress.h"

namespace services {
namespace {

// Text from outside, safe to print: control characters become "?".
std::string Printable(std::string_view text) {
  // Cuts the text to 80 bytes, so a long address cannot fill the log.
  std::string out(text.substr(0, 80));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

}  // namespace

Device::Device(std::shared_ptr<DeviceSystem> system) : system_(std::move(system)) {}

std::unique_ptr<Device> Device::Desktop() {
  return std::make_unique<Device>(std::make_shared<SdlDeviceSystem>());
}

std::unique_ptr<Device> Device::Null() {
  return std::make_unique<Device>(std::make_shared<NullDeviceSystem>());
}

bool Device::SetClipboard(const std::string& text) {
  if (system_->SetClipboardText(text)) return true;
  engine::DebugLog::LogWarning("the clipboard refused the text");
  return false;
}

std::string Device::Clipboard() {
  return system_->ClipboardText();
}

std::string Device::SystemLanguage() {
  // The lookup goes through the device system, so the system in use decides which variables are
  // seen.
  return SystemLanguageFromEnvironment(
      [this](const char* name) { return system_->Environment(name); });
}

// Gives 0 to 1, or -1 for unknown: 1.2 becomes 1 and -0.5 becomes -1. The test is negated because
// a plain level < 0 would let NaN through.
float Device::BatteryLevel() {
  float level = system_->BatteryLevel();
  if (!(level >= 0)) return -1;  // negative or NaN: unknown
  return level > 1 ? 1.0f : level;
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    engine::DebugLog::LogWarning("not opened, not a web address: ", Printable(url));
    return false;
  }
  return system_->OpenUrl(std::string(url));
}

bool Device::OpenLocalPage(const std::filesystem::path& file) {
  // LocalPageUrl decides here in place of the web address test.
  std::optional<std::string> url = LocalPageUrl(file);
  if (!url) {
    engine::DebugLog::LogWarning("not opened, not a page of the game: ", Printable(file.string()));
    return false;
  }
  return system_->OpenUrl(*url);
}

}  // namespace services
