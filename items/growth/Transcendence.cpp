/*
 * Sells tries at raising an item's transcendence level. LevelUpOpen takes the selected item, and
 * both Refresh and LevelUp get the material, its count and the cost through Reckon, which leaves
 * them in the members that the texts and the payment read. LevelUp pays first and rolls second, so
 * a failed try costs the same as a won one and leaves the level where it was. A win that reaches
 * the limit closes the window; otherwise it is redrawn for the next try.
 */
#include "items/growth/Transcendence.h"

#include <algorithm>
#include <string>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/sound/SFX.h"
#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "items/growth/Reinforce.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/CopyTable.h"

namespace items {

void Transcendence::Awake() {
  rows = tables::CopyTable<tables::TranscendenceTable>();
}

int Transcendence::Limit(const tables::EquipmentInfo& shown) {
  return growth::Tier(shown) + 1;
}

// The material ids of the tiers lie 100 apart: tier 3 needs 3070000 + 300 = 3070300, with
// tier3_exp as the count and tier3_cost as the coins.
std::optional<Transcendence::Need> Transcendence::NeedOf(const tables::TranscendenceTable& row,
                                                         int tier) {
  const std::array<int, kLastTier + 1> exp = {row.tier0_exp, row.tier1_exp, row.tier2_exp,
                                              row.tier3_exp, row.tier4_exp, row.tier5_exp};
  const std::array<int, kLastTier + 1> coins = {row.tier0_cost, row.tier1_cost, row.tier2_cost,
                                                row.tier3_cost, row.tier4_cost, row.tier5_cost};
  // The range test must come before the cast, since a negative tier would turn into a huge index
  // into the two arrays.
  if (tier < 0 || tier > kLastTier) return std::nullopt;
  const auto t = static_cast<size_t>(tier);
  return Need{kMaterialBase + 100 * tier, exp[t], coins[t]};
}

bool Transcendence::Refused(const tables::EquipmentInfo& shown) {
  // The second test matters above tier 5: a tier 6 item has a limit of 7, so at level 0 the first
  // test alone would let it through, though the table has no cost for it.
  if (shown.transcendence >= Limit(shown) || growth::Tier(shown) > kLastTier) {
    growth::Message("max_Transcendence");
    return true;
  }
  return false;
}

bool Transcendence::Reckon(const tables::EquipmentInfo& shown) {
  // Set before the lookup, so that LevelUp can name the level in its problem message when no row
  // is found.
  targetLevel = shown.transcendence + 1;
  const auto row =
      rows.Find([&](const tables::TranscendenceTable& r) { return r.level == targetLevel; });
  const std::optional<Need> need = row ? NeedOf(*row, growth::Tier(shown)) : std::nullopt;
  if (!need) return false;
  materialId = need->materialId;
  materialNeed = need->materials;
  cost = need->coins;
  return true;
}

void Transcendence::Refresh() {
  if (!item) return;
  Reckon(*item);
  const std::string rate =
      core::LocTerms::Transcendence::transcendence_Rate() + " " + std::to_string(kChance) + "%";
  if (Reinforce* view = preview.Get()) view->Refresh(Reinforce::Mode::transcendence, rate, item, 1);
  const auto tier = static_cast<size_t>(growth::Tier(*item));
  // A tier without a sprite leaves the icon as it was.
  if (ui::Image* icon = enchantIcon.Get(); icon && tier < sprites.size())
    icon->sprite = sprites[tier];
  if (ui::Text* name = enchantName.Get())
    name->text = loc::Localization::Translate(core::TermKeys::ItemName(materialId));
  const ItemDatabase* store = ItemDatabase::Instance();
  materialOwned = store ? growth::Count(*store, materialId) : 0;
  growth::Show(expText.Get(), std::to_string(materialOwned) + "/" + std::to_string(materialNeed),
               materialOwned < materialNeed);
  growth::Show(costText.Get(), growth::CostText(cost), growth::Coins() < cost);
}

void Transcendence::LevelUpOpen() {
  std::shared_ptr<tables::EquipmentInfo> chosen = growth::Unlocked();
  if (!chosen || Refused(*chosen)) return;
  item = chosen;
  growth::OpenWindow(object());
  Refresh();
}

void Transcendence::Back() {
  growth::SetOpen(object(), false);
}

// The row, the crystals and the cost are read again at the tap, from the item as it is
// owned now; an item at its limit is refused before anything is spent.
void Transcendence::LevelUp() {
  std::optional<growth::Try> at = growth::Begin(item);
  if (!at) return Back();
  item = at->item;
  core::Database* db = at->db;
  if (Refused(*item)) return;
  if (!Reckon(*item)) {
    core::LogProblem("items", "no transcendence row for level " + std::to_string(targetLevel));
    return;
  }
  materialOwned = growth::Count(*at->store, materialId);
  if (db->coin < cost) return growth::Message("notEnough_Coin");
  if (materialOwned < materialNeed) return growth::Message("notEnough_Item");
  // Kept because Spend changes the balance, and the report at the end needs the coins from both
  // sides of it.
  const int64_t before = db->coin;
  if (!growth::Spend(*at, materialId, materialNeed, cost)) return;
  growth::PlayEffect(item);

  const int old = item->transcendence;
  const float roll = growth::Roll(world().random().Get(engine::RandomConcern::Items));
  core::SFX* sfx = core::SFX::Instance();
  core::PanelManager* panels = core::PanelManager::Instance();
  const bool won = growth::Within(roll, kChance);
  bool closed = false;
  if (won) {
    if (sfx) sfx->Play_Enchant_Success();
    ++item->transcendence;
    if (panels) panels->EffectPanel("transcendence_Success");
    // A tier 2 item has a limit of 3: going from 2 to 3 closes the window, going from 1 to 2
    // leaves it open for another try.
    if (item->transcendence >= Limit(*item)) {
      Back();
      closed = true;
    }
  } else {
    if (sfx) sfx->Play_Enchant_Fail();
    if (panels) panels->EffectPanel("transcendence_Fail");
  }
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->Equip_Transcendence(item->id, old, item->transcendence, won ? "success" : "failed");
  // At its limit the item has no next row to show.
  if (!closed) Refresh();
  counters.Achieve(118);
  // Saved after a loss as well, because the coins and crystals are gone either way.
  db->Save();
  growth::ReportSpend(world(), before, db->coin, cost, "transcendence");
}

}  // namespace items
