#pragma once

#include <string>

#include "platform/services/Refusal.h"

namespace httplib {
struct Response;
}

namespace server {

// What the server answers one request with. Errors are {"error": code, "message":
// text}; a 429 or 503 also says when to come back (Retry-After, in seconds).
struct Reply {
  int status = 200;
  std::string body;
  int retryAfter = 0;

  static Reply Json(std::string body, int status = 200) { return {status, std::move(body), 0}; }
  static Reply Error(int status, const std::string& code, const std::string& message,
                     int retryAfter = 0);
  static Reply Refused(const services::Refusal& refusal, int retryAfter = 0);
  static Reply Unavailable(const std::string& message) {
    return Error(503, "unavailable", message, 1);
  }
  void Into(httplib::Response& response) const;
};

// The HTTP status of a refusal's kind, and the code word the error body names.
int StatusOf(services::RefusalKind kind);
const char* CodeOf(int status);

}  // namespace server
