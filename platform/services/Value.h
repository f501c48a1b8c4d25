#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/Timestamp.h"

namespace services {

class Value;
using ValueList = std::vector<Value>;

// A document's fields, in the order they were set. Setting a name again replaces
// its value in place. A large map keeps an index of its names, so that building one
// of n fields costs n log n and not n squared (a document of the server's may hold
// tens of thousands).
class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;

  ValueMap() = default;
  ValueMap(std::initializer_list<Entry> entries);

  void Set(std::string name, Value value);
  // Adds a new name; false (and nothing changes) when the map already has it.
  bool Insert(std::string name, Value value);
  const Value* Find(std::string_view name) const;
  bool Erase(std::string_view name);
  // Defined below Value: clang needs Value complete to compile them.
  size_t size() const;
  bool empty() const;
  std::vector<Entry>::const_iterator begin() const;
  std::vector<Entry>::const_iterator end() const;
  bool operator==(const ValueMap& o) const;

 private:
  // Up to this many names a search of the entries beats an index.
  static constexpr size_t kIndexFrom = 16;

  std::optional<size_t> Position(std::string_view name) const;
  void Append(std::string name, Value value);
  void Reindex();

  std::vector<Entry> entries_;
  std::map<std::string, size_t, std::less<>> index_;  // empty below kIndexFrom entries
};

// One value of the document store: null, bool, 64-bit integer, double, text,
// list, map or timestamp.
class Value {
 public:
  enum class Type { Null, Bool, Int, Double, Text, List, Map, Timestamp };

  Value() = default;
  Value(std::nullptr_t) {}                       // NOLINT
  Value(bool v) : v_(v) {}                       // NOLINT
  Value(int v) : v_(static_cast<int64_t>(v)) {}  // NOLINT
  Value(int64_t v) : v_(v) {}                    // NOLINT
  Value(double v) : v_(v) {}                     // NOLINT
  Value(std::string v) : v_(std::move(v)) {}     // NOLINT
  Value(const char* v) : v_(std::string(v)) {}   // NOLINT
  Value(ValueList v) : v_(std::move(v)) {}       // NOLINT
  Value(ValueMap v) : v_(std::move(v)) {}        // NOLINT
  Value(Timestamp v) : v_(v) {}                  // NOLINT

  Type type() const { return static_cast<Type>(v_.index()); }
  bool IsNull() const { return type() == Type::Null; }

  // The stored value of that type; nullptr for any other type.
  const bool* AsBool() const { return std::get_if<bool>(&v_); }
  const int64_t* AsInt() const { return std::get_if<int64_t>(&v_); }
  const double* AsDouble() const { return std::get_if<double>(&v_); }
  const std::string* AsText() const { return std::get_if<std::string>(&v_); }
  const ValueList* AsList() const { return std::get_if<ValueList>(&v_); }
  const ValueMap* AsMap() const { return std::get_if<ValueMap>(&v_); }
  const Timestamp* AsTimestamp() const { return std::get_if<Timestamp>(&v_); }

  // The value as text, which is how the game reads numbers and dates back: decimal
  // numbers with "." as decimal point, "True"/"False", "" for null, the timestamp's
  // "Timestamp: yyyy-MM-ddTHH:mm:ssZ", and a bracketed listing for lists and maps.
  std::string ToText() const;

  bool operator==(const Value& o) const { return v_ == o.v_; }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, ValueList, ValueMap, Timestamp>
      v_;
};

inline size_t ValueMap::size() const {
  return entries_.size();
}
inline bool ValueMap::empty() const {
  return entries_.empty();
}
inline std::vector<ValueMap::Entry>::const_iterator ValueMap::begin() const {
  return entries_.begin();
}
inline std::vector<ValueMap::Entry>::const_iterator ValueMap::end() const {
  return entries_.end();
}

std::string_view ToText(Value::Type type);

}  // namespace services
