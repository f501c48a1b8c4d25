#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsEvent.h"
#include "platform/services/Document.h"
#include "platform/services/PlatformCredential.h"
#include "platform/services/TaskResult.h"
#include "platform/services/User.h"
#include "platform/services/Value.h"

namespace services {

// Whether the device offers what the backend's client needs.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableOther
};

// The hosted backend: accounts, a document store and analytics. Every call
// returns at once; its result comes later, on the main thread, through the
// dispatcher the backend was made with. Calls are made on the main thread.
class Backend {
 public:
  virtual ~Backend() = default;

  // Checks (and where it can, repairs) what the device must offer.
  virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;
  // Makes the default app instance; false when the backend cannot start.
  virtual bool CreateDefaultApp() = 0;

  // The signed-in account, kept across runs; none before the first sign-in.
  virtual std::optional<User> CurrentUser() const = 0;
  // An anonymous account; the current one again when it already is anonymous.
  virtual void SignInAnonymously(Callback<User> done) = 0;
  // The account bound to the credential, made on first use.
  virtual void SignInWithCredential(const PlatformCredential& credential, Callback<User> done) = 0;
  // Binds the credential to the current account; faults when it is bound to another.
  virtual void LinkWithCredential(const PlatformCredential& credential, Callback<User> done) = 0;

  virtual void GetDocument(const std::string& collection, const std::string& id,
                           Callback<DocumentSnapshot> done) = 0;
  // Overwrites the whole document.
  virtual void SetDocument(const std::string& collection, const std::string& id, ValueMap fields,
                           Callback<Done> done) = 0;
  // Faults when the document already exists.
  virtual void CreateDocument(const std::string& collection, const std::string& id, ValueMap fields,
                              Callback<Done> done) = 0;
  // Deleting a missing document succeeds.
  virtual void DeleteDocument(const std::string& collection, const std::string& id,
                              Callback<Done> done) = 0;
  // Documents of a collection that have every order field, sorted by the keys in
  // turn, at most limit of them.
  virtual void Query(const std::string& collection, std::vector<OrderBy> order, size_t limit,
                     Callback<std::vector<DocumentSnapshot>> done) = 0;

  virtual void SetAnalyticsUserId(const std::string& uid) = 0;
  // Fire and forget.
  virtual void LogEvent(AnalyticsEvent event) = 0;
};

}  // namespace services
