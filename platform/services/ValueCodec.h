#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/NameCheck.h"
#include "platform/services/Value.h"

namespace services {

// What a stored document may be. A document that breaks one is refused whole.
struct DocumentLimits {
  size_t maxBytes = kMaxDocumentBytes;
  size_t maxFields = kMaxFields;
  int maxNesting = kMaxNesting;
};

// The stored form of a document: JSON in which every map and timestamp is wrapped
// ({"map": {...}}, {"timestamp": seconds}), so that nothing a player writes can be
// read back as another type. Integers and doubles keep their kind. The server and
// its clients speak the same form. Both directions take time in proportion to the
// text (n log n in the fields of one map at worst).
std::string EncodeDocument(const ValueMap& fields);  // throws StoreError on invalid UTF-8
// Empty, with the reason in why, for text that is not a document within the limits:
// damaged JSON, a wrapper of another shape, a name given twice in one map, too many
// bytes, fields or levels.
std::optional<ValueMap> DecodeDocument(std::string_view text, std::string* why = nullptr,
                                       const DocumentLimits& limits = {});

}  // namespace services
