#include "platform/services/ValueCodec.h"

#include <nlohmann/json.hpp>

#include "platform/services/NameCheck.h"
#include "platform/services/StoreError.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

Json Encode(const Value& value) {
  switch (value.type()) {
    case Value::Type::Null:
      return nullptr;
    case Value::Type::Bool:
      return *value.AsBool();
    case Value::Type::Int:
      return *value.AsInt();
    case Value::Type::Double:
      return *value.AsDouble();
    case Value::Type::Text:
      return *value.AsText();
    case Value::Type::List: {
      Json out = Json::array();
      for (const Value& v : *value.AsList()) out.push_back(Encode(v));
      return out;
    }
    case Value::Type::Map: {
      Json inner = Json::object();
      for (const auto& [name, v] : *value.AsMap()) inner[name] = Encode(v);
      return Json{{"map", std::move(inner)}};
    }
    case Value::Type::Timestamp:
      return Json{{"timestamp", value.AsTimestamp()->seconds}};
  }
  return nullptr;
}

std::optional<Value> Decode(const Json& j, int depth);

std::optional<ValueMap> DecodeMap(const Json& j, int depth) {
  if (!j.is_object() || depth > kMaxNesting + 2) return std::nullopt;
  ValueMap out;
  for (const auto& [name, v] : j.items()) {
    auto value = Decode(v, depth + 1);
    if (!value) return std::nullopt;
    out.Set(name, std::move(*value));
  }
  return out;
}

std::optional<Value> Decode(const Json& j, int depth) {
  if (depth > kMaxNesting + 2) return std::nullopt;
  if (j.is_null()) return Value();
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number_integer()) {
    if (j.is_number_unsigned() && j.get<uint64_t>() > INT64_MAX) return std::nullopt;
    return Value(j.get<int64_t>());
  }
  if (j.is_number_float()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  if (j.is_array()) {
    ValueList list;
    for (const Json& e : j) {
      auto v = Decode(e, depth + 1);
      if (!v) return std::nullopt;
      list.push_back(std::move(*v));
    }
    return Value(std::move(list));
  }
  if (j.is_object() && j.size() == 1 && j.contains("map")) {
    auto map = DecodeMap(j["map"], depth + 1);
    if (!map) return std::nullopt;
    return Value(std::move(*map));
  }
  if (j.is_object() && j.size() == 1 && j.contains("timestamp") &&
      j["timestamp"].is_number_integer())
    return Value(Timestamp{j["timestamp"].get<int64_t>()});
  return std::nullopt;
}

}  // namespace

std::string EncodeDocument(const ValueMap& fields) {
  Json inner = Json::object();
  for (const auto& [name, v] : fields) inner[name] = Encode(v);
  try {
    return inner.dump();
  } catch (const Json::type_error&) {
    throw StoreError("a text is not valid UTF-8");
  }
}

std::optional<ValueMap> DecodeDocument(std::string_view text) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return DecodeMap(j, 0);
}

}  // namespace services
