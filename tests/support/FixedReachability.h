#pragma once

#include "platform/services/Reachability.h"

namespace testing_support {

// Reachability as a test sets it, and changes it between frames.
class FixedReachability : public services::Reachability {
 public:
  explicit FixedReachability(bool reachable = true) : reachable(reachable) {}
  bool IsReachable() override { return reachable; }
  bool reachable;
};

}  // namespace testing_support
