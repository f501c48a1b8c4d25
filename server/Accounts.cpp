/*
 * Keeps accounts, player bindings and sessions in PostgreSQL, with every statement running in the
 * transaction the caller passed in; nothing here commits, so the caller must. Player ids and
 * tokens are hashed before they reach a query, and lookups compare hashes. Sign-in and linking
 * take a lock on the player's hash before they read its binding, so the answer still holds when
 * they write. A session is one row: opening inserts it, renewal replaces its tokens in place, and
 * the first use of a new access token ends the old renewal token's validity.
 */
#include "server/Accounts.h"

#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"
#include "platform/services/EmbeddedStore.h"

namespace server {
namespace {

constexpr const char* kProvider = services::EmbeddedStore::kProvider;
constexpr int kSessionsKept = 16;

// Reads columns by position, so a query that feeds it must select uid, display_name and anonymous
// in that order.
services::User ReadUser(const pqxx::row& row) {
  return {row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<bool>()};
}

}  // namespace

std::optional<services::User> Accounts::Find(const std::string& uid) {
  pqxx::result r =
      tx_.exec_params("SELECT uid, display_name, anonymous FROM accounts WHERE uid = $1", uid);
  if (r.empty()) return std::nullopt;
  return ReadUser(r[0]);
}

std::vector<services::User> Accounts::All() {
  std::vector<services::User> out;
  // The uid breaks ties between accounts created at the same moment, which keeps the order stable.
  for (const auto& row :
       tx_.exec("SELECT uid, display_name, anonymous FROM accounts ORDER BY created, uid"))
    out.push_back(ReadUser(row));
  return out;
}

services::User Accounts::CreateAnonymous() {
  services::User user{services::NewAccountId(), "", true};
  tx_.exec_params("INSERT INTO accounts (uid, display_name, anonymous) VALUES ($1, '', true)",
                  user.uid);
  return user;
}

std::optional<std::string> Accounts::BoundAccount(const std::string& playerHash) {
  pqxx::result r =
      tx_.exec_params("SELECT uid FROM credentials WHERE provider = $1 AND player_hash = $2",
                      kProvider, playerHash);
  if (r.empty()) return std::nullopt;
  return r[0][0].as<std::string>();
}

// Takes the hash, not the player id itself. Callers hold the player's lock and have seen that no
// binding exists.
void Accounts::Bind(const std::string& playerHash, const std::string& uid) {
  tx_.exec_params("INSERT INTO credentials (provider, player_hash, uid) VALUES ($1, $2, $3)",
                  kProvider, playerHash, uid);
}

services::User Accounts::SignInWithCredential(const std::string& playerId,
                                              const std::string& displayName) {
  std::string hash = crypto::Sha256Hex(playerId);
  // Two devices of one player signing in at once: the lock makes the second wait
  // and find the account the first made.
  tx_.exec_params("SELECT pg_advisory_xact_lock(hashtext($1))", hash);
  if (auto uid = BoundAccount(hash)) {
    tx_.exec_params("UPDATE accounts SET display_name = $1 WHERE uid = $2", displayName, *uid);
    return *Find(*uid);
  }
  services::User user{services::NewAccountId(), displayName, false};
  tx_.exec_params("INSERT INTO accounts (uid, display_name, anonymous) VALUES ($1, $2, false)",
                  user.uid, displayName);
  Bind(hash, user.uid);
  return user;
}

services::Ruled<services::User> Accounts::Link(const std::string& uid, const std::string& playerId,
                                               const std::string& displayName) {
  using R = services::Ruled<services::User>;
  std::string hash = crypto::Sha256Hex(playerId);
  tx_.exec_params("SELECT pg_advisory_xact_lock(hashtext($1))", hash);
  auto holder = BoundAccount(hash);
  // When uid itself already holds the player, neither refusal applies and the call only refreshes
  // the display name, so linking twice is harmless.
  if (holder && *holder != uid)
    return R::Refuse(services::RefusalKind::Conflict, "the credential belongs to another account");
  if (!holder) {
    // The other direction of the one-to-one rule: the player is free, but uid may already carry a
    // different one.
    pqxx::result bound = tx_.exec_params(
        "SELECT 1 FROM credentials WHERE provider = $1 AND uid = $2", kProvider, uid);
    if (!bound.empty())
      return R::Refuse(services::RefusalKind::Conflict, "the account is bound to another player");
    Bind(hash, uid);
  }
  tx_.exec_params("UPDATE accounts SET display_name = $1, anonymous = false WHERE uid = $2",
                  displayName, uid);
  return R::Answer(*Find(uid));
}

SessionTokens Accounts::NewTokens() const {
  return {crypto::RandomHex(32), crypto::RandomHex(32), accessLifetime_.count()};
}

// The plain tokens exist only in the returned value; the row gets their hashes, so they cannot be
// read back later.
SessionTokens Accounts::OpenSession(const std::string& uid) {
  SessionTokens t = NewTokens();
  tx_.exec_params(
      "INSERT INTO sessions (access_hash, renewal_hash, uid, access_expires)"
      " VALUES ($1, $2, $3, now() + make_interval(secs => $4))",
      crypto::Sha256Hex(t.access), crypto::Sha256Hex(t.renewal), uid, t.expiresIn);
  // Runs after the insert so that the new session counts towards the limit. With 16 sessions
  // stored, a seventeenth pushes out the oldest.
  tx_.exec_params(
      "DELETE FROM sessions WHERE uid = $1 AND access_hash NOT IN"
      " (SELECT access_hash FROM sessions WHERE uid = $1 ORDER BY created DESC LIMIT $2)",
      uid, kSessionsKept);
  return t;
}

void Accounts::CloseSession(const std::string& renewal) {
  // Matches only the current renewal token; one that has already been moved to previous closes
  // nothing.
  tx_.exec_params("DELETE FROM sessions WHERE renewal_hash = $1", crypto::Sha256Hex(renewal));
}

std::optional<std::string> Accounts::AccessAccount(const std::string& access) {
  std::string hash = crypto::Sha256Hex(access);
  pqxx::result r = tx_.exec_params(
      "SELECT uid, used FROM sessions WHERE access_hash = $1 AND access_expires > now()", hash);
  if (r.empty()) return std::nullopt;
  // The first use ends the replaced pair's second chance; later uses write nothing.
  if (!r[0][1].as<bool>())
    tx_.exec_params("UPDATE sessions SET used = true WHERE access_hash = $1", hash);
  return r[0][0].as<std::string>();
}

// Does not look at access_expires: a renewal token outlives the access token it came with. The
// condition is the same as in Renew, so both accept the same tokens.
std::optional<std::string> Accounts::RenewalAccount(const std::string& renewal) {
  std::string hash = crypto::Sha256Hex(renewal);
  pqxx::result r = tx_.exec_params(
      "SELECT uid FROM sessions WHERE renewal_hash = $1 OR (previous_renewal_hash = $1 AND NOT "
      "used)",
      hash);
  if (r.empty()) return std::nullopt;
  return r[0][0].as<std::string>();
}

std::optional<std::pair<std::string, SessionTokens>> Accounts::Renew(const std::string& renewal) {
  std::string hash = crypto::Sha256Hex(renewal);
  SessionTokens t = NewTokens();
  // The current renewal token moves to previous; the replaced one, presented again
  // while the pair it got is unused, keeps its place as previous.
  pqxx::result r = tx_.exec_params(
      "UPDATE sessions SET access_hash = $2, renewal_hash = $3,"
      " previous_renewal_hash = CASE WHEN renewal_hash = $1 THEN $1 ELSE previous_renewal_hash END,"
      " access_expires = now() + make_interval(secs => $4), used = false"
      " WHERE renewal_hash = $1 OR (previous_renewal_hash = $1 AND NOT used) RETURNING uid",
      hash, crypto::Sha256Hex(t.access), crypto::Sha256Hex(t.renewal), t.expiresIn);
  if (r.empty()) return std::nullopt;
  return std::make_pair(r[0][0].as<std::string>(), t);
}

}  // namespace server
