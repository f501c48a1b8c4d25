/*
 * Puts the rules in front of a document store: each operation runs its checks in order and reaches
 * the store's matching call only when none of them refuses. Names are checked first, then access
 * for the calling account, then, for writes and deletes, the ban, and last the content. The first
 * failing check decides the refusal the caller sees. Set and Create share one set of checks, which
 * also produces the encoded body they hand to the store.
 */
#include "platform/services/RuledDocuments.h"

#include "platform/services/AccessRules.h"
#include "platform/services/EventRules.h"
#include "platform/services/NameCheck.h"
#include "platform/services/StoreError.h"
#include "platform/services/ValueCodec.h"

namespace services {
namespace {

template <class T>
Ruled<T> Denied() {
  return Ruled<T>::Refuse(RefusalKind::PermissionDenied, kPermissionDenied);
}

template <class T>
Ruled<T> Invalid(std::string why) {
  return Ruled<T>::Refuse(RefusalKind::Invalid, std::move(why));
}

constexpr const char* kBanned = "the account is banned";

}  // namespace

std::string RuledDocuments::CheckPath(const std::string& collection, const std::string& id) {
  if (auto why = CheckName("collection name", collection); !why.empty()) return why;
  return CheckName("document id", id);
}

// The mere presence of a document under the account's id bans it; its fields are not looked at.
// The store is asked on each call, so a ban or its removal counts from the next write.
bool RuledDocuments::Banned(const std::string& uid) {
  return store_.Get("banned", uid).has_value();
}

Ruled<DocumentSnapshot> RuledDocuments::Get(const std::string& uid, const std::string& collection,
                                            const std::string& id) {
  if (auto why = CheckPath(collection, id); !why.empty()) return Invalid<DocumentSnapshot>(why);
  if (!IsAllowed(Access::Read, collection, id, uid)) return Denied<DocumentSnapshot>();
  DocumentSnapshot snapshot{collection, id, false, {}};
  // A missing document is an answer, not a refusal: the snapshot keeps its collection and id, with
  // exists false and no fields.
  if (auto fields = store_.Get(collection, id)) {
    snapshot.exists = true;
    snapshot.fields = std::move(*fields);
  }
  return Ruled<DocumentSnapshot>::Answer(std::move(snapshot));
}

// The order matters: access is decided before the ban lookup and the encoding, so a caller without
// the right to write costs no store read and learns nothing about the content checks. The body may
// already be filled when a later check refuses, so callers must look at the refusal before using
// it.
Ruled<Done> RuledDocuments::CheckWrite(const std::string& uid, const std::string& collection,
                                       const std::string& id, const ValueMap& fields,
                                       std::string* body) {
  if (auto why = CheckPath(collection, id); !why.empty()) return Invalid<Done>(why);
  if (!IsAllowed(Access::Write, collection, id, uid)) return Denied<Done>();
  if (Banned(uid)) return Ruled<Done>::Refuse(RefusalKind::PermissionDenied, kBanned);
  if (auto why = CheckFields(fields); !why.empty()) return Invalid<Done>(why);
  // Fields can pass CheckFields and still fail to encode; the StoreError then becomes an Invalid
  // refusal instead of escaping to the caller.
  try {
    *body = EncodeDocument(fields);
  } catch (const StoreError& e) {
    return Invalid<Done>(e.what());
  }
  // The limit applies to the encoded form, so it can only be tested after encoding. A body of
  // exactly kMaxDocumentBytes still passes.
  if (body->size() > kMaxDocumentBytes)
    return Ruled<Done>::Refuse(RefusalKind::TooLarge, "document is larger than 1 MiB");
  // The owner passed here is the caller, so an entry whose "uid" names another account is refused
  // even where the path was allowed.
  if (collection == kRankCollection)
    if (auto why = CheckRankEntry(fields, uid); !why.empty()) return Invalid<Done>(why);
  return Ruled<Done>::Answer({});
}

Ruled<Done> RuledDocuments::Set(const std::string& uid, const std::string& collection,
                                const std::string& id, const ValueMap& fields) {
  std::string body;
  if (auto checked = CheckWrite(uid, collection, id, fields, &body); checked.refusal)
    return checked;
  store_.Put(collection, id, fields, body);
  return Ruled<Done>::Answer({});
}

Ruled<Done> RuledDocuments::Create(const std::string& uid, const std::string& collection,
                                   const std::string& id, const ValueMap& fields) {
  std::string body;
  if (auto checked = CheckWrite(uid, collection, id, fields, &body); checked.refusal)
    return checked;
  // Whether the document exists is left to Insert's own result. A separate lookup beforehand would
  // leave a gap in which another writer could create it.
  if (!store_.Insert(collection, id, fields, body))
    return Ruled<Done>::Refuse(RefusalKind::Conflict, "document already exists");
  return Ruled<Done>::Answer({});
}

Ruled<Done> RuledDocuments::Delete(const std::string& uid, const std::string& collection,
                                   const std::string& id) {
  if (auto why = CheckPath(collection, id); !why.empty()) return Invalid<Done>(why);
  if (!IsAllowed(Access::Delete, collection, id, uid)) return Denied<Done>();
  if (Banned(uid)) return Ruled<Done>::Refuse(RefusalKind::PermissionDenied, kBanned);
  // No lookup comes first, so the answer does not tell whether a document was there.
  store_.Remove(collection, id);
  return Ruled<Done>::Answer({});
}

Ruled<std::vector<DocumentSnapshot>> RuledDocuments::Query(const std::string& uid,
                                                           const std::string& collection,
                                                           const std::vector<OrderBy>& order,
                                                           size_t limit) {
  using Docs = std::vector<DocumentSnapshot>;
  if (auto why = CheckName("collection name", collection); !why.empty()) return Invalid<Docs>(why);
  for (const OrderBy& o : order)
    if (auto why = CheckName("field name", o.field); !why.empty()) return Invalid<Docs>(why);
  if (!IsAllowed(Access::Query, collection, "", uid)) return Denied<Docs>();
  // Any collection other than the rank one yields no board, so its queries are refused even when
  // the access rules allow them.
  auto board = collection == kRankCollection ? BoardOf(order) : std::nullopt;
  if (!board) return Invalid<Docs>("only the level and combat boards can be queried");
  // An out-of-range limit is refused rather than clamped: 20 passes, while 0 and 21 do not.
  if (limit < 1 || limit > kMaxBoardEntries) return Invalid<Docs>("a board lists 1 to 20 entries");
  return Ruled<Docs>::Answer(store_.Board(*board, limit));
}

Ruled<Done> RuledDocuments::LogEvent(const std::string& uid, const AnalyticsEvent& event) {
  // No access rule is consulted for events, so the empty uid has to be turned away here.
  if (uid.empty()) return Ruled<Done>::Refuse(RefusalKind::Unauthorized, "nobody is signed in");
  if (auto why = CheckEvent(event); !why.empty()) return Invalid<Done>(why);
  if (Banned(uid)) return Ruled<Done>::Refuse(RefusalKind::PermissionDenied, kBanned);
  store_.LogEvent(uid, event);
  return Ruled<Done>::Answer({});
}

}  // namespace services
