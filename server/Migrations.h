#pragma once

#include <pqxx/pqxx>
#include <stdexcept>
#include <vector>

namespace server {

// One numbered step of the database's schema, from server/migrations/.
struct Migration {
  int version;
  const char* name;
  const char* sql;
};

// Every migration, in order (made at build time from server/migrations/).
const std::vector<Migration>& Migrations();

// The database was set up by a newer server: this one refuses to touch it.
class SchemaTooNew : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Applies the migrations the database lacks, each once, in one transaction under an
// advisory lock, so that servers starting together apply each exactly once. Returns
// the version the database is at.
int Migrate(pqxx::connection& connection);

}  // namespace server
