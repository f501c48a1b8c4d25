#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Dispatcher.h"
#include "platform/services/Backend.h"
#include "platform/services/BackendAddress.h"
#include "platform/services/BackgroundWorker.h"

namespace services {

struct NetworkBackendOptions {
  std::string address;  // backendAddress: "https://host:port", or http:// on loopback
  std::string caFile;   // backendCaFile: PEM authorities to trust; empty: the system's
  std::filesystem::path sessionFile;
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds callTimeout{10000};
};

// The backend on the server (server/), behind the same interface as the embedded
// one. Calls run one after another on a thread of their own, each within a 3 s
// connect and a 10 s call deadline; the results come through the dispatcher. A
// timeout, a refused connection or an error reply is a fault with the server's
// message, and nothing is tried again, except that a call refused for an expired
// access token renews the session once and is sent again.
//
// The session file (0600) keeps the account and the renewal token; the access
// token lives in memory, so the first call of a run renews. CurrentUser answers at
// once from what the file and the last sign-in said.
class NetworkBackend : public Backend {
 public:
  NetworkBackend(std::shared_ptr<engine::Dispatcher> dispatcher, NetworkBackendOptions options);
  ~NetworkBackend() override;

  // Why the backend cannot be used (a bad address); "" when it can. Every call then
  // faults with this reason.
  const std::string& openError() const { return openError_; }

  void CheckDependencies(Callback<DependencyStatus> done) override;
  bool CreateDefaultApp() override;
  std::optional<User> CurrentUser() const override;
  void SignInAnonymously(Callback<User> done) override;
  void SignInWithCredential(const PlatformCredential& credential, Callback<User> done) override;
  void LinkWithCredential(const PlatformCredential& credential, Callback<User> done) override;
  void GetDocument(const std::string& collection, const std::string& id,
                   Callback<DocumentSnapshot> done) override;
  void SetDocument(const std::string& collection, const std::string& id, ValueMap fields,
                   Callback<Done> done) override;
  void CreateDocument(const std::string& collection, const std::string& id, ValueMap fields,
                      Callback<Done> done) override;
  void DeleteDocument(const std::string& collection, const std::string& id,
                      Callback<Done> done) override;
  void Query(const std::string& collection, std::vector<OrderBy> order, size_t limit,
             Callback<std::vector<DocumentSnapshot>> done) override;
  void SetAnalyticsUserId(const std::string& uid) override;
  void LogEvent(AnalyticsEvent event) override;
  // The same, with its outcome, for a caller that measures it (the load tool).
  void LogEvent(AnalyticsEvent event, Callback<Done> done);

 private:
  class Connection;  // the worker's: the HTTP client and the session's tokens

  template <class T, class Job>
  void Run(Callback<T> done, Job job);
  void RunSignIn(Callback<User> done, std::function<TaskResult<User>(Connection&)> job);
  void Document(const char* method, const std::string& collection, const std::string& id,
                std::optional<ValueMap> fields, Callback<Done> done);

  std::shared_ptr<engine::Dispatcher> dispatcher_;
  std::shared_ptr<std::optional<User>> current_ = std::make_shared<std::optional<User>>();
  std::string openError_;
  std::shared_ptr<Connection> connection_;
  std::unique_ptr<BackgroundWorker> worker_;  // last: stops before the connection goes
};

}  // namespace services
