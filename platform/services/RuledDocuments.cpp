#include "platform/services/RuledDocuments.h"

#include "platform/services/AccessRules.h"
#include "platform/services/NameCheck.h"
#include "platform/services/QueryOrder.h"
#include "platform/services/ValueCodec.h"

namespace services {

std::string RuledDocuments::CheckPath(const std::string& collection, const std::string& id) {
  if (auto why = CheckName("collection name", collection); !why.empty()) return why;
  return CheckName("document id", id);
}

std::string RuledDocuments::CheckWrite(const ValueMap& fields) {
  if (auto why = CheckFields(fields); !why.empty()) return why;
  if (EncodeDocument(fields).size() > kMaxDocumentBytes) return "document is larger than 1 MiB";
  return "";
}

TaskResult<DocumentSnapshot> RuledDocuments::Get(const std::string& uid,
                                                 const std::string& collection,
                                                 const std::string& id) {
  using R = TaskResult<DocumentSnapshot>;
  if (auto why = CheckPath(collection, id); !why.empty()) return R::Fault(why);
  if (!IsAllowed(Access::Read, collection, id, uid)) return R::Fault(kPermissionDenied);
  DocumentSnapshot snapshot{collection, id, false, {}};
  if (auto fields = store_.Get(collection, id)) {
    snapshot.exists = true;
    snapshot.fields = std::move(*fields);
  }
  return R::Success(std::move(snapshot));
}

TaskResult<Done> RuledDocuments::Set(const std::string& uid, const std::string& collection,
                                     const std::string& id, const ValueMap& fields) {
  using R = TaskResult<Done>;
  if (auto why = CheckPath(collection, id); !why.empty()) return R::Fault(why);
  if (!IsAllowed(Access::Write, collection, id, uid)) return R::Fault(kPermissionDenied);
  if (auto why = CheckWrite(fields); !why.empty()) return R::Fault(why);
  store_.Put(collection, id, fields);
  return R::Success({});
}

TaskResult<Done> RuledDocuments::Create(const std::string& uid, const std::string& collection,
                                        const std::string& id, const ValueMap& fields) {
  using R = TaskResult<Done>;
  if (auto why = CheckPath(collection, id); !why.empty()) return R::Fault(why);
  if (!IsAllowed(Access::Write, collection, id, uid)) return R::Fault(kPermissionDenied);
  if (auto why = CheckWrite(fields); !why.empty()) return R::Fault(why);
  if (!store_.Insert(collection, id, fields)) return R::Fault("document already exists");
  return R::Success({});
}

TaskResult<Done> RuledDocuments::Delete(const std::string& uid, const std::string& collection,
                                        const std::string& id) {
  using R = TaskResult<Done>;
  if (auto why = CheckPath(collection, id); !why.empty()) return R::Fault(why);
  if (!IsAllowed(Access::Delete, collection, id, uid)) return R::Fault(kPermissionDenied);
  store_.Remove(collection, id);
  return R::Success({});
}

TaskResult<std::vector<DocumentSnapshot>> RuledDocuments::Query(const std::string& uid,
                                                                const std::string& collection,
                                                                const std::vector<OrderBy>& order,
                                                                size_t limit) {
  using R = TaskResult<std::vector<DocumentSnapshot>>;
  if (auto why = CheckName("collection name", collection); !why.empty()) return R::Fault(why);
  for (const OrderBy& o : order)
    if (auto why = CheckName("field name", o.field); !why.empty()) return R::Fault(why);
  if (!IsAllowed(Access::Query, collection, "", uid)) return R::Fault(kPermissionDenied);
  std::vector<DocumentSnapshot> all;
  for (auto& [id, fields] : store_.List(collection))
    all.push_back({collection, id, true, std::move(fields)});
  return R::Success(OrderDocuments(std::move(all), order, limit));
}

}  // namespace services
