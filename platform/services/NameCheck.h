#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/services/Value.h"

namespace services {

inline constexpr size_t kMaxNameBytes = 256;
inline constexpr size_t kMaxDocumentBytes = 1024 * 1024;
// The members of every map of a document, nested ones included (list elements are
// not counted). A late-game cloud copy holds 4,833.
inline constexpr size_t kMaxFields = 20000;
// Lists and maps inside one another, below the document itself.
inline constexpr int kMaxNesting = 20;
// A request body the server reads at all: a document with room for its envelope.
inline constexpr size_t kMaxBodyBytes = kMaxDocumentBytes + kMaxDocumentBytes / 2;

// The reason a collection name, document id or field name is refused, or "" when
// it is fine: it must be non-empty, at most kMaxNameBytes, without "/" and
// without control characters.
std::string CheckName(std::string_view kind, std::string_view name);
// Every field name of a document, nested ones included, how deep it nests and how
// many fields it has, counted as the decoder counts them.
std::string CheckFields(const ValueMap& fields);

}  // namespace services
