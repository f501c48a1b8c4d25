/*
 * Lists the artifacts and turns fragments into one of them by a weighted draw. Awake copies the
 * artifact rows out of the item table; Start builds the cells from them and starts the loop that
 * keeps the fragment count current while the window is shown. Make tests the price, draws a tier
 * and picks from the same rows, and touches the inventory only once a row is found.
 */
#include "progression/collections/Artifact.h"

#include <memory>
#include <string>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/sound/SFX.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "items/trade/TradeSteps.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/ClaimWindow.h"
#include "progression/achievements/Achievement.h"
#include "progression/guide/Guide.h"

namespace progression {
namespace {

constexpr engine::Color kEnough{1, 1, 1, 1};
constexpr engine::Color kShort{1, 0, 0, 1};

// A plain record of an artifact: no enchantment, upgrade, quality or options.
std::shared_ptr<tables::EquipmentInfo> Plain(int id) {
  auto item = std::make_shared<tables::EquipmentInfo>(id, "", 0, 0, 0, 0, 0,
                                                      std::vector<tables::EquipmentOption>{});
  // Without a store the record stays unlinked but is still returned, so callers get a record
  // either way.
  if (const items::ItemDatabase* store = items::ItemDatabase::Instance()) store->LinkTable(*item);
  return item;
}

}  // namespace

void Artifact::Awake() {
  ReadRows();
}

void Artifact::Start() {
  // Awake reads nothing when the item store is not there yet, so the rows are tried again before
  // the cells are made from them.
  if (artifactDB.empty()) ReadRows();
  ListArtifacts();
  if (items::Slot* price = makeSlot.Get()) price->ShowMaterial(kMaterial, kPrice);
  StartRoutine(PollLoop());
}

void Artifact::ReadRows() {
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!store) return;
  artifactDB.clear();
  for (const tables::EquipmentTable& row : store->equipmentDB)
    if (items::IsArtifact(row.id)) artifactDB.push_back(row);
}

void Artifact::ListArtifacts() {
  engine::Object* parent = content.Get();
  if (!parent || !slotPref) return;
  for (const tables::EquipmentTable& row : artifactDB) {
    items::Slot* cell = slotPref(*parent);
    if (!cell) continue;
    cell->ClearRecords();
    cell->equipmentInfo = Plain(row.id);
    cell->Refresh();
    cells.push_back(cell->ref<items::Slot>());
  }
}

engine::Routine Artifact::PollLoop() {
  while (true) {
    // The loop keeps running while the window is hidden and skips only the redraw.
    if (items::trade::WindowShown(*this)) RefreshCount();
    co_await engine::Wait(kPollSeconds);
  }
}

void Artifact::RefreshCount() const {
  ui::Text* text = countText.Get();
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!text || !store) return;
  const int64_t held = Held(*store);
  text->text = std::to_string(held) + "/" + std::to_string(kPrice);
  text->color = held >= kPrice ? kEnough : kShort;
}

int64_t Artifact::Held(const items::ItemDatabase& store) {
  int64_t held = 0;
  // Fragments may lie in several stacks, so stacks of 30 and 25 give 55, enough for the price of
  // 50.
  for (const auto& stack : store.etcInfo)
    if (stack && stack->id == kMaterial) held += stack->quantity;
  return held;
}

int Artifact::TierOf(double draw) {
  // The bounds are cumulative: a draw of 8700000 lies above 8500000 and within 9400000, which is
  // the third share, 9 percent.
  return items::trade::TierOf(kUpperBounds, draw);
}

void Artifact::Open() {
  ShowWindow(*this, true);
  RefreshCount();
}

void Artifact::Back() {
  ShowWindow(*this, false);
}

void Artifact::Make() {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!db || !store) return;
  if (Held(*store) < kPrice) return ShowMessage("notEnough_Item");
  if (artifactDB.empty()) ReadRows();
  engine::Random& draws = world().random().Get(engine::RandomConcern::Items);
  const int tier = TierOf(draws.Range(1.0f, 10000000.0f));
  const tables::EquipmentTable* row = items::trade::PickOfTier(artifactDB, tier, draws);
  if (!row) {
    core::LogProblem("progression",
                     "no artifact of tier " + std::to_string(tier) + ": nothing was made");
    return;
  }
  const int id = row->id;
  store->EtcRemove(std::to_string(kMaterial), kPrice);
  // Artifacts go in without a room test, as the maker always has.
  store->EquipmentStaticAdd(id);
  // The panel gets a new plain record built from the id, not the piece that went into the
  // inventory.
  if (showResult) showResult(tables::EquipmentList{Plain(id)});
  if (online::Online_Log* log = items::trade::Log(world())) log->Artifact(id, tier);
  if (Achievement* achievement = Achievement::Instance()) achievement->AchievePlus(kAchieveEvent);
  if (Guide* guide = Guide::Instance()) guide->GuidePlus(kGuideEvent);
  // The save comes after the fragments are taken, the piece is added and both events are raised,
  // so one write follows all of them.
  db->Save();
  PlayEffect();
  RefreshCount();
}

void Artifact::PlayEffect() {
  // The effect borrows the enchant success display, and its cell shows the fragments spent, not
  // the artifact made.
  if (items::Slot* cell = items::trade::ShowEnchantEffect(true))
    cell->ShowMaterial(kMaterial, kPrice);
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Enchant_Success();
}

}  // namespace progression
