#include "tools/backend_admin/JsonValues.h"

namespace admin {
namespace {

std::optional<services::Value> FromJson(const nlohmann::json& j, std::string* error) {
  using services::Value;
  if (j.is_null()) return Value();
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number_unsigned() && j.get<uint64_t>() > INT64_MAX) {
    *error = "a number is too large";
    return std::nullopt;
  }
  if (j.is_number_integer()) return Value(j.get<int64_t>());
  if (j.is_number_float()) return Value(j.get<double>());
  if (j.is_string()) {
    std::string text = j.get<std::string>();
    if (auto t = services::Timestamp::FromText(text)) return Value(*t);
    return Value(text);
  }
  if (j.is_array()) {
    services::ValueList list;
    for (const auto& e : j) {
      auto v = FromJson(e, error);
      if (!v) return std::nullopt;
      list.push_back(*v);
    }
    return Value(list);
  }
  auto map = MapFromJson(j, error);
  if (!map) return std::nullopt;
  return Value(*map);
}

}  // namespace

std::optional<services::ValueMap> MapFromJson(const nlohmann::json& j, std::string* error) {
  if (!j.is_object()) {
    *error = "a document must be a JSON object";
    return std::nullopt;
  }
  services::ValueMap map;
  for (const auto& [name, value] : j.items()) {
    auto v = FromJson(value, error);
    if (!v) return std::nullopt;
    map.Set(name, *v);
  }
  return map;
}

nlohmann::ordered_json ToJson(const services::Value& value) {
  using T = services::Value::Type;
  switch (value.type()) {
    case T::Null:
      return nullptr;
    case T::Bool:
      return *value.AsBool();
    case T::Int:
      return *value.AsInt();
    case T::Double:
      return *value.AsDouble();
    case T::Text:
      return *value.AsText();
    case T::Timestamp:
      return value.ToText();
    case T::Map:
      return ToJson(*value.AsMap());
    case T::List: {
      nlohmann::ordered_json out = nlohmann::ordered_json::array();
      for (const auto& v : *value.AsList()) out.push_back(ToJson(v));
      return out;
    }
  }
  return nullptr;
}

nlohmann::ordered_json ToJson(const services::ValueMap& map) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [name, v] : map) out[name] = ToJson(v);
  return out;
}

}  // namespace admin
