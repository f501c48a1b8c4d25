/*
 * Turns service documents into answers on version, ban and event. A missing document is a normal
 * answer: the version passes, nobody is banned, the event keeps its defaults. An empty optional
 * means instead that a value was there but could not be read, and callers must tell the two apart.
 */
#include "core/time/CheckRules.h"

#include <algorithm>
#include <string>
#include <vector>

namespace core::CheckRules {
namespace {

// Without a further dot, substr() takes the rest and the loop ends. One unreadable or negative
// part rejects the whole text.
std::optional<std::vector<int64_t>> VersionParts(std::string_view text) {
  std::vector<int64_t> parts;
  while (true) {
    size_t dot = text.find('.');
    std::optional<int64_t> part = engine::ParseInt(text.substr(0, dot));
    if (!part || *part < 0) return std::nullopt;
    parts.push_back(*part);
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
  auto left = VersionParts(a);
  auto right = VersionParts(b);
  if (!left || !right) return std::nullopt;
  size_t n = std::max(left->size(), right->size());
  for (size_t i = 0; i < n; ++i) {
    int64_t l = i < left->size() ? (*left)[i] : 0;
    int64_t r = i < right->size() ? (*right)[i] : 0;
    if (l != r) return l < r ? -1 : 1;
  }
  return 0;
}

// A document without the version field fails the check, unlike a missing document.
std::optional<bool> VersionPasses(const services::DocumentSnapshot& document,
                                  std::string_view appVersion) {
  if (!document.exists) return true;
  const services::Value* required = document.fields.Find(kVersionField);
  if (!required) return false;
  std::optional<int> order = CompareVersions(appVersion, required->ToText());
  if (!order) return std::nullopt;
  return *order >= 0;
}

// The document's existence alone means a ban; an unknown reason leaves Ban::reason at its default.
Ban ReadBan(const services::DocumentSnapshot& document) {
  Ban ban;
  if (!document.exists) return ban;
  ban.banned = true;
  if (const services::Value* reason = document.fields.Find("reason")) {
    std::string text = reason->ToText();
    if (text == "refund") ban.reason = "Refund";
    if (text == "cheat") ban.reason = "Cheat";
  }
  return ban;
}

std::optional<engine::DateTime> ParseEventDate(std::string_view text) {
  std::string s(text);
  // Removed first, because the next step replaces every "T", including the one in "Timestamp".
  if (s.rfind("Timestamp: ", 0) == 0) s.erase(0, 11);
  s = Replace(Replace(std::move(s), "Z", ""), "T", " ");
  // "yyyy-MM-dd HH:mm:ss", read through the time text's own parser.
  if (s.size() != 19 || s[4] != '-' || s[7] != '-') return std::nullopt;
  std::string timeText =
      s.substr(5, 2) + "/" + s.substr(8, 2) + "/" + s.substr(0, 4) + s.substr(10);
  std::optional<engine::DateTime> date = engine::ParseTime(timeText);
  if (!date) return std::nullopt;
  return engine::FromSysTime(engine::ToSysTime(*date) + kEventEndShift);
}

std::optional<Event> ReadEvent(const services::DocumentSnapshot& document) {
  Event event;
  if (!document.exists) return event;
  if (const services::Value* date = document.fields.Find("date")) {
    std::optional<engine::DateTime> end = ParseEventDate(date->ToText());
    if (!end) return std::nullopt;
    event.end = *end;
  }
  if (const services::Value* number = document.fields.Find("event")) {
    std::optional<int32_t> n = engine::ParseInt32(number->ToText());
    if (!n) return std::nullopt;
    event.number = *n;
  }
  return event;
}

}  // namespace core::CheckRules
