#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <pqxx/pqxx>
#include <string>

#include "platform/services/RateLimiter.h"
#include "server/Database.h"
#include "server/Reply.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace server {

struct ApiOptions {
  std::chrono::seconds accessLifetime{3600};
  // Sign-ins of one address a minute (a bucket of as many at once).
  double signInsPerMinute = 30;
  double callsPerSecond = services::kAccountCallsPerSecond;
  double callBurst = services::kAccountCallBurst;
};

// The server's requests: sign-in and sessions, documents, board queries and
// analytics events, each in one transaction whose commit comes before the reply.
// The document rules are those of every backend (services::RuledDocuments).
//
//   POST   /v1/sign-in/anonymous   {"renewal"?, "replaces"?}   -> account and tokens
//   POST   /v1/sign-in/credential  {"playerId", "displayName", "replaces"?}
//   POST   /v1/session/renew       {"renewal"}                 -> new tokens
//   POST   /v1/link                {"playerId", "displayName"}  (signed in)
//   GET|PUT|POST|DELETE /v1/documents/COLLECTION/ID             (signed in; POST creates)
//   POST   /v1/query               {"collection", "order": [[field, "asc"|"desc"]...], "limit"}
//   POST   /v1/events              {"name", "parameters"}
//   GET    /v1/health
class Api {
 public:
  Api(ConnectionPool& pool, ApiOptions options);

  void Register(httplib::Server& server);

 private:
  using Work = std::function<Reply(pqxx::work&, const std::string& uid)>;

  Reply SignInAnonymously(const httplib::Request& request);
  Reply SignInWithCredential(const httplib::Request& request);
  Reply Renew(const httplib::Request& request);
  Reply Link(const httplib::Request& request);
  Reply Document(const httplib::Request& request);
  Reply Query(const httplib::Request& request);
  Reply Event(const httplib::Request& request);
  Reply Health();

  // Runs work for the account of the request's access token, within its rate.
  Reply Signed(const httplib::Request& request, const Work& work);
  // A sign-in from the request's address, within the address's rate.
  Reply SignIn(const httplib::Request& request, const std::function<Reply(pqxx::work&)>& work);
  // Catches what the database and the rest may throw.
  Reply Guarded(const std::function<Reply()>& handle);

  ConnectionPool& pool_;
  ApiOptions options_;
  services::RateLimiter calls_;
  services::RateLimiter signIns_;
};

}  // namespace server
