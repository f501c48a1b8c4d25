/*
 * Shows the event canvas while an event is on, and opens event boxes for random rewards. ItemOpen
 * runs the steps in a fixed order: Roll draws a reward, Grantable checks that it can be given, the
 * caller's function takes the box, and Grant pays out and saves. A failure before the box is taken
 * leaves the box and the inventory as they were. Awake has to load the tables before a box can be
 * rolled.
 */
#include "items/events/Events.h"

#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "items/grant/ItemGrant.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Object.h"
#include "platform/logging/Log.h"
#include "platform/ui/Canvas.h"
#include "tables/CopyTable.h"

namespace items {

void Events::Awake() {
  // At creation, so that the drops read the list from the first frame on.
  eventDropDB = tables::CopyTable<tables::EventDropTable>();
  eventItemDB = tables::CopyTable<tables::EventItemTable>();
}

void Events::Update() {
  const core::GameManager* game = core::GameManager::Instance();
  // A missing GameManager counts as no event, which hides the canvas.
  const bool running = game && game->eventNum != 0;
  if (auto* canvas = object().GetComponent<ui::Canvas>(); canvas && canvas->enabled() != running)
    canvas->SetEnabled(running);
}

std::optional<size_t> Events::Pick(const std::vector<float>& rates, double r) {
  // In double: a float running sum drifts from the percentages it adds.
  double sum = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    const double next = sum + rates[i];
    // Each row owns the range above the running sum up to and including its own end. Rates of 30
    // and 70 give row 0 for draws up to 30 percent and row 1 above that. A row with rate 0 has an
    // empty range, and a draw of 0 or less matches none.
    if (r > sum * kDrawPerPercent && r <= next * kDrawPerPercent) return i;
    sum = next;
  }
  // Rates meant to total 100 may add up slightly short; a draw in that last sliver goes to the
  // final row. When the total is further from 100, such a draw gives nothing.
  if (!rates.empty() && std::fabs(sum - 100) <= kRateTolerance && r > sum * kDrawPerPercent)
    return rates.size() - 1;
  return std::nullopt;
}

std::optional<Events::Reward> Events::Roll(int boxId) {
  // These point into eventItemDB, which must not change while they are in use. Both lists grow
  // together, so the index Pick returns fits either.
  std::vector<const tables::EventItemTable*> rows;
  std::vector<float> rates;
  for (const auto& row : eventItemDB)
    if (row.eventItemId == boxId) {
      rows.push_back(&row);
      rates.push_back(row.rate);
    }
  if (rows.empty()) {
    logging::Warn("items", "event box {} has no rows; it stays unopened", boxId);
    return std::nullopt;
  }
  engine::Random& random = world().random().Get(engine::RandomConcern::Items);
  const std::optional<size_t> picked = Pick(rates, random.Range(1.0f, kDrawMax));
  if (!picked) return std::nullopt;
  const tables::EventItemTable& row = *rows[*picked];
  // An empty range (or one that cannot be drawn from) has no amount to give.
  if (row.min > row.max || row.max == std::numeric_limits<int32_t>::max()) {
    logging::Warn("items", "event box {} has a row with no amounts", boxId);
    return std::nullopt;
  }
  // The upper bound of the draw is excluded, hence the + 1: a row of 1 to 3 draws from Range(1,
  // 4). This is why the largest int is refused above, as adding 1 would overflow.
  return Reward{row.itemId, random.Range(row.min, row.max + 1)};
}

// Runs before the box is taken, so a refusal costs nothing. It is more than a test: souls that
// fail SoulCheck also bring up a panel.
bool Events::Grantable(const Reward& reward) {
  core::Database* db = core::Database::Instance();
  if (!db || !ItemDatabase::Instance()) return false;
  const ItemKind kind = KindOf(reward.itemId);
  // Equipment is one piece whatever the amount; a stack of nothing is no reward.
  if (kind == ItemKind::None || (kind != ItemKind::Equipment && reward.amount < 1)) return false;
  if (reward.itemId == kSoul && !db->SoulCheck(reward.amount)) {
    if (auto* panels = core::PanelManager::Instance()) panels->Panel("max_Soul");
    return false;
  }
  return true;
}

// Call only after Grantable has accepted the reward, because the database and the store are used
// here without a null check.
void Events::Grant(const Reward& reward) {
  core::Database* db = core::Database::Instance();
  ItemDatabase* store = ItemDatabase::Instance();
  const ItemKind kind = KindOf(reward.itemId);
  if (reward.itemId == kSoul) {
    // Read before the change, so the report carries the balance on both sides of it.
    const int64_t before = db->soul;
    db->Soul_Plus(reward.amount);
    db->Save();
    ItemGrant::ReportEarn(world(), "soul", before, db->soul, reward.amount, "event_box");
    return;
  }
  if (kind == ItemKind::Material) store->EtcAdd(reward.itemId, reward.amount);
  if (kind == ItemKind::Consumable) store->ConsumeAdd(reward.itemId, reward.amount);
  if (kind == ItemKind::Equipment) store->EquipmentAdd(reward.itemId);
  db->Save();
}

bool Events::ItemOpen(int boxId, const std::function<bool()>& takeBox) {
  const std::optional<Reward> reward = Roll(boxId);
  // A false return tells the caller that no reward was given. An empty takeBox skips the taking
  // and goes on to the grant.
  if (!reward || !Grantable(*reward)) return false;
  // The box goes before the reward comes, so that no save holds both.
  if (takeBox && !takeBox()) return false;
  Grant(*reward);
  return true;
}

}  // namespace items
