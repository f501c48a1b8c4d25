/*
 * Keeps a document's fields in insertion order and turns values into text. entries_ holds the
 * data, and index_ maps names to positions in it once there are kIndexFrom entries. Lookups go
 * through Position, which uses the index when there is one, while Append and Erase keep the two in
 * step. Value::ToText recurses through ListText and MapText for nested values.
 */
#include "platform/services/Value.h"

#include "platform/engine/Format.h"

namespace services {

// A name given twice keeps its first place and takes the last value.
ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  for (const auto& e : entries) Set(e.first, e.second);
}

std::optional<size_t> ValueMap::Position(std::string_view name) const {
  // An empty index means a small map, not an absent name, so the entries are searched instead.
  if (!index_.empty()) {
    auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    return it->second;
  }
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].first == name) return i;
  return std::nullopt;
}

// The name must not be in the map yet; both callers ask Position first.
void ValueMap::Append(std::string name, Value value) {
  entries_.emplace_back(std::move(name), std::move(value));
  // The 16th entry builds the whole index; later ones add only themselves.
  if (!index_.empty())
    index_.emplace(entries_.back().first, entries_.size() - 1);
  else if (entries_.size() >= kIndexFrom)
    Reindex();
}

void ValueMap::Reindex() {
  index_.clear();
  if (entries_.size() < kIndexFrom) return;
  for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

void ValueMap::Set(std::string name, Value value) {
  if (auto at = Position(name)) {
    entries_[*at].second = std::move(value);
    return;
  }
  Append(std::move(name), std::move(value));
}

bool ValueMap::Insert(std::string name, Value value) {
  if (Position(name)) return false;
  Append(std::move(name), std::move(value));
  return true;
}

// The result points into entries_, so adding or erasing a field can invalidate it.
const Value* ValueMap::Find(std::string_view name) const {
  auto at = Position(name);
  return at ? &entries_[*at].second : nullptr;
}

bool ValueMap::Erase(std::string_view name) {
  auto at = Position(name);
  if (!at) return false;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*at));
  // Entries behind the erased one move down by one, so the stored positions are rebuilt. Going
  // from 16 entries to 15 drops the index.
  Reindex();
  return true;
}

// Order counts: the same fields set in another order compare unequal.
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

// Nested text is not quoted and null is empty: a list of null and true gives "[, True]".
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
