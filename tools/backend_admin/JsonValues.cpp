/*
 * Converts between JSON and the backend's values, in both directions. Reading goes through MapAt
 * and FromJson, which call each other down the tree and give up at the first problem, with the
 * reason in the caller's error text. Writing is done by the two ToJson overloads, which recurse
 * the same way but have no failure to report.
 */
#include "tools/backend_admin/JsonValues.h"

#include <string>

#include "platform/services/NameCheck.h"

namespace admin {
namespace {

// Declared ahead because FromJson and MapAt call each other.
std::optional<services::ValueMap> MapAt(const nlohmann::json& j, int depth, std::string* error);

// `depth` counts as the backend's own check does (services::CheckFields): a map's
// fields lie one deeper than the map, each list element one deeper than its list.
// Stopping at its limit keeps a hostile nesting from running the conversion out of
// stack before that check would refuse it.
std::optional<services::Value> FromJson(const nlohmann::json& j, int depth, std::string* error) {
  using services::Value;
  if (depth > services::kMaxNesting) {
    *error = "fields nest deeper than " + std::to_string(services::kMaxNesting);
    return std::nullopt;
  }
  if (j.is_null()) return Value();
  if (j.is_boolean()) return Value(j.get<bool>());
  // Must come before the integer test, which accepts unsigned numbers too: 9223372036854775808 is
  // one past the largest int64_t and would turn negative there.
  if (j.is_number_unsigned() && j.get<uint64_t>() > INT64_MAX) {
    *error = "a number is too large";
    return std::nullopt;
  }
  if (j.is_number_integer()) return Value(j.get<int64_t>());
  // The way a number is written decides its type: 1 is stored as an integer, 1.0 as a double.
  if (j.is_number_float()) return Value(j.get<double>());
  if (j.is_string()) {
    std::string text = j.get<std::string>();
    // Tried first, so text in the timestamp form cannot be stored as plain text; any other string
    // is kept unchanged.
    if (auto t = services::Timestamp::FromText(text)) return Value(*t);
    return Value(text);
  }
  if (j.is_array()) {
    services::ValueList list;
    for (const auto& e : j) {
      auto v = FromJson(e, depth + 1, error);
      // One bad element discards the whole list; its error text is already set.
      if (!v) return std::nullopt;
      list.push_back(*v);
    }
    return Value(list);
  }
  auto map = MapAt(j, depth + 1, error);
  if (!map) return std::nullopt;
  return Value(*map);
}

std::optional<services::ValueMap> MapAt(const nlohmann::json& j, int depth, std::string* error) {
  // Meant for the outermost value, such as a bare number or list: FromJson comes here only after
  // handling the other kinds of JSON.
  if (!j.is_object()) {
    *error = "a document must be a JSON object";
    return std::nullopt;
  }
  if (depth > services::kMaxNesting) {
    *error = "fields nest deeper than " + std::to_string(services::kMaxNesting);
    return std::nullopt;
  }
  services::ValueMap map;
  for (const auto& [name, value] : j.items()) {
    auto v = FromJson(value, depth + 1, error);
    if (!v) return std::nullopt;
    map.Set(name, *v);
  }
  return map;
}

}  // namespace

// The document itself has depth 0, so in {"a":[[1]]} the outer list is at 1, the inner at 2 and
// the number at 3. The error is written only on failure and must not be null.
std::optional<services::ValueMap> MapFromJson(const nlohmann::json& j, std::string* error) {
  return MapAt(j, 0, error);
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
      // JSON has no timestamp type, so it comes out as a string.
      return value.ToText();
    case T::Map:
      return ToJson(*value.AsMap());
    case T::List: {
      // Made an array at once, so that an empty list prints as [] and not null.
      nlohmann::ordered_json out = nlohmann::ordered_json::array();
      for (const auto& v : *value.AsList()) out.push_back(ToJson(v));
      return out;
    }
  }
  return nullptr;
}

// The ordered JSON type keeps fields in the order the map yields them. Starting from object()
// makes an empty map print as {}.
nlohmann::ordered_json ToJson(const services::ValueMap& map) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [name, v] : map) out[name] = ToJson(v);
  return out;
}

}  // namespace admin
