#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Backend.h"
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

// A backend for tests. Each operation takes the next outcome scripted for it
// (by its name: "CheckDependencies", "SignInAnonymously", "SignInWithCredential",
// "LinkWithCredential", "GetDocument", "SetDocument", "CreateDocument",
// "DeleteDocument", "Query") and succeeds when none is scripted. Successes act
// on plain in-memory state that tests may set and read; no access rules apply.
class FakeBackend : public services::Backend {
 public:
  explicit FakeBackend(std::shared_ptr<engine::Dispatcher> dispatcher) : delivery_(dispatcher) {}

  ScriptedDelivery& script() { return delivery_; }
  void Script(const std::string& op, ScriptedOutcome outcome) {
    delivery_.Script(op, std::move(outcome));
  }
  void ReleaseHeld() { delivery_.ReleaseHeld(); }
  const std::vector<std::string>& calls() const { return delivery_.calls(); }

  // State the successes work on.
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool appCreatable = true;
  int appsCreated = 0;
  std::optional<User> currentUser;
  std::map<std::string, User> accountsByPlayer;  // games-platform player id -> account
  std::map<std::pair<std::string, std::string>, ValueMap> documents;
  std::string analyticsUserId;
  std::vector<AnalyticsEvent> events;
  std::vector<std::string> eventUserIds;  // the analytics user id each event was sent under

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
  void LogEvent(AnalyticsEvent event) override;

 private:
  // Runs the scripted outcome of op: on success, act() makes the result (and may
  // fault by returning one); the result reaches done on the main thread.
  template <class T>
  void Answer(const std::string& op, Callback<T> done, std::function<TaskResult<T>()> act);

  ScriptedDelivery delivery_;
  int nextAccount_ = 1;
};

}  // namespace testing_support
