/*
 * Turns analytics events into JSON text and back, in two forms: the bare parameter list and the
 * whole event object. Writing goes through ParametersJson and Dump, so both forms hold the same
 * pairs in the same order. Reading goes through ReadPair, and the two readers differ in what they
 * do with a bad pair: DecodeEvent drops it and keeps the rest, ParseEvent refuses the whole event.
 */
#include "platform/services/EventCodec.h"

#include <nlohmann/json.hpp>

#include "platform/services/StoreError.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

Json ParametersJson(const AnalyticsEvent& event) {
  Json out = Json::array();
  for (const auto& p : event.parameters) {
    if (auto* text = std::get_if<std::string>(&p.value))
      out.push_back({p.name, *text});
    else
      out.push_back({p.name, std::get<int64_t>(p.value)});
  }
  return out;
}

std::string Dump(const Json& j) {
  try {
    // The default dump is strict about UTF-8 and throws type_error, which becomes the StoreError
    // that callers expect.
    return j.dump();
  } catch (const Json::type_error&) {
    throw StoreError("an event parameter is not valid UTF-8");
  }
}

// Read with the library's sorted objects, whose members cost log n each, since a
// request body may be hostile.
using ReadJson = nlohmann::json;

// One [name, value] pair with a text or whole-number value.
std::optional<EventParameter> ReadPair(const ReadJson& p) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_string()) return std::nullopt;
  if (p[1].is_string()) return EventParameter{p[0].get<std::string>(), p[1].get<std::string>()};
  // The parser keeps non-negative numbers as unsigned, so 5 passes here, while 9223372036854775808
  // is one past INT64_MAX and would turn negative in the conversion. A number such as 2.0 is a
  // float and is refused.
  if (p[1].is_number_integer() &&
      !(p[1].is_number_unsigned() && p[1].get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)))
    return EventParameter{p[0].get<std::string>(), p[1].get<int64_t>()};
  return std::nullopt;
}

}  // namespace

std::string EncodeEventParameters(const AnalyticsEvent& event) {
  return Dump(ParametersJson(event));
}

AnalyticsEvent DecodeEvent(std::string name, const std::string& parameters) {
  AnalyticsEvent event{std::move(name), {}};
  auto j = ReadJson::parse(parameters, nullptr, false);
  // Text that does not parse gives a discarded value, not an exception, so it ends here as an
  // event without parameters.
  if (!j.is_array()) return event;
  for (const auto& p : j)
    if (auto pair = ReadPair(p)) event.parameters.push_back(std::move(*pair));
  return event;
}

std::string EncodeEvent(const AnalyticsEvent& event) {
  Json j = Json::object();
  j["name"] = event.name;
  j["parameters"] = ParametersJson(event);
  return Dump(j);
}

std::optional<AnalyticsEvent> ParseEvent(std::string_view text, std::string* why) {
  auto j = ReadJson::parse(text, nullptr, false);
  // Exactly two members, with both names present, leaves no room for an unknown third one.
  if (!j.is_object() || j.size() != 2 || !j.contains("name") || !j["name"].is_string() ||
      !j.contains("parameters") || !j["parameters"].is_array()) {
    *why = "an event is {\"name\": text, \"parameters\": [[name, value], ...]}";
    return std::nullopt;
  }
  AnalyticsEvent event{j["name"].get<std::string>(), {}};
  for (const auto& p : j["parameters"]) {
    auto pair = ReadPair(p);
    if (!pair) {
      *why = "an event parameter is a [name, text or whole number] pair";
      return std::nullopt;
    }
    event.parameters.push_back(std::move(*pair));
  }
  return event;
}

}  // namespace services
