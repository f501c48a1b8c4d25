/*
 * Stores encoded bodies in PostgreSQL: rank entries in rank_entries, with their sort keys copied
 * into columns, other collections in documents, and events in analytics_events. The collection
 * name picks the table. Get, List and Board decode what they read, while writes store the body as
 * given and use the fields only for rank entries. Nothing here commits, so a write lasts only if
 * the owner of the transaction commits it.
 */
#include "server/PgDocuments.h"

#include "platform/services/EventCodec.h"
#include "platform/services/StoreError.h"
#include "platform/services/ValueCodec.h"

namespace server {
namespace {

using services::kRankCollection;

// Throws on a body that does not decode, so that a damaged document is not taken for a missing
// one, which Get reports as nullopt.
services::ValueMap Decoded(const std::string& collection, const std::string& id,
                           const std::string& body) {
  auto fields = services::DecodeDocument(body);
  if (!fields) throw services::StoreError("document " + collection + "/" + id + " is damaged");
  return std::move(*fields);
}

}  // namespace

// A rank entry is found by its id alone, other documents by collection and id together.
std::optional<std::string> PgDocuments::Body(const std::string& collection, const std::string& id) {
  pqxx::result r =
      collection == kRankCollection
          ? tx_.exec_params("SELECT body FROM rank_entries WHERE id = $1", id)
          : tx_.exec_params("SELECT body FROM documents WHERE collection = $1 AND id = $2",
                            collection, id);
  if (r.empty()) return std::nullopt;
  return r[0][0].as<std::string>();
}

std::optional<services::ValueMap> PgDocuments::Get(const std::string& collection,
                                                   const std::string& id) {
  auto body = Body(collection, id);
  if (!body) return std::nullopt;
  return Decoded(collection, id, *body);
}

// Checks and writes a rank entry for both Put and Insert, and returns whether a row was written.
// The caller must pass fields and body that describe the same entry, since the columns come from
// one and later reads from the other.
bool PgDocuments::PutRank(const std::string& id, const services::ValueMap& fields,
                          const std::string& body, bool replace) {
  // Cuts at the last underscore, so an account id may hold underscores itself: "a_b_2" gives the
  // owner "a_b". An id without one gives an empty owner.
  auto cut = id.rfind('_');
  std::string owner = cut == std::string::npos ? std::string() : id.substr(0, cut);
  if (!services::RankSlotOf(id, owner))
    throw services::StoreError("a rank entry's id is an account id, _ and 0 to 2");
  if (auto why = services::CheckRankEntry(fields, owner); !why.empty())
    throw services::StoreError(why);
  // Taken only after the checks have passed. The keys stand beside the body so that Board can sort
  // in SQL without decoding.
  services::RankKeys k = services::RankKeysOf(fields);
  std::string sql =
      "INSERT INTO rank_entries (id, level, exp, combat, time, body, updated)"
      " VALUES ($1, $2, $3, $4, $5, $6, now())";
  sql += replace ? " ON CONFLICT (id) DO UPDATE SET level = excluded.level, exp = excluded.exp,"
                   " combat = excluded.combat, time = excluded.time, body = excluded.body,"
                   " updated = excluded.updated"
                 : " ON CONFLICT (id) DO NOTHING";
  pqxx::result r = tx_.exec_params(sql, id, k.level, k.exp, k.combat, k.time, body);
  // An existing id under DO NOTHING affects 0 rows and gives false; an insert or an update affects
  // 1.
  return r.affected_rows() > 0;
}

void PgDocuments::Put(const std::string& collection, const std::string& id,
                      const services::ValueMap& fields, const std::string& body) {
  // This path can throw StoreError for a bad id or bad fields; the other collections take the body
  // without looking at the fields.
  if (collection == kRankCollection) {
    PutRank(id, fields, body, true);
    return;
  }
  tx_.exec_params(
      "INSERT INTO documents (collection, id, body, updated) VALUES ($1, $2, $3, now())"
      " ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body, updated = now()",
      collection, id, body);
}

// Returns false when the id is taken and leaves the stored row as it was. The conflict clause
// decides this in one statement, so two transactions inserting the same id cannot both commit with
// true, as they could after a separate read.
bool PgDocuments::Insert(const std::string& collection, const std::string& id,
                         const services::ValueMap& fields, const std::string& body) {
  if (collection == kRankCollection) return PutRank(id, fields, body, false);
  pqxx::result r = tx_.exec_params(
      "INSERT INTO documents (collection, id, body, updated) VALUES ($1, $2, $3, now())"
      " ON CONFLICT (collection, id) DO NOTHING",
      collection, id, body);
  return r.affected_rows() > 0;
}

// Removing an id that is not there deletes no rows and is no error.
void PgDocuments::Remove(const std::string& collection, const std::string& id) {
  if (collection == kRankCollection)
    tx_.exec_params("DELETE FROM rank_entries WHERE id = $1", id);
  else
    tx_.exec_params("DELETE FROM documents WHERE collection = $1 AND id = $2", collection, id);
}

// Best entries first: at level 10, 500 exp comes before 400, and with equal exp the smaller time
// wins. The id settles what is still tied, which keeps the order the same from call to call. One
// damaged body makes the whole call throw.
std::vector<services::DocumentSnapshot> PgDocuments::Board(services::RankBoard board,
                                                           size_t limit) {
  // The orders of the two indexes, which the planner walks instead of sorting.
  pqxx::result r = tx_.exec_params(
      board == services::RankBoard::Level
          ? "SELECT id, body FROM rank_entries ORDER BY level DESC, exp DESC, time, id LIMIT $1"
          : "SELECT id, body FROM rank_entries ORDER BY combat DESC, time, id LIMIT $1",
      static_cast<int64_t>(limit));
  std::vector<services::DocumentSnapshot> out;
  for (const auto& row : r) {
    std::string id = row[0].as<std::string>();
    out.push_back(
        {kRankCollection, id, true, Decoded(kRankCollection, id, row[1].as<std::string>())});
  }
  return out;
}

// Adds a row on each call. The insert leaves seq to the table, and Events later sorts by it.
void PgDocuments::LogEvent(const std::string& uid, const services::AnalyticsEvent& event) {
  tx_.exec_params("INSERT INTO analytics_events (uid, name, parameters) VALUES ($1, $2, $3)", uid,
                  event.name, services::EncodeEventParameters(event));
}

// Loads the whole collection into memory. A damaged document throws, so a caller gets the full
// list or none.
std::vector<std::pair<std::string, services::ValueMap>> PgDocuments::List(
    const std::string& collection) {
  pqxx::result r =
      collection == kRankCollection
          ? tx_.exec("SELECT id, body FROM rank_entries ORDER BY id")
          : tx_.exec_params("SELECT id, body FROM documents WHERE collection = $1 ORDER BY id",
                            collection);
  std::vector<std::pair<std::string, services::ValueMap>> out;
  for (const auto& row : r) {
    std::string id = row[0].as<std::string>();
    out.emplace_back(id, Decoded(collection, id, row[1].as<std::string>()));
  }
  return out;
}

std::vector<std::pair<std::string, services::AnalyticsEvent>> PgDocuments::Events() {
  std::vector<std::pair<std::string, services::AnalyticsEvent>> out;
  // The loop keeps the query's result alive until it ends, and each row is copied out of it.
  for (const auto& row :
       tx_.exec("SELECT uid, name, parameters FROM analytics_events ORDER BY seq"))
    out.emplace_back(row[0].as<std::string>(),
                     services::DecodeEvent(row[1].as<std::string>(), row[2].as<std::string>()));
  return out;
}

}  // namespace server
