/*
 * Makes a threaded backend's results arrive at a repeatable moment by counting what is owed. Calls
 * that take a callback go to the inner backend with a wrapped one and raise a shared count; Settle
 * waits until the inbox holds that many deliveries, then drains it, which posts the results to the
 * world's dispatcher. The count is a plain integer, so calls and Settle belong on one thread.
 */
#include "tests/support/LockstepBackend.h"

#include <thread>

namespace testing_support {

LockstepBackend::LockstepBackend(std::shared_ptr<services::Backend> inner,
                                 std::shared_ptr<engine::Dispatcher> inbox,
                                 std::shared_ptr<engine::Dispatcher> world)
    : inner_(std::move(inner)), inbox_(std::move(inbox)), world_(std::move(world)) {}

// On a timeout the count and the inbox are left as they are, so a later Settle can go on waiting
// for the same deliveries.
bool LockstepBackend::Settle(std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (inbox_->Pending() < outstanding_) {
    // Checked only while deliveries are missing, so a full inbox succeeds even with a limit of
    // zero.
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // Every owed delivery is in the inbox and no other can arrive, so all of it drains.
  outstanding_ = 0;
  // Runs the Forward wrappers, which only post again; the callers' callbacks wait for the world's
  // own drain.
  inbox_->Drain();
  return true;
}

// A null callback is counted too, since the inner backend still delivers; its wrapper then posts
// nothing. The result is copied into the posted task because the reference need not outlive the
// wrapper's call.
template <class T>
services::Callback<T> LockstepBackend::Forward(services::Callback<T> done) {
  ++outstanding_;
  return [world = world_, done = std::move(done)](const services::TaskResult<T>& result) {
    if (done) world->Post([done, result] { done(result); });
  };
}

void LockstepBackend::CheckDependencies(services::Callback<services::DependencyStatus> done) {
  inner_->CheckDependencies(Forward(std::move(done)));
}

void LockstepBackend::SignInAnonymously(services::Callback<services::User> done) {
  inner_->SignInAnonymously(Forward(std::move(done)));
}

void LockstepBackend::SignInWithCredential(const services::PlatformCredential& credential,
                                           services::Callback<services::User> done) {
  inner_->SignInWithCredential(credential, Forward(std::move(done)));
}

void LockstepBackend::LinkWithCredential(const services::PlatformCredential& credential,
                                         services::Callback<services::User> done) {
  inner_->LinkWithCredential(credential, Forward(std::move(done)));
}

void LockstepBackend::GetDocument(const std::string& collection, const std::string& id,
                                  services::Callback<services::DocumentSnapshot> done) {
  inner_->GetDocument(collection, id, Forward(std::move(done)));
}

void LockstepBackend::SetDocument(const std::string& collection, const std::string& id,
                                  services::ValueMap fields,
                                  services::Callback<services::Done> done) {
  inner_->SetDocument(collection, id, std::move(fields), Forward(std::move(done)));
}

void LockstepBackend::CreateDocument(const std::string& collection, const std::string& id,
                                     services::ValueMap fields,
                                     services::Callback<services::Done> done) {
  inner_->CreateDocument(collection, id, std::move(fields), Forward(std::move(done)));
}

void LockstepBackend::DeleteDocument(const std::string& collection, const std::string& id,
                                     services::Callback<services::Done> done) {
  inner_->DeleteDocument(collection, id, Forward(std::move(done)));
}

void LockstepBackend::Query(const std::string& collection, std::vector<services::OrderBy> order,
                            size_t limit,
                            services::Callback<std::vector<services::DocumentSnapshot>> done) {
  inner_->Query(collection, std::move(order), limit, Forward(std::move(done)));
}

void LockstepBackend::LogEvent(services::AnalyticsEvent event) {
  // Fire and forget for the game, but the inner backend still delivers an empty result.
  ++outstanding_;
  // Uncounted, this delivery could stand in for a missing one: with an event and a query pending,
  // Settle would drain after the first.
  inner_->LogEvent(std::move(event));
}

}  // namespace testing_support
