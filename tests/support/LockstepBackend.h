#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Dispatcher.h"
#include "platform/services/Backend.h"

namespace testing_support {

// A backend whose results come at a fixed frame, however fast its worker thread is:
// the inner backend delivers into an inbox of its own, and Settle, called between
// frames, waits until every call made so far has delivered and passes the results on
// to the world's dispatcher in order. The game then sees each result at the start of
// the frame after its call, which makes a run with a threaded backend repeatable.
class LockstepBackend : public services::Backend {
 public:
  // The inner backend must have been made with `inbox` as its dispatcher and, as the
  // embedded backend does, deliver into it once for every call that takes a callback
  // and once for every event.
  LockstepBackend(std::shared_ptr<services::Backend> inner,
                  std::shared_ptr<engine::Dispatcher> inbox,
                  std::shared_ptr<engine::Dispatcher> world);

  // False when the inner backend has not delivered everything within the limit.
  bool Settle(std::chrono::milliseconds limit = std::chrono::seconds(10));
  services::Backend& inner() { return *inner_; }

  void CheckDependencies(services::Callback<services::DependencyStatus> done) override;
  bool CreateDefaultApp() override { return inner_->CreateDefaultApp(); }
  std::optional<services::User> CurrentUser() const override { return inner_->CurrentUser(); }
  void SignInAnonymously(services::Callback<services::User> done) override;
  void SignInWithCredential(const services::PlatformCredential& credential,
                            services::Callback<services::User> done) override;
  void LinkWithCredential(const services::PlatformCredential& credential,
                          services::Callback<services::User> done) override;
  void GetDocument(const std::string& collection, const std::string& id,
                   services::Callback<services::DocumentSnapshot> done) override;
  void SetDocument(const std::string& collection, const std::string& id, services::ValueMap fields,
                   services::Callback<services::Done> done) override;
  void CreateDocument(const std::string& collection, const std::string& id,
                      services::ValueMap fields, services::Callback<services::Done> done) override;
  void DeleteDocument(const std::string& collection, const std::string& id,
                      services::Callback<services::Done> done) override;
  void Query(const std::string& collection, std::vector<services::OrderBy> order, size_t limit,
             services::Callback<std::vector<services::DocumentSnapshot>> done) override;
  void SetAnalyticsUserId(const std::string& uid) override { inner_->SetAnalyticsUserId(uid); }
  void LogEvent(services::AnalyticsEvent event) override;

 private:
  // Counts one delivery to come and routes the result through the world's dispatcher.
  template <class T>
  services::Callback<T> Forward(services::Callback<T> done);

  std::shared_ptr<services::Backend> inner_;
  std::shared_ptr<engine::Dispatcher> inbox_;
  std::shared_ptr<engine::Dispatcher> world_;
  size_t outstanding_ = 0;  // deliveries the inner backend still owes the inbox
};

}  // namespace testing_support
