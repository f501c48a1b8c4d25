/*
 * Raises, keeps or lowers the level of one equipment item for stones and coins. While the window
 * is open, Update redraws the stock, the need and the price each frame; Reckon fills the rate and
 * cost fields for this. A tap runs Enchants, which finds the owned item again, refills those
 * fields, takes the payment, rolls, shows the result and then changes the level through Apply. The
 * save comes after the level and the counters have changed.
 */
#include "items/growth/Enchant.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/sound/SFX.h"
#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "items/growth/Reinforce.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/CopyTable.h"
#include "tables/Max.h"

namespace items {
namespace {

using core::LocTerms;

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The level change the result window shows. It must agree with Apply, which makes the real change:
// Maintain and Protect both leave the level alone.
int StepOf(Enchant::Outcome outcome) {
  switch (outcome) {
    case Enchant::Outcome::Success:
      return 1;
    case Enchant::Outcome::Degrade:
      return -1;
    default:
      return 0;
  }
}

}  // namespace

void Enchant::Awake() {
  rows = tables::CopyTable<tables::EnchantTable>();
}

void Enchant::Update() {
  // Redrawn each frame while open, so the counts and their red marks follow stones and coins that
  // change elsewhere.
  if (growth::IsOpen(object())) Refresh();
}

int Enchant::StoneOf(int itemId) {
  if (IsWeapon(itemId)) return kWeaponStone;
  if (IsArmour(itemId)) return kArmourStone;
  if (IsAccessory(itemId)) return kAccessoryStone;
  return 0;
}

// One roll is held against widening bounds, so the order of the tests matters. With success 30 and
// maintain 50, a roll of 250000 succeeds, 700000 keeps the level, and 900000 lies past 800000,
// where the toggle and the level decide. The row's degrade rate is not consulted: a drop gets
// whatever the other two leave, and degrade is only displayed.
Enchant::Outcome Enchant::Decide(float roll, int successRate, int maintainRate, bool protect,
                                 int level) {
  if (growth::Within(roll, successRate)) return Outcome::Success;
  if (growth::Within(roll, successRate + maintainRate)) return Outcome::Maintain;
  if (protect) return Outcome::Protect;
  return level > 0 ? Outcome::Degrade : Outcome::Maintain;
}

// These words are also the endings of the result message keys, and in lower case the outcome sent
// to analytics, so changing one changes both.
const char* Enchant::Word(Outcome outcome) {
  switch (outcome) {
    case Outcome::Success:
      return "Success";
    case Outcome::Maintain:
      return "Maintain";
    case Outcome::Protect:
      return "Protect";
    case Outcome::Degrade:
      return "Degrade";
  }
  return "";
}

bool Enchant::Reckon(const tables::EquipmentInfo& shown) {
  // Rows are keyed by the level being tried for: an item at +0 reads row 1, one at +4 reads row 5.
  const auto row =
      rows.Find([&](const tables::EnchantTable& r) { return r.id == shown.enchant + 1; });
  if (!row || shown.enchant >= tables::Max::enchant) {
    // Zeroed so that the window does not go on showing the rates and cost of the level before.
    success = maintain = degrade = stoneNeed = protectNeed = 0;
    cost = 0;
    return false;
  }
  success = row->success;
  maintain = row->maintain;
  degrade = row->degrade;
  stoneNeed = row->enchantCount;
  protectNeed = row->advanceCount;
  // The row's price is multiplied by tier + 1: a price of 500 costs 1500 at tier 2. The product is
  // widened to 64 bits before multiplying.
  cost = static_cast<int64_t>(row->price) * (growth::Tier(shown) + 1);
  return true;
}

std::string Enchant::RateText() const {
  return "<color=#FFCC00>" + LocTerms::Enchant::enchant_Success() + " " + std::to_string(success) +
         "%</color>" + "  <size=22>" + LocTerms::Enchant::enchant_Maintain() + " " +
         std::to_string(maintain) + "%</size>" + "  <size=22>" +
         LocTerms::Enchant::enchant_Degrade() + " " + std::to_string(degrade) + "%</size>";
}

void Enchant::Refresh() {
  if (!item) return;
  if (Slot* cell = slot.Get()) {
    cell->ClearRecords();
    cell->equipmentInfo = item;
    cell->Refresh();
  }
  Reckon(*item);
  // The step of 1 makes the preview show what a success would bring.
  if (Reinforce* view = preview.Get()) view->Refresh(Reinforce::Mode::enchant, RateText(), item, 1);
  const int stone = StoneOf(item->id);
  if (ui::Image* icon = enchantIcon.Get())
    icon->sprite = IsWeapon(item->id) ? weapon : IsArmour(item->id) ? armor : acc;
  if (ui::Text* name = enchantName.Get())
    name->text = loc::Localization::Translate(core::TermKeys::ItemName(stone));
  const ItemDatabase* store = ItemDatabase::Instance();
  const int64_t stones = store ? growth::Count(*store, stone) : 0;
  const int64_t guards = store ? growth::Count(*store, kProtectionStone) : 0;
  growth::Show(enchantCount.Get(), std::to_string(stones) + "/" + std::to_string(stoneNeed),
               stones < stoneNeed);
  growth::Show(advanceCount.Get(), std::to_string(guards) + "/" + std::to_string(protectNeed),
               guards < protectNeed);
  growth::Show(priceText.Get(), growth::CostText(cost), growth::Coins() < cost);
}

void Enchant::EnchantOpen() {
  std::shared_ptr<tables::EquipmentInfo> chosen = growth::Unlocked();
  if (!chosen) return;
  if (chosen->enchant >= tables::Max::enchant) return growth::Message("max_Enchant");
  // The window keeps its own reference to the item, because the item panel whose selection it was
  // is closed next.
  item = chosen;
  growth::OpenWindow(object());
  SetAdvance(false);
  Refresh();
}

void Enchant::Back() {
  growth::SetOpen(object(), false);
}

void Enchant::ToggleAdvance() {
  SetAdvance(!advanceToggle);
}

void Enchant::SetAdvance(bool on) {
  advanceToggle = on;
  if (engine::Object* mark = advanceMark.Get()) mark->SetActive(on);
}

// The row, the stones and the cost are read again at the tap, from the item as it is
// owned now, so that two taps in one frame never pass level 20.
void Enchant::Enchants() {
  std::optional<growth::Try> at = growth::Begin(item);
  if (!at) return Back();
  item = at->item;
  core::Database* db = at->db;
  ItemDatabase* store = at->store;
  if (item->enchant >= tables::Max::enchant) return growth::Message("max_Enchant");
  const int stone = StoneOf(item->id);
  // Reckon also refills the needs and the cost that the checks below rely on, so it has to run
  // before them and before anything is taken.
  if (!Reckon(*item) || stone == 0) {
    core::LogProblem("items", "no enchant row for level " + std::to_string(item->enchant + 1));
    return;
  }
  const bool protect = advanceToggle;
  if (growth::Count(*store, stone) < stoneNeed) return growth::Message("notEnough_Item");
  if (protect && growth::Count(*store, kProtectionStone) < protectNeed)
    return growth::Message("notEnough_Item");
  if (db->coin < cost) return growth::Message("notEnough_Coin");
  // Read before Spend, since the report at the end needs the balance on both sides.
  const int64_t before = db->coin;
  // The stones go first: they are the removals that can refuse. Both counts were read
  // just now; should the second refuse all the same, the first is given back.
  const bool guarded = protect && protectNeed != 0;
  if (guarded && !store->EtcRemove(std::to_string(kProtectionStone), protectNeed))
    return growth::Message("notEnough_Item");
  if (!growth::Spend(*at, stone, stoneNeed, cost)) {
    if (guarded) store->EtcAdd(kProtectionStone, protectNeed);
    return;
  }
  if (guarded) counters.Achieve(113);
  growth::PlayEffect(item);

  // Apply changes the item in place, so the old level is kept here for the log.
  const int old = item->enchant;
  const float roll = growth::Roll(world().random().Get(engine::RandomConcern::Items));
  Reinforce* result = growth::OpenResult(enchantResult.Get());
  const Outcome outcome = Decide(roll, success, maintain, protect, old);
  // Has to come before Apply, because the columns count from the item's current level. A success
  // at +4 shows +4 >> +5; after Apply it would read +5 >> +6.
  if (result)
    result->Refresh(
        Reinforce::Mode::enchant,
        loc::Localization::Translate(std::string("Message/message_enchant_") + Word(outcome)), item,
        StepOf(outcome));
  Apply(outcome);
  SetAdvance(false);
  // The result cell shares the item, so redrawing it brings in the new level while the comparison
  // columns stay as written.
  if (result) result->SlotRefresh();
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->Equip_Enchant(item->id, old, item->enchant, Lower(Word(outcome)));
  counters.Quest(203);
  counters.Achieve(109);
  counters.Guide(1);
  // Counts a try that ends at +5 or higher, whatever its outcome.
  if (item->enchant > 4) counters.Guide(9);
  db->Save();
  growth::ReportSpend(world(), before, db->coin, cost, "enchant");
}

void Enchant::Apply(Outcome outcome) {
  core::SFX* sfx = core::SFX::Instance();
  if (outcome == Outcome::Success) {
    if (sfx) sfx->Play_Enchant_Success();
    ++item->enchant;
    // At the top level there is nothing left to try, so the window closes itself.
    if (item->enchant >= tables::Max::enchant) Back();
    return;
  }
  // Kept and protected tries sound like a failure too.
  if (sfx) sfx->Play_Enchant_Fail();
  // Decide gives Degrade only above level 0, so the level cannot go negative here.
  if (outcome == Outcome::Degrade) --item->enchant;
}

}  // namespace items
