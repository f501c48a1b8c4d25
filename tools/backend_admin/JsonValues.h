#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/Value.h"

namespace admin {

// Documents typed on the command line as JSON. A string of the timestamp's text
// form ("Timestamp: 2025-03-01T12:00:00Z") becomes a timestamp.
std::optional<services::ValueMap> MapFromJson(const nlohmann::json& j, std::string* error);
nlohmann::ordered_json ToJson(const services::Value& value);
nlohmann::ordered_json ToJson(const services::ValueMap& map);

}  // namespace admin
