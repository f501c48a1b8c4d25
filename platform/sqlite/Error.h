#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sqlite {

// A failed SQLite call: SQLite's result code (the extended one) and its own message,
// and what was being done, so a caller can word its own message from the parts.
// what() reads "cannot <doing>: <message>".
class Error : public std::runtime_error {
 public:
  Error(int code, std::string message, std::string doing);

  // The extended result code, e.g. SQLITE_CONSTRAINT_UNIQUE.
  int code() const { return code_; }
  // The primary result code, e.g. SQLITE_CONSTRAINT.
  int primaryCode() const { return code_ & 0xff; }
  // SQLite's message alone, e.g. "UNIQUE constraint failed: t.k".
  const std::string& message() const { return message_; }
  // What the caller asked for, e.g. "open /path/to/file" or "run INSERT INTO t ...".
  const std::string& doing() const { return doing_; }

 private:
  int code_;
  std::string message_;
  std::string doing_;
};

// SQL text as it appears in doing(): a long statement is cut short.
std::string Excerpt(std::string_view sql);

}  // namespace sqlite
