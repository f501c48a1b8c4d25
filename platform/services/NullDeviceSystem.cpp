/*
 * Answers device calls from the object's own members, so a call changes nothing outside it.
 */
#include "platform/services/NullDeviceSystem.h"

namespace services {

bool NullDeviceSystem::SetClipboardText(const std::string& text) {
  clipboard_ = text;
  return true;
}

bool NullDeviceSystem::OpenUrl(const std::string& url) {
  if (!opensUrls_) return false;
  openedUrls_.push_back(url);
  return true;
}

std::string NullDeviceSystem::Environment(const char* name) {
  // The map's transparent comparator looks the name up without building a std::string.
  auto it = environment_.find(name);
  return it == environment_.end() ? "" : it->second;
}

void NullDeviceSystem::SetEnvironment(const std::string& name, const std::string& value) {
  environment_[name] = value;
}

// At 00:00 UTC, an offset of 90 adds 5400 seconds and gives 01:30.
engine::DateTime NullDeviceSystem::LocalNow() {
  return engine::FromUnixSeconds(engine::ToUnixSeconds(utc_) + localOffsetMinutes_ * 60LL);
}

}  // namespace services
