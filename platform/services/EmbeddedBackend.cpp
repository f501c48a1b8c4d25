/*
 * Each call becomes a job for one worker thread, and its result is posted back through the
 * dispatcher, so a callback never runs inside the call that asked for it. Document and event calls
 * go through RunRuled, which applies the call rate and hands the job the caller's account id.
 * Sign-ins go through RunSignIn, which also replaces the device's session and publishes the new
 * user. Once construction is over, session_ is used on the calling side only, while the work on
 * the store, the documents and token_ is done by jobs.
 */
#include "platform/services/EmbeddedBackend.h"

#include <nlohmann/json.hpp>

#include "platform/engine/DebugLog.h"
#include "platform/services/LocalFile.h"

namespace services {

// The file is opened and the session read before the worker exists, so token_ and session_ can be
// set here without a lock. A StoreError does not leave the constructor: its text stays in
// openError_, and the null store_ is what Run tests.
EmbeddedBackend::EmbeddedBackend(std::shared_ptr<engine::Dispatcher> dispatcher,
                                 EmbeddedBackendOptions options)
    : dispatcher_(std::move(dispatcher)), options_(std::move(options)) {
  try {
    store_ = std::make_unique<EmbeddedStore>(options_.backendFile);
    documents_ = std::make_unique<RuledDocuments>(*store_);
    session_->current = LoadSession();
  } catch (const StoreError& e) {
    // LoadSession can fail after the store has opened, so both objects are dropped to make that
    // case look the same as a file that never opened.
    store_.reset();
    documents_.reset();
    openError_ = e.what();
  }
  worker_ = std::make_unique<BackgroundWorker>();
}

EmbeddedBackend::~EmbeddedBackend() {
  // Queued jobs capture this and use store_, documents_ and token_, so the worker has to go while
  // those still exist.
  worker_.reset();
}

// A file of the old form, the bare account id, is taken once per account: only while
// no session was ever opened for it, so that upgrading keeps a guest's account and
// editing the id afterwards opens nothing.
std::optional<User> EmbeddedBackend::LoadSession() {
  auto text = ReadSmallFile(options_.sessionFile);
  if (!text) return std::nullopt;
  // Parsing without exceptions turns malformed text into a discarded value, which is not an
  // object. A broken file therefore counts as no session, like a missing one.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  if (j.contains("token") && j["token"].is_string()) {
    // When there is a token it alone decides the account, and the uid written beside it is not
    // read.
    token_ = j["token"].get<std::string>();
    return store_->SessionAccount(token_);
  }
  if (!j.contains("uid") || !j["uid"].is_string()) return std::nullopt;
  std::string uid = j["uid"].get<std::string>();
  auto token = store_->ConvertBareSession(uid);
  if (!token) return std::nullopt;
  token_ = *token;
  SaveSession(uid, token_);
  return store_->FindAccount(uid);
}

void EmbeddedBackend::SaveSession(const std::string& uid, const std::string& token) {
  std::string error;
  // The failure is thrown as a StoreError so that it becomes openError_ during construction and a
  // fault of the task inside a job.
  if (!WriteFileAtomically(options_.sessionFile,
                           nlohmann::json{{"uid", uid}, {"token", token}}.dump(), &error))
    throw StoreError(error);
}

std::string EmbeddedBackend::CurrentUid() const {
  return session_->current ? session_->current->uid : std::string();
}

// Runs the job on the worker and posts its TaskResult. With no store the job is skipped and the
// fault is posted all the same, so callers see one order of events in both cases. An empty done is
// allowed.
template <class T, class Job>
void EmbeddedBackend::Run(Callback<T> done, Job job) {
  if (!store_) {
    std::string why = openError_;
    dispatcher_->Post([done, why] {
      if (done) done(TaskResult<T>::Fault(why));
    });
    return;
  }
  // The dispatcher is captured by its shared pointer, and the posted result does not touch the
  // backend, so it can still be delivered after the backend is gone.
  worker_->Post([dispatcher = dispatcher_, done = std::move(done), job = std::move(job)] {
    TaskResult<T> result;
    try {
      // An exception from a job ends here as a fault with its text, which keeps it from escaping
      // on the worker thread.
      result = job();
    } catch (const std::exception& e) {
      result = TaskResult<T>::Fault(e.what());
    }
    dispatcher->Post([done, result = std::move(result)] {
      if (done) done(result);
    });
  });
}

// A ruled call of the signed-in account, within the account's rate of calls.
template <class T, class Job>
void EmbeddedBackend::RunRuled(Callback<T> done, Job job) {
  // The account is read at the time of the call, not when the job runs. A write asked for by
  // account A and queued behind a sign-in to B is still judged as A's.
  std::string uid = CurrentUid();
  // A positive answer from Take means the call is over the rate. Calls with no account are not
  // counted and go on to the rules with an empty uid.
  if (!uid.empty() && calls_.Take(uid) > 0) {
    Run<T>(std::move(done), [] { return TaskResult<T>::Fault(kTooManyCalls); });
    return;
  }
  Run<T>(std::move(done), [job = std::move(job), uid] { return job(uid).ToResult(); });
}

void EmbeddedBackend::RunSignIn(Callback<User> done, std::function<User()> job) {
  // The lambda shares ownership of the session state instead of capturing this. It sets the
  // current user before calling done, so a callback that asks CurrentUser() already sees the new
  // account.
  auto session = session_;
  Callback<User> publish = [session, done](const TaskResult<User>& result) {
    if (result.succeeded()) session->current = result.value;
    if (done) done(result);
  };
  Run<User>(std::move(publish), [this, job = std::move(job)] {
    User user = job();
    // The new session replaces the device's old one.
    std::string token = store_->OpenSession(user.uid);
    // The old session is closed only after the new token has been saved. If saving throws, token_
    // and the old session in the store are unchanged.
    SaveSession(user.uid, token);
    if (!token_.empty()) store_->CloseSession(token_);
    token_ = token;
    return TaskResult<User>::Success(user);
  });
}

void EmbeddedBackend::CheckDependencies(Callback<DependencyStatus> done) {
  dispatcher_->Post([done] {
    if (done) done(TaskResult<DependencyStatus>::Success(DependencyStatus::Available));
  });
}

bool EmbeddedBackend::CreateDefaultApp() {
  if (!store_) engine::DebugLog::LogError("backend: ", openError_);
  return store_ != nullptr;
}

std::optional<User> EmbeddedBackend::CurrentUser() const {
  return session_->current;
}

void EmbeddedBackend::SignInAnonymously(Callback<User> done) {
  // Copied here because the job runs on the worker, which must not read session_.
  std::optional<User> current = session_->current;
  RunSignIn(std::move(done), [this, current] {
    if (current && current->anonymous) {
      // The copy may be out of date, so the store is asked again. If a guest links and at once
      // signs in anonymously, the link runs first, the account is no longer anonymous, and a new
      // guest is made.
      if (auto same = store_->FindAccount(current->uid); same && same->anonymous) return *same;
    }
    return store_->CreateAnonymous();
  });
}

void EmbeddedBackend::SignInWithCredential(const PlatformCredential& credential,
                                           Callback<User> done) {
  if (credential.empty() || credential.authCode.empty()) {
    Run<User>(std::move(done), [] { return TaskResult<User>::Fault("the credential is empty"); });
    return;
  }
  RunSignIn(std::move(done),
            [this, credential] { return store_->SignInWithCredential(credential); });
}

void EmbeddedBackend::LinkWithCredential(const PlatformCredential& credential,
                                         Callback<User> done) {
  std::string uid = CurrentUid();
  if (uid.empty() || credential.empty() || credential.authCode.empty()) {
    std::string why = uid.empty() ? "no account is signed in" : "the credential is empty";
    Run<User>(std::move(done), [why] { return TaskResult<User>::Fault(why); });
    return;
  }
  // Linking keeps the uid, but it uses the sign-in path so that the changed name and anonymous
  // flag reach session_. It renews the session token too.
  RunSignIn(std::move(done), [this, uid, credential] { return store_->Link(uid, credential); });
}

void EmbeddedBackend::GetDocument(const std::string& collection, const std::string& id,
                                  Callback<DocumentSnapshot> done) {
  RunRuled<DocumentSnapshot>(std::move(done), [this, collection, id](const std::string& uid) {
    return documents_->Get(uid, collection, id);
  });
}

void EmbeddedBackend::SetDocument(const std::string& collection, const std::string& id,
                                  ValueMap fields, Callback<Done> done) {
  RunRuled<Done>(std::move(done),
                 [this, collection, id, fields = std::move(fields)](const std::string& uid) {
                   return documents_->Set(uid, collection, id, fields);
                 });
}

void EmbeddedBackend::CreateDocument(const std::string& collection, const std::string& id,
                                     ValueMap fields, Callback<Done> done) {
  RunRuled<Done>(std::move(done),
                 [this, collection, id, fields = std::move(fields)](const std::string& uid) {
                   return documents_->Create(uid, collection, id, fields);
                 });
}

void EmbeddedBackend::DeleteDocument(const std::string& collection, const std::string& id,
                                     Callback<Done> done) {
  RunRuled<Done>(std::move(done), [this, collection, id](const std::string& uid) {
    return documents_->Delete(uid, collection, id);
  });
}

void EmbeddedBackend::Query(const std::string& collection, std::vector<OrderBy> order, size_t limit,
                            Callback<std::vector<DocumentSnapshot>> done) {
  RunRuled<std::vector<DocumentSnapshot>>(
      std::move(done), [this, collection, order = std::move(order), limit](const std::string& uid) {
        return documents_->Query(uid, collection, order, limit);
      });
}

void EmbeddedBackend::SetAnalyticsUserId(const std::string& uid) {
  session_->analyticsUid = uid;
}

// Kept under the signed-in account whatever user id was set, within its rate; a
// refused event is dropped, as a fire-and-forget call's failure is.
void EmbeddedBackend::LogEvent(AnalyticsEvent event) {
  RunRuled<Done>(nullptr, [this, event = std::move(event)](const std::string& uid) {
    auto ruled = documents_->LogEvent(uid, event);
    // Only a refusal by the rules is logged here. A call over the rate never gets this far.
    if (ruled.refusal) engine::DebugLog::LogWarning("analytics: ", ruled.refusal->message);
    return ruled;
  });
}

}  // namespace services
