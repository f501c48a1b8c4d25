/*
 * Runs the crafting window: recipes are laid out on tabs at start, a click selects one, and Update
 * keeps its ingredient counts current for the typed amount. The selected recipe links these steps;
 * while there is none, Update and CraftClick do nothing. CraftClick makes every check before it
 * changes anything, then pays, grants, saves and selects the recipe again. Pay and Grant rely on
 * those checks and do not repeat them.
 */
#include "progression/content/Craft.h"

#include <limits>
#include <string>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/sound/SFX.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "progression/content/CraftRules.h"
#include "tables/CopyTable.h"

namespace progression {
namespace {

constexpr engine::Color kShort{1, 0, 0, 1};
constexpr engine::Color kEnough{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1};

// Tabs in order: equipment parts 1 to 11 (id / 10000 = 101 .. 111), then consumables and
// materials (id / 1000000 = 2, 3).
std::pair<int, int> TabRule(int tab) {
  // Tab 0 takes ids whose quotient by 10000 is 101, such as 1010005, and tab 10 takes 111. Any tab
  // past 11 falls to the materials.
  if (tab < 11) return {10000, 101 + tab};
  return {1000000, tab == 11 ? 2 : 3};
}

// Depth-first search that tries the object itself before its children, so the first cell in child
// order wins.
items::Slot* CellIn(engine::Object* o) {
  if (!o) return nullptr;
  if (auto* s = o->GetComponent<items::Slot>()) return s;
  for (const auto& child : o->children())
    if (auto* s = CellIn(child.get())) return s;
  return nullptr;
}

ui::Text* TextAt(engine::Object* o, size_t child) {
  return o && o->children().size() > child ? o->children()[child]->GetComponent<ui::Text>()
                                           : nullptr;
}

// An existing LocalizedText is reused, so setting a term again does not pile up components on the
// text.
void SetTerm(ui::Text* text, const std::string& term) {
  if (!text) return;
  if (auto* localized = text->object().GetComponent<loc::LocalizedText>())
    localized->SetTerm(term);
  else
    text->object().AddComponent<loc::LocalizedText>()->SetTerm(term);
}

}  // namespace

void Craft::Start() {
  // Filled before the tabs are built, because Setting reads its rows from here and Click later
  // searches it.
  craftDB = tables::CopyTable<tables::CraftTable>();
  for (int t = 0; t < kTabs && t < static_cast<int>(tabContent.size()); ++t)
    if (engine::Object* tab = tabContent[t].Get()) {
      const auto [divisor, value] = TabRule(t);
      Setting(*tab, divisor, value);
    }
}

void Craft::Setting(engine::Object& tab, int divisor, int value) {
  // The row builder is supplied from outside; without it the tabs stay empty.
  if (!craftSlot) return;
  for (const tables::CraftTable& r : craftDB) {
    if (!CraftRules::OnTab(r.craftItem, divisor, value)) continue;
    engine::Object* row = craftSlot(tab);
    if (!row) continue;
    SetTerm(TextAt(row, 1), items::NameTerm(r.craftItem));
    if (items::Slot* cell = CellIn(row)) ShowProduct(*cell, r);
  }
}

void Craft::ShowProduct(items::Slot& cell, const tables::CraftTable& r) const {
  // Old records go first: CraftSlot::Click takes the first record it finds, so an equipment record
  // left behind would hide a newer consumable or material.
  cell.ClearRecords();
  switch (items::KindOf(r.craftItem)) {
    case items::ItemKind::Equipment:
      cell.equipmentInfo = std::make_shared<tables::EquipmentInfo>(
          r.craftItem, std::string(), 0, 0, 0, 0, 0, std::vector<tables::EquipmentOption>{});
      // The record is filled with the id and blank values, and linked to its table only when the
      // item store is present.
      if (const auto* store = items::ItemDatabase::Instance())
        store->LinkTable(*cell.equipmentInfo);
      break;
    case items::ItemKind::Consumable:
      cell.consumeInfo =
          std::make_shared<tables::ConsumeInfo>(r.craftItem, std::string(), r.craftQuantity);
      if (const auto* store = items::ItemDatabase::Instance()) store->LinkTable(*cell.consumeInfo);
      break;
    default:
      // Materials, and ids of no known kind, are shown by the cell's own call and skip the shared
      // Refresh below.
      cell.ShowMaterial(r.craftItem, r.craftQuantity);
      return;
  }
  cell.Refresh();
}

void Craft::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  if (engine::Object* detail = craftItem.Get()) detail->SetActive(false);
  HideIngredients();
  // Forgetting the recipe stops Update from filling the hidden ingredient cells again until the
  // next Click.
  selected_.reset();
}

void Craft::Open(int tab) {
  Open();
  ShowTab(tab);
}

void Craft::ShowTab(int tab) {
  // The tab contents stand in as the panels when no separate panels are set.
  const auto& shown = tabPanel.empty() ? tabContent : tabPanel;
  for (int t = 0; t < static_cast<int>(shown.size()); ++t)
    if (engine::Object* o = shown[t].Get()) o->SetActive(t == tab);
}

void Craft::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

void Craft::HideIngredients() {
  for (const auto& ref : costItem) {
    engine::Object* cell = ref.Get();
    if (!cell) continue;
    cell->SetActive(false);
    if (items::Slot* slot = CellIn(cell)) {
      slot->ClearRecords();
      slot->Refresh();
    }
  }
}

void Craft::Click(int id) {
  if (engine::Object* detail = craftItem.Get()) detail->SetActive(true);
  if (ui::TextInput* input = inputText.Get()) input->SetText("1");
  // An id without a recipe leaves the selection empty: the name is still set, but the product cell
  // is blanked and the ingredients stay hidden.
  selected_ = craftDB.Find([id](const tables::CraftTable& r) { return r.craftItem == id; });
  engine::Object* detail = craftItem.Get();
  SetTerm(TextAt(detail, 1), items::NameTerm(id));
  if (items::Slot* cell = CellIn(detail)) {
    if (selected_)
      ShowProduct(*cell, *selected_);
    else {
      cell->ClearRecords();
      cell->Refresh();
    }
  }
  // Every cell is hidden here because Update only turns cells on. A recipe with fewer ingredients
  // would otherwise keep cells of the previous one.
  HideIngredients();
}

std::string Craft::CountText(int64_t owned, int64_t needed) {
  return std::to_string(owned) + " / " + std::to_string(needed);
}

void Craft::ShowIngredient(engine::Object& cell, int id, int64_t need) {
  // Id 0 marks an unused ingredient place; its cell stays as HideIngredients left it.
  if (id == 0) return;
  cell.SetActive(true);
  SetTerm(TextAt(&cell, 1), items::NameTerm(id));
  if (items::Slot* slot = CellIn(&cell)) {
    if (CraftRules::Ownable(id))
      slot->ShowMaterial(id, 0);
    else {
      slot->ClearRecords();
      slot->Refresh();
    }
  }
  const core::Database* db = core::Database::Instance();
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  // Shows 0 owned while the database or the item store is absent.
  const int64_t owned = db && store ? CraftRules::Owned(*db, *store, id) : 0;
  if (ui::Text* count = TextAt(&cell, 2)) {
    count->text = CountText(owned, need);
    count->color = owned < need ? kShort : kEnough;
  }
}

void Craft::Update() {
  const auto* canvas = object().GetComponent<ui::Canvas>();
  const ui::TextInput* input = inputText.Get();
  if (!selected_ || !input || (canvas && !canvas->enabled())) return;
  const std::optional<int> n = input->TypedCount();
  // Text that gives no count leaves the last shown amounts standing.
  if (!n) return;
  for (int k = 0; k < kIngredients && k < static_cast<int>(costItem.size()); ++k) {
    engine::Object* cell = costItem[k].Get();
    const auto [id, quantity] = CraftRules::Pair(*selected_, k);
    // Multiplied in 64 bits, so a large typed count cannot overflow the display: 3 crafts at 20
    // each show a need of 60.
    if (cell) ShowIngredient(*cell, id, static_cast<int64_t>(*n) * quantity);
  }
}

// Needs a selected recipe and an n for which Products has a value, since both are read untested.
// CraftClick calls it only after the selection and Needs have passed.
bool Craft::HasRoom(int n) const {
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!store) return false;
  const int product = selected_->craftItem;
  const int count = *CraftRules::Products(*selected_, n);
  switch (items::KindOf(product)) {
    case items::ItemKind::Material:
      return store->EtcCheck(product, count);
    case items::ItemKind::Consumable:
      return store->ConsumeCheck(product, count);
    case items::ItemKind::Equipment:
      // Equipment is counted by crafts, one piece each, to match the loop in Grant; the other
      // kinds use the recipe's total.
      return store->EquipmentCheck(n);
    default:
      return false;
  }
}

void Craft::CraftClick() {
  const ui::TextInput* input = inputText.Get();
  if (!selected_ || !input) return;
  const std::optional<int> n = input->TypedCount();
  if (!n) return;
  const std::optional<std::vector<CraftNeed>> needs = CraftRules::Needs(*selected_, *n);
  if (!needs) return;  // totals past 32 bits
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  core::PanelManager* panels = core::PanelManager::Instance();
  if (!db || !store) return;
  if (items::KindOf(selected_->craftItem) == items::ItemKind::None) {
    core::LogProblem("craft", "recipe of item " + std::to_string(selected_->craftItem) +
                                  ": a product of no known kind is never made");
    return;
  }
  // Tested while the ingredients are still in the inventory, so room that paying would free is not
  // counted.
  if (!HasRoom(*n)) {
    if (panels) panels->Panel("max_Inventory");
    return;
  }
  // All needs are checked before the first is paid, so a shortage of the last one leaves the
  // earlier ones untouched. An id that cannot be owned passes only if nothing of it is needed.
  for (const CraftNeed& need : *needs) {
    const bool enough = CraftRules::Ownable(need.id)
                            ? CraftRules::Owned(*db, *store, need.id) >= need.count
                            : need.count <= 0;
    if (!enough) {
      if (panels) panels->Panel("notEnough_Item");
      return;
    }
  }
  const tables::RowRef<tables::CraftTable> recipe = selected_;
  PlayEffect();
  // Paying comes before granting because the guide's counter saves inside Grant; that save then
  // holds the cost as well as the pieces.
  for (const CraftNeed& need : *needs) Pay(need.id, need.count);
  Grant(*n);
  db->Save();
  if (panels) panels->EffectPanel("success_Craft");
  // Selecting the recipe again puts the typed count back to 1 and hides the ingredients, which the
  // next Update shows with the new owned amounts.
  Click(recipe->craftItem);
}

void Craft::Pay(int id, int64_t need) {
  if (need <= 0 || !CraftRules::Ownable(id)) return;
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  const int n = static_cast<int>(need);  // checked to fit and to be owned
  const bool cash = id == CraftRules::kCash, coin = id == CraftRules::kCoin;
  // Read before the deduction, because the log entry below reports the balance on both sides of
  // it.
  const int64_t before = cash ? db->cash : db->coin;
  // Currencies are matched first, so the id range only sorts items: below 3000000 is removed as a
  // consumable, the rest as materials. The store's remove calls take the id as text.
  if (cash)
    db->Cash_Minus(n);
  else if (coin)
    db->Coin_Minus(n);
  else if (id < 3000000)
    store->ConsumeRemove(std::to_string(id), n);
  else
    store->EtcRemove(std::to_string(id), n);
  // Only cash and coin spending is logged; items paid leave no entry.
  if (!cash && !coin) return;
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->SpendVirtualCurrency(cash ? "cash" : "coin", before, cash ? db->cash : db->coin, need,
                              std::to_string(selected_->craftItem), "craft");
}

void Craft::Grant(int n) {
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  const int product = selected_->craftItem;
  const int count = *CraftRules::Products(*selected_, n);
  switch (items::KindOf(product)) {
    case items::ItemKind::Material:
      store->EtcAdd(product, count);
      return;
    case items::ItemKind::Consumable:
      store->ConsumeAdd(product, count);
      return;
    case items::ItemKind::Equipment:
      // Every piece is in the store before the counters run: the guide's counter saves.
      for (int i = 0; i < n; ++i) store->EquipmentAdd(product);
      for (int i = 0; i < n; ++i) {
        counters.Quest(205);
        counters.Achieve(119);
        counters.Guide(4);
      }
      return;
    default:
      return;
  }
}

// Must run while the recipe is still selected, as the effect's cell shows its product. The second
// child is switched off so that the cell in the first is the one on view.
void Craft::PlayEffect() const {
  if (core::PanelManager* panels = core::PanelManager::Instance())
    if (engine::Object* effect = panels->Panel_EnchantEffect.Get()) {
      effect->SetActive(true);
      if (effect->children().size() > 1) {
        engine::Object* cell = effect->children()[0].get();
        cell->SetActive(true);
        effect->children()[1]->SetActive(false);
        if (items::Slot* slot = CellIn(cell)) ShowProduct(*slot, *selected_);
      }
    }
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Enchant();
}

// The id comes from whichever record the cell holds, in the order equipment, consumable, material;
// an empty cell passes on 0.
void CraftSlot::Click() {
  const items::Slot* s = slot.Get();
  int id = 0;
  if (s && s->equipmentInfo)
    id = s->equipmentInfo->id;
  else if (s && s->consumeInfo)
    id = s->consumeInfo->id;
  else if (s && s->etcInfo)
    id = s->etcInfo->id;
  if (Craft* craft = Craft::Instance()) craft->Click(id);
}

}  // namespace progression
