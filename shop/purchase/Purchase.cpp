/*
 * Carries a purchase from the tap to a saved and acknowledged grant. Tap, OpenBuyConfirm and
 * BuyProductID lead to the store, whose answer returns through the listener to Delivered. That
 * grants into the database under held saves and puts the transaction in awaiting_, which it leaves
 * through TryAwaiting and Finish once a save succeeds, either straight away or on a retry from
 * Update. The order grant, save, acknowledge must hold: acknowledging earlier could lose a paid
 * product if the save never reached the disk.
 */
#include "shop/purchase/Purchase.h"

#include <algorithm>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/grant/ItemGrant.h"
#include "items/store/ItemDatabase.h"
#include "items/trade/EquipmentRandom.h"
#include "online/Online_Log.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "progression/achievements/Achievement.h"
#include "progression/collections/Costume.h"
#include "shop/Package.h"

namespace shop {
namespace {

void ShowMessage(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

engine::Object* Child(const engine::Object* o, size_t index) {
  if (!o || index >= o->children().size()) return nullptr;
  return o->children()[index].get();
}

}  // namespace

void Purchase::Start() {
  if (!store && makeStore) store = makeStore();
  // Filled before SetUp, since initializing the store may bring a delivery that needs them.
  FillSteps();
  SetUp();
}

void Purchase::FillSteps() {
  // Only empty steps are filled, and each looks its manager up when it runs, so the managers need
  // not exist yet at Start.
  if (!steps.draws)
    steps.draws = [](int n) {
      if (auto* box = items::EquipmentRandom::Instance()) box->Make(0, n);
    };
  if (!steps.equip)
    steps.equip = [](int c) {
      if (auto* costume = progression::Costume::Instance()) costume->Equip(c);
    };
  if (!steps.package)
    steps.package = [](int num) {
      if (auto* package = Package::Instance()) package->Buy(num);
    };
  if (!steps.achieve)
    steps.achieve = [](int id) {
      if (auto* a = progression::Achievement::Instance()) a->AchievePlus(id);
    };
}

// The store's handles outlive the scene; a second set-up of a ready store does nothing.
void Purchase::SetUp() {
  if (!store || store->Ready()) return;
  services::PurchaseStore::Listener listener;
  // The store can outlive this object, so its callbacks hold a reference and do nothing once the
  // object is gone.
  auto self = ref<Purchase>();
  listener.ready = [] { engine::DebugLog::Log("OnInitialized: PASS"); };
  listener.setupFailed = [](const std::string& reason) {
    engine::DebugLog::Log("OnInitializeFailed InitializationFailureReason:", reason);
  };
  listener.delivered = [self](const services::StoreDelivery& d) {
    if (Purchase* p = self.Get()) p->Delivered(d);
  };
  listener.failed = [self](const std::string& product, const std::string& reason) {
    if (Purchase* p = self.Get()) p->Failed(product, reason);
  };
  store->Initialize(ProductGrant::Catalogue(), std::move(listener));
}

void Purchase::Tap(const std::string& product) {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  std::string_view refusal = ProductGrant::PreCheck(*db, product);
  if (!refusal.empty()) {
    ShowMessage(refusal);
    return;
  }
  OpenBuyConfirm(product);
}

void Purchase::OpenBuyConfirm(const std::string& product) {
  engine::Object* panel = purchaserPanel.Get();
  if (!panel) {
    // With no panel set there is nothing to confirm on, so the purchase starts directly.
    BuyProductID(product);
    return;
  }
  panel->SetActive(true);
  engine::Object* dialog = Child(panel, 1);
  if (!dialog) return;
  dialog->SetActive(true);
  engine::Object* buy = dialog->FindChild("Buy");
  auto* button = buy ? buy->GetComponent<ui::Button>() : nullptr;
  if (!button) return;
  // The button is shared by the products: without this, confirming a second product would also buy
  // the one opened before it.
  button->onClick.RemoveAllListeners();
  engine::Ref<engine::Object> dialogRef = dialog->ref();
  button->onClick.AddListener([self = ref<Purchase>(), product, dialogRef] {
    if (engine::Object* d = dialogRef.Get()) d->SetActive(false);
    if (Purchase* p = self.Get()) p->BuyProductID(product);
  });
}

// A purchase that cannot start gets no answer from the store: the cover closes now.
void Purchase::BuyProductID(const std::string& product) {
  if (!store || !store->Ready()) {
    engine::DebugLog::Log("BuyProductID FAIL: 초기화되지 않았습니다");
    CloseCover();
    return;
  }
  if (!store->Purchase(product)) {
    engine::DebugLog::Log(
        "BuyProductID FAIL: 제품을 구매하지 않았거나 찾을 수 없거나 구매할 수 없음");
    CloseCover();
    return;
  }
  engine::DebugLog::Log("비동기식으로 제품 구매: '", product, "'");
}

void Purchase::CloseCover() {
  if (engine::Object* panel = purchaserPanel.Get()) panel->SetActive(false);
}

bool Purchase::CoverShown() const {
  const engine::Object* panel = purchaserPanel.Get();
  return panel && panel->activeSelf();
}

bool Purchase::Granted(const core::Database& db, const std::string& transactionId) {
  const auto& ledger = db.saveData.grantedTransactions;
  return std::find(ledger.begin(), ledger.end(), transactionId) != ledger.end();
}

void Purchase::Delivered(const services::StoreDelivery& d) {
  // A pending payment grants nothing until the store reports it paid.
  CloseCover();
  if (d.state == services::StoreDelivery::State::Pending) return;
  core::Database* db = core::Database::Instance();
  auto* items = db ? db->object().GetComponent<items::ItemDatabase>() : nullptr;
  // A delivery without a transaction id could not be told from a repeat in the ledger, so it
  // grants nothing.
  if (!db || !items || d.transactionId.empty()) return;
  engine::DebugLog::Log("구매품목 ID : '", d.productId, "'");
  // Tested before the ledger, which already lists a transaction whose save is still unwritten;
  // going by the ledger alone would acknowledge it too early.
  bool waitingWrite = std::any_of(awaiting_.begin(), awaiting_.end(), [&](const Awaiting& a) {
    return a.transactionId == d.transactionId;
  });
  if (waitingWrite) return;  // acknowledged once its save is written
  if (Granted(*db, d.transactionId)) {
    store->Acknowledge(d.transactionId);
    return;
  }
  FillSteps();
  // Steps may ask for saves of their own; holding them keeps a half-finished grant, or one without
  // its ledger entry, off the disk.
  db->HoldSaves();
  Awaiting done{d.productId, d.transactionId, ProductGrant::Grant(*db, *items, d.productId, steps)};
  if (db->firstPurchase == 0) db->firstPurchase = 1;
  db->saveData.grantedTransactions.push_back(d.transactionId);
  // Queued before the release, so that a save written there finishes this entry too; otherwise
  // Update tries again.
  awaiting_.push_back(std::move(done));
  if (db->ReleaseSaves()) TryAwaiting();
}

void Purchase::Failed(const std::string& product, const std::string& reason) {
  engine::DebugLog::Log("구매실패품목 : '", product, "', 실패이유 : ", reason);
  CloseCover();
}

// Every transaction granted so far is in the record just written.
void Purchase::TryAwaiting() {
  // Taken out of the member first, so a delivery arriving during Finish can add to awaiting_
  // without disturbing this loop.
  std::vector<Awaiting> done = std::move(awaiting_);
  awaiting_.clear();
  for (const Awaiting& a : done) Finish(a);
}

void Purchase::Finish(const Awaiting& done) {
  if (store) store->Acknowledge(done.transactionId);
  for (const auto& e : done.earned)
    items::ItemGrant::ReportEarn(world(), e.currency, e.before, e.after, e.amount, "purchase");
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->Purchase(done.product, done.transactionId);
  ShowMessage("success_Buy");
  engine::DebugLog::Log("구매완료");
}

// A grant whose save the cloud upload held (or a failing disk) is acknowledged only
// after a later save is written; until then the store keeps the transaction.
void Purchase::Update() {
  if (awaiting_.empty()) return;
  retryIn_ -= time().unscaledDeltaTime;
  if (retryIn_ > 0) return;
  // With frames of 0.25 s the next try comes on the fourth frame; the timer starts at 0, so the
  // very first try comes without a wait.
  retryIn_ = kRetrySeconds;
  core::Database* db = core::Database::Instance();
  if (db && db->Save()) TryAwaiting();
}

}  // namespace shop
