#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <pqxx/pqxx>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

// The database cannot be reached now: the caller answers 503, and a later call tries
// to connect again.
class DatabaseUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Connections to PostgreSQL, made as they are needed up to a size and kept for the
// next request. A connection that broke (the database restarted) is dropped, so the
// pool reconnects by itself once the database is back. Safe from several threads.
class ConnectionPool {
 public:
  ConnectionPool(std::string conninfo, size_t size,
                 std::chrono::milliseconds wait = std::chrono::seconds(2));
  ~ConnectionPool();

  // Runs work in one transaction on a leased connection and hands back what work
  // returns; work commits before it returns, so nothing is answered before its commit.
  // A lost or unreachable database throws DatabaseUnavailable, and so does a commit
  // whose outcome is unknown; the database's refusals pass through as pqxx errors.
  template <class F>
  auto Run(F&& work) -> decltype(work(std::declval<pqxx::connection&>())) {
    Lease lease(*this);
    try {
      return work(*lease.connection);
    } catch (const pqxx::broken_connection& e) {
      lease.broken = true;
      throw DatabaseUnavailable(std::string("the database connection broke: ") + e.what());
    } catch (const pqxx::in_doubt_error& e) {
      lease.broken = true;
      throw DatabaseUnavailable(std::string("a commit's outcome is unknown: ") + e.what());
    } catch (const pqxx::sql_error& e) {
      // Class 08 (connection exception) and 57P (the server shutting down or crashed).
      std::string state = e.sqlstate();
      if (state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0) {
        lease.broken = true;
        throw DatabaseUnavailable(std::string("the database went away: ") + e.what());
      }
      throw;
    }
  }

 private:
  struct Lease {
    explicit Lease(ConnectionPool& pool);
    ~Lease();
    ConnectionPool& pool;
    std::unique_ptr<pqxx::connection> connection;
    bool broken = false;
  };
  std::unique_ptr<pqxx::connection> Take();
  void Give(std::unique_ptr<pqxx::connection> connection, bool broken);

  std::string conninfo_;
  size_t size_;
  std::chrono::milliseconds wait_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  size_t leased_ = 0;
};

}  // namespace server
