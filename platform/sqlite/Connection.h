#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

struct sqlite3;

namespace sqlite {

// How a file is opened.
enum class Open {
  ReadOnly,
  // Read and write, creating the file when it is missing.
  Create,
  // As Create, but a missing file is made readable and writable by its owner only
  // before SQLite sees it; SQLite gives its journal and log files the same mode.
  CreateOwnerOnly,
};

// Which threads use the connection: one (no locking inside SQLite) or several, one
// call at a time (SQLite serialises them).
enum class Threads { One, Several };

// How much a commit in the write-ahead log waits for the disk. Full syncs the log at
// every commit; Normal syncs it at checkpoints only, so a power loss may lose the last
// commits but never tears one.
enum class Durability { Full, Normal };

// One open SQLite file, closed with the object. Every failure throws Error.
class Connection {
 public:
  Connection(const std::filesystem::path& file, Open mode, Threads threads);
  ~Connection();
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // How long a call waits for another connection's lock before it fails as busy.
  void SetBusyTimeout(std::chrono::milliseconds wait);
  // Switches the file to the write-ahead log.
  void UseWriteAheadLog(Durability durability);
  // Copies the write-ahead log into the main file and syncs both.
  void Checkpoint();

  // Runs fixed SQL text (one statement or several separated by semicolons) that
  // returns no rows the caller needs. Values go through Statement's bound parameters.
  void Execute(std::string_view sql);
  // Rows changed by the last INSERT, UPDATE or DELETE.
  int Changes() const;

  sqlite3* handle() const { return db_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void Close();

  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
};

}  // namespace sqlite
