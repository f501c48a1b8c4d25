#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/services/TaskResult.h"

namespace services {

// Why a backend refuses a call. Every backend refuses with the same words; the
// server also answers with the HTTP status of the kind.
enum class RefusalKind {
  Invalid,           // 400: a name, a document or a request that breaks a rule
  Unauthorized,      // 401: no session, or one that is forged, expired or replaced
  PermissionDenied,  // 403: the access rules say no
  Conflict,          // 409: the document exists, the credential is another's
  TooLarge,          // 413: a body past the limits
  TooManyCalls,      // 429: the account's or the address's calls come too fast
  Unavailable,       // 503: the database cannot be reached
};

struct Refusal {
  RefusalKind kind = RefusalKind::Invalid;
  std::string message;
};

inline constexpr const char* kPermissionDenied = "permission denied";
inline constexpr const char* kTooManyCalls = "too many calls; try again shortly";

// A ruled operation's answer: a refusal, or the value.
template <class T>
struct Ruled {
  std::optional<Refusal> refusal;
  T value{};

  static Ruled Refuse(RefusalKind kind, std::string message) {
    return {Refusal{kind, std::move(message)}, T{}};
  }
  static Ruled Answer(T v) { return {std::nullopt, std::move(v)}; }
  TaskResult<T> ToResult() const {
    return refusal ? TaskResult<T>::Fault(refusal->message) : TaskResult<T>::Success(value);
  }
};

}  // namespace services
