/*
 * Decides by collection name whether an account may perform an access; a collection not listed is
 * refused.
 */
#include "platform/services/AccessRules.h"

#include "platform/services/RankEntry.h"

namespace services {

bool IsAllowed(Access access, std::string_view collection, std::string_view id,
               std::string_view uid) {
  // Comes first, because an empty id would equal an empty uid below.
  if (uid.empty()) return false;
  bool reads = access == Access::Read || access == Access::Query;
  if (collection == "version" || collection == "event") return reads;
  if (collection == "banned") return access == Access::Read && id == uid;
  if (collection == "cloud") return access != Access::Query && id == uid;
  if (collection == "rank") return reads || RankSlotOf(id, uid).has_value();
  return false;
}

}  // namespace services
