#pragma once

#include <string>

namespace services {

// A backend account as the game sees it.
struct User {
  std::string uid;
  std::string displayName;
  bool anonymous = false;
  bool operator==(const User&) const = default;
};

}  // namespace services
