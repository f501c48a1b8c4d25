#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/sqlite/Connection.h"
#include "platform/storage/Preferences.h"

namespace sqlite {
class Error;
class Statement;
}  // namespace sqlite

namespace storage {

// The preferences store as one SQLite file. Each write is its own transaction in
// the write-ahead log, so a killed process leaves every key at its previous value
// or its new one. Flush checkpoints the log into the main file and syncs both,
// which makes the writes so far survive a power loss as well.
// One connection, main thread only.
class SqlitePreferences : public Preferences {
 public:
  // Opens the file, creating it readable and writable by its owner only when it is
  // missing (its folder must exist). Throws StorageError with the path and the
  // reason when the file cannot be opened or is not a preferences file.
  static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& file);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  bool HasKey(std::string_view key) const override;
  TextRead ReadString(std::string_view key) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;

  bool SetString(std::string_view key, std::string_view value) override;
  bool SetInt(std::string_view key, int value) override;
  bool SetFloat(std::string_view key, float value) override;

  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  bool Flush() override;

  const std::string& lastError() const override { return lastError_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  enum class Kind { Text = 0, Int = 1, Float = 2 };
  struct Statements;

  using Binder = std::function<void(sqlite::Statement&)>;

  SqlitePreferences(std::filesystem::path path, sqlite::Connection db);
  // Runs the read statement for key; true when a row of that kind was found, which
  // the statement is left on for the caller to read before it resets it.
  bool Find(std::string_view key, Kind kind) const;
  bool Put(std::string_view key, Kind kind, const Binder& bindValue);
  // Runs a writing statement with the parameters bind gives it; false when it fails.
  bool Write(sqlite::Statement& statement, const char* what, const Binder& bind);
  void Fail(const std::string& what, const sqlite::Error& error) const;

  std::filesystem::path path_;
  sqlite::Connection db_;
  // After db_, so the statements are finalised before the file is closed.
  std::unique_ptr<Statements> statements_;
  mutable std::string lastError_;
};

}  // namespace storage
