/*
 * Follows a purchase from the tap to the store's answer, the grant, the save and the
 * acknowledgement. The state is split in two: the player's save holds the ledger of granted
 * transactions, and the store's file holds those not yet acknowledged. The tests check that the
 * two never lead to a double or a lost grant when a payment is pending, delivered twice, met by a
 * restart or caught by a lock on saving. They rely on the order of grant, written save and then
 * acknowledgement.
 */
#include "shop/purchase/Purchase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/shop/PurchaseRig.h"

namespace {

using Answer = services::DesktopTestStore::Answer;
using testing_support::PurchaseRig;
using testing_support::TempDir;

const std::vector<std::string> kSuccess = {"Message/message_success_Buy"};

// Each answer of the store, and what the player ends up with.
TEST(PurchaseStore, EachScriptedAnswer) {
  // The ledger size also serves as the expected number of purchase events and decides whether the
  // first purchase is marked, since all three change only with a grant.
  struct Case {
    Answer answer;
    int64_t cash;
    size_t ledger;
    size_t waiting;  // transactions the store still holds
    bool success;
  };
  // Only a pending payment stays with the store. A double delivery ends exactly like a single one:
  // 300 cash and one ledger entry.
  const Case cases[] = {
      {Answer::Approve, 300, 1, 0, true},      {Answer::Cancel, 0, 0, 0, false},
      {Answer::Fail, 0, 0, 0, false},          {Answer::Pending, 0, 0, 1, false},
      {Answer::DeliverTwice, 300, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    TempDir folder;
    PurchaseRig rig(folder / "store.json");
    rig.Buy("vx_cash_0", c.answer);
    EXPECT_FALSE(rig.cover->activeSelf()) << "the cover closes on every answer";
    EXPECT_EQ(rig.db->cash, c.cash);
    EXPECT_EQ(rig.db->saveData.grantedTransactions.size(), c.ledger);
    EXPECT_EQ(rig.store->transactions().size(), c.waiting);
    EXPECT_EQ(rig.db->firstPurchase, c.ledger ? 1 : 0);
    EXPECT_EQ(rig.Named(services::analytics::kEventPurchase).size(), c.ledger);
    EXPECT_EQ(rig.Shown(rig.message, 1), c.success ? kSuccess : std::vector<std::string>{});
  }
}

TEST(PurchaseStore, APendingPaymentGrantsOnlyOncePaidAndBlocksItsProductMeanwhile) {
  TempDir folder;
  PurchaseRig rig(folder / "store.json");
  rig.Buy("vx_cash_1", Answer::Pending);
  ASSERT_EQ(rig.store->transactions().size(), 1u);
  // The id is kept because a later purchase adds and removes transactions of its own, so a
  // position in the list would not be a lasting handle.
  const std::string waiting = rig.store->transactions()[0].id;
  rig.Buy("vx_cash_1", Answer::Approve);
  EXPECT_FALSE(rig.cover->activeSelf()) << "a purchase that cannot start closes the cover";
  EXPECT_EQ(rig.store->transactions().size(), 1u) << "no second transaction of the product";
  rig.Buy("vx_cash_0", Answer::Approve);
  EXPECT_EQ(rig.db->cash, 300) << "other products still sell";
  EXPECT_TRUE(rig.store->Settle(waiting, true));
  rig.Step();
  EXPECT_EQ(rig.db->cash, 300 + 530);
  EXPECT_EQ(rig.Ledger(waiting), 1);
  EXPECT_TRUE(rig.store->transactions().empty());
  EXPECT_FALSE(rig.store->Settle(waiting, true)) << "settled once";

  rig.Buy("vx_cash_2", Answer::Pending);
  // The list was empty after the first payment was settled, so the new pending transaction is at
  // position 0.
  const std::string failing = rig.store->transactions()[0].id;
  EXPECT_TRUE(rig.store->Settle(failing, false));
  EXPECT_EQ(rig.db->cash, 830) << "a failed payment grants nothing";
  EXPECT_TRUE(rig.store->transactions().empty());
  EXPECT_EQ(rig.Ledger(failing), 0);
}

// The store's file keeps what it has not been told is done; a new run sets it up again.
TEST(PurchaseStore, ARestartWithOneWaitingDeliversItAgain) {
  TempDir folder;
  std::string saved;
  std::string pending;
  {
    // The inner block ends this rig before the next one opens the same store file, as a closed
    // game would. Only the saved text and the transaction id are carried out of it.
    PurchaseRig rig(folder / "store.json");
    rig.Buy("vx_cash_3", Answer::Pending);
    pending = rig.store->transactions().at(0).id;
    saved = rig.Stored();
  }
  // The false holds back the start, so the save can be loaded first. A delivery arriving during
  // the start must find the player's ledger already in place, or it could not tell a granted
  // transaction from a new one.
  PurchaseRig rig(folder / "store.json", false);
  rig.prefs->SetString("data", saved);
  rig.db->Load();
  rig.Start();
  ASSERT_EQ(rig.store->transactions().size(), 1u) << "still waiting after the restart";
  EXPECT_EQ(rig.db->cash, 0);
  EXPECT_TRUE(rig.store->Settle(pending, true));
  EXPECT_EQ(rig.db->cash, 3450);
  EXPECT_TRUE(rig.store->transactions().empty());
}

TEST(PurchaseStore, TheCloudLockHoldsTheAcknowledgeUntilASaveIsWritten) {
  TempDir folder;
  PurchaseRig rig(folder / "store.json");
  bool locked = true;
  // The lock is read through a reference, so changing the variable below releases it. Under the
  // lock the grant exists only in memory; acknowledging it then would leave a paid product in
  // neither the save nor the store if the game ended.
  rig.db->dontSave = [&] { return locked; };
  const std::string before = rig.Stored();
  // The second delivery comes while nothing has been written, so the ledger in memory alone has to
  // stop it from paying again.
  rig.Buy("vx_cash_0", Answer::DeliverTwice);
  EXPECT_EQ(rig.db->cash, 300) << "granted once in memory";
  EXPECT_EQ(rig.Stored(), before) << "nothing written under the lock";
  EXPECT_EQ(rig.store->transactions().size(), 1u) << "not acknowledged";
  EXPECT_EQ(rig.Shown(rig.message, 2), std::vector<std::string>{});
  EXPECT_TRUE(rig.Named(services::analytics::kEventPurchase).empty());
  locked = false;
  EXPECT_EQ(rig.Shown(rig.message, 2), kSuccess) << "once a save is written";
  EXPECT_TRUE(rig.store->transactions().empty());
  EXPECT_EQ(rig.Named(services::analytics::kEventPurchase).size(), 1u);
  EXPECT_NE(rig.Stored(), before);
  EXPECT_EQ(rig.db->saveData.grantedTransactions.size(), 1u);
}

TEST(PurchaseStore, ADeliveryInTheLedgerIsOnlyAcknowledged) {
  TempDir folder;
  PurchaseRig rig(folder / "store.json");
  rig.Buy("vx_cash_0", Answer::Approve);
  const std::string id = rig.db->saveData.grantedTransactions.at(0);
  // The first purchase left its success message up; hiding it makes an empty result mean that the
  // repeated delivery showed nothing.
  rig.message->SetActive(false);
  rig.purchase->Delivered({"vx_cash_0", id, services::StoreDelivery::State::Paid});
  EXPECT_EQ(rig.db->cash, 300);
  EXPECT_EQ(rig.Ledger(id), 1);
  EXPECT_EQ(rig.Shown(rig.message, 1), std::vector<std::string>{});
}

TEST(PurchaseStore, AStoreNotSetUpOrAFileThatCannotBeReadStartsNothingAndLosesNothing) {
  TempDir folder;
  { std::ofstream(folder / "store.json") << "{not json"; }
  PurchaseRig rig(folder / "store.json");
  EXPECT_FALSE(rig.store->lastError().empty());
  // The unreadable file leaves an error behind, but the store still starts and sells.
  rig.Buy("vx_cash_0", Answer::Approve);
  EXPECT_EQ(rig.db->cash, 300);
  // This rig is never started, so the purchase component is added by hand and given just its
  // cover. The dialog's button is then pressed directly, and with no store to answer, the
  // component itself has to close the cover or the player would be stuck behind it.
  PurchaseRig bare(folder / "unused.json", false);
  bare.purchase = bare.world().CreateObject("Purchase")->AddComponent<shop::Purchase>();
  bare.purchase->purchaserPanel = bare.cover->ref();
  bare.Step();
  bare.purchase->Tap("vx_cash_0");
  bare.dialog->FindChild("Buy")->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_FALSE(bare.cover->activeSelf()) << "no store: the cover closes at once";
  EXPECT_EQ(bare.db->cash, 0);
}

}  // namespace
