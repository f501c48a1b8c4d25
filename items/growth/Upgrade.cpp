/*
 * Runs paid tries that raise an item's grade and re-roll its options. Reckon turns the row of the
 * current grade into rate, stoneNeed and cost, which Refresh shows and Upgrades spends; Update
 * repeats Refresh while the window is open, so the figures follow a try without Upgrades redrawing
 * them. In a try the payment comes first, then the roll, the grade, the options and the result
 * text, and the save waits until the item has its final state.
 */
#include "items/growth/Upgrade.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/sound/SFX.h"
#include "core/terms/LocTerms.h"
#include "items/growth/Reinforce.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "tables/CopyTable.h"
#include "tables/Max.h"

namespace items {
namespace {

using core::LocTerms;

// Each group keeps at least eight of the ids 1 to 11, so the redraw in DrawOptionId comes to an
// end; an item outside the three groups excludes nothing.
bool Excluded(int itemId, int optionId) {
  if (IsWeapon(itemId)) return optionId == 2 || optionId == 3;
  if (IsArmour(itemId)) return optionId == 1 || optionId == 3 || optionId == 11;
  if (IsAccessory(itemId)) return optionId == 1 || optionId == 2 || optionId == 11;
  return false;
}

}  // namespace

void Upgrade::Awake() {
  rows = tables::CopyTable<tables::UpgradeTable>();
}

void Upgrade::Update() {
  if (growth::IsOpen(object())) Refresh();
}

int Upgrade::DrawOptionId(engine::Random& random, int itemId) {
  int id = random.Range(1, tables::Max::upgrade_Id + 1);
  while (Excluded(itemId, id)) id = random.Range(1, tables::Max::upgrade_Id + 1);
  return id;
}

void Upgrade::RollOptions(tables::EquipmentInfo& shown, engine::Random& random) {
  std::array<int, kOptions> ids{};
  // The draws are independent, so two options of one item may share an id.
  for (int& id : ids) id = DrawOptionId(random, shown.id);
  for (size_t i = 0; i < ids.size(); ++i) {
    // The upper bound is exclusive: grade 2 gives Range(1, 4), a value of 1, 2 or 3.
    const tables::EquipmentOption option(ids[i], random.Range(1, shown.upgrade + 2));
    if (i < shown.option.size())
      shown.option[i] = option;
    else
      shown.option.push_back(option);
  }
}

bool Upgrade::Reckon(const tables::EquipmentInfo& shown) {
  const auto row = rows.Find([&](const tables::UpgradeTable& r) { return r.id == shown.upgrade; });
  if (!row) {
    rate = stoneNeed = 0;
    cost = 0;
    return false;
  }
  const int steps = growth::Tier(shown) + 1;
  rate = row->rate;
  stoneNeed = row->enchantCount * steps;
  // Widened before the multiplication, so the product is worked out in 64 bits. A price of 1000 at
  // tier 2 costs 1000 * 3 = 3000.
  cost = static_cast<int64_t>(row->price) * steps;
  return true;
}

std::string Upgrade::RateText() const {
  // A rate of 0 is also what Reckon leaves without a row, so no percentage is shown then either.
  if (rate == 100 || rate == 0)
    return "<color=#FFCC00>" + LocTerms::Upgrade::upgrade_Change() + " </color>";
  return "<color=#FFCC00>" + LocTerms::Upgrade::upgrade_Change() + ", " +
         LocTerms::Upgrade::upgrade_Rate() + " " + std::to_string(rate) + "%</color>";
}

void Upgrade::Refresh() {
  if (!item) return;
  Reckon(*item);
  if (Reinforce* view = preview.Get()) view->Refresh(Reinforce::Mode::upgrade, RateText(), item, 1);
  const ItemDatabase* store = ItemDatabase::Instance();
  const int64_t owned = store ? growth::Count(*store, kStone) : 0;
  growth::Show(upgradeCount.Get(), std::to_string(owned) + "/" + std::to_string(stoneNeed),
               owned < stoneNeed);
  growth::Show(priceText.Get(), growth::CostText(cost), growth::Coins() < cost);
}

void Upgrade::UpgradeOpen() {
  std::shared_ptr<tables::EquipmentInfo> chosen = growth::Unlocked();
  if (!chosen) return;
  item = chosen;
  growth::OpenWindow(object());
  Refresh();
}

void Upgrade::Back() {
  growth::SetOpen(object(), false);
}

// Everything is read again at the tap: the item as it is owned now, its row, the cost
// and the stones, so that a second tap in the same frame pays the price it sees.
void Upgrade::Upgrades() {
  std::optional<growth::Try> at = growth::Begin(item);
  if (!at) return Back();
  item = at->item;
  core::Database* db = at->db;
  if (!Reckon(*item)) {
    core::LogProblem("items", "no upgrade row for grade " + std::to_string(item->upgrade));
    return;
  }
  if (db->coin < cost) return growth::Message("notEnough_Coin");
  if (growth::Count(*at->store, kStone) < stoneNeed) return growth::Message("notEnough_Item");
  const int64_t before = db->coin;
  if (!growth::Spend(*at, kStone, stoneNeed, cost)) return;
  growth::PlayEffect(item);

  const int old = item->upgrade;
  engine::Random& random = world().random().Get(engine::RandomConcern::Items);
  const float roll = growth::Roll(random);
  Reinforce* result = growth::OpenResult(enchantResult.Get());
  const bool won = growth::Within(roll, rate);
  core::SFX* sfx = core::SFX::Instance();
  std::string suffix;
  // At grade 4 a win has nowhere to rise and gets the message without a suffix; a loss reads
  // Maintain from grade 1 up and Fail only at grade 0.
  if (won) {
    suffix = old < tables::Max::upgrade ? "Increases" : "";
  } else {
    suffix = old > 0 ? "Maintain" : "Fail";
  }
  // A loss above grade 0 also plays the success sound; its options are still rolled anew below.
  if (sfx) {
    if (won || old > 0)
      sfx->Play_Enchant_Success();
    else
      sfx->Play_Enchant_Fail();
  }
  const bool rose = won && old < tables::Max::upgrade;
  if (rose) ++item->upgrade;
  // This follows the rise, so the values use the new grade: a win at 0 rolls values of 1 or 2. A
  // loss at 0 leaves the options alone.
  if (item->upgrade > 0) RollOptions(*item, random);
  if (result)
    result->Refresh(Reinforce::Mode::upgrade,
                    loc::Localization::Translate("Message/message_upgrade_" + suffix), item, 0);
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->Equip_Upgrade(item->id, old, item->upgrade, rose ? "success" : "maintain");
  counters.Quest(204);
  counters.Achieve(110);
  counters.Guide(2);
  if (item->upgrade > 1) counters.Guide(10);
  db->Save();
  growth::ReportSpend(world(), before, db->coin, cost, "upgrade");
}

}  // namespace items
