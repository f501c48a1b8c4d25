// The server over a database of its own: its migrations, and what it answers to
// requests that no game client makes.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "server/Migrations.h"
#include "tests/support/ServerRig.h"

namespace {

using testing_support::ServerProcess;
using testing_support::TestDatabase;

// Gives each test a database of its own but starts no server: some tests need the database still
// empty, others start several servers or one with special arguments.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto cluster = testing_support::SharedCluster();
    QUOMB_NEED_DATABASE(cluster);
    database = std::make_unique<TestDatabase>(*cluster);
  }
  // The check here is EXPECT and not ASSERT because a fatal assertion can only stand in a function
  // returning void. After a failed start the test therefore goes on, with the server's log already
  // reported.
  std::unique_ptr<ServerProcess> Started(std::vector<std::string> arguments = {}) {
    auto server = std::make_unique<ServerProcess>(database->conninfo(), std::move(arguments));
    EXPECT_TRUE(server->Start()) << server->log();
    return server;
  }
  // Parsing with exceptions off turns a body that is not JSON into a discarded value, for which
  // is_object() is false, so the caller's check fails instead of a throw ending the test. The
  // result must hold a response, as it is dereferenced unchecked.
  static nlohmann::json Body(const httplib::Result& r) {
    return nlohmann::json::parse(r->body, nullptr, false);
  }

  std::unique_ptr<TestDatabase> database;
};

// Both runs must return the newest version. The row count then shows that the second run recorded
// nothing again, since each migration has exactly one row.
TEST_F(ServerTest, MigrationsRunOnceFromEmptyAndAgainChangeNothing) {
  {
    // The inner block closes this connection before the counts are taken through the database's
    // own helper.
    pqxx::connection c(database->conninfo());
    EXPECT_EQ(server::Migrate(c), server::Migrations().back().version);
    EXPECT_EQ(server::Migrate(c), server::Migrations().back().version) << "a second run";
  }
  EXPECT_EQ(database->Count("SELECT count(*) FROM schema_migrations"),
            static_cast<int64_t>(server::Migrations().size()));
  EXPECT_EQ(database->Count("SELECT count(*) FROM information_schema.tables WHERE table_name IN"
                            " ('accounts', 'credentials', 'sessions', 'documents', 'rank_entries',"
                            " 'analytics_events')"),
            6);
}

// Three server processes race to migrate the same empty database. All must come up, and the table
// must hold one row for each migration, not one for each server.
TEST_F(ServerTest, ServersStartingTogetherOnAnEmptyDatabaseMigrateItOnce) {
  std::vector<std::unique_ptr<ServerProcess>> servers;
  for (int i = 0; i < 3; ++i)
    servers.push_back(std::make_unique<ServerProcess>(database->conninfo()));
  std::vector<std::thread> starting;
  // Integers rather than bools: each thread writes its own element, and the packed bits of a
  // vector<bool> would make those neighbouring writes a data race.
  std::vector<int> started(servers.size(), 0);
  for (size_t i = 0; i < servers.size(); ++i)
    starting.emplace_back([&, i] { started[i] = servers[i]->Start(); });
  // Every thread must be joined before the results are read and before the servers go out of
  // scope.
  for (auto& t : starting) t.join();
  for (size_t i = 0; i < servers.size(); ++i) EXPECT_TRUE(started[i]) << servers[i]->log();
  EXPECT_EQ(database->Count("SELECT count(*) FROM schema_migrations"),
            static_cast<int64_t>(server::Migrations().size()));
}

TEST_F(ServerTest, ADatabaseOfANewerServerIsRefused) {
  // This first server creates schema_migrations, which the insert below needs, and is stopped so
  // that only the refused server meets version 999.
  Started()->Stop();
  database->Query("INSERT INTO schema_migrations (version, name) VALUES (999, '999_later.sql')");
  ServerProcess server(database->conninfo());
  EXPECT_FALSE(server.Start());
  EXPECT_NE(server.log().find("newer than this server"), std::string::npos) << server.log();
  // The refused server must leave the record as it was, with 999 still the highest version.
  EXPECT_EQ(database->Count("SELECT max(version) FROM schema_migrations"), 999);
}

TEST_F(ServerTest, RequestsNoClientMakesAreRefusedAtOnceWithTheirReason) {
  auto server = Started();
  httplib::Client client(server->address());
  // Builds an object whose field names are the indexes in hex: three fields give
  // {"0":0,"1":0,"2":0}. The names all differ, so the refusal for a name given twice cannot hide
  // the one for too many fields.
  auto document = [](size_t fields) {
    std::string text = "{";
    for (size_t i = 0; i < fields; ++i) {
      // The longest piece, for index 99999, is a comma, the quoted 1869f, a colon and a zero: 10
      // characters and the terminator, within the 16 bytes.
      char name[16];
      std::snprintf(name, sizeof name, "%s\"%zx\":0", i ? "," : "", i);
      text += name;
    }
    return text + "}";
  };
  // Each case gives a request, the status expected and a part of the message that must name the
  // reason. The oversized body is 2 << 20 bytes, 2 MiB, so it is past the limit of 1.5 MiB.
  struct Case {
    const char* what;
    const char* method;
    std::string path, body;
    int status;
    const char* says;
  } cases[] = {
      {"malformed JSON", "PUT", "/v1/documents/cloud/x", "{\"a\":", 400, "not JSON"},
      {"a name twice", "PUT", "/v1/documents/cloud/x", R"({"a":1,"a":2})", 400, "twice"},
      {"100,000 fields", "PUT", "/v1/documents/cloud/x", document(100000), 400,
       "more than 20000 fields"},
      {"a body past 1.5 MiB", "PUT", "/v1/documents/cloud/x", std::string(2 << 20, ' '), 413,
       "larger than"},
      {"a query that is not JSON", "POST", "/v1/query", "[", 400, "JSON object"},
      {"an event that is not one", "POST", "/v1/events", R"({"name":1})", 400, "event"},
      {"a forged session", "GET", "/v1/documents/version/version", "", 401, "renew"},
      {"no such request", "GET", "/v1/nothing", "", 404, "no such request"},
  };
  for (const auto& c : cases) {
    httplib::Headers headers;
    // Only the 401 case carries a token, well formed but never issued. The others go out with no
    // session at all and must still get their own status, not 401.
    if (c.status == 401) headers.emplace("Authorization", "Bearer " + std::string(64, 'f'));
    httplib::Request request;
    request.method = c.method;
    request.path = c.path;
    request.body = c.body;
    request.headers = headers;
    auto r = client.send(request);
    // A connection cut without a reply would fail here, so even the oversized request has to be
    // answered properly.
    ASSERT_TRUE(r) << c.what << ": " << httplib::to_string(r.error());
    EXPECT_EQ(r->status, c.status) << c.what << ": " << r->body;
    auto body = Body(r);
    ASSERT_TRUE(body.is_object()) << c.what << ": " << r->body;
    EXPECT_TRUE(body["error"].is_string()) << c.what;
    EXPECT_NE(body.value("message", "").find(c.says), std::string::npos)
        << c.what << ": " << r->body;
  }
}

// With a rate of 3, the first three sign-ins from this address succeed and the fourth, made right
// after them, is refused.
TEST_F(ServerTest, SignInsOfOneAddressBeyondItsRateGet429WithRetryAfter) {
  auto server = Started({"--sign-ins-per-minute", "3"});
  httplib::Client client(server->address());
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(client.Post("/v1/sign-in/anonymous", "{}", "application/json")->status, 200);
  auto last = client.Post("/v1/sign-in/anonymous", "{}", "application/json");
  ASSERT_TRUE(last);
  EXPECT_EQ(last->status, 429) << last->body;
  EXPECT_EQ(Body(last).value("error", ""), "too_many_calls");
  ASSERT_TRUE(last->has_header("Retry-After"));
  // A wait of 0 would invite the client to call again at once, so at least one second is required.
  EXPECT_GE(std::stoi(last->get_header_value("Retry-After")), 1);
  EXPECT_EQ(database->Count("SELECT count(*) FROM accounts"), 3) << "the refused one made nothing";
}

}  // namespace
