#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsEvent.h"
#include "platform/services/Document.h"
#include "platform/services/RankEntry.h"
#include "platform/services/Value.h"

namespace services {

// Where a backend keeps documents and events, below its rules: the embedded file,
// the fake's memory, the server's database inside one transaction. The "rank"
// collection holds checked rank entries only, kept with their sort keys in an index.
// Failures throw (StoreError, or the database's own error on the server).
class DocumentStore {
 public:
  virtual ~DocumentStore() = default;

  virtual std::optional<ValueMap> Get(const std::string& collection, const std::string& id) = 0;
  // body is EncodeDocument(fields), made once by the caller.
  virtual void Put(const std::string& collection, const std::string& id, const ValueMap& fields,
                   const std::string& body) = 0;
  // False when the document already exists.
  virtual bool Insert(const std::string& collection, const std::string& id, const ValueMap& fields,
                      const std::string& body) = 0;
  virtual void Remove(const std::string& collection, const std::string& id) = 0;
  // The first limit entries of a board, in its order (ties by document id, bytewise).
  virtual std::vector<DocumentSnapshot> Board(RankBoard board, size_t limit) = 0;
  virtual void LogEvent(const std::string& uid, const AnalyticsEvent& event) = 0;
};

}  // namespace services
