/*
 * Keeps accounts, sessions, documents and analytics events in one SQLite file. Opening it checks
 * whose file it is, turns on write-ahead logging, creates the first tables and then migrates them,
 * and the other members rely on that finished schema. Player ids and session tokens are stored and
 * looked up as SHA-256 hashes. Rank entries have a table of their own with sort columns, and the
 * document members choose between it and the general table by collection name. Account changes of
 * several steps run in a transaction, and SQLite's errors leave as StoreError.
 */
#include "platform/services/EmbeddedStore.h"

#include <openssl/rand.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"
#include "platform/services/EventCodec.h"
#include "platform/services/ValueCodec.h"
#include "platform/sqlite/Error.h"
#include "platform/sqlite/Statement.h"
#include "platform/sqlite/Transaction.h"

namespace services {
namespace {

// Whole seconds since the Unix epoch. Rows written within one second get equal times, so an order
// by time needs a second key, as in Accounts().
int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Expects uid, display_name and anonymous as the first three columns, in that order; the SELECTs
// in FindAccount and Accounts have to keep to it.
User ReadUser(const sqlite::Statement& s) {
  return User{s.Text(0), s.Text(1), s.Int(2) != 0};
}

// Failures of SQLite itself leave the store as StoreError, like its own refusals, with
// SQLite's reason. Every public member's body is wrapped so.
[[noreturn]] void Refuse(const sqlite::Error& e) {
  throw StoreError(e.message());
}

// Another process (a second data folder on the same backend file) may hold the lock
// briefly, hence the wait.
sqlite::Connection OpenFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error code is ignored on purpose: if the folder could not be made, opening the file fails
  // next and that error is reported.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  try {
    sqlite::Connection db(file, sqlite::Open::CreateOwnerOnly, sqlite::Threads::Several);
    db.SetBusyTimeout(std::chrono::milliseconds(3000));
    return db;
  } catch (const sqlite::Error& e) {
    throw StoreError(e.what());
  }
}

[[noreturn]] void Unusable(const std::filesystem::path& file, const std::string& why) {
  throw StoreError("backend file " + file.string() + " cannot be used: " + why);
}

}  // namespace

std::string NewAccountId() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string id;
  while (id.size() < 28) {
    // A batch usually suffices: 28 letters are needed from 32 bytes, so up to four may be dropped
    // before another batch is drawn. A byte of 130 gives 130 % 62 = 6, the letter G.
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw StoreError("no random bytes for an account id");
    // 62 * 4 = 248: bytes above it are dropped so every letter is equally likely.
    for (unsigned char b : bytes)
      if (b < 248 && id.size() < 28) id += kAlphabet[b % 62];
  }
  return id;
}

EmbeddedStore::EmbeddedStore(const std::filesystem::path& file) : db_(OpenFile(file)) {
  try {
    // This has to come first, because switching the log mode and creating tables both write to the
    // file, and a database of another program must stay as it is.
    CheckOwnership();
    db_.UseWriteAheadLog(sqlite::Durability::Full);
    CreateSchema();
    Migrate();
  } catch (const StoreError& e) {
    Unusable(file, e.what());
  } catch (const sqlite::Error& e) {
    Unusable(file, e.message());
  }
}

// A new, empty file becomes ours; any other SQLite file is left alone.
void EmbeddedStore::CheckOwnership() {
  sqlite::Statement id(db_, "PRAGMA application_id");
  // SQLite reports 0 for a file whose id was never set, so 0 alone does not prove the file is new.
  // With id 0 and no tables it is claimed; with id 0 and three tables it is refused, as is any
  // other foreign id.
  int64_t owner = id.Step() ? id.Int(0) : 0;
  if (owner == kApplicationId) return;
  sqlite::Statement tables(db_, "SELECT count(*) FROM sqlite_master");
  if (owner != 0 || (tables.Step() && tables.Int(0) != 0))
    throw StoreError("it is not a backend file");
  // The number must equal kApplicationId. Otherwise the next start would find an id that is
  // neither 0 nor ours and refuse the file.
  db_.Execute("PRAGMA application_id = 1363299141");
}

// These are the tables as they were at version 0, and this runs at every start, doing nothing
// where they exist. A column added here would not reach existing files, so changes of shape belong
// in Migrate().
void EmbeddedStore::CreateSchema() {
  db_.Execute(
      "CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, display_name TEXT NOT NULL,"
      " anonymous INTEGER NOT NULL, created INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS credentials (provider TEXT NOT NULL, player_id TEXT NOT NULL,"
      " uid TEXT NOT NULL, PRIMARY KEY (provider, player_id));"
      "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL,"
      " body TEXT NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (collection, id));"
      "CREATE TABLE IF NOT EXISTS analytics_events (seq INTEGER PRIMARY KEY AUTOINCREMENT,"
      " uid TEXT NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL, logged INTEGER NOT "
      "NULL);");
}

// Version 1: secrets only as hashes, sessions with tokens, rank entries in an index.
void EmbeddedStore::Migrate() {
  sqlite::Statement version(db_, "PRAGMA user_version");
  // A file just created also reports version 0, so new and old files go through the same steps
  // below.
  int64_t at = version.Step() ? version.Int(0) : 0;
  if (at > kSchemaVersion) throw StoreError("a newer version of the game made it");
  if (at == kSchemaVersion) return;
  // The new tables, the moved data and the version number are committed together. An interrupted
  // run leaves version 0 with the old shape, so the next start can repeat it; a half-finished one
  // would fail on the column that already exists.
  sqlite::Transaction tx(db_);
  // Accounts that already exist start with session_issued = 0, which is what lets
  // ConvertBareSession accept each of them once.
  db_.Execute(
      "ALTER TABLE accounts ADD COLUMN session_issued INTEGER NOT NULL DEFAULT 0;"
      "CREATE TABLE sessions (token_hash TEXT PRIMARY KEY, uid TEXT NOT NULL,"
      " created INTEGER NOT NULL);"
      "CREATE TABLE rank_entries (id TEXT PRIMARY KEY, level INTEGER NOT NULL,"
      " exp INTEGER NOT NULL, combat INTEGER NOT NULL, time TEXT NOT NULL, body TEXT NOT NULL,"
      " updated INTEGER NOT NULL);"
      "CREATE INDEX rank_by_level ON rank_entries (level DESC, exp DESC, time, id);"
      "CREATE INDEX rank_by_combat ON rank_entries (combat DESC, time, id);");
  // The ids are collected and the SELECT is finished before anything is updated. Since player_id
  // is part of the key, changing it during the walk could bring a row up again and hash it twice.
  std::vector<std::pair<std::string, std::string>> players;
  {
    sqlite::Statement s(db_, "SELECT provider, player_id FROM credentials");
    while (s.Step()) players.emplace_back(s.Text(0), s.Text(1));
  }
  for (const auto& [provider, player] : players) {
    sqlite::Statement s(db_,
                        "UPDATE credentials SET player_id = ?1 WHERE provider = ?2 AND player_id "
                        "= ?3");
    // This is the same hash that BoundAccount computes for a lookup, so existing bindings still
    // find their accounts.
    s.Bind(1, crypto::Sha256Hex(player)).Bind(2, provider).Bind(3, player);
    s.Run();
  }
  // Needs the rank_entries table created above, since PutRank writes into it.
  MoveRankEntries();
  db_.Execute("PRAGMA user_version = 1");
  tx.Commit();
}

// Entries in the rank shape move to their table; any other stays where it was, out
// of the boards.
void EmbeddedStore::MoveRankEntries() {
  std::vector<std::pair<std::string, std::string>> rows;
  {
    sqlite::Statement s(db_, "SELECT id, body FROM documents WHERE collection = 'rank'");
    while (s.Step()) rows.emplace_back(s.Text(0), s.Text(1));
  }
  for (const auto& [id, body] : rows) {
    auto fields = DecodeDocument(body);
    // The id is split at its last underscore, so an account id may contain underscores itself:
    // "ab_cd_2" belongs to "ab_cd".
    auto cut = id.rfind('_');
    // PutRank makes the same checks but throws, which would stop the whole migration. Testing
    // first turns an unfit or unreadable entry into one that is skipped.
    if (!fields || cut == std::string::npos || !RankSlotOf(id, id.substr(0, cut)) ||
        !CheckRankEntry(*fields, id.substr(0, cut)).empty())
      continue;
    PutRank(id, *fields, body, true);
    sqlite::Statement drop(db_, "DELETE FROM documents WHERE collection = 'rank' AND id = ?1");
    drop.Bind(1, id);
    drop.Run();
  }
}

std::optional<User> EmbeddedStore::FindAccount(const std::string& uid) try {
  sqlite::Statement s(db_, "SELECT uid, display_name, anonymous FROM accounts WHERE uid = ?1");
  s.Bind(1, uid);
  if (!s.Step()) return std::nullopt;
  return ReadUser(s);
} catch (const sqlite::Error& e) {
  // Refuse does not return, so the handler needs no return value.
  Refuse(e);
}

std::vector<User> EmbeddedStore::Accounts() try {
  sqlite::Statement s(db_,
                      "SELECT uid, display_name, anonymous FROM accounts ORDER BY created, uid");
  std::vector<User> out;
  while (s.Step()) out.push_back(ReadUser(s));
  return out;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// A plain INSERT, so a uid that is already taken raises an error and overwrites no account.
// session_issued keeps its default of 0 until OpenSession sets it.
void EmbeddedStore::InsertAccount(const User& user) {
  sqlite::Statement s(db_,
                      "INSERT INTO accounts (uid, display_name, anonymous, created)"
                      " VALUES (?1, ?2, ?3, ?4)");
  s.Bind(1, user.uid).Bind(2, user.displayName).Bind(3, int64_t{user.anonymous}).Bind(4, Now());
  s.Run();
}

User EmbeddedStore::CreateAnonymous() try {
  User user{NewAccountId(), "", true};
  InsertAccount(user);
  return user;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// Gives the uid in the binding without checking that its account still exists;
// SignInWithCredential does that itself.
std::optional<std::string> EmbeddedStore::BoundAccount(const std::string& playerId) {
  sqlite::Statement s(db_, "SELECT uid FROM credentials WHERE provider = ?1 AND player_id = ?2");
  s.Bind(1, kProvider).Bind(2, crypto::Sha256Hex(playerId));
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

// What comes back is the stored hash, not the player id. Link only asks whether there is one.
std::optional<std::string> EmbeddedStore::BoundPlayer(const std::string& uid) {
  sqlite::Statement s(db_, "SELECT player_id FROM credentials WHERE provider = ?1 AND uid = ?2");
  s.Bind(1, kProvider).Bind(2, uid);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

// The primary key on provider and player_id makes a second binding of the same player fail, so
// callers look for an existing one first.
void EmbeddedStore::Bind(const std::string& playerId, const std::string& uid) {
  sqlite::Statement s(db_,
                      "INSERT INTO credentials (provider, player_id, uid) VALUES (?1, ?2, ?3)");
  s.Bind(1, kProvider).Bind(2, crypto::Sha256Hex(playerId)).Bind(3, uid);
  s.Run();
}

// A known player gets the account back with the display name refreshed; an unknown one gets a new
// account that is not anonymous. The account and its binding are committed together, so neither is
// left without the other.
User EmbeddedStore::SignInWithCredential(const PlatformCredential& credential) try {
  sqlite::Transaction tx(db_);
  User user;
  if (auto uid = BoundAccount(credential.playerId); uid && FindAccount(*uid)) {
    sqlite::Statement s(db_, "UPDATE accounts SET display_name = ?1 WHERE uid = ?2");
    s.Bind(1, credential.displayName).Bind(2, *uid);
    s.Run();
    // Read again after the update so that the returned user carries the new name.
    user = *FindAccount(*uid);
  } else {
    // The binding points to an account that is gone. It has to be removed first, or the INSERT in
    // Bind would collide with it.
    if (uid) {
      sqlite::Statement drop(db_, "DELETE FROM credentials WHERE provider = ?1 AND player_id = ?2");
      drop.Bind(1, kProvider).Bind(2, crypto::Sha256Hex(credential.playerId));
      drop.Run();
    }
    user = User{NewAccountId(), credential.displayName, false};
    InsertAccount(user);
    Bind(credential.playerId, user.uid);
  }
  tx.Commit();
  return user;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// Turns a guest into a bound account under the same uid. Linking the player it already has only
// refreshes the name. The refusals all come before the first write.
User EmbeddedStore::Link(const std::string& uid, const PlatformCredential& credential) try {
  sqlite::Transaction tx(db_);
  if (!FindAccount(uid)) throw StoreError("the account does not exist");
  auto holder = BoundAccount(credential.playerId);
  if (holder && *holder != uid) throw StoreError("the credential belongs to another account");
  if (!holder) {
    // The table's key would allow several players for one uid, so the rule of one player per
    // account is kept here.
    if (BoundPlayer(uid)) throw StoreError("the account is bound to another player");
    Bind(credential.playerId, uid);
  }
  sqlite::Statement s(db_, "UPDATE accounts SET display_name = ?1, anonymous = 0 WHERE uid = ?2");
  s.Bind(1, credential.displayName).Bind(2, uid);
  s.Run();
  User user = *FindAccount(uid);
  tx.Commit();
  return user;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// The returned token is the only plain copy, as the table receives just its hash. The caller has
// to keep it, because it cannot be read back from the store.
std::string EmbeddedStore::OpenSession(const std::string& uid) try {
  std::string token = crypto::RandomHex(32);
  sqlite::Transaction tx(db_);
  sqlite::Statement s(db_, "INSERT INTO sessions (token_hash, uid, created) VALUES (?1, ?2, ?3)");
  s.Bind(1, crypto::Sha256Hex(token)).Bind(2, uid).Bind(3, Now());
  s.Run();
  // Set in the same transaction as the session row, and not cleared by CloseSession. An account
  // that has once had a session therefore stays closed to ConvertBareSession.
  sqlite::Statement mark(db_, "UPDATE accounts SET session_issued = 1 WHERE uid = ?1");
  mark.Bind(1, uid);
  mark.Run();
  tx.Commit();
  return token;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

std::optional<User> EmbeddedStore::SessionAccount(const std::string& token) try {
  if (token.empty()) return std::nullopt;
  sqlite::Statement s(db_, "SELECT uid FROM sessions WHERE token_hash = ?1");
  s.Bind(1, crypto::Sha256Hex(token));
  if (!s.Step()) return std::nullopt;
  // A session whose account no longer exists gives nullopt, the same answer as an unknown token.
  return FindAccount(s.Text(0));
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// A token with no session deletes no row and is not an error.
void EmbeddedStore::CloseSession(const std::string& token) try {
  sqlite::Statement s(db_, "DELETE FROM sessions WHERE token_hash = ?1");
  s.Bind(1, crypto::Sha256Hex(token));
  s.Run();
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// Gives a token to an account that has never had a session, and nullopt to an unknown uid or one
// already marked. A second call with the same uid returns nullopt, because OpenSession set the
// mark during the first.
std::optional<std::string> EmbeddedStore::ConvertBareSession(const std::string& uid) try {
  sqlite::Statement s(db_, "SELECT session_issued FROM accounts WHERE uid = ?1");
  s.Bind(1, uid);
  if (!s.Step() || s.Int(0) != 0) return std::nullopt;
  return OpenSession(uid);
} catch (const sqlite::Error& e) {
  Refuse(e);
}

std::optional<ValueMap> EmbeddedStore::Get(const std::string& collection,
                                           const std::string& id) try {
  // The rank query has no ?1 but still numbers the id ?2, so the same Bind serves both statements.
  // Remove relies on this too.
  bool rank = collection == kRankCollection;
  sqlite::Statement s(db_, rank ? "SELECT body FROM rank_entries WHERE id = ?2"
                                : "SELECT body FROM documents WHERE collection = ?1 AND id = ?2");
  if (!rank) s.Bind(1, collection);
  s.Bind(2, id);
  if (!s.Step()) return std::nullopt;
  auto fields = DecodeDocument(s.Text(0));
  // A missing document is nullopt, while an unreadable one throws, so a caller cannot take damage
  // for absence.
  if (!fields) throw StoreError("document " + collection + "/" + id + " is damaged");
  return fields;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// Checks the id and the fields before writing, so that every row in rank_entries can be ordered
// and shown. Put, Insert and the migration all write through here.
void EmbeddedStore::PutRank(const std::string& id, const ValueMap& fields, const std::string& body,
                            bool replace) {
  auto cut = id.rfind('_');
  std::string owner = cut == std::string::npos ? std::string() : id.substr(0, cut);
  if (!RankSlotOf(id, owner)) throw StoreError("a rank entry's id is an account id, _ and 0 to 2");
  if (auto why = CheckRankEntry(fields, owner); !why.empty()) throw StoreError(why);
  // The sort keys are copied into columns because an index cannot order by what is inside the
  // encoded body. One statement writes both, so they change together; body must be the encoding of
  // the same fields.
  RankKeys keys = RankKeysOf(fields);
  // With replace, an existing entry gets new keys, body and time. Without it the row is left
  // untouched and no error is raised, which Insert detects by the count of changed rows.
  sqlite::Statement s(db_, std::string("INSERT INTO rank_entries (id, level, exp, combat, time,"
                                       " body, updated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)") +
                               (replace ? " ON CONFLICT (id) DO UPDATE SET level = excluded.level,"
                                          " exp = excluded.exp, combat = excluded.combat,"
                                          " time = excluded.time, body = excluded.body,"
                                          " updated = excluded.updated"
                                        : " ON CONFLICT (id) DO NOTHING"));
  s.Bind(1, id).Bind(2, keys.level).Bind(3, keys.exp).Bind(4, keys.combat).Bind(5, keys.time);
  s.Bind(6, body).Bind(7, Now());
  s.Run();
}

void EmbeddedStore::Put(const std::string& collection, const std::string& id,
                        const ValueMap& fields) {
  Put(collection, id, fields, EncodeDocument(fields));
}

void EmbeddedStore::Put(const std::string& collection, const std::string& id,
                        const ValueMap& fields, const std::string& body) try {
  if (collection == kRankCollection) {
    PutRank(id, fields, body, true);
    return;
  }
  // One statement both creates and overwrites, so there is no need to look first whether the
  // document exists.
  sqlite::Statement s(
      db_,
      "INSERT INTO documents (collection, id, body, updated) VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body,"
      " updated = excluded.updated");
  s.Bind(1, collection).Bind(2, id).Bind(3, body).Bind(4, Now());
  s.Run();
} catch (const sqlite::Error& e) {
  Refuse(e);
}

bool EmbeddedStore::Insert(const std::string& collection, const std::string& id,
                           const ValueMap& fields, const std::string& body) try {
  if (collection == kRankCollection) {
    PutRank(id, fields, body, false);
    // Must be read before any other write on this connection: 1 means the row was added, 0 that
    // the id was already taken.
    return db_.Changes() > 0;
  }
  sqlite::Statement s(
      db_,
      "INSERT INTO documents (collection, id, body, updated) VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT (collection, id) DO NOTHING");
  s.Bind(1, collection).Bind(2, id).Bind(3, body).Bind(4, Now());
  s.Run();
  return db_.Changes() > 0;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// Removing a document that does not exist succeeds without changing anything.
void EmbeddedStore::Remove(const std::string& collection, const std::string& id) try {
  bool rank = collection == kRankCollection;
  sqlite::Statement s(db_, rank ? "DELETE FROM rank_entries WHERE id = ?2"
                                : "DELETE FROM documents WHERE collection = ?1 AND id = ?2");
  if (!rank) s.Bind(1, collection);
  s.Bind(2, id);
  s.Run();
} catch (const sqlite::Error& e) {
  Refuse(e);
}

// At equal level, exp 70 stands before exp 50; if exp is equal too, the smaller time text comes
// first, then the smaller id. A change to either ORDER BY needs the matching index changed as
// well, or SQLite has to sort the table for each read.
std::vector<DocumentSnapshot> EmbeddedStore::Board(RankBoard board, size_t limit) try {
  // The orders of the two indexes, which SQLite walks instead of sorting.
  sqlite::Statement s(db_, board == RankBoard::Level
                               ? "SELECT id, body FROM rank_entries"
                                 " ORDER BY level DESC, exp DESC, time, id LIMIT ?1"
                               : "SELECT id, body FROM rank_entries"
                                 " ORDER BY combat DESC, time, id LIMIT ?1");
  s.Bind(1, static_cast<int64_t>(limit));
  std::vector<DocumentSnapshot> out;
  while (s.Step()) {
    auto fields = DecodeDocument(s.Text(1));
    // One unreadable entry fails the whole read, so a board is never returned with a silent gap.
    if (!fields) throw StoreError("document rank/" + s.Text(0) + " is damaged");
    out.push_back({kRankCollection, s.Text(0), true, std::move(*fields)});
  }
  return out;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

std::vector<std::pair<std::string, ValueMap>> EmbeddedStore::List(
    const std::string& collection) try {
  bool rank = collection == kRankCollection;
  sqlite::Statement s(db_,
                      rank ? "SELECT id, body FROM rank_entries ORDER BY id"
                           : "SELECT id, body FROM documents WHERE collection = ?1 ORDER BY id");
  if (!rank) s.Bind(1, collection);
  std::vector<std::pair<std::string, ValueMap>> out;
  while (s.Step()) {
    auto fields = DecodeDocument(s.Text(1));
    if (!fields) throw StoreError("document " + collection + "/" + s.Text(0) + " is damaged");
    out.emplace_back(s.Text(0), std::move(*fields));
  }
  return out;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

void EmbeddedStore::LogEvent(const std::string& uid, const AnalyticsEvent& event) try {
  std::string parameters;
  try {
    // The JSON library throws type_error for text that is not UTF-8. It is translated here because
    // the handler at the end of the function catches only SQLite's errors.
    parameters = EncodeEventParameters(event);
  } catch (const nlohmann::json::type_error&) {
    throw StoreError("an event parameter is not valid UTF-8");
  }
  sqlite::Statement s(db_,
                      "INSERT INTO analytics_events (uid, name, parameters, logged)"
                      " VALUES (?1, ?2, ?3, ?4)");
  s.Bind(1, uid).Bind(2, event.name).Bind(3, parameters).Bind(4, Now());
  s.Run();
} catch (const sqlite::Error& e) {
  Refuse(e);
}

std::vector<std::pair<std::string, AnalyticsEvent>> EmbeddedStore::Events() try {
  // Ordered by seq, the order of insertion, since the logged time in whole seconds could not
  // separate events of the same second.
  sqlite::Statement s(db_, "SELECT uid, name, parameters FROM analytics_events ORDER BY seq");
  std::vector<std::pair<std::string, AnalyticsEvent>> out;
  while (s.Step()) out.emplace_back(s.Text(0), DecodeEvent(s.Text(1), s.Text(2)));
  return out;
} catch (const sqlite::Error& e) {
  Refuse(e);
}

}  // namespace services
