#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/Document.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/Refusal.h"
#include "platform/services/TaskResult.h"

namespace services {

// The document and analytics operations as a player's client may make them, the
// same on every backend: names checked, the access rules applied for the calling
// account (uid, "" when nobody is signed in), a banned account kept from writing,
// documents within their limits and rank entries in their shape, queries only of
// the two boards. Each answers synchronously over the store it is given.
class RuledDocuments {
 public:
  explicit RuledDocuments(DocumentStore& store) : store_(store) {}

  Ruled<DocumentSnapshot> Get(const std::string& uid, const std::string& collection,
                              const std::string& id);
  Ruled<Done> Set(const std::string& uid, const std::string& collection, const std::string& id,
                  const ValueMap& fields);
  Ruled<Done> Create(const std::string& uid, const std::string& collection, const std::string& id,
                     const ValueMap& fields);
  Ruled<Done> Delete(const std::string& uid, const std::string& collection, const std::string& id);
  Ruled<std::vector<DocumentSnapshot>> Query(const std::string& uid, const std::string& collection,
                                             const std::vector<OrderBy>& order, size_t limit);
  // Keeps the event under uid, the signed-in account, whatever user id the client set.
  Ruled<Done> LogEvent(const std::string& uid, const AnalyticsEvent& event);

  // The checks alone, for a caller that reads the fields from a body of its own.
  static std::string CheckPath(const std::string& collection, const std::string& id);

 private:
  // A write's checks; on success body holds the stored form of the fields.
  Ruled<Done> CheckWrite(const std::string& uid, const std::string& collection,
                         const std::string& id, const ValueMap& fields, std::string* body);
  bool Banned(const std::string& uid);

  DocumentStore& store_;
};

}  // namespace services
