/*
 * Fills the package window and delivers what a package holds. Start writes each page's title and
 * adds a cell for each of its table rows; Update closes the window once no tab is active; Buy
 * grants the rows, records the purchase and saves. Titles and cells are found by child position,
 * so the order of children in the page objects must match the indexes used here.
 */
#include "shop/Package.h"

#include "core/save/Database.h"
#include "core/save/Purchases.h"
#include "core/terms/TermKeys.h"
#include "items/grant/ItemGrant.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shop/Package_Tab.h"
#include "tables/CopyTable.h"

namespace shop {
namespace {

// Gives null for a null parent or an index past the end, so calls can be nested and a gap at any
// level comes out as null.
engine::Object* Child(const engine::Object* o, size_t index) {
  if (!o || index >= o->children().size()) return nullptr;
  return o->children()[index].get();
}

// Does nothing for a null object or one without a text, so the result of Child can be passed
// unchecked.
void Write(engine::Object* o, std::string text) {
  if (auto* t = o ? o->GetComponent<ui::Text>() : nullptr) t->text = std::move(text);
}

std::string Title(int num) {
  return loc::Localization::Translate("Package/package_Limit_" + std::to_string(num));
}

}  // namespace

// Copied at creation: a store delivery at set-up may come before the window starts.
void Package::Awake() {
  packageDB = tables::CopyTable<tables::PackageTable>();
}

void Package::Start() {
  for (int num = kFirst; num < kFirst + kCount; ++num) Refresh(num);
}

// A package has one table row for each item in it, so several rows share an id.
std::vector<tables::RowRef<tables::PackageTable>> Package::Rows(int num) const {
  return packageDB.FindAll([num](const tables::PackageTable& r) { return r.id == num; });
}

void Package::Refresh(int num) {
  // num must lie from kFirst to kFirst + kCount - 1, as it becomes the index into packages: kFirst
  // gives 0.
  const size_t i = static_cast<size_t>(num - kFirst);
  engine::Object* page = packages[i].Get();
  Write(Child(Child(page, 0), 0), Title(num));
  if (core::Tab* strip = tab.Get(); strip && i < strip->tab.size())
    Write(Child(strip->tab[i].Get(), 0), Title(num));
  engine::Object* parent = Child(Child(Child(page, 2), 0), 0);
  if (!parent || !packageSlot) return;
  for (const auto& row : Rows(num)) {
    // Cells from an earlier call are not removed here; Start calls this once for each package.
    engine::Object* o = packageSlot(*parent);
    if (!o) continue;
    Write(Child(o, 1), loc::Localization::Translate(core::TermKeys::ItemName(row->item)));
    Write(Child(o, 2), "X" + std::to_string(row->quantity));
    if (auto* cell = o->GetComponentInChildren<items::Slot>()) {
      cell->ShowReward(row->item, row->quantity);
      cell->Refresh();
    }
  }
}

// Open only enables the canvas, so some tab must be active by the next Update or the window closes
// again. Null tabs are skipped, and a strip with no tabs counts as none active.
void Package::Update() {
  core::Tab* strip = tab.Get();
  auto* canvas = object().GetComponent<ui::Canvas>();
  if (!strip || !canvas || !canvas->enabled()) return;
  for (const auto& t : strip->tab)
    if (t && t->activeSelf()) return;
  canvas->SetEnabled(false);
}

void Package::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
}

void Package::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

// Grants every row of the package, whether it is shown or not. Without the database or the item
// store it returns before granting or recording anything.
void Package::Buy(int num) {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* items = items::ItemDatabase::Instance();
  if (!db || !items) return;
  for (const auto& row : Rows(num)) {
    // Coin and cash go to balances, so they must be caught before the switch: 3000001 / 1000000 is
    // 3, which would put them among the EtcAdd items.
    const bool coin = row->item == 3000000;
    if (coin || row->item == 3000001) {
      // Read before the credit, because the report needs the balance from both sides of it.
      const int64_t before = coin ? db->coin : db->cash;
      coin ? db->Coin_Plus(row->quantity) : db->Cash_Plus(row->quantity);
      db->Save();
      items::ItemGrant::ReportEarn(world(), coin ? "coin" : "cash", before,
                                   coin ? db->coin : db->cash, row->quantity, "package");
      continue;
    }
    // The millions pick the kind of item: 2000015 / 1000000 is 2 and goes to ConsumeAdd. Other
    // kinds are passed over.
    switch (row->item / 1000000) {
      case 3:
        items->EtcAdd(row->item, row->quantity);
        break;
      case 2:
        items->ConsumeAdd(row->item, row->quantity);
        break;
      case 1:
        items->EquipmentAdd(row->item);
        break;
      default:
        break;
    }
  }
  // Recorded once the whole loop is done. The saves inside the loop came before this record, so it
  // needs the one that follows.
  core::Purchases::Record(*db, num);
  db->Save();
}

}  // namespace shop
