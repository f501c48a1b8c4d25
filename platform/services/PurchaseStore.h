#pragma once

#include <functional>
#include <string>
#include <vector>

namespace services {

// One transaction the store reports: a product paid for, or one whose payment is
// still to come (it is granted only once the store reports it paid).
struct StoreDelivery {
  enum class State { Paid, Pending };
  std::string productId;
  std::string transactionId;
  State state = State::Paid;
};

// The in-app purchase store as the game uses it. Every answer comes on the main
// thread. A transaction stays the store's until the game acknowledges it: each set-up
// reports the unacknowledged ones again, and a product with one waiting cannot be
// bought meanwhile. Products go by product id alone.
class PurchaseStore {
 public:
  struct Listener {
    std::function<void()> ready;
    std::function<void(const std::string& reason)> setupFailed;
    std::function<void(const StoreDelivery&)> delivered;
    std::function<void(const std::string& productId, const std::string& reason)> failed;
  };

  virtual ~PurchaseStore() = default;
  // Sets up the catalogue; once ready, every unacknowledged transaction is delivered.
  virtual void Initialize(const std::vector<std::string>& products, Listener listener) = 0;
  virtual bool Ready() const = 0;
  // The product's price as the store shows it; empty for a product it does not sell.
  virtual std::string PriceOf(const std::string& productId) const = 0;
  // Starts the purchase; false when it cannot start (not ready, not in the catalogue,
  // a transaction of the product still unacknowledged, or another purchase asking).
  virtual bool Purchase(const std::string& productId) = 0;
  // The game has granted the transaction and saved: the store may forget it.
  virtual void Acknowledge(const std::string& transactionId) = 0;
};

}  // namespace services
