#pragma once

#include <functional>
#include <string>

namespace services {

// Asks the player to confirm a purchase of the desktop test store.
class PurchaseConfirm {
 public:
  virtual ~PurchaseConfirm() = default;
  // answer(true) approves, answer(false) cancels; called on the main thread.
  virtual void Ask(const std::string& productId, const std::string& price,
                   std::function<void(bool)> answer) = 0;
};

}  // namespace services
