/*
 * Turns refusals and errors into HTTP replies with a JSON body. A refusal's kind gives the status,
 * the status gives the code word, and Error builds the body; Into then copies the finished reply
 * to the response. The two switches must stay in step: a new status in StatusOf needs its word in
 * CodeOf, or it is reported as "internal".
 */
#include "server/Reply.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace server {

int StatusOf(services::RefusalKind kind) {
  switch (kind) {
    case services::RefusalKind::Invalid:
      return 400;
    case services::RefusalKind::Unauthorized:
      return 401;
    case services::RefusalKind::PermissionDenied:
      return 403;
    case services::RefusalKind::Conflict:
      return 409;
    case services::RefusalKind::TooLarge:
      return 413;
    case services::RefusalKind::TooManyCalls:
      return 429;
    case services::RefusalKind::Unavailable:
      return 503;
  }
  // The switch has no default, so a compiler can warn about a kind that lacks a case. A value
  // outside the enum ends up here.
  return 500;
}

const char* CodeOf(int status) {
  switch (status) {
    case 400:
      return "invalid";
    case 401:
      return "unauthorized";
    case 403:
      return "permission_denied";
    case 404:
      return "not_found";
    case 405:
      return "method_not_allowed";
    case 409:
      return "conflict";
    case 413:
      return "too_large";
    case 429:
      return "too_many_calls";
    case 503:
      return "unavailable";
  }
  return "internal";
}

Reply Reply::Error(int status, const std::string& code, const std::string& message,
                   int retryAfter) {
  nlohmann::json j{{"error", code}, {"message", message}};
  // Invalid UTF-8 in the message is replaced; with the default handler dump would throw while an
  // error is being answered.
  return {status, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), retryAfter};
}

Reply Reply::Refused(const services::Refusal& refusal, int retryAfter) {
  int status = StatusOf(refusal.kind);
  // A 503 without a wait asks for 1 second; a given wait, such as 5, is kept.
  if (status == 503 && retryAfter == 0) retryAfter = 1;
  return Error(status, CodeOf(status), refusal.message, retryAfter);
}

void Reply::Into(httplib::Response& response) const {
  response.status = status;
  response.set_content(body, "application/json");
  // 0 means that there is no wait to tell, so the header is left out.
  if (retryAfter > 0) response.set_header("Retry-After", std::to_string(retryAfter));
}

}  // namespace server
