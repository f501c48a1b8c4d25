/*
 * Decides whether an event may be kept, by its name first and then by the number and size of its
 * parameters. CheckEvent stops at the first rule broken and returns its reason, so an empty string
 * means that the event passed.
 */
#include "platform/services/EventRules.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/Format.h"

namespace services {
namespace {

bool IsGameEvent(std::string_view name) {
  static constexpr std::string_view kNames[] = {
      analytics::kEventLogin,
      analytics::kEventLevelUp,
      analytics::kEventEarnVirtualCurrency,
      analytics::kEventSpendVirtualCurrency,
      analytics::kEventPurchase,
      "ad",
      "upgrade",
      "enchant",
      "transcendence",
      "refining",
      "skill",
      "equipment_random",
      "pet",
      "artifact",
  };
  // The comparison is exact, so a name in other letter case or with extra spaces is refused.
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

}  // namespace

std::string CheckEvent(const AnalyticsEvent& event) {
  // The name is cut to 40 bytes, which bounds the reason however long the refused name is.
  if (!IsGameEvent(event.name)) return "\"" + event.name.substr(0, 40) + "\" is not a game event";
  if (event.parameters.size() > kMaxEventParameters)
    return "an event has more than " + engine::FormatInt(kMaxEventParameters) + " parameters";
  for (const EventParameter& p : event.parameters) {
    if (p.name.empty() || p.name.size() > kMaxParameterNameBytes)
      return "a parameter name is not 1 to " + engine::FormatInt(kMaxParameterNameBytes) + " bytes";
    // A whole number gives null here and has no size to check.
    const std::string* text = std::get_if<std::string>(&p.value);
    if (text && text->size() > kMaxParameterTextBytes)
      return "parameter \"" + p.name + "\" is longer than " +
             engine::FormatInt(kMaxParameterTextBytes) + " bytes";
  }
  return "";
}

}  // namespace services
