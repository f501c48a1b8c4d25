#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/storage/SqlitePreferences.h"
#include "tests/shop/PurchaseRig.h"

namespace {

using Answer = services::DesktopTestStore::Answer;
using testing_support::PurchaseRig;
using testing_support::TempDir;

// Where the child dies: once the store has the payment in its file (before the grant),
// once the grant's save is written (before the store is told), once the store is told.
enum class KillAt { Paid, Saved, Acknowledged };

// The desktop store, ending the process at one of the moments above.
class KillingStore : public services::PurchaseStore {
 public:
  KillingStore(std::shared_ptr<services::DesktopTestStore> inner, KillAt at)
      : inner_(std::move(inner)), at_(at) {}
  void Initialize(const std::vector<std::string>& products, Listener listener) override {
    auto delivered = listener.delivered;
    KillAt at = at_;
    listener.delivered = [delivered, at](const services::StoreDelivery& d) {
      if (at == KillAt::Paid) ::raise(SIGKILL);
      delivered(d);
    };
    inner_->Initialize(products, std::move(listener));
  }
  bool Ready() const override { return inner_->Ready(); }
  std::string PriceOf(const std::string& p) const override { return inner_->PriceOf(p); }
  bool Purchase(const std::string& p) override { return inner_->Purchase(p); }
  void Acknowledge(const std::string& id) override {
    if (at_ == KillAt::Saved) ::raise(SIGKILL);
    inner_->Acknowledge(id);
    if (at_ == KillAt::Acknowledged) ::raise(SIGKILL);
  }

 private:
  std::shared_ptr<services::DesktopTestStore> inner_;
  KillAt at_;
};

// The rig's save moved onto the SQLite file of `folder`, loaded as a run loads it.
void OnFiles(PurchaseRig& rig, const std::filesystem::path& folder) {
  rig.db->storage.preferences = std::shared_ptr<storage::Preferences>(
      storage::SqlitePreferences::Open(folder / "preferences.sqlite3"));
  if (rig.db->storage.preferences->HasKey("data")) rig.db->Load();
  rig.db->Load_Slot();
  rig.db->Save();
}

[[noreturn]] void BuyAndDie(const std::filesystem::path& folder, const std::string& product,
                            Answer answer, KillAt at) {
  auto store = std::make_shared<services::DesktopTestStore>(folder / "test-store.json",
                                                            testing_support::TestPrices(), nullptr);
  PurchaseRig rig(folder / "test-store.json", false, std::make_shared<KillingStore>(store, at));
  rig.store = store;
  OnFiles(rig, folder);
  rig.Start();
  rig.Buy(product, answer);
  ::_exit(3);  // never reached when the kill came
}

struct Outcome {
  int64_t cash;
  int drawn;
  int guide;
};

// A child buys and is killed at each moment; the restarted game over the same files
// has the product once, in the ledger once, recorded once, and the store's copy done.
TEST(PurchaseCrash, AKilledPurchaseIsGrantedOnceAfterTheRestart) {
  struct Case {
    const char* product;
    Answer answer;
    int record;
    Outcome expected;
  };
  const Case cases[] = {
      {"vx_cash_0", Answer::Approve, 100, {300, 0, 0}},
      {"vx_inventory_4", Answer::Approve, 204, {0, 3, 1}},
      {"vx_cash_0", Answer::DeliverTwice, 100, {300, 0, 0}},
  };
  for (const auto& c : cases) {
    for (KillAt at : {KillAt::Paid, KillAt::Saved, KillAt::Acknowledged}) {
      SCOPED_TRACE(std::string(c.product) + " kill " + std::to_string(static_cast<int>(at)) +
                   " answer " + std::to_string(static_cast<int>(c.answer)));
      TempDir folder;
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) BuyAndDie(folder.path(), c.product, c.answer, at);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

      PurchaseRig rig(folder / "test-store.json", false);
      OnFiles(rig, folder.path());
      const size_t equipment = rig.items->equipmentInfo.size();
      const int64_t cashBefore = rig.db->cash;
      rig.Start();
      rig.Step();
      const int drawnNow = static_cast<int>(rig.items->equipmentInfo.size() - equipment);
      EXPECT_EQ(rig.db->cash, c.expected.cash);
      EXPECT_EQ(rig.Recorded(c.record), 1);
      ASSERT_EQ(rig.db->saveData.grantedTransactions.size(), 1u);
      EXPECT_EQ(rig.Ledger(rig.db->saveData.grantedTransactions[0]), 1);
      EXPECT_TRUE(rig.store->transactions().empty()) << "the store's copy is acknowledged";
      EXPECT_EQ(rig.GuideCount(items::EquipmentRandom::kGuideEvent), c.expected.guide);
      // Drawn in the child when its save was written, else after the restart.
      if (at == KillAt::Paid) {
        EXPECT_EQ(drawnNow, c.expected.drawn);
        EXPECT_EQ(cashBefore, 0);
      } else {
        EXPECT_EQ(drawnNow, 0) << "granted by the child, not again";
      }
      // Once more over the same files: nothing more.
      PurchaseRig third(folder / "test-store.json", false);
      OnFiles(third, folder.path());
      third.Start();
      EXPECT_EQ(third.db->cash, c.expected.cash);
      EXPECT_EQ(third.db->saveData.grantedTransactions.size(), 1u);
    }
  }
}

}  // namespace
