#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <pqxx/pqxx>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace testing_support {

// The PostgreSQL cluster the tests share, as scripts/test.sh and CI start it: the
// conninfo of its "postgres" database in QUOMB_TEST_DATABASE. Empty without one.
std::optional<std::string> SharedCluster();
// CI=true: a test that needs a database fails without one instead of skipping.
bool RunningInCi();

// Skips the test, or fails it under CI, when `cluster` (an optional conninfo) is
// empty. For the body or SetUp of a test.
#define QUOMB_NEED_DATABASE(cluster)                                                       \
  do {                                                                                     \
    if (!(cluster)) {                                                                      \
      if (::testing_support::RunningInCi())                                                \
        FAIL() << "CI=true needs PostgreSQL: QUOMB_TEST_DATABASE is not set";              \
      GTEST_SKIP() << "no PostgreSQL (QUOMB_TEST_DATABASE; bash scripts/test.sh sets it)"; \
    }                                                                                      \
  } while (0)

// A database of the test's own in a cluster, made empty and dropped afterwards.
class TestDatabase {
 public:
  explicit TestDatabase(const std::string& cluster);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& conninfo() const { return conninfo_; }
  // One statement's rows, for the test's own look at what is stored.
  pqxx::result Query(const std::string& sql);
  // A single whole number (count(*) and the like).
  int64_t Count(const std::string& sql);

 private:
  std::string cluster_, name_, conninfo_;
};

// A cluster of the test's own, which the test may kill (scripts/database.sh). A
// scratch cluster skips syncing to disk (a test's); a durable one syncs as a real
// server's does (the load benchmark's).
class PrivateCluster {
 public:
  explicit PrivateCluster(bool scratch = true);
  ~PrivateCluster();
  const std::string& conninfo() const { return conninfo_; }
  void Kill();
  void Start();

 private:
  TempDir dir_{"quomb-pg"};
  bool scratch_;
  std::string conninfo_;
};

// The server program (quomb-server) over a database, on a loopback port of its own;
// started again, it takes the same port.
class ServerProcess {
 public:
  explicit ServerProcess(std::string database, std::vector<std::string> extraArguments = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Starts it and waits until it listens; false (with its last words) when it ends.
  bool Start();
  void Kill();  // SIGKILL, as a crash would
  void Stop();  // SIGTERM, then wait
  bool running() const { return pid_ > 0; }
  int port() const { return port_; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // What the server wrote to standard error.
  std::string log() const;

 private:
  void Reap();

  std::string database_;
  std::vector<std::string> extra_;
  TempDir dir_{"quomb-server"};
  pid_t pid_ = -1;
  int port_ = 0;
};

// Runs a program to its end; its exit status (-1 when it could not run).
int RunProgram(const std::vector<std::string>& argv, std::string* output = nullptr);

}  // namespace testing_support
