#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace services {

// One event parameter: a name with a text or a 64-bit integer value.
struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t> value;
  bool operator==(const EventParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<EventParameter> parameters;
  bool operator==(const AnalyticsEvent&) const = default;
};

// The analytics service's own names for its standard events and parameters.
namespace analytics {
inline constexpr const char* kEventLogin = "login";
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kEventPurchase = "purchase";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterItemName = "item_name";
}  // namespace analytics

}  // namespace services
