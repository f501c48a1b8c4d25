#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "platform/services/PurchaseStore.h"
#include "shop/purchase/ProductGrant.h"

namespace shop {

// The scene's one in-app purchase manager: sets up the store with the catalogue, turns
// a product button's tap into a confirmed purchase and grants each transaction the
// store delivers exactly once. A delivery already in the save's ledger is only
// acknowledged; otherwise the grant, its purchase records, the ledger entry and the
// first-purchase mark reach the disk in one save, and only once that save is written
// is the store told, analytics sent and the success shown.
class Purchase : public engine::Singleton<Purchase> {
 public:
  static constexpr double kRetrySeconds = 1.0;  // real time, while a save is held

  std::shared_ptr<services::PurchaseStore> store;  // set by the scene
  // Makes the store at the start when none is set (the desktop's needs the save's
  // data folder, known only then).
  std::function<std::shared_ptr<services::PurchaseStore>()> makeStore;
  // The cover while the store works; its child 1 is the confirmation holding "Buy".
  engine::Ref<engine::Object> purchaserPanel;
  // The other rooms' steps of the grants; empty ones are taken from their managers.
  ProductGrant::Steps steps;

  void Start() override;
  void Update() override;
  // Takes `s` as the store and sets it up (a store made after the start).
  void UseStore(std::shared_ptr<services::PurchaseStore> s) {
    store = std::move(s);
    SetUp();
  }

  // A product button: its pre-check, then the confirmation.
  void Tap(const std::string& product);
  void OpenBuyConfirm(const std::string& product);
  void BuyProductID(const std::string& product);
  // Closes the cover (its close control, and whenever no answer will come).
  void CloseCover();
  bool CoverShown() const;

  // The store's answers; public for the store's listener.
  void Delivered(const services::StoreDelivery& delivery);
  void Failed(const std::string& product, const std::string& reason);

  // Whether the save's ledger holds the transaction.
  static bool Granted(const core::Database& db, const std::string& transactionId);
  // Transactions granted whose save has not been written yet.
  size_t AwaitingSave() const { return awaiting_.size(); }

 private:
  struct Awaiting {
    std::string product;
    std::string transactionId;
    std::vector<ProductGrant::Earned> earned;
  };
  void SetUp();
  void FillSteps();
  void Finish(const Awaiting& done);
  void TryAwaiting();

  std::vector<Awaiting> awaiting_;
  double retryIn_ = 0;
};

}  // namespace shop
