/*
 * Expands the screen term lists into one vector of "Group/name" keys, in the order
 * QUOMB_SCREEN_TERM_GROUPS gives.
 */
#include "core/terms/ScreenTerms.h"

namespace core {

std::vector<std::string> ScreenTerms::AllKeys() {
  std::vector<std::string> keys;
#define QUOMB_SCREEN_KEY(Group, name) keys.push_back(#Group "/" #name);
#define QUOMB_SCREEN_GROUP(Group, LIST) LIST(QUOMB_SCREEN_KEY)
  QUOMB_SCREEN_TERM_GROUPS(QUOMB_SCREEN_GROUP)
#undef QUOMB_SCREEN_GROUP
#undef QUOMB_SCREEN_KEY
  return keys;
}

}  // namespace core
