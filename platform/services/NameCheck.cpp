/*
 * Checks names and whole documents against the store's limits and returns the first reason for
 * refusal, or an empty string. CheckFields starts a FieldWalk, whose Map and Field call each other
 * down through nested maps and lists while one counter runs across the whole document.
 */
#include "platform/services/NameCheck.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Format.h"

namespace services {
namespace {

// Walks a document as DecodeDocument reads one: the document is the first container,
// and every member of a map, at any depth, is a field.
class FieldWalk {
 public:
  std::string Map(const ValueMap& map, int containers) {
    for (const auto& [name, value] : map) {
      if (auto why = CheckName("field name", name); !why.empty()) return why;
      // The count covers the whole walk, not one map: field 20,000 passes and field 20,001 is
      // refused.
      if (++fields_ > kMaxFields)
        return "a document has more than " + engine::FormatInt(kMaxFields) + " fields";
      if (auto why = Field(value, containers); !why.empty()) return why;
    }
    return "";
  }

 private:
  std::string Field(const Value& value, int containers) {
    if (const double* d = value.AsDouble(); d && !std::isfinite(*d))
      return "a number is not finite";
    if (const Timestamp* t = value.AsTimestamp()) {
      // Years 1 to 9999, the range of the timestamp's text form.
      constexpr int64_t kFirst = -62135596800, kLast = 253402300799;
      if (t->seconds < kFirst || t->seconds > kLast) return "a timestamp is out of range";
    }
    bool container = value.AsList() || value.AsMap();
    // The document itself is container 1, so with a limit of 20 a value may open container 21 but
    // not 22. Testing before going down also bounds the recursion.
    if (container && containers + 1 > kMaxNesting + 1)
      return "fields nest deeper than " + engine::FormatInt(kMaxNesting);
    if (const ValueList* list = value.AsList()) {
      // Elements have no names and add nothing to the count, but the members of a map inside the
      // list do.
      for (const Value& v : *list)
        if (auto why = Field(v, containers + 1); !why.empty()) return why;
    }
    if (const ValueMap* map = value.AsMap()) return Map(*map, containers + 1);
    return "";
  }

  size_t fields_ = 0;
};

}  // namespace

std::string CheckName(std::string_view kind, std::string_view name) {
  std::string k(kind);
  if (name.empty()) return k + " is empty";
  if (name.size() > kMaxNameBytes)
    return k + " is longer than " + engine::FormatInt(kMaxNameBytes) + " bytes";
  if (name.find('/') != std::string_view::npos) return k + " contains \"/\"";
  // The byte is taken as unsigned because the bytes of non-ASCII UTF-8 could otherwise be negative
  // and pass for control characters.
  if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    return k + " contains a control character";
  return "";
}

std::string CheckFields(const ValueMap& fields) {
  // A new walk for each call starts the field count at zero.
  return FieldWalk().Map(fields, 1);
}

}  // namespace services
