#pragma once

#include <string>

#include "platform/services/Value.h"

namespace services {

// The answer to a document read: a read of a missing document succeeds with
// exists = false and no fields.
struct DocumentSnapshot {
  std::string collection;
  std::string id;
  bool exists = false;
  ValueMap fields;
};

// One key of an ordered query.
struct OrderBy {
  std::string field;
  bool descending = false;
};

}  // namespace services
