#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsEvent.h"
#include "platform/services/User.h"
#include "platform/services/Value.h"

namespace admin {

// What the operators' tool reads and writes, past the players' rules: the embedded
// backend's file or the server's database. Failures throw services::StoreError.
class AdminStore {
 public:
  virtual ~AdminStore() = default;
  virtual std::optional<services::ValueMap> Get(const std::string& collection,
                                                const std::string& id) = 0;
  virtual void Put(const std::string& collection, const std::string& id,
                   const services::ValueMap& fields) = 0;
  virtual void Remove(const std::string& collection, const std::string& id) = 0;
  virtual std::vector<std::pair<std::string, services::ValueMap>> List(
      const std::string& collection) = 0;
  virtual std::vector<services::User> Accounts() = 0;
  virtual std::vector<std::pair<std::string, services::AnalyticsEvent>> Events() = 0;
};

std::unique_ptr<AdminStore> OpenEmbedded(const std::string& file);
// The server's database (a PostgreSQL conninfo), brought to the server's schema first.
std::unique_ptr<AdminStore> OpenDatabase(const std::string& conninfo);

}  // namespace admin
