#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Backend.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/RateLimiter.h"
#include "tests/support/ScriptedDelivery.h"

namespace testing_support {

using services::AnalyticsEvent;
using services::Callback;
using services::DependencyStatus;
using services::DocumentSnapshot;
using services::Done;
using services::OrderBy;
using services::PlatformCredential;
using services::TaskResult;
using services::User;
using services::ValueMap;

using FakeDocuments = std::map<std::pair<std::string, std::string>, ValueMap>;

// What the fakes of one test's devices share: the accounts and the documents.
struct FakeBackendWorld {
  std::map<std::string, User> accountsByPlayer;  // games-platform player id -> account
  FakeDocuments documents;
  std::vector<AnalyticsEvent> events;
  std::vector<std::string> eventUserIds;  // the account each event was kept under
  int nextAccount = 1;
};

// A backend for tests. Each operation takes the next outcome scripted for it
// (by its name: "CheckDependencies", "SignInAnonymously", "SignInWithCredential",
// "LinkWithCredential", "GetDocument", "SetDocument", "CreateDocument",
// "DeleteDocument", "Query") and succeeds when none is scripted. A success acts on
// plain in-memory state that tests may set and read, under the same rules and
// limits as the real backends (for the signed-in currentUser). A scripted "Lost"
// outcome applies the call and then faults, as a reply lost on the way would.
class FakeBackend : public services::Backend {
 public:
  explicit FakeBackend(std::shared_ptr<engine::Dispatcher> dispatcher,
                       std::shared_ptr<FakeBackendWorld> world = nullptr);

  ScriptedDelivery& script() { return delivery_; }
  void Script(const std::string& op, ScriptedOutcome outcome) {
    delivery_.Script(op, std::move(outcome));
  }
  void ReleaseHeld() { delivery_.ReleaseHeld(); }
  const std::vector<std::string>& calls() const { return delivery_.calls(); }
  const std::shared_ptr<FakeBackendWorld>& world() const { return world_; }

 private:
  std::shared_ptr<FakeBackendWorld> world_;

 public:
  // State the successes work on; everything but the device's own state lives in the
  // world, shared with the other devices of a test.
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool appCreatable = true;
  int appsCreated = 0;
  std::optional<User> currentUser;
  std::map<std::string, User>& accountsByPlayer = world_->accountsByPlayer;
  FakeDocuments& documents = world_->documents;
  std::string analyticsUserId;
  std::vector<AnalyticsEvent>& events = world_->events;
  std::vector<std::string>& eventUserIds = world_->eventUserIds;

  void CheckDependencies(Callback<DependencyStatus> done) override;
  bool CreateDefaultApp() override;
  std::optional<User> CurrentUser() const override { return currentUser; }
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
  void SetAnalyticsUserId(const std::string& uid) override { analyticsUserId = uid; }
  // At once, not through the dispatcher: a refused event is dropped.
  void LogEvent(AnalyticsEvent event) override;

 private:
  // Runs the scripted outcome of op: on success, act() makes the result (and may
  // fault by returning one); the result reaches done on the main thread.
  template <class T>
  void Answer(const std::string& op, Callback<T> done, std::function<TaskResult<T>()> act);
  // A ruled document call of the current account, within its rate of calls.
  template <class T>
  void AnswerRuled(const std::string& op, Callback<T> done,
                   std::function<TaskResult<T>(const std::string& uid)> act);
  std::string CurrentUid() const { return currentUser ? currentUser->uid : std::string(); }

  ScriptedDelivery delivery_;
  std::unique_ptr<services::DocumentStore> store_;
  services::RateLimiter calls_{services::kAccountCallsPerSecond, services::kAccountCallBurst};
};

}  // namespace testing_support
