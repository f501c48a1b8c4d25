/*
 * Turns HTTP requests into calls on accounts and document rules, and their outcomes into JSON
 * replies. Register sends a request through Guarded, which converts exceptions into error replies,
 * and on to its handler. Handlers that take input check its form first, so a malformed request
 * costs no database connection. Signed or SignIn then applies a rate limit, runs the handler's
 * work in one transaction and commits before the reply leaves; Renew and Health go to the pool
 * directly. The pool and the two limiters are shared by all requests.
 */
#include "server/Api.h"

#include <httplib.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/services/EventCodec.h"
#include "platform/services/NameCheck.h"
#include "platform/services/RuledDocuments.h"
#include "platform/services/StoreError.h"
#include "platform/services/ValueCodec.h"
#include "server/Accounts.h"
#include "server/PgDocuments.h"

namespace server {
namespace {

using services::Refusal;
using services::RefusalKind;
using services::Value;
using services::ValueMap;

// Requests other than a document's are small; a larger body is no request of ours.
constexpr size_t kMaxSmallBody = 16 * 1024;

// For requests whose form is wrong; refusals by the document rules go through Reply::Refused
// instead.
Reply Invalid(const std::string& why) {
  return Reply::Error(400, "invalid", why);
}

Reply Unauthorized(const std::string& why) {
  return Reply::Error(401, "unauthorized", why);
}

// The small JSON object of a request, read with the library's sorted objects.
std::optional<nlohmann::json> SmallBody(const httplib::Request& request, Reply* refused) {
  if (request.body.size() > kMaxSmallBody) {
    *refused = Reply::Error(413, "too_large", "the request is too large");
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error yields a discarded value, which is not an object
  // and so falls into the same refusal as an array or a number.
  auto j = nlohmann::json::parse(request.body, nullptr, false);
  if (!j.is_object()) {
    *refused = Invalid("the request is not a JSON object");
    return std::nullopt;
  }
  return j;
}

// A text member of a request; "" when it is absent.
std::optional<std::string> TextMember(const nlohmann::json& j, const char* name, bool required,
                                      Reply* refused) {
  // Three outcomes: the text, an empty text for an absent optional member, or nullopt with refused
  // filled in. A member that is present but of the wrong type is refused even when it is optional.
  if (!j.contains(name)) {
    if (required) *refused = Invalid(std::string("the request lacks \"") + name + "\"");
    return required ? std::nullopt : std::optional<std::string>("");
  }
  // The limit counts bytes, not characters, so text outside ASCII reaches it sooner.
  if (!j[name].is_string() || j[name].get_ref<const std::string&>().size() > 1024) {
    *refused = Invalid(std::string("\"") + name + "\" is not a text of at most 1024 bytes");
    return std::nullopt;
  }
  return j[name].get<std::string>();
}

std::string SessionJson(const services::User& user, const SessionTokens& tokens) {
  nlohmann::json j{{"uid", user.uid},
                   {"displayName", user.displayName},
                   {"anonymous", user.anonymous},
                   {"access", tokens.access},
                   {"renewal", tokens.renewal},
                   {"expiresIn", tokens.expiresIn}};
  // Invalid UTF-8, which a display name might hold, is replaced instead of making dump throw after
  // the work is done.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string UserJson(const services::User& user) {
  nlohmann::json j{
      {"uid", user.uid}, {"displayName", user.displayName}, {"anonymous", user.anonymous}};
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The body is passed as a function so that it is built only when there is no refusal; the ruled
// value is not touched otherwise. It is called at most once, which lets callers move data out of
// the value.
template <class T>
Reply FromRuled(const services::Ruled<T>& ruled, const std::function<std::string()>& body) {
  if (ruled.refusal) return Reply::Refused(*ruled.refusal);
  return Reply::Json(body());
}

std::string BearerToken(const httplib::Request& request) {
  std::string header = request.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  // A missing header, another scheme or a prefix with nothing after it all count as no token. The
  // comparison is case-sensitive.
  if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) return "";
  return header.substr(prefix.size());
}

// COLLECTION and ID of /v1/documents/COLLECTION/ID, each percent-decoded from the
// raw target, so that an encoded "/" stays inside its name (and is refused there).
std::optional<std::pair<std::string, std::string>> DocumentPath(const httplib::Request& request) {
  const std::string prefix = "/v1/documents/";
  // The query string is cut off before the split, so a "/" after the "?" does not count as another
  // segment.
  std::string target = request.target.substr(0, request.target.find_first_of("?#"));
  if (target.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string rest = target.substr(prefix.size());
  size_t cut = rest.find('/');
  // Exactly two non-empty names are accepted: "a/b" passes, while "/b", "a", "a/" and "a/b/c" do
  // not. The split comes before the decoding, so "a%2Fb/c" gives "a/b" and "c".
  if (cut == 0 || cut == std::string::npos || cut + 1 == rest.size() ||
      rest.find('/', cut + 1) != std::string::npos)
    return std::nullopt;
  // The false keeps a "+" as it is; only percent sequences are decoded.
  return std::make_pair(httplib::detail::decode_url(rest.substr(0, cut), false),
                        httplib::detail::decode_url(rest.substr(cut + 1), false));
}

// Reads pairs such as ["score", "desc"], which becomes the field score with descending set. An
// empty list is valid and gives an empty order; nullopt means the form is wrong.
std::optional<std::vector<services::OrderBy>> ReadOrder(const nlohmann::json& j) {
  if (!j.is_array() || j.size() > 8) return std::nullopt;
  std::vector<services::OrderBy> order;
  for (const auto& key : j) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_string() || !key[1].is_string())
      return std::nullopt;
    std::string way = key[1].get<std::string>();
    if (way != "asc" && way != "desc") return std::nullopt;
    order.push_back({key[0].get<std::string>(), way == "desc"});
  }
  return order;
}

}  // namespace

// The limiters take a rate per second and a bucket size. At 30 sign-ins a minute that is 0.5 a
// second with up to 30 at once. The pool is held by reference and must outlive this object.
Api::Api(ConnectionPool& pool, ApiOptions options)
    : pool_(pool),
      options_(options),
      calls_(options.callsPerSecond, options.callBurst),
      signIns_(options.signInsPerMinute / 60.0, options.signInsPerMinute) {}

void Api::Register(httplib::Server& server) {
  // Wraps a member handler into the callback httplib expects. The callbacks hold this, so the Api
  // must stay alive while the server handles requests.
  auto route = [this](Reply (Api::*handler)(const httplib::Request&)) {
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
      Guarded([&] { return (this->*handler)(request); }).Into(response);
    };
  };
  server.Post("/v1/sign-in/anonymous", route(&Api::SignInAnonymously));
  server.Post("/v1/sign-in/credential", route(&Api::SignInWithCredential));
  server.Post("/v1/session/renew", route(&Api::Renew));
  server.Post("/v1/link", route(&Api::Link));
  // The four methods share one handler, which tells them apart by request.method and checks the
  // path more strictly than this pattern does.
  server.Get("/v1/documents/.*", route(&Api::Document));
  server.Put("/v1/documents/.*", route(&Api::Document));
  server.Post("/v1/documents/.*", route(&Api::Document));
  server.Delete("/v1/documents/.*", route(&Api::Document));
  server.Post("/v1/query", route(&Api::Query));
  server.Post("/v1/events", route(&Api::Event));
  server.Get("/v1/health", [this](const httplib::Request&, httplib::Response& response) {
    Guarded([&] { return Health(); }).Into(response);
  });
  // httplib's own refusals (an unknown path, a body over the limit, left unread) get
  // the error body too.
  server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // A reply made by a handler already has its body and is left as it is.
    if (!response.body.empty()) return;
    std::string message = response.status == 413   ? "the request is larger than the server reads"
                          : response.status == 404 ? "no such request"
                                                   : "the request cannot be served";
    Reply::Error(response.status, CodeOf(response.status), message).Into(response);
  });
}

Reply Api::Guarded(const std::function<Reply()>& handle) {
  try {
    return handle();
  } catch (const DatabaseUnavailable& e) {
    std::fprintf(stderr, "quomb-server: %s\n", e.what());
    return Reply::Unavailable("the database cannot be reached; try again shortly");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quomb-server: a request failed: %s\n", e.what());
    return Reply::Error(500, "internal", "the server failed to serve the request");
  }
}

// A request without a token is nobody's: the rules refuse it as they refuse anyone
// not signed in, and its address's calls share one bucket.
Reply Api::Signed(const httplib::Request& request, const Work& work) {
  std::string token = BearerToken(request);
  // Everything below uses one transaction: the token check, the work and the commit. Leaving
  // before the commit rolls it back, including the used mark that AccessAccount may have set.
  return pool_.Run([&](pqxx::connection& connection) {
    pqxx::work tx(connection);
    Accounts accounts(tx, options_.accessLifetime);
    // An empty uid stands for nobody, while nullopt means that a token was sent but opens no live
    // session. The second case gets a 401, which tells the client to renew.
    auto uid = token.empty() ? std::optional<std::string>("") : accounts.AccessAccount(token);
    if (!uid) return Unauthorized("the session is not valid; renew it");
    // Take gives 0 when the call may proceed and otherwise the wait, which goes into the 429
    // reply. The limit follows the account, not the device, and the "address " prefix keeps
    // address keys apart from account ids.
    if (int wait = calls_.Take(uid->empty() ? "address " + request.remote_addr : *uid))
      return Reply::Error(429, "too_many_calls", services::kTooManyCalls, wait);
    Reply reply = work(tx, *uid);
    // Also reached when work returns a refusal, as only an exception skips it. If the commit
    // itself throws, the prepared reply is dropped and Guarded answers with an error.
    tx.commit();
    return reply;
  });
}

Reply Api::SignIn(const httplib::Request& request, const std::function<Reply(pqxx::work&)>& work) {
  // Checked before the pool is asked, so a sign-in over the limit takes no connection. The key is
  // the address, as no account is known yet.
  if (int wait = signIns_.Take(request.remote_addr))
    return Reply::Error(429, "too_many_calls", "too many sign-ins from this address", wait);
  return pool_.Run([&](pqxx::connection& connection) {
    pqxx::work tx(connection);
    Reply reply = work(tx);
    tx.commit();
    return reply;
  });
}

Reply Api::SignInAnonymously(const httplib::Request& request) {
  Reply refused;
  auto body = SmallBody(request, &refused);
  if (!body) return refused;
  auto renewal = TextMember(*body, "renewal", false, &refused);
  if (!renewal) return refused;
  return SignIn(request, [&](pqxx::work& tx) {
    Accounts accounts(tx, options_.accessLifetime);
    // The device's anonymous account again, when its session still opens it.
    if (!renewal->empty())
      if (auto uid = accounts.RenewalAccount(*renewal))
        if (auto user = accounts.Find(*uid); user && user->anonymous)
          if (auto renewed = accounts.Renew(*renewal))
            return Reply::Json(SessionJson(*user, renewed->second));
    services::User user = accounts.CreateAnonymous();
    // Reached with a token only when it did not reopen an anonymous account; the session it
    // currently belongs to is closed, as the device is about to get another.
    if (!renewal->empty()) accounts.CloseSession(*renewal);
    return Reply::Json(SessionJson(user, accounts.OpenSession(user.uid)));
  });
}

Reply Api::SignInWithCredential(const httplib::Request& request) {
  Reply refused;
  auto body = SmallBody(request, &refused);
  if (!body) return refused;
  auto player = TextMember(*body, "playerId", true, &refused);
  // Each member is read only if the one before it was accepted, so refused keeps the first error
  // and the test of the last member covers all three.
  auto name = player ? TextMember(*body, "displayName", true, &refused) : std::nullopt;
  auto replaces = name ? TextMember(*body, "replaces", false, &refused) : std::nullopt;
  if (!replaces) return refused;
  if (player->empty()) return Invalid("the credential is empty");
  return SignIn(request, [&](pqxx::work& tx) {
    Accounts accounts(tx, options_.accessLifetime);
    services::User user = accounts.SignInWithCredential(*player, *name);
    // The device's earlier session ends in the same transaction that opens the new one, so a
    // failure leaves the old session in place.
    if (!replaces->empty()) accounts.CloseSession(*replaces);
    return Reply::Json(SessionJson(user, accounts.OpenSession(user.uid)));
  });
}

Reply Api::Renew(const httplib::Request& request) {
  Reply refused;
  auto body = SmallBody(request, &refused);
  if (!body) return refused;
  auto renewal = TextMember(*body, "renewal", true, &refused);
  if (!renewal) return refused;
  // Does not go through Signed, because the access token may have expired by the time a client
  // renews; the renewal token alone identifies the session.
  return pool_.Run([&](pqxx::connection& connection) {
    pqxx::work tx(connection);
    Accounts accounts(tx, options_.accessLifetime);
    auto renewed = accounts.Renew(*renewal);
    if (!renewed) return Unauthorized("the session has ended; sign in again");
    auto user = accounts.Find(renewed->first);
    // The new pair must be stored before the client sees it, so the commit precedes the reply.
    tx.commit();
    return Reply::Json(SessionJson(*user, renewed->second));
  });
}

Reply Api::Link(const httplib::Request& request) {
  Reply refused;
  auto body = SmallBody(request, &refused);
  if (!body) return refused;
  auto player = TextMember(*body, "playerId", true, &refused);
  auto name = player ? TextMember(*body, "displayName", true, &refused) : std::nullopt;
  if (!name) return refused;
  if (player->empty()) return Invalid("the credential is empty");
  // The account to link is the one the access token names; the body supplies only the player and
  // the display name.
  return Signed(request, [&](pqxx::work& tx, const std::string& uid) {
    auto linked = Accounts(tx, options_.accessLifetime).Link(uid, *player, *name);
    return FromRuled(linked, [&] { return UserJson(linked.value); });
  });
}

Reply Api::Document(const httplib::Request& request) {
  auto path = DocumentPath(request);
  if (!path) return Reply::Error(404, "not_found", "no such request");
  // Named members, not a structured binding: clang 14 cannot capture one in the lambda below.
  const std::string& collection = path->first;
  const std::string& id = path->second;
  std::optional<ValueMap> fields;
  // The body is decoded before Signed, so a bad document is refused without a transaction. Fields
  // stays empty for GET and DELETE, and only the PUT and POST branches read it.
  if (request.method == "PUT" || request.method == "POST") {
    std::string why;
    fields = services::DecodeDocument(request.body, &why);
    if (!fields)
      return request.body.size() > services::kMaxDocumentBytes ? Reply::Error(413, "too_large", why)
                                                               : Invalid(why);
  }
  return Signed(request, [&](pqxx::work& tx, const std::string& uid) {
    PgDocuments store(tx);
    services::RuledDocuments rules(store);
    auto done = [] { return std::string("{}"); };
    // Set, Create and Delete answer with an empty object, as success is all there is to report.
    // What is left after these branches is a read.
    if (request.method == "PUT") return FromRuled(rules.Set(uid, collection, id, *fields), done);
    if (request.method == "POST")
      return FromRuled(rules.Create(uid, collection, id, *fields), done);
    if (request.method == "DELETE") return FromRuled(rules.Delete(uid, collection, id), done);
    auto got = rules.Get(uid, collection, id);
    // A document that does not exist is not an error by itself: without a refusal the reply
    // carries the exists flag beside the fields.
    return FromRuled(got, [&] {
      return services::EncodeDocument(
          {{"exists", got.value.exists}, {"fields", std::move(got.value.fields)}});
    });
  });
}

Reply Api::Query(const httplib::Request& request) {
  Reply refused;
  auto body = SmallBody(request, &refused);
  if (!body) return refused;
  auto collection = TextMember(*body, "collection", true, &refused);
  if (!collection) return refused;
  // An absent order and a malformed one end in the same refusal, so the member is required even
  // though it may be an empty list.
  auto order = body->contains("order") ? ReadOrder((*body)["order"]) : std::nullopt;
  if (!order) return Invalid("\"order\" is a list of [field, \"asc\" or \"desc\"]");
  // Accepts 10 but not -1, 2.5 or "10", so the conversion to size_t below starts from a
  // non-negative integer.
  if (!body->contains("limit") || !(*body)["limit"].is_number_unsigned())
    return Invalid("\"limit\" is a whole number");
  size_t limit = (*body)["limit"].get<size_t>();
  return Signed(request, [&](pqxx::work& tx, const std::string& uid) {
    PgDocuments store(tx);
    auto found = services::RuledDocuments(store).Query(uid, *collection, *order, limit);
    return FromRuled(found, [&] {
      services::ValueList documents;
      // The fields are moved, not copied, into the reply; found is not used after that.
      for (auto& d : found.value)
        documents.push_back(ValueMap{{"id", d.id}, {"fields", std::move(d.fields)}});
      return services::EncodeDocument({{"documents", std::move(documents)}});
    });
  });
}

Reply Api::Event(const httplib::Request& request) {
  // Checked by hand because the raw body goes to ParseEvent and not through SmallBody.
  if (request.body.size() > kMaxSmallBody)
    return Reply::Error(413, "too_large", "the request is too large");
  std::string why;
  auto event = services::ParseEvent(request.body, &why);
  if (!event) return Invalid(why);
  return Signed(request, [&](pqxx::work& tx, const std::string& uid) {
    PgDocuments store(tx);
    return FromRuled(services::RuledDocuments(store).LogEvent(uid, *event),
                     [] { return std::string("{}"); });
  });
}

Reply Api::Health() {
  return pool_.Run([](pqxx::connection& connection) {
    // A single read needs no transaction block. If the query throws, Guarded turns it into an
    // error reply, so the ok status means the database answered.
    pqxx::nontransaction tx(connection);
    tx.exec("SELECT 1");
    return Reply::Json("{\"status\":\"ok\"}");
  });
}

}  // namespace server
