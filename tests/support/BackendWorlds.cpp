/*
 * Puts an embedded SQLite file, an in-memory fake and a server process over PostgreSQL behind one
 * interface, so that the same test can run against each. Make builds the world, Open gives a
 * backend per device name, and a DeviceDriver turns that backend's callback calls into blocking
 * ones by stepping the runner. Admin and Events go straight to the store, so they need neither a
 * signed-in account nor a frame. Worlds and drivers hold the runner by reference, so it must
 * outlive them.
 */
#include "tests/support/BackendWorlds.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/services/EmbeddedBackend.h"
#include "platform/services/NetworkBackend.h"
#include "platform/services/ValueCodec.h"
#include "server/PgDocuments.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"

namespace testing_support {
namespace {

// A file that cannot be opened reads as an empty string, not as an error. Binary mode keeps the
// bytes as they are on disk, so a search for a secret is not misled by newline translation.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class EmbeddedWorld : public BackendWorld {
 public:
  explicit EmbeddedWorld(engine::HeadlessRunner& runner) : runner_(runner) {}

  // Devices share the database file but not the session file, so they see the same documents while
  // each keeps its own sign-in. Both paths depend only on dir_ and the device name, so opening "a"
  // again finds the session that its last run left.
  std::shared_ptr<services::Backend> Open(const std::string& device) override {
    return std::make_shared<services::EmbeddedBackend>(
        runner_.world().dispatcher(),
        services::EmbeddedBackendOptions{dir_ / "backend.sqlite", SessionFile(device)});
  }
  void Admin(const std::string& c, const std::string& id, const services::ValueMap& f) override {
    services::EmbeddedStore(dir_ / "backend.sqlite").Put(c, id, f);
  }
  std::vector<std::pair<std::string, services::AnalyticsEvent>> Events() override {
    return services::EmbeddedStore(dir_ / "backend.sqlite").Events();
  }
  std::filesystem::path SessionFile(const std::string& device) override {
    return dir_ / device / "backend-session.json";
  }
  std::string StoredSecrets() override {
    // With write-ahead logging, committed rows can sit in the -wal file until a checkpoint moves
    // them, so searching the main file alone could miss a fresh secret. A missing -wal file adds
    // nothing.
    return FileText(dir_ / "backend.sqlite") + FileText(dir_ / "backend.sqlite-wal");
  }

 private:
  engine::HeadlessRunner& runner_;
  TempDir dir_{"quomb-embedded"};
};

// Each device is a FakeBackend over the shared world; its signed-in account stands
// for its session and carries over to the device's next run.
class FakeWorld : public BackendWorld {
 public:
  explicit FakeWorld(engine::HeadlessRunner& runner) : runner_(runner) {}

  std::shared_ptr<services::Backend> Open(const std::string& device) override {
    auto fake = std::make_shared<FakeBackend>(runner_.world().dispatcher(), world_);
    // The lookup has to come before the map entry is replaced below, since the old fake is where
    // the device's account is read from. A device opened for the first time has no entry and
    // nothing to carry over. The account is copied, so later sign-ins on the old fake do not reach
    // the new one.
    if (auto it = devices_.find(device); it != devices_.end())
      fake->currentUser = it->second->currentUser;
    devices_[device] = fake;
    return fake;
  }
  void Admin(const std::string& c, const std::string& id, const services::ValueMap& f) override {
    // Writes the shared map directly instead of going through a FakeBackend, so no rule is checked
    // and no call is counted. A document already under this key is replaced.
    world_->documents[{c, id}] = f;
  }
  std::vector<std::pair<std::string, services::AnalyticsEvent>> Events() override {
    std::vector<std::pair<std::string, services::AnalyticsEvent>> out;
    // The two vectors run in parallel: entry i of eventUserIds is the account of entry i of
    // events. Whatever appends to one must append to the other.
    for (size_t i = 0; i < world_->events.size(); ++i)
      out.emplace_back(world_->eventUserIds[i], world_->events[i]);
    return out;
  }
  // The session lives in the FakeBackend object kept in devices_, so there is no file to name.
  std::filesystem::path SessionFile(const std::string&) override { return {}; }
  std::string StoredSecrets() override { return ""; }

 private:
  engine::HeadlessRunner& runner_;
  std::shared_ptr<FakeBackendWorld> world_ = std::make_shared<FakeBackendWorld>();
  std::map<std::string, std::shared_ptr<FakeBackend>> devices_;
};

class NetworkWorld : public BackendWorld {
 public:
  NetworkWorld(engine::HeadlessRunner& runner, const std::string& cluster,
               std::vector<std::string> arguments)
      : runner_(runner), database_(cluster), server_(database_.conninfo(), std::move(arguments)) {
    // Throwing here makes Make throw too, instead of returning null: null is kept for a missing
    // database, which a caller may skip, while a server that will not start should fail the test
    // with its log.
    if (!server_.Start()) throw std::runtime_error("the server did not start: " + server_.log());
  }

  std::shared_ptr<services::Backend> Open(const std::string& device) override {
    return std::make_shared<services::NetworkBackend>(
        runner_.world().dispatcher(),
        services::NetworkBackendOptions{server_.address(), "", SessionFile(device)});
  }
  void Admin(const std::string& c, const std::string& id, const services::ValueMap& f) override {
    pqxx::connection connection(database_.conninfo());
    // The transaction rolls back if it is destroyed without a commit, so the commit below is what
    // makes the document visible to the server. The fields go in twice, as a map and encoded, and
    // both must come from the same f.
    pqxx::work tx(connection);
    server::PgDocuments(tx).Put(c, id, f, services::EncodeDocument(f));
    tx.commit();
  }
  std::vector<std::pair<std::string, services::AnalyticsEvent>> Events() override {
    pqxx::connection connection(database_.conninfo());
    // Only reads, so the transaction is left to end without a commit.
    pqxx::work tx(connection);
    return server::PgDocuments(tx).Events();
  }
  std::filesystem::path SessionFile(const std::string& device) override {
    return dir_ / device / "backend-session.json";
  }
  std::string StoredSecrets() override {
    std::string all;
    // A new table that holds account or session data must be added to this list, or its contents
    // escape the search. The newline after each field stops neighbours from forming a false match:
    // "ab" and "cd" run together would contain "bc".
    for (const char* table : {"accounts", "credentials", "sessions"})
      for (const auto& row : database_.Query(std::string("SELECT * FROM ") + table))
        for (const auto& field : row) all += std::string(field.c_str()) + "\n";
    return all;
  }

 private:
  engine::HeadlessRunner& runner_;
  TempDir dir_{"quomb-network"};
  // Declared before server_ because the server is started with this database's connection string.
  // Destruction runs the other way, so the server goes before the database it uses.
  TestDatabase database_;
  ServerProcess server_;
};

// Callers must name T: it appears only in the return type, so it cannot be deduced from the call.
template <class T, class Call>
services::TaskResult<T> Awaited(engine::HeadlessRunner& runner, Call call) {
  return Await<T>(runner, call);
}

}  // namespace

const char* KindName(BackendWorld::Kind kind) {
  switch (kind) {
    case BackendWorld::Kind::Embedded:
      return "Embedded";
    case BackendWorld::Kind::Fake:
      return "Fake";
    case BackendWorld::Kind::Network:
      return "Network";
  }
  // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
  // when a new kind has no name.
  return "?";
}

std::unique_ptr<BackendWorld> BackendWorld::Make(Kind kind, engine::HeadlessRunner& runner,
                                                 std::string* missing,
                                                 std::vector<std::string> serverArguments) {
  switch (kind) {
    case Kind::Embedded:
      return std::make_unique<EmbeddedWorld>(runner);
    case Kind::Fake:
      return std::make_unique<FakeWorld>(runner);
    case Kind::Network: {
      auto cluster = SharedCluster();
      // The only place that writes through `missing`, so the pointer must be valid whenever
      // Kind::Network is asked for. The other kinds ignore both it and serverArguments.
      if (!cluster) {
        *missing = "no PostgreSQL (QUOMB_TEST_DATABASE; bash scripts/test.sh sets it)";
        return nullptr;
      }
      return std::make_unique<NetworkWorld>(runner, *cluster, std::move(serverArguments));
    }
  }
  return nullptr;
}

services::TaskResult<services::User> DeviceDriver::Guest() {
  return Awaited<services::User>(runner_, [&](auto done) { backend_->SignInAnonymously(done); });
}

// The credential is derived from playerId alone, so two devices signing in as "p1" present the
// same one, with the display name "Name of p1".
services::TaskResult<services::User> DeviceDriver::SignIn(const std::string& playerId) {
  return Awaited<services::User>(runner_, [&](auto done) {
    backend_->SignInWithCredential({playerId, "Name of " + playerId, "code"}, done);
  });
}

// Builds the same credential as SignIn, so a guest linked to "p1" here can be looked for by
// signing in as "p1" on another device.
services::TaskResult<services::User> DeviceDriver::Link(const std::string& playerId) {
  return Awaited<services::User>(runner_, [&](auto done) {
    backend_->LinkWithCredential({playerId, "Name of " + playerId, "code"}, done);
  });
}

services::TaskResult<services::DocumentSnapshot> DeviceDriver::Get(const std::string& c,
                                                                   const std::string& id) {
  return Awaited<services::DocumentSnapshot>(
      runner_, [&](auto done) { backend_->GetDocument(c, id, done); });
}

services::TaskResult<services::Done> DeviceDriver::Set(const std::string& c, const std::string& id,
                                                       services::ValueMap f) {
  return Awaited<services::Done>(runner_,
                                 [&](auto done) { backend_->SetDocument(c, id, f, done); });
}

services::TaskResult<services::Done> DeviceDriver::Create(const std::string& c,
                                                          const std::string& id,
                                                          services::ValueMap f) {
  return Awaited<services::Done>(runner_,
                                 [&](auto done) { backend_->CreateDocument(c, id, f, done); });
}

services::TaskResult<services::Done> DeviceDriver::Delete(const std::string& c,
                                                          const std::string& id) {
  return Awaited<services::Done>(runner_,
                                 [&](auto done) { backend_->DeleteDocument(c, id, done); });
}

services::TaskResult<std::vector<services::DocumentSnapshot>> DeviceDriver::Query(
    const std::string& c, std::vector<services::OrderBy> order, size_t limit) {
  return Awaited<std::vector<services::DocumentSnapshot>>(
      runner_, [&](auto done) { backend_->Query(c, order, limit, done); });
}

void DeviceDriver::Log(services::AnalyticsEvent event) {
  // LogEvent takes no callback, so there is nothing to await directly. The Get sent after it is
  // awaited instead, and its result is dropped because any answer will do, even a fault or a
  // missing document. The Get is a call like any other and counts towards a backend's call limit.
  backend_->LogEvent(std::move(event));
  (void)Get("version", "version");
}

// Only the owner, the time and the three ranking values vary. The rest is fixed, so entries made
// with equal arguments are equal.
services::ValueMap RankEntry(const std::string& uid, int level, int exp, int combat,
                             const std::string& time) {
  return {{"time", time},       {"uid", uid},     {"names", "Name"},
          {"version", "1.0.0"}, {"level", level}, {"exp", exp},
          {"combat", combat},   {"costume", 0},   {"pet", 1}};
}

}  // namespace testing_support
