#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/trade/EquipmentRandom.h"
#include "platform/services/DesktopTestStore.h"
#include "platform/ui/Button.h"
#include "shop/purchase/ProductGrant.h"
#include "shop/purchase/Purchase.h"
#include "tests/progression/RewardRig.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// A price for every product of the catalogue.
inline std::map<std::string, std::string> TestPrices() {
  std::map<std::string, std::string> prices;
  for (const auto& p : shop::ProductGrant::Catalogue()) prices[p] = "USD 0.99";
  return prices;
}

// A text parameter of an analytics event; empty when it has none.
inline std::string Param(const services::AnalyticsEvent& e, const std::string& name) {
  for (const auto& p : e.parameters)
    if (p.name == name)
      if (const auto* text = std::get_if<std::string>(&p.value)) return *text;
  return "";
}

// The claim rig with the costumes, the random box (its guide counter saving as the
// guide does), the store manager on a cover with its confirmation, and the desktop test
// store over a file of `folder`.
struct PurchaseRig : RewardRig {
  std::filesystem::path storeFile;
  std::shared_ptr<services::DesktopTestStore> store;
  std::shared_ptr<services::PurchaseStore> storeUsed;  // what the manager talks to
  shop::Purchase* purchase = nullptr;
  items::EquipmentRandom* box = nullptr;
  engine::Object* cover = nullptr;
  engine::Object* dialog = nullptr;
  int guideCounts = 0;

  // `store` in place of the desktop test store over `file` (a wrapper of it).
  explicit PurchaseRig(std::filesystem::path file, bool start = true,
                       std::shared_ptr<services::PurchaseStore> wrapper = nullptr)
      : storeFile(std::move(file)) {
    box = world().CreateObject("EquipmentRandom")->AddComponent<items::EquipmentRandom>();
    box->counters.guidePlus = [this](int id) {
      ++guideCounts;
      auto entry = std::find_if(db->guide.begin(), db->guide.end(),
                                [id](const tables::GuideList& g) { return g.id == id; });
      if (entry == db->guide.end())
        db->guide.emplace_back(id, 1, 0);
      else
        ++entry->count;
      db->Save();
    };
    cover = world().CreateObject("Purchaser");
    world().CreateObject("Close", cover);
    dialog = world().CreateObject("Dialog", cover);
    world().CreateObject("Buy", dialog)->AddComponent<ui::Button>();
    cover->SetActive(false);
    store = std::make_shared<services::DesktopTestStore>(storeFile, TestPrices(), nullptr);
    storeUsed = wrapper ? wrapper : store;
    if (start) Start();
  }

  // The store manager starts, as the scene's does: the store is set up.
  void Start() {
    purchase = world().CreateObject("Purchase")->AddComponent<shop::Purchase>();
    purchase->store = storeUsed;
    purchase->purchaserPanel = cover->ref();
    Step();
  }

  // The whole tap: the product button, then "Buy" on the confirmation.
  void Buy(const std::string& product, services::DesktopTestStore::Answer answer) {
    store->Script({answer});
    purchase->Tap(product);
    if (dialog->activeSelf())
      dialog->FindChild("Buy")->GetComponent<ui::Button>()->onClick.Invoke();
    Step();
  }

  int GuideCount(int id) const {
    for (const auto& g : db->guide)
      if (g.id == id) return g.count;
    return 0;
  }
  int Ledger(const std::string& transactionId) const {
    int n = 0;
    for (const auto& t : db->saveData.grantedTransactions) n += t == transactionId ? 1 : 0;
    return n;
  }
  int Recorded(int id) const {
    int n = 0;
    for (const auto& p : db->purchase) n += p.id == id ? 1 : 0;
    return n;
  }
  std::vector<services::AnalyticsEvent> Named(const char* name) const {
    std::vector<services::AnalyticsEvent> out;
    for (const auto& e : backend->events)
      if (e.name == name) out.push_back(e);
    return out;
  }
};

}  // namespace testing_support
