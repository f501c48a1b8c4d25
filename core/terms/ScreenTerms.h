#pragma once

#include <string>
#include <vector>

#include "core/terms/ScreenTermList.h"

namespace core {

// The term keys of the screens' texts, one constant per entry of ScreenTermList.h:
// ScreenTerms::Button::button_OK is "Button/button_OK". Screens show them through a
// localised text, so that a change of language shows at once.
struct ScreenTerms {
#define QUOMB_SCREEN_KEY(Group, name) static constexpr const char* name = #Group "/" #name;
#define QUOMB_SCREEN_GROUP(Group, LIST) \
  struct Group {                        \
    LIST(QUOMB_SCREEN_KEY)              \
  };
  QUOMB_SCREEN_TERM_GROUPS(QUOMB_SCREEN_GROUP)
#undef QUOMB_SCREEN_GROUP
#undef QUOMB_SCREEN_KEY

  // Every key, in list order.
  static std::vector<std::string> AllKeys();
};

}  // namespace core
