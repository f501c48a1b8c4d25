#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Format.h"
#include "platform/services/Document.h"

namespace core {

// How the operators' documents are read, by the start-up checks and by the clock
// guard's hourly re-checks alike. A fresh backend has none of them: a missing
// "banned" document means not banned, a missing "version" no minimum and a missing
// "event" no event. Empty results mean the document could not be read (a field that
// does not parse).
namespace CheckRules {

inline constexpr const char* kBannedCollection = "banned";
inline constexpr const char* kVersionCollection = "version";
inline constexpr const char* kVersionDocument = "version";
inline constexpr const char* kVersionField = "version_google";
inline constexpr const char* kEventCollection = "event";
inline constexpr const char* kEventDocument = "event";
// The stored end of an event is 9 hours before the moment it really ends.
inline constexpr std::chrono::hours kEventEndShift{9};

// Versions compare part by part, dot-separated parts as whole numbers, a missing part
// counting as 0: 1.2.10 is below 1.3.0 and 1.3 above 1.2.10. Negative, equal or
// positive as a is below, equal to or above b; empty when a part is not a number.
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

// The "version" document: the app may run when its version is at least the one the
// document asks for. A document without the field fails; empty when unreadable.
std::optional<bool> VersionPasses(const services::DocumentSnapshot& document,
                                  std::string_view appVersion);

struct Ban {
  bool banned = false;
  std::string reason;  // "Refund", "Cheat" or ""
};
Ban ReadBan(const services::DocumentSnapshot& document);

struct Event {
  engine::DateTime end;  // the smallest date when there is none
  int32_t number = 0;
};
// The "event" document; empty when "date" or "event" is there but does not parse.
std::optional<Event> ReadEvent(const services::DocumentSnapshot& document);
// An event date in its text form ("Timestamp: 2025-03-01T12:00:00Z" or the same
// without the prefix), plus 9 hours.
std::optional<engine::DateTime> ParseEventDate(std::string_view text);

}  // namespace CheckRules
}  // namespace core
