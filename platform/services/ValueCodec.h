#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Value.h"

namespace services {

// The stored form of a document: JSON in which every map and timestamp is wrapped
// ({"map": {...}}, {"timestamp": seconds}), so that nothing a player writes can be
// read back as another type. Integers and doubles keep their kind.
std::string EncodeDocument(const ValueMap& fields);  // throws StoreError on invalid UTF-8
std::optional<ValueMap> DecodeDocument(std::string_view text);

}  // namespace services
