/*
 * Puts two backends behind the AdminStore interface: an embedded store in a file and a PostgreSQL
 * database. The embedded one forwards its calls directly. The database one opens a transaction per
 * call through InWork, and Guarded turns library exceptions into StoreError, so callers handle one
 * kind of failure. Callers get either through the two Open functions at the end.
 */
#include "tools/backend_admin/AdminStore.h"

#include <pqxx/pqxx>

#include "platform/services/EmbeddedStore.h"
#include "platform/services/ValueCodec.h"
#include "server/Accounts.h"
#include "server/Migrations.h"
#include "server/PgDocuments.h"

namespace admin {
namespace {

// Owns the store; it is opened with this object and closed with it.
class EmbeddedAdmin : public AdminStore {
 public:
  explicit EmbeddedAdmin(const std::string& file) : store_(file) {}

  std::optional<services::ValueMap> Get(const std::string& c, const std::string& id) override {
    return store_.Get(c, id);
  }
  void Put(const std::string& c, const std::string& id, const services::ValueMap& f) override {
    store_.Put(c, id, f);
  }
  void Remove(const std::string& c, const std::string& id) override { store_.Remove(c, id); }
  std::vector<std::pair<std::string, services::ValueMap>> List(const std::string& c) override {
    return store_.List(c);
  }
  std::vector<services::User> Accounts() override { return store_.Accounts(); }
  std::vector<std::pair<std::string, services::AnalyticsEvent>> Events() override {
    return store_.Events();
  }

 private:
  services::EmbeddedStore store_;
};

// The database's own failures leave as StoreError, as the file's do.
template <class F>
auto Guarded(F f) {
  try {
    return f();
  } catch (const services::StoreError&) {
    // Passed on as it is, not rebuilt from its text by the next handler.
    throw;
  } catch (const std::exception& e) {
    throw services::StoreError(e.what());
  }
}

// Runs f in a transaction and commits before handing back its result. When f or the commit throws,
// the transaction is destroyed uncommitted and its changes are rolled back. The result is held in
// a variable across the commit, so f must return a value.
template <class F>
auto InWork(pqxx::connection& connection, F f) {
  return Guarded([&] {
    pqxx::work tx(connection);
    auto result = f(tx);
    // Inside Guarded, so that a failed commit leaves as StoreError too.
    tx.commit();
    return result;
  });
}

// A function of its own because the connection is made in a member initialiser, where the
// constructor's body cannot catch the failure.
pqxx::connection Connect(const std::string& conninfo) {
  try {
    return pqxx::connection(conninfo);
  } catch (const std::exception& e) {
    throw services::StoreError(std::string("cannot connect to the database: ") + e.what());
  }
}

// Each command in one transaction of its own.
class DatabaseAdmin : public AdminStore {
 public:
  // The schema is brought up to date before any call can reach the tables. When that fails the
  // constructor throws, and no store is handed out.
  explicit DatabaseAdmin(const std::string& conninfo) : connection_(Connect(conninfo)) {
    Guarded([&] { return server::Migrate(connection_); });
  }

  std::optional<services::ValueMap> Get(const std::string& c, const std::string& id) override {
    return InWork(connection_, [&](pqxx::work& tx) { return server::PgDocuments(tx).Get(c, id); });
  }
  void Put(const std::string& c, const std::string& id, const services::ValueMap& f) override {
    InWork(connection_, [&](pqxx::work& tx) {
      // Takes the document twice: as fields and in its encoded form, both made from the same map.
      server::PgDocuments(tx).Put(c, id, f, services::EncodeDocument(f));
      // Only there because InWork needs a value to carry past the commit; Remove does the same.
      return 0;
    });
  }
  void Remove(const std::string& c, const std::string& id) override {
    InWork(connection_, [&](pqxx::work& tx) {
      server::PgDocuments(tx).Remove(c, id);
      return 0;
    });
  }
  std::vector<std::pair<std::string, services::ValueMap>> List(const std::string& c) override {
    return InWork(connection_, [&](pqxx::work& tx) { return server::PgDocuments(tx).List(c); });
  }
  std::vector<services::User> Accounts() override {
    return InWork(connection_, [&](pqxx::work& tx) { return server::Accounts(tx, {}).All(); });
  }
  std::vector<std::pair<std::string, services::AnalyticsEvent>> Events() override {
    return InWork(connection_, [&](pqxx::work& tx) { return server::PgDocuments(tx).Events(); });
  }

 private:
  // Shared by all the calls. A pqxx connection allows one open transaction at a time, so a call
  // must not be made from inside another's work, nor from two threads at once.
  pqxx::connection connection_;
};

}  // namespace

std::unique_ptr<AdminStore> OpenEmbedded(const std::string& file) {
  return std::make_unique<EmbeddedAdmin>(file);
}

std::unique_ptr<AdminStore> OpenDatabase(const std::string& conninfo) {
  return std::make_unique<DatabaseAdmin>(conninfo);
}

}  // namespace admin
