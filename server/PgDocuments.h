#pragma once

#include <pqxx/pqxx>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/DocumentStore.h"

namespace server {

// The documents, rank entries and events of the database, inside one transaction:
// the store the server's rules (services::RuledDocuments) act on, and the admin
// tool's. Every value goes in as a bound parameter.
class PgDocuments : public services::DocumentStore {
 public:
  explicit PgDocuments(pqxx::work& tx) : tx_(tx) {}

  std::optional<services::ValueMap> Get(const std::string& collection,
                                        const std::string& id) override;
  void Put(const std::string& collection, const std::string& id, const services::ValueMap& fields,
           const std::string& body) override;
  bool Insert(const std::string& collection, const std::string& id,
              const services::ValueMap& fields, const std::string& body) override;
  void Remove(const std::string& collection, const std::string& id) override;
  std::vector<services::DocumentSnapshot> Board(services::RankBoard board, size_t limit) override;
  void LogEvent(const std::string& uid, const services::AnalyticsEvent& event) override;

  // Every document of a collection, by id; every event in order with its account.
  std::vector<std::pair<std::string, services::ValueMap>> List(const std::string& collection);
  std::vector<std::pair<std::string, services::AnalyticsEvent>> Events();
  // The body exactly as stored, for a reply that passes it on without decoding it.
  std::optional<std::string> Body(const std::string& collection, const std::string& id);

 private:
  bool PutRank(const std::string& id, const services::ValueMap& fields, const std::string& body,
               bool replace);

  pqxx::work& tx_;
};

}  // namespace server
