/*
 * Joins the parts of a failed SQLite call into one exception and shortens SQL text for its
 * message.
 */
#include "platform/sqlite/Error.h"

#include <utility>

namespace sqlite {

// The base class is built first, so it reads both strings before the members move them away.
Error::Error(int code, std::string message, std::string doing)
    : std::runtime_error("cannot " + doing + ": " + message),
      code_(code),
      message_(std::move(message)),
      doing_(std::move(doing)) {}

std::string Excerpt(std::string_view sql) {
  constexpr size_t kLongest = 80;
  if (sql.size() <= kLongest) return std::string(sql);
  return std::string(sql.substr(0, kLongest)) + "...";
}

}  // namespace sqlite
