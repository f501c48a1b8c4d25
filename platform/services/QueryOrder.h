#pragma once

#include <cstddef>
#include <vector>

#include "platform/services/Document.h"

namespace services {

// Orders values as a document store does: by type first (null, bool, number,
// timestamp, text, list, map), then by value; integers and doubles compare as numbers.
int CompareValues(const Value& a, const Value& b);

// Keeps the documents that have every order field, sorts them by the keys in turn
// (ties by document id) and keeps the first limit.
std::vector<DocumentSnapshot> OrderDocuments(std::vector<DocumentSnapshot> documents,
                                             const std::vector<OrderBy>& order, size_t limit);

}  // namespace services
