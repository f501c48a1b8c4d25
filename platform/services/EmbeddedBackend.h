#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Dispatcher.h"
#include "platform/services/Backend.h"
#include "platform/services/BackgroundWorker.h"
#include "platform/services/EmbeddedStore.h"
#include "platform/services/RateLimiter.h"
#include "platform/services/RuledDocuments.h"

namespace services {

struct EmbeddedBackendOptions {
  // The backend's own file. Two data folders pointed at one file are two devices
  // of one player.
  std::filesystem::path backendFile;
  // This device's signed-in session, in its data folder.
  std::filesystem::path sessionFile;
};

// The stand-in for the hosted backend: SQLite on this machine, the same rules and
// limits as the server, and every result delivered later on the main thread. The
// work runs on one background thread. The device's session file holds the account
// id and a session token, which the backend file knows only as a hash: editing the
// id makes no session of another account.
class EmbeddedBackend : public Backend {
 public:
  EmbeddedBackend(std::shared_ptr<engine::Dispatcher> dispatcher, EmbeddedBackendOptions options);
  ~EmbeddedBackend() override;

  // Why the backend file could not be opened; "" when it is open. Every call
  // then faults with this reason.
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

 private:
  // What the main thread knows; results update it before their callbacks run.
  struct Session {
    std::optional<User> current;
    std::string analyticsUid;
  };

  template <class T, class Job>
  void Run(Callback<T> done, Job job);
  template <class T, class Job>
  void RunRuled(Callback<T> done, Job job);
  void RunSignIn(Callback<User> done, std::function<User()> job);
  std::optional<User> LoadSession();
  void SaveSession(const std::string& uid, const std::string& token);
  std::string CurrentUid() const;

  std::shared_ptr<engine::Dispatcher> dispatcher_;
  EmbeddedBackendOptions options_;
  std::shared_ptr<Session> session_ = std::make_shared<Session>();
  std::unique_ptr<EmbeddedStore> store_;
  std::unique_ptr<RuledDocuments> documents_;
  std::string openError_;
  std::string token_;  // the device's session token; the worker's after construction
  RateLimiter calls_{kAccountCallsPerSecond, kAccountCallBurst};
  std::unique_ptr<BackgroundWorker> worker_;  // last: stops before the store closes
};

}  // namespace services
