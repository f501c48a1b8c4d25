#pragma once

#include <chrono>
#include <optional>
#include <pqxx/pqxx>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Refusal.h"
#include "platform/services/User.h"

namespace server {

// A session's two tokens, 256 random bits each, which the database keeps only as
// their SHA-256: the access token for an hour's calls, the renewal token for a new
// pair.
struct SessionTokens {
  std::string access;
  std::string renewal;
  int64_t expiresIn = 0;  // seconds the access token lives
};

// Accounts, the games-platform players bound to them and their sessions, inside one
// transaction. A games-platform player id is the proof of the player (the desktop
// profile's id); it is kept only as SHA-256.
class Accounts {
 public:
  Accounts(pqxx::work& tx, std::chrono::seconds accessLifetime)
      : tx_(tx), accessLifetime_(accessLifetime) {}

  std::optional<services::User> Find(const std::string& uid);
  std::vector<services::User> All();
  services::User CreateAnonymous();
  // The account bound to the player, made with the display name when there is none;
  // the display name is brought up to date.
  services::User SignInWithCredential(const std::string& playerId, const std::string& displayName);
  // Binds the player to uid: a conflict when another account holds the player or uid
  // is bound to another player.
  services::Ruled<services::User> Link(const std::string& uid, const std::string& playerId,
                                       const std::string& displayName);

  // A new session of uid. The account keeps its 16 newest sessions.
  SessionTokens OpenSession(const std::string& uid);
  // Ends the session a renewal token belongs to (a device's session that a new
  // sign-in replaces); unknown tokens are ignored.
  void CloseSession(const std::string& renewal);
  // The account of a live access token.
  std::optional<std::string> AccessAccount(const std::string& access);
  // The account a renewal token belongs to, without renewing.
  std::optional<std::string> RenewalAccount(const std::string& renewal);
  // A new pair for the session of the renewal token, or none when it opens no
  // session. The pair just replaced may renew again while the new one is unused,
  // for the reply that carried the new one may have been lost.
  std::optional<std::pair<std::string, SessionTokens>> Renew(const std::string& renewal);

 private:
  void Bind(const std::string& playerId, const std::string& uid);
  std::optional<std::string> BoundAccount(const std::string& playerHash);
  SessionTokens NewTokens() const;

  pqxx::work& tx_;
  std::chrono::seconds accessLifetime_;
};

}  // namespace server
