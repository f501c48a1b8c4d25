#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsEvent.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/PlatformCredential.h"
#include "platform/services/StoreError.h"
#include "platform/services/User.h"
#include "platform/services/Value.h"
#include "platform/sqlite/Connection.h"

namespace services {

// The embedded backend's file: accounts, the credentials bound to them, the devices'
// sessions, documents (rank entries in a table of their own, indexed by their board
// keys) and analytics events. Secrets are kept only as SHA-256: session tokens and
// games-platform player ids. It applies no access rules (RuledDocuments does); the
// admin tool uses it directly. Used from one thread at a time. Failures throw
// StoreError; a file that is not a backend file, or one a newer game made, is
// refused and left as it is.
class EmbeddedStore : public DocumentStore {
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

  // A new session of the account: its token, which the store keeps only as a hash.
  std::string OpenSession(const std::string& uid);
  // The account a token opens, if any.
  std::optional<User> SessionAccount(const std::string& token);
  void CloseSession(const std::string& token);
  // A device that kept only the bare account id (before sessions had tokens) gets a
  // session once: only while no session was ever opened for the account.
  std::optional<std::string> ConvertBareSession(const std::string& uid);

  std::optional<ValueMap> Get(const std::string& collection, const std::string& id) override;
  void Put(const std::string& collection, const std::string& id, const ValueMap& fields);
  void Put(const std::string& collection, const std::string& id, const ValueMap& fields,
           const std::string& body) override;
  bool Insert(const std::string& collection, const std::string& id, const ValueMap& fields,
              const std::string& body) override;
  void Remove(const std::string& collection, const std::string& id) override;
  std::vector<DocumentSnapshot> Board(RankBoard board, size_t limit) override;
  // Every document of a collection, by id.
  std::vector<std::pair<std::string, ValueMap>> List(const std::string& collection);

  void LogEvent(const std::string& uid, const AnalyticsEvent& event) override;
  std::vector<std::pair<std::string, AnalyticsEvent>> Events();

  static constexpr const char* kProvider = "games-platform";
  static constexpr int64_t kApplicationId = 1363299141;  // "QBKE"
  static constexpr int kSchemaVersion = 1;

 private:
  void CheckOwnership();
  void CreateSchema();
  void Migrate();
  void MoveRankEntries();
  std::optional<std::string> BoundAccount(const std::string& playerId);
  std::optional<std::string> BoundPlayer(const std::string& uid);
  void Bind(const std::string& playerId, const std::string& uid);
  void InsertAccount(const User& user);
  void PutRank(const std::string& id, const ValueMap& fields, const std::string& body,
               bool replace);

  sqlite::Connection db_;
};

// A new account id: 28 letters and digits from a cryptographic source.
std::string NewAccountId();

}  // namespace services
