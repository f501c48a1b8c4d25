/*
 * Builds the list of fixed term keys by expanding each group's list into push_back calls, then
 * adds the ungrouped key.
 */
#include "core/terms/LocTerms.h"

namespace core {

std::vector<std::string> LocTerms::AllKeys() {
  std::vector<std::string> keys;
#define QUOMB_LOC_KEY(Group, name) keys.push_back(#Group "/" #name);
#define QUOMB_LOC_GROUP(Group, LIST) LIST(QUOMB_LOC_KEY)
  QUOMB_TERM_GROUPS(QUOMB_LOC_GROUP)
#undef QUOMB_LOC_GROUP
#undef QUOMB_LOC_KEY
  keys.push_back("banned_Text");
  return keys;
}

}  // namespace core
