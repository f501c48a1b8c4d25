/*
 * Carries out sign-in, document, board and event calls as HTTP requests on one worker thread and
 * hands the results back through the dispatcher. Run takes a job to the worker, where it uses the
 * Connection; Signed adds the access token and renews it when needed. Sign-in and link jobs go
 * through RunSignIn, which updates the shared current account before the caller's callback runs.
 * Connection rewrites the session file when its tokens or account change. When the address does
 * not parse there is no Connection, and Run answers with the parse error instead of running the
 * job.
 */
#include "platform/services/NetworkBackend.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/engine/DebugLog.h"
#include "platform/engine/Format.h"
#include "platform/services/EventCodec.h"
#include "platform/services/LocalFile.h"
#include "platform/services/NameCheck.h"
#include "platform/services/RuledDocuments.h"
#include "platform/services/StoreError.h"
#include "platform/services/ValueCodec.h"
#include "platform/services/WebAddress.h"

namespace services {
namespace {

using Clock = std::chrono::steady_clock;

// A reply larger than any the server makes is not read to its end.
constexpr size_t kMaxReplyBytes = kMaxBodyBytes + 64 * 1024;
// The envelopes around documents and boards add a few fields and a level.
constexpr DocumentLimits kReplyLimits{kMaxReplyBytes, kMaxFields + 64, kMaxNesting + 2};

// Both parts are encoded separately, so the slashes written here remain the separators. Callers
// refuse a bad collection or id before they build the path.
std::string DocumentPath(const std::string& collection, const std::string& id) {
  return "/v1/documents/" + PercentEncode(collection) + "/" + PercentEncode(id);
}

std::string TransportFault(httplib::Error error, bool tooLarge, bool late) {
  // The two flags are tested before the library's error: when a callback here stops the transfer,
  // the library cannot tell why.
  if (tooLarge) return "the backend's reply is too large";
  if (late) return "the backend did not answer in time";
  switch (error) {
    case httplib::Error::Connection:
      return "the backend cannot be reached";
    case httplib::Error::ConnectionTimeout:
      return "the backend did not answer in time";
    case httplib::Error::Read:
      return "the backend's reply broke off";
    case httplib::Error::Write:
      return "the request to the backend broke off";
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLServerVerification:
      return "the backend's certificate cannot be trusted";
    case httplib::Error::SSLLoadingCerts:
      return "the certificate authorities of backendCaFile cannot be read";
    default:
      return "the backend cannot be reached (" + httplib::to_string(error) + ")";
  }
}

std::optional<nlohmann::json> JsonObject(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  return j;
}

// A missing member and one that is not text both read as empty, so callers need one test for
// either. The contains test must come first, since indexing a const object with an absent key is
// undefined.
std::string Text(const nlohmann::json& j, const char* name) {
  return j.contains(name) && j[name].is_string() ? j[name].get<std::string>() : std::string();
}

}  // namespace

// What the worker holds: the HTTP client and the session's tokens, and the account
// as the session file has it. Touched only on the worker thread, but for Stop.
class NetworkBackend::Connection {
 public:
  struct Answer {
    int status = 0;  // 0: no reply came
    std::string body;
    std::string fault;  // why, when the call failed

    bool ok() const { return status >= 200 && status < 300; }
  };

  Connection(const BackendAddress& address, NetworkBackendOptions options)
      : options_(std::move(options)), client_(address.ToText()) {
    auto seconds = [](std::chrono::milliseconds ms) {
      return std::chrono::duration_cast<std::chrono::microseconds>(ms);
    };
    client_.set_connection_timeout(seconds(options_.connectTimeout));
    client_.set_read_timeout(seconds(options_.callTimeout));
    client_.set_write_timeout(seconds(options_.callTimeout));
    // Each call opens its own connection, so none depends on one that the server may have closed
    // in the meantime.
    client_.set_keep_alive(false);
    if (address.tls) {
      client_.enable_server_certificate_verification(true);
      if (!options_.caFile.empty()) client_.set_ca_cert_path(options_.caFile);
    }
  }

  // Called from the destructor's thread while a send may be waiting on the worker; closing the
  // socket makes that send return.
  void Stop() { client_.stop(); }

  // Reads the session file: the account and its renewal token. A file of another
  // form (the bare account id of old) opens no session here.
  std::optional<User> Load() {
    auto text = ReadSmallFile(options_.sessionFile);
    auto j = text ? JsonObject(*text) : std::nullopt;
    if (!j || Text(*j, "uid").empty() || Text(*j, "renewal").empty()) return std::nullopt;
    // The file holds no access token, so access_ stays empty and the first signed call begins with
    // a renewal.
    renewal_ = Text(*j, "renewal");
    user_ = User{Text(*j, "uid"), Text(*j, "displayName"),
                 j->contains("anonymous") && (*j)["anonymous"].is_boolean() &&
                     (*j)["anonymous"].get<bool>()};
    return user_;
  }

  // Makes one exchange, without retrying. A transport failure gives status 0 with a fault; an HTTP
  // error keeps its status and body and gets a fault as well, so callers can test ok() and pass
  // the fault on.
  Answer Send(const std::string& method, const std::string& path, const std::string& body,
              bool signedIn) {
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.set_header("Content-Type", "application/json");
    if (signedIn && !access_.empty()) request.set_header("Authorization", "Bearer " + access_);
    // The read timeout covers a single wait, not the whole reply. With a timeout of 10 seconds, a
    // server sending a little every 9 seconds would never reach it; this deadline ends the call
    // once the total has passed 10.
    auto deadline = Clock::now() + options_.callTimeout;
    bool tooLarge = false, late = false;
    std::string received;
    request.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
      // Tested before the append, so no more than 1,638,400 bytes (1.5 MiB and 64 KiB) are held.
      // The assignment notes the cause, and its negation returns false, which stops the transfer.
      if (received.size() + size > kMaxReplyBytes) return !(tooLarge = true);
      received.append(data, size);
      return !(late = Clock::now() > deadline);
    };
    request.progress = [&](uint64_t, uint64_t) { return !(late = Clock::now() > deadline); };
    httplib::Result result = client_.send(request);
    // A read that waited out the deadline is a late answer, not a broken one.
    late = late || Clock::now() + std::chrono::milliseconds(20) >= deadline;
    if (!result) return {0, "", TransportFault(result.error(), tooLarge, late)};
    // With a content receiver set, the library gives the body to it, so the text comes from
    // received and not from the result.
    Answer answer{result->status, std::move(received), ""};
    if (!answer.ok()) {
      // The server's own message is preferred; a reply without one, such as a proxy's HTML page
      // with status 502, gives "the backend answered HTTP 502".
      auto j = JsonObject(answer.body);
      answer.fault = j && !Text(*j, "message").empty()
                         ? Text(*j, "message")
                         : "the backend answered HTTP " + engine::FormatInt(answer.status);
    }
    return answer;
  }

  // A call of the signed-in account. Without a session it goes unsigned, and the
  // server's rules refuse it as they refuse anyone not signed in.
  Answer Signed(const std::string& method, const std::string& path, const std::string& body) {
    if (renewal_.empty()) return Send(method, path, body, !access_.empty());
    bool renewed = false;
    if (access_.empty()) {
      // A failed renewal is the answer of the whole call, and the request itself is not sent.
      if (Answer failed = Renew(); !failed.ok()) return failed;
      renewed = true;
    }
    Answer answer = Send(method, path, body, true);
    // An access token may have run out since its last use, so a 401 leads to one renewal and one
    // more try. If the token was renewed just above, the 401 stands; this keeps a call from
    // renewing again and again.
    if (answer.status == 401 && !renewed) {
      if (Answer failed = Renew(); !failed.ok()) return failed;
      answer = Send(method, path, body, true);
    }
    return answer;
  }

  // A sign-in's reply: the account and a new session, which replaces the old.
  TaskResult<User> TakeSession(const Answer& answer) {
    // A refused sign-in returns before any member changes, so the earlier session stays usable.
    if (!answer.ok()) return TaskResult<User>::Fault(answer.fault);
    auto j = JsonObject(answer.body);
    // The account and both tokens must be there before the first assignment, or a partial reply
    // would mix two sessions.
    if (!j || Text(*j, "uid").empty() || Text(*j, "access").empty() || Text(*j, "renewal").empty())
      return TaskResult<User>::Fault("the backend's reply is not a session");
    access_ = Text(*j, "access");
    renewal_ = Text(*j, "renewal");
    user_ = UserOf(*j);
    // Saved before success is reported, so the session file has been brought up to date, or the
    // failure logged, by the time the caller hears of it.
    Save();
    return TaskResult<User>::Success(*user_);
  }

  // An anonymous mark that is missing or not a boolean counts as false.
  static User UserOf(const nlohmann::json& j) {
    return {Text(j, "uid"), Text(j, "displayName"),
            j.contains("anonymous") && j["anonymous"].is_boolean() && j["anonymous"].get<bool>()};
  }

  // Replaces the account and leaves both tokens alone, for a reply that carries no new session.
  void SetUser(const User& user) {
    user_ = user;
    Save();
  }
  const std::string& renewal() const { return renewal_; }
  const std::optional<User>& user() const { return user_; }

 private:
  // A new pair of tokens; a refused renewal ends the session on this device.
  Answer Renew() {
    nlohmann::json body{{"renewal", renewal_}};
    // Sent without the access token, which at this point is either absent or just refused.
    Answer answer = Send("POST", "/v1/session/renew", body.dump(), false);
    // Only a 401 drops the tokens. With no network (status 0) or a server error such as 500 they
    // stay, and a later call can try the renewal again. The account is still written to the file,
    // but without a renewal token Load will not open it at the next start.
    if (answer.status == 401) {
      access_.clear();
      renewal_.clear();
      Save();
      return answer;
    }
    if (!answer.ok()) return answer;
    auto j = JsonObject(answer.body);
    // Status 0 makes this answer fail ok(), although the HTTP call itself succeeded, so Signed
    // does not go on with the old tokens.
    if (!j || Text(*j, "access").empty() || Text(*j, "renewal").empty())
      return {0, "", "the backend's reply is not a session"};
    access_ = Text(*j, "access");
    renewal_ = Text(*j, "renewal");
    // Written at once because the file still holds the renewal token that this reply replaced.
    Save();
    return answer;
  }

  void Save() {
    // Built anew each time, so a token that was cleared also disappears from the file. The access
    // token is left out and lives in memory only.
    nlohmann::json j = nlohmann::json::object();
    if (user_) {
      j["uid"] = user_->uid;
      j["displayName"] = user_->displayName;
      j["anonymous"] = user_->anonymous;
    }
    if (!renewal_.empty()) j["renewal"] = renewal_;
    std::string error;
    // Bytes of a display name that are not UTF-8 are written as replacement characters, where the
    // default dump would throw. A failed write is only logged: the session goes on in memory for
    // this run.
    if (!WriteFileAtomically(options_.sessionFile,
                             j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                             &error))
      engine::DebugLog::LogError("backend: the session file was not written: ", error);
  }

  NetworkBackendOptions options_;
  httplib::Client client_;
  std::string access_, renewal_;
  std::optional<User> user_;
};

NetworkBackend::NetworkBackend(std::shared_ptr<engine::Dispatcher> dispatcher,
                               NetworkBackendOptions options)
    : dispatcher_(std::move(dispatcher)) {
  // A bad address does not throw; its reason stays in openError_ for Run and CreateDefaultApp.
  auto address = BackendAddress::Parse(options.address, &openError_);
  if (address) {
    connection_ = std::make_shared<Connection>(*address, std::move(options));
    *current_ = connection_->Load();
  }
  // Started after Load, which uses the Connection on this thread and may do so only while there is
  // no worker.
  worker_ = std::make_unique<BackgroundWorker>();
}

NetworkBackend::~NetworkBackend() {
  // A call under way ends now rather than at its deadline.
  if (connection_) connection_->Stop();
  worker_.reset();
}

template <class T, class Job>
void NetworkBackend::Run(Callback<T> done, Job job) {
  if (!connection_) {
    // Posted rather than called directly, so the callback takes the same route as a result from
    // the worker.
    dispatcher_->Post([done, why = openError_] {
      if (done) done(TaskResult<T>::Fault(why));
    });
    return;
  }
  // The job holds shared pointers to the dispatcher and the connection and never the backend
  // itself, so neither it nor the callback it posts reaches into a destroyed object.
  worker_->Post([dispatcher = dispatcher_, connection = connection_, done = std::move(done),
                 job = std::move(job)] {
    TaskResult<T> result;
    try {
      result = job(*connection);
    } catch (const std::exception& e) {
      // An exception derived from std::exception becomes the call's fault, so a job may let an
      // encoding error escape.
      result = TaskResult<T>::Fault(e.what());
    }
    dispatcher->Post([done, result = std::move(result)] {
      if (done) done(result);
    });
  });
}

void NetworkBackend::RunSignIn(Callback<User> done,
                               std::function<TaskResult<User>(Connection&)> job) {
  // Runs where the dispatcher delivers results, not on the worker. The account is set before done
  // is called, so a callback that asks for CurrentUser sees the new one; a fault leaves the old
  // one in place.
  Callback<User> publish = [current = current_, done](const TaskResult<User>& result) {
    if (result.succeeded()) *current = result.value;
    if (done) done(result);
  };
  Run<User>(std::move(publish), std::move(job));
}

void NetworkBackend::CheckDependencies(Callback<DependencyStatus> done) {
  // Nothing is probed, so this succeeds even when the address is bad; that problem shows in
  // CreateDefaultApp.
  dispatcher_->Post([done] {
    if (done) done(TaskResult<DependencyStatus>::Success(DependencyStatus::Available));
  });
}

// Contacts no server: true means that the address was parsed and a Connection exists.
bool NetworkBackend::CreateDefaultApp() {
  if (!connection_) engine::DebugLog::LogError("backend: ", openError_);
  return connection_ != nullptr;
}

// Reads the shared copy, not the worker's, so a sign-in under way shows only once its result is
// delivered.
std::optional<User> NetworkBackend::CurrentUser() const {
  return *current_;
}

void NetworkBackend::SignInAnonymously(Callback<User> done) {
  // The device's anonymous account again, while its session still opens it.
  bool anonymous = *current_ && (*current_)->anonymous;
  // The account's kind is read on the calling thread, where current_ belongs, and the renewal
  // token on the worker, where the Connection belongs. The token goes in the body, so the request
  // is sent unsigned.
  RunSignIn(std::move(done), [anonymous](Connection& c) {
    nlohmann::json body = nlohmann::json::object();
    if (anonymous && !c.renewal().empty()) body["renewal"] = c.renewal();
    return c.TakeSession(c.Send("POST", "/v1/sign-in/anonymous", body.dump(), false));
  });
}

void NetworkBackend::SignInWithCredential(const PlatformCredential& credential,
                                          Callback<User> done) {
  if (credential.empty() || credential.authCode.empty()) {
    // The fault still passes through Run, so it arrives by callback and in turn with earlier
    // calls.
    Run<User>(std::move(done),
              [](Connection&) { return TaskResult<User>::Fault("the credential is empty"); });
    return;
  }
  RunSignIn(std::move(done), [credential](Connection& c) {
    nlohmann::json body{{"playerId", credential.playerId}, {"displayName", credential.displayName}};
    // Names the session that TakeSession overwrites on success; it is left out when the device has
    // none.
    if (!c.renewal().empty()) body["replaces"] = c.renewal();
    return c.TakeSession(c.Send("POST", "/v1/sign-in/credential",
                                body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                false));
  });
}

void NetworkBackend::LinkWithCredential(const PlatformCredential& credential, Callback<User> done) {
  if (!*current_ || credential.empty() || credential.authCode.empty()) {
    std::string why = !*current_ ? "no account is signed in" : "the credential is empty";
    Run<User>(std::move(done), [why](Connection&) { return TaskResult<User>::Fault(why); });
    return;
  }
  RunSignIn(std::move(done), [credential](Connection& c) {
    nlohmann::json body{{"playerId", credential.playerId}, {"displayName", credential.displayName}};
    // Signed, because the link applies to the account now signed in. The reply is expected to hold
    // an account but no tokens, hence SetUser here and not TakeSession.
    auto answer = c.Signed("POST", "/v1/link",
                           body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!answer.ok()) return TaskResult<User>::Fault(answer.fault);
    auto j = JsonObject(answer.body);
    if (!j || Text(*j, "uid").empty())
      return TaskResult<User>::Fault("the backend's reply is not an account");
    User user = Connection::UserOf(*j);
    c.SetUser(user);
    return TaskResult<User>::Success(user);
  });
}

void NetworkBackend::GetDocument(const std::string& collection, const std::string& id,
                                 Callback<DocumentSnapshot> done) {
  // Checked on the calling thread, but reported from the job, so the caller always hears of it
  // through the callback.
  std::string why = RuledDocuments::CheckPath(collection, id);
  Run<DocumentSnapshot>(std::move(done), [collection, id, why](Connection& c) {
    using R = TaskResult<DocumentSnapshot>;
    if (!why.empty()) return R::Fault(why);
    auto answer = c.Signed("GET", DocumentPath(collection, id), "");
    if (!answer.ok()) return R::Fault(answer.fault);
    std::string broken;
    auto reply = DecodeDocument(answer.body, &broken, kReplyLimits);
    const Value* exists = reply ? reply->Find("exists") : nullptr;
    const Value* fields = reply ? reply->Find("fields") : nullptr;
    // AsBool gives a pointer, so this tests the type and not the value: a reply with exists false
    // and an empty fields map is a success whose snapshot says that the document does not exist.
    if (!exists || !exists->AsBool() || !fields || !fields->AsMap())
      return R::Fault("the backend's reply is not a document: " + broken);
    return R::Success({collection, id, *exists->AsBool(), *fields->AsMap()});
  });
}

// The shared path of set, create and delete, which differ in the HTTP method and in whether fields
// are given. Without fields the body stays empty.
void NetworkBackend::Document(const char* method, const std::string& collection,
                              const std::string& id, std::optional<ValueMap> fields,
                              Callback<Done> done) {
  std::string why = RuledDocuments::CheckPath(collection, id);
  Run<Done>(
      std::move(done), [method, collection, id, why, fields = std::move(fields)](Connection& c) {
        if (!why.empty()) return TaskResult<Done>::Fault(why);
        std::string body;
        if (fields) {
          // Encoding comes before sending, so a document that cannot be encoded fails without a
          // request.
          try {
            body = EncodeDocument(*fields);
          } catch (const StoreError& e) {
            return TaskResult<Done>::Fault(e.what());
          }
        }
        auto answer = c.Signed(method, DocumentPath(collection, id), body);
        return answer.ok() ? TaskResult<Done>::Success({}) : TaskResult<Done>::Fault(answer.fault);
      });
}

void NetworkBackend::SetDocument(const std::string& collection, const std::string& id,
                                 ValueMap fields, Callback<Done> done) {
  Document("PUT", collection, id, std::move(fields), std::move(done));
}

void NetworkBackend::CreateDocument(const std::string& collection, const std::string& id,
                                    ValueMap fields, Callback<Done> done) {
  Document("POST", collection, id, std::move(fields), std::move(done));
}

void NetworkBackend::DeleteDocument(const std::string& collection, const std::string& id,
                                    Callback<Done> done) {
  // No fields at all, as opposed to an empty map, which would be encoded and sent as a document.
  Document("DELETE", collection, id, std::nullopt, std::move(done));
}

void NetworkBackend::Query(const std::string& collection, std::vector<OrderBy> order, size_t limit,
                           Callback<std::vector<DocumentSnapshot>> done) {
  Run<std::vector<DocumentSnapshot>>(std::move(done), [collection, order, limit](Connection& c) {
    using R = TaskResult<std::vector<DocumentSnapshot>>;
    nlohmann::json keys = nlohmann::json::array();
    // Each key becomes a pair such as ["level", "desc"], and their order in the list is kept
    // because it ranks the keys.
    for (const OrderBy& o : order) keys.push_back({o.field, o.descending ? "desc" : "asc"});
    nlohmann::json request{{"collection", collection}, {"order", keys}, {"limit", limit}};
    std::string body;
    try {
      // Strict on purpose, unlike the sign-in bodies: a replaced character in a collection or
      // field name would ask for a different one.
      body = request.dump();
    } catch (const nlohmann::json::type_error&) {
      return R::Fault("a name is not valid UTF-8");
    }
    auto answer = c.Signed("POST", "/v1/query", body);
    if (!answer.ok()) return R::Fault(answer.fault);
    std::string broken;
    auto reply = DecodeDocument(answer.body, &broken, kReplyLimits);
    const Value* documents = reply ? reply->Find("documents") : nullptr;
    if (!documents || !documents->AsList()) return R::Fault("the backend's reply is not a board");
    std::vector<DocumentSnapshot> out;
    // One entry of the wrong shape fails the whole board, so the caller never gets a ranking with
    // gaps. An empty list is a valid, empty board.
    for (const Value& d : *documents->AsList()) {
      const ValueMap* entry = d.AsMap();
      const Value* id = entry ? entry->Find("id") : nullptr;
      const Value* fields = entry ? entry->Find("fields") : nullptr;
      if (!id || !id->AsText() || !fields || !fields->AsMap())
        return R::Fault("the backend's reply is not a board");
      out.push_back({collection, *id->AsText(), true, *fields->AsMap()});
    }
    return R::Success(std::move(out));
  });
}

// The server keeps events under the session's account; the id set here is not sent.
void NetworkBackend::SetAnalyticsUserId(const std::string&) {}

void NetworkBackend::LogEvent(AnalyticsEvent event) {
  // For callers that do not wait for the outcome: a failure is logged as a warning and the event
  // is not sent again.
  LogEvent(std::move(event), [](const TaskResult<Done>& r) {
    if (!r.succeeded()) engine::DebugLog::LogWarning("analytics: ", r.error);
  });
}

void NetworkBackend::LogEvent(AnalyticsEvent event, Callback<Done> done) {
  Run<Done>(std::move(done), [event = std::move(event)](Connection& c) {
    // EncodeEvent throws on text that is not UTF-8; that happens inside the job, where Run turns
    // it into a fault.
    auto answer = c.Signed("POST", "/v1/events", EncodeEvent(event));
    return answer.ok() ? TaskResult<Done>::Success({}) : TaskResult<Done>::Fault(answer.fault);
  });
}

}  // namespace services
