/*
 * Starts the outside programs a database test needs and cleans up after them. Spawn forks and
 * execs a program with its output sent to a file; RunProgram waits for it to end, while
 * ServerProcess keeps the pid and polls for a ready file. PrivateCluster drives
 * scripts/database.sh by a relative path, so the tests must run from the folder that holds
 * scripts.
 */
#include "tests/support/ServerRig.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testing_support {
namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& log) {
  // The array is built before the fork, because the child of a process with threads may make only
  // async-signal-safe calls until it execs. It ends in a null pointer, as execv requires.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
    }
    execv(args[0], args.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
    // from the parent, and RunProgram then returns 127.
    _exit(127);
  }
  return pid;
}

// The pid separates parallel test processes and the counter separates databases within one
// process; the clock part makes a clash with a leftover of a reused pid unlikely. Lower-case
// letters, digits and underscores need no quoting in SQL.
std::string DatabaseName() {
  static std::atomic<int> next{0};
  return "quomb_test_" + std::to_string(getpid()) + "_" + std::to_string(next++) + "_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
}

}  // namespace

std::optional<std::string> SharedCluster() {
  const char* conninfo = std::getenv("QUOMB_TEST_DATABASE");
  if (!conninfo || !*conninfo) return std::nullopt;
  return std::string(conninfo);
}

bool RunningInCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

int RunProgram(const std::vector<std::string>& argv, std::string* output) {
  TempDir dir("quomb-run");
  pid_t pid = Spawn(argv, dir / "output");
  if (pid < 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  if (output) *output = ReadText(dir / "output");
  // A program ended by a signal has no exit status, so it gives -1 too.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TestDatabase::TestDatabase(const std::string& cluster)
    : cluster_(cluster), name_(DatabaseName()), conninfo_(cluster + " dbname=" + name_) {
  pqxx::connection c(cluster_);
  // PostgreSQL refuses CREATE DATABASE and DROP DATABASE inside a transaction block, hence the
  // nontransaction.
  pqxx::nontransaction tx(c);
  tx.exec("CREATE DATABASE " + name_);
}

TestDatabase::~TestDatabase() {
  try {
    pqxx::connection c(cluster_);
    pqxx::nontransaction tx(c);
    // FORCE ends sessions still connected to the database, which would otherwise make the drop
    // fail.
    tx.exec("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (const std::exception&) {
    // A cluster killed by the test leaves its databases with it.
  }
}

pqxx::result TestDatabase::Query(const std::string& sql) {
  pqxx::connection c(conninfo_);
  pqxx::nontransaction tx(c);
  return tx.exec(sql);
}

int64_t TestDatabase::Count(const std::string& sql) {
  return Query(sql)[0][0].as<int64_t>();
}

PrivateCluster::PrivateCluster(bool scratch) : scratch_(scratch) {
  Start();
}

PrivateCluster::~PrivateCluster() {
  RunProgram({"/bin/bash", "scripts/database.sh", "stop", dir_.path().string()});
}

void PrivateCluster::Start() {
  std::string out;
  setenv("QUOMB_DB_SCRATCH", scratch_ ? "1" : "0", 1);
  int status =
      RunProgram({"/bin/bash", "scripts/database.sh", "start", dir_.path().string()}, &out);
  if (status != 0) throw std::runtime_error("the private cluster did not start: " + out);
  // The conninfo is the first line of the output. Without a newline find gives npos, and substr
  // keeps the whole text.
  conninfo_ = out.substr(0, out.find('\n'));
}

void PrivateCluster::Kill() {
  RunProgram({"/bin/bash", "scripts/database.sh", "kill", dir_.path().string()});
}

ServerProcess::ServerProcess(std::string database, std::vector<std::string> extraArguments)
    : database_(std::move(database)), extra_(std::move(extraArguments)) {}

ServerProcess::~ServerProcess() {
  Stop();
}

bool ServerProcess::Start() {
  auto ready = dir_ / "ready";
  // A ready file left by an earlier start would end the wait below at once, before the new process
  // listens.
  std::filesystem::remove(ready);
  std::vector<std::string> argv = {QUOMB_SERVER_PROGRAM,
                                   "--database",
                                   database_,
                                   "--port",
                                   std::to_string(port_),
                                   "--ready-file",
                                   ready.string(),
                                   "--connections",
                                   "4",
                                   "--threads",
                                   "16"};
  argv.insert(argv.end(), extra_.begin(), extra_.end());
  pid_ = Spawn(argv, dir_ / "log");
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < giveUp) {
    if (std::filesystem::exists(ready)) {
      // port_ is 0 on the first start; the number kept here goes into --port next time, which is
      // how a restarted server keeps its address.
      port_ = std::stoi(ReadText(ready));
      return true;
    }
    int status = 0;
    // With WNOHANG the pid comes back only once the child has ended. It is reaped by then, so pid_
    // is cleared to keep Stop and Kill from signalling it.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Kill();
  return false;
}

void ServerProcess::Reap() {
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

void ServerProcess::Kill() {
  // The guard matters beyond a second call: kill with pid -1 would signal every process the user
  // may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  Reap();
}

void ServerProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  Reap();
}

std::string ServerProcess::log() const {
  return ReadText(dir_ / "log");
}

}  // namespace testing_support
