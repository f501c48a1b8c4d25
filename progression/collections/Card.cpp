/*
 * Turns card items from the inventory into saved counts and draws the collection from those
 * counts. Awake reads the card numbers once and gives the stat inputs a function that works out
 * the completed cards whenever it is called. Collect makes its tests first, then moves the items,
 * saves and redraws. The refresh methods read the save again each time, so nothing has to tell
 * them what changed.
 */
#include "progression/collections/Card.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/save/Database.h"
#include "core/terms/LocTerms.h"
#include "field/stats/StatInputs.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "progression/ClaimWindow.h"
#include "tables/CopyTable.h"
#include "tables/Max.h"

namespace progression {
namespace {

constexpr float kCompleteAlpha = 1.0f;
constexpr float kOpenAlpha = 0.4f;

// The pointer leads into db.card itself, so writing through it changes the save; do not keep it
// while records are added or removed.
tables::CardList* Saved(core::Database& db, int n) {
  auto it = std::find_if(db.card.begin(), db.card.end(),
                         [n](const tables::CardList& c) { return c.id == n; });
  return it == db.card.end() ? nullptr : &*it;
}

// Takes every stack of `id` out of the inventory; the sum of their quantities.
int64_t TakeStacks(items::ItemDatabase& store, int id) {
  int64_t sum = 0;
  std::erase_if(store.etcInfo, [&](const auto& s) {
    if (!s || s->id != id) return false;
    // A stack with a negative quantity is removed as well but counts as 0, so it cannot lower the
    // sum.
    sum += std::max(0, s->quantity);
    return true;
  });
  return sum;
}

bool Holds(const items::ItemDatabase& store, int id) {
  return std::any_of(store.etcInfo.begin(), store.etcInfo.end(),
                     [id](const auto& s) { return s && s->id == id; });
}

}  // namespace

std::vector<int> Card::Numbers() {
  std::vector<int> numbers;
  for (const auto& row : tables::CopyTable<tables::EtcTable>())
    if (row.id >= kFirstItem && row.id <= kLastItem) numbers.push_back(row.id - kFirstItem);
  return numbers;
}

void Card::Awake() {
  cards = Numbers();
  // The function holds its own copy of the numbers and not this object, so it does not depend on
  // the window's lifetime.
  if (field::StatInputs* inputs = field::StatInputs::Instance())
    inputs->completedCards = [numbers = cards] {
      const core::Database* db = core::Database::Instance();
      return db ? Completed(*db, numbers) : 0;
    };
}

void Card::Start() {
  RefreshCardImages();
  RefreshBonus();
}

int Card::Count(const core::Database& db, int n) {
  for (const auto& c : db.card)
    if (c.id == n) return c.count;
  return 0;
}

int Card::Completed(const core::Database& db, const std::vector<int>& numbers) {
  int complete = 0;
  for (int n : numbers) complete += Count(db, n) >= tables::Max::card ? 1 : 0;
  return complete;
}

void Card::Collect(const engine::Object* cell) {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  auto n = cell ? engine::DigitsIn(cell->name) : std::nullopt;
  if (!db || !store || !n) return;
  // Kept in 64 bits so that adding large stacks cannot overflow before the limit is applied.
  const int64_t count = Count(*db, *n);
  const int item = kFirstItem + *n;
  // A number above 9999 would run past the last card item. Holds is asked before anything is
  // removed, so a refused press leaves inventory and save as they were.
  if (count >= tables::Max::card || *n > kLastItem - kFirstItem || !Holds(*store, item)) return;
  const int64_t total = count + TakeStacks(*store, item);
  tables::CardList* saved = Saved(*db, *n);
  if (!saved) saved = &db->card.emplace_back(*n, 0);
  // With a limit of 500, 450 saved and 80 handed in make 530: the count stops at 500 and 30 go
  // back to the inventory.
  if (total > tables::Max::card) {
    // The surplus comes back as new stacks.
    store->EtcAdd(item, static_cast<int>(std::min<int64_t>(total - tables::Max::card, INT32_MAX)));
    saved->count = tables::Max::card;
  } else {
    saved->count = static_cast<int32_t>(total);
  }
  db->Save();
  RefreshCardImages();
  RefreshBonus();
  ShowMessage("success_Card");
}

void Card::RefreshCardImages() const {
  const core::Database* db = core::Database::Instance();
  engine::Object* groups = content.Get();
  if (!db || !groups) return;
  for (const auto& group : groups->children())
    for (const auto& cell : group->children()) {
      auto n = engine::DigitsIn(cell->name);
      if (!n) continue;  // a group's title, not a card
      const int count = Count(*db, *n);
      const auto& parts = cell->children();
      // The parts are tested one by one, so a cell with only an image still gets its alpha.
      if (!parts.empty())
        if (auto* image = parts[0]->GetComponent<ui::Graphic>())
          image->SetAlpha(count >= tables::Max::card ? kCompleteAlpha : kOpenAlpha);
      if (parts.size() > 1)
        if (auto* text = parts[1]->GetComponent<ui::Text>())
          text->text = std::to_string(count) + "/" + std::to_string(tables::Max::card);
    }
}

void Card::RefreshBonus() {
  const core::Database* db = core::Database::Instance();
  // The number of full cards is printed as the percentage itself, so 12 full cards read +12%.
  completedCount = db ? Completed(*db, cards) : 0;
  if (ui::Text* t = effectText.Get())
    t->text = core::LocTerms::Card::card_Text_0() + " <color=Yellow>+" +
              std::to_string(completedCount) + "%</color>";
}

void Card::Open() {
  // The save may have changed since the window last drew (a cloud load, a new run).
  RefreshCardImages();
  RefreshBonus();
  ShowWindow(*this, true);
}

void Card::Back() {
  ShowWindow(*this, false);
}

}  // namespace progression
