#include "platform/services/SdlDeviceSystem.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <SDL.h>

#include "platform/services/UrlOpener.h"

namespace services {
namespace {

engine::DateTime FromCalendar(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::time_t Now() {
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace

bool SdlDeviceSystem::SetClipboardText(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SdlDeviceSystem::ClipboardText() {
  char* text = SDL_GetClipboardText();  // an empty text, never null, when there is none
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

float SdlDeviceSystem::BatteryLevel() {
  int percent = -1;
  SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0)
    return -1;
  return static_cast<float>(percent) / 100.0f;
}

// SDL starts the desktop's opener as a program with the address as its argument;
// no shell ever reads the address. It starts it in a child of a child and reports
// success even when there is no opener to start, so the opener is looked for first.
bool SdlDeviceSystem::OpenUrl(const std::string& url) {
#ifdef __linux__
  if (!UrlOpenerOnPath(Environment("PATH"))) return false;
#endif
  return SDL_OpenURL(url.c_str()) == 0;
}

std::string SdlDeviceSystem::Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

engine::DateTime SdlDeviceSystem::LocalNow() {
  std::time_t now = Now();
  std::tm tm{};
  localtime_r(&now, &tm);
  return FromCalendar(tm);
}

engine::DateTime SdlDeviceSystem::UtcNow() {
  std::time_t now = Now();
  std::tm tm{};
  gmtime_r(&now, &tm);
  return FromCalendar(tm);
}

}  // namespace services
