#include "platform/services/AccessRules.h"

#include <algorithm>

namespace services {
namespace {

bool NamesOwner(std::string_view id, std::string_view uid) {
  if (id.size() <= uid.size() + 1 || id.substr(0, uid.size()) != uid || id[uid.size()] != '_')
    return false;
  std::string_view slot = id.substr(uid.size() + 1);
  return std::all_of(slot.begin(), slot.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsAllowed(Access access, std::string_view collection, std::string_view id,
               std::string_view uid) {
  if (uid.empty()) return false;
  bool reads = access == Access::Read || access == Access::Query;
  if (collection == "version" || collection == "event") return reads;
  if (collection == "banned") return access == Access::Read && id == uid;
  if (collection == "cloud") return access != Access::Query && id == uid;
  if (collection == "rank") return reads || NamesOwner(id, uid);
  return false;
}

}  // namespace services
