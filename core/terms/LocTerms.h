#pragma once

#include <string>
#include <vector>

#include "core/terms/LocTermList.h"
#include "platform/loc/Localization.h"

namespace core {

// One getter per fixed term, asked of the localisation manager at every call so
// that a change of language shows at once: LocTerms::Costume::costume_Set_3().
struct LocTerms {
#define QUOMB_LOC_GETTER(Group, name)                      \
  static std::string name() {                              \
    return loc::Localization::Translate(#Group "/" #name); \
  }
#define QUOMB_LOC_GROUP(Group, LIST) \
  struct Group {                     \
    LIST(QUOMB_LOC_GETTER)           \
  };
  QUOMB_TERM_GROUPS(QUOMB_LOC_GROUP)
#undef QUOMB_LOC_GROUP
#undef QUOMB_LOC_GETTER

  // The one term without a group.
  static std::string banned_Text() {
    return loc::Localization::Translate("banned_Text");
  }

  // Every fixed key, in list order ("Achieve/achieve_Text_0", ..., "banned_Text").
  static std::vector<std::string> AllKeys();
};

}  // namespace core
