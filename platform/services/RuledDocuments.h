#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/Document.h"
#include "platform/services/EmbeddedStore.h"
#include "platform/services/TaskResult.h"

namespace services {

// The document operations as a player's client may make them: names checked,
// access rules applied for the calling account (uid), documents at most 1 MiB.
// Each answers synchronously; the embedded backend runs them on its worker thread.
class RuledDocuments {
 public:
  explicit RuledDocuments(EmbeddedStore& store) : store_(store) {}

  TaskResult<DocumentSnapshot> Get(const std::string& uid, const std::string& collection,
                                   const std::string& id);
  TaskResult<Done> Set(const std::string& uid, const std::string& collection, const std::string& id,
                       const ValueMap& fields);
  TaskResult<Done> Create(const std::string& uid, const std::string& collection,
                          const std::string& id, const ValueMap& fields);
  TaskResult<Done> Delete(const std::string& uid, const std::string& collection,
                          const std::string& id);
  TaskResult<std::vector<DocumentSnapshot>> Query(const std::string& uid,
                                                  const std::string& collection,
                                                  const std::vector<OrderBy>& order, size_t limit);

 private:
  // "" when the path may be used, else the reason.
  static std::string CheckPath(const std::string& collection, const std::string& id);
  static std::string CheckWrite(const ValueMap& fields);

  EmbeddedStore& store_;
};

inline constexpr const char* kPermissionDenied = "permission denied";

}  // namespace services
