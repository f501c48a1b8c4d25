#include "platform/services/Value.h"

#include <algorithm>

#include "platform/engine/Format.h"

namespace services {

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  for (const auto& e : entries) Set(e.first, e.second);
}

void ValueMap::Set(std::string name, Value value) {
  for (auto& e : entries_) {
    if (e.first == name) {
      e.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(name), std::move(value));
}

const Value* ValueMap::Find(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.first == name) return &e.second;
  return nullptr;
}

bool ValueMap::Erase(std::string_view name) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.first == name; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

bool ValueMap::operator==(const ValueMap& o) const {
  return entries_ == o.entries_;
}

namespace {

std::string ListText(const ValueList& list) {
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + list[i].ToText();
  return out + "]";
}

std::string MapText(const ValueMap& map) {
  std::string out = "{";
  bool first = true;
  for (const auto& [name, value] : map) {
    out += (first ? "" : ", ") + name + ": " + value.ToText();
    first = false;
  }
  return out + "}";
}

}  // namespace

std::string Value::ToText() const {
  switch (type()) {
    case Type::Null:
      return "";
    case Type::Bool:
      return *AsBool() ? "True" : "False";
    case Type::Int:
      return engine::FormatInt(*AsInt());
    case Type::Double:
      return engine::FormatFloat(*AsDouble());
    case Type::Text:
      return *AsText();
    case Type::List:
      return ListText(*AsList());
    case Type::Map:
      return MapText(*AsMap());
    case Type::Timestamp:
      return AsTimestamp()->ToText();
  }
  return "";
}

std::string_view ToText(Value::Type type) {
  switch (type) {
    case Value::Type::Null:
      return "null";
    case Value::Type::Bool:
      return "bool";
    case Value::Type::Int:
      return "int";
    case Value::Type::Double:
      return "double";
    case Value::Type::Text:
      return "text";
    case Value::Type::List:
      return "list";
    case Value::Type::Map:
      return "map";
    case Value::Type::Timestamp:
      return "timestamp";
  }
  return "?";
}

}  // namespace services
