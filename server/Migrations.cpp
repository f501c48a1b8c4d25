/*
 * Brings the schema up to date in one transaction: it takes the lock, reads the highest recorded
 * version, then runs and records each later migration. An exception on the way rolls all of it
 * back, the bookkeeping table included.
 */
#include "server/Migrations.h"

#include <string>

namespace server {
namespace {

// The key of the advisory lock that migrations hold: "QBKE" and 1.
constexpr int64_t kMigrationLock = (int64_t{1363299141} << 8) | 1;

}  // namespace

int Migrate(pqxx::connection& connection) {
  pqxx::work tx(connection);
  // Held until the transaction ends: a second server waits here, then reads the version the first
  // one committed.
  tx.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
  tx.exec(
      "CREATE TABLE IF NOT EXISTS schema_migrations (version integer PRIMARY KEY,"
      " name text NOT NULL, applied timestamptz NOT NULL DEFAULT now())");
  int at = tx.exec("SELECT coalesce(max(version), 0) FROM schema_migrations")[0][0].as<int>();
  const auto& all = Migrations();
  int known = all.empty() ? 0 : all.back().version;
  if (at > known)
    throw SchemaTooNew("the database is at schema version " + std::to_string(at) +
                       ", newer than this server's " + std::to_string(known) +
                       "; run a server at least as new");
  for (const Migration& m : all) {
    // Relies on ascending versions: a database at 3 with migrations 1 to 5 skips three and runs 4
    // and 5.
    if (m.version <= at) continue;
    tx.exec(m.sql);
    tx.exec_params("INSERT INTO schema_migrations (version, name) VALUES ($1, $2)", m.version,
                   std::string(m.name));
    at = m.version;
  }
  tx.commit();
  return at;
}

}  // namespace server
