#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsEvent.h"
#include "platform/services/PlatformCredential.h"
#include "platform/services/StoreError.h"
#include "platform/services/User.h"
#include "platform/services/Value.h"
#include "platform/sqlite/Connection.h"

namespace services {

// The embedded backend's file: accounts, the credentials bound to them, documents
// and analytics events. It applies no access rules (RuledDocuments does); the
// admin tool uses it directly. Used from one thread at a time. Failures throw
// StoreError; a file that is not a backend file is refused and left as it is.
class EmbeddedStore {
 public:
  explicit EmbeddedStore(const std::filesystem::path& file);

  std::optional<User> FindAccount(const std::string& uid);
  std::vector<User> Accounts();
  User CreateAnonymous();
  // The account bound to the credential's player id, made (with the credential's
  // display name) when there is none.
  User SignInWithCredential(const PlatformCredential& credential);
  // Binds the credential to uid. Throws when another account holds it or uid is
  // already bound to another player of the games platform.
  User Link(const std::string& uid, const PlatformCredential& credential);

  std::optional<ValueMap> Get(const std::string& collection, const std::string& id);
  void Put(const std::string& collection, const std::string& id, const ValueMap& fields);
  // False when the document already exists.
  bool Insert(const std::string& collection, const std::string& id, const ValueMap& fields);
  void Remove(const std::string& collection, const std::string& id);
  // Every document of a collection, by id.
  std::vector<std::pair<std::string, ValueMap>> List(const std::string& collection);

  void LogEvent(const std::string& uid, const AnalyticsEvent& event);
  std::vector<std::pair<std::string, AnalyticsEvent>> Events();

  static constexpr const char* kProvider = "games-platform";
  static constexpr int64_t kApplicationId = 1363299141;  // "QBKE"

 private:
  void CheckOwnership();
  void CreateSchema();
  std::optional<std::string> BoundAccount(const std::string& playerId);
  std::optional<std::string> BoundPlayer(const std::string& uid);
  void Bind(const std::string& playerId, const std::string& uid);
  void InsertAccount(const User& user);

  sqlite::Connection db_;
};

// A new account id: 28 letters and digits from a cryptographic source.
std::string NewAccountId();

}  // namespace services
