#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/services/Value.h"

namespace services {

inline constexpr size_t kMaxNameBytes = 256;
inline constexpr size_t kMaxDocumentBytes = 1024 * 1024;
inline constexpr int kMaxNesting = 20;

// The reason a collection name, document id or field name is refused, or "" when
// it is fine: it must be non-empty, at most kMaxNameBytes, without "/" and
// without control characters.
std::string CheckName(std::string_view kind, std::string_view name);
// Every field name of a document, nested ones included, and how deep it nests.
std::string CheckFields(const ValueMap& fields);

}  // namespace services
