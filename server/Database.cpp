/*
 * Lends connections to threads: a Lease takes one when built and gives it back when destroyed, so
 * leased_ falls again even when the work throws. mutex_ guards idle_ and leased_. Each return
 * wakes one waiter through freed_.
 */
#include "server/Database.h"

namespace server {

ConnectionPool::ConnectionPool(std::string conninfo, size_t size, std::chrono::milliseconds wait)
    : conninfo_(std::move(conninfo)), size_(size), wait_(wait) {}

ConnectionPool::~ConnectionPool() = default;

ConnectionPool::Lease::Lease(ConnectionPool& p) : pool(p), connection(p.Take()) {}

ConnectionPool::Lease::~Lease() {
  pool.Give(std::move(connection), broken);
}

std::unique_ptr<pqxx::connection> ConnectionPool::Take() {
  std::unique_lock lock(mutex_);
  if (!freed_.wait_for(lock, wait_, [&] { return !idle_.empty() || leased_ < size_; }))
    throw DatabaseUnavailable("every database connection is busy");
  // Counted before connecting, so the place stays reserved while the lock is off: with size 16 and
  // 15 leased, one more thread connects and the next one waits.
  ++leased_;
  if (!idle_.empty()) {
    auto connection = std::move(idle_.back());
    idle_.pop_back();
    return connection;
  }
  lock.unlock();
  try {
    return std::make_unique<pqxx::connection>(conninfo_);
  } catch (const std::exception& e) {
    // The Lease was never fully built, so its destructor will not run: the place is given back
    // here.
    Give(nullptr, true);
    throw DatabaseUnavailable(std::string("cannot connect to the database: ") + e.what());
  }
}

void ConnectionPool::Give(std::unique_ptr<pqxx::connection> connection, bool broken) {
  {
    std::lock_guard lock(mutex_);
    --leased_;
    if (connection && !broken && connection->is_open()) idle_.push_back(std::move(connection));
  }
  freed_.notify_one();
}

}  // namespace server
