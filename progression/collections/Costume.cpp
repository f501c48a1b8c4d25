/*
 * Keeps the costume window and the costume inputs of the derived stats in step with the save.
 * Awake copies the table and hands out functions that read the save when called; Start counts the
 * cells, fills their texts and begins the loop for the set lines. Update recounts the owned
 * costumes and redraws the buttons, and PollLoop turns that count into text. A purchase runs from
 * ButtonSetting through OnBuyClick to CompletePurchase, which puts the costume on through the same
 * Wear that Equip uses.
 */
#include "progression/collections/Costume.h"

#include <utility>
#include <vector>

#include "core/save/Database.h"
#include "core/save/Purchases.h"
#include "core/terms/LocTerms.h"
#include "field/stats/StatInputs.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ClaimWindow.h"
#include "tables/CopyTable.h"

namespace progression {
namespace {

// These values index a cell's children, so a change of their order in the scene must be matched
// here.
enum CellPart : size_t { kPreview = 0, kName = 1, kStats = 2, kEquip = 3, kBuy = 4 };

constexpr engine::Color kWornTint{255 / 255.0f, 100 / 255.0f, 0, 1};
constexpr engine::Color kWearTint{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1};

// A null object or an index past the end gives null, so lookups can be nested without a test at
// each step.
engine::Object* Child(const engine::Object* o, size_t index) {
  if (!o || index >= o->children().size()) return nullptr;
  return o->children()[index].get();
}

void Write(engine::Object* o, std::string text) {
  if (auto* t = o ? o->GetComponent<ui::Text>() : nullptr) t->text = std::move(text);
}

void Show(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void Costume::AddTableRow() {
  costumeDB = tables::CopyTable<tables::CostumeTable>();
  basic_ = Row(0);
  // A default row is used when the table has no id 0, so that WornIn has a row to fall back on and
  // its callers need not expect null.
  if (!basic_) basic_ = std::make_shared<const tables::CostumeTable>();
}

void Costume::Awake() {
  AddTableRow();
  // The functions set below capture the rows and the basic row by value and not this object, so
  // they do not depend on its lifetime.
  field::StatInputs* inputs = field::StatInputs::Instance();
  if (!inputs) return;
  // Worked from the save at every recompute, whichever map's Stat asks.
  inputs->wornCostume = [rows = costumeDB, basic = basic_] { return WornIn(rows, basic); };
  inputs->ownedCostumes = [] {
    const core::Database* db = core::Database::Instance();
    return db ? OwnedCount(*db) : 0;
  };
}

void Costume::Start() {
  engine::Object* cells = content.Get();
  cellCount = cells ? static_cast<int>(cells->children().size()) : 0;
  RefreshCells();
  StartRoutine(PollLoop());
}

tables::RowRef<tables::CostumeTable> Costume::Row(int id) const {
  return costumeDB.Find([id](const tables::CostumeTable& r) { return r.id == id; });
}

tables::RowRef<tables::CostumeTable> Costume::Worn() const {
  return WornIn(costumeDB, basic_);
}

tables::RowRef<tables::CostumeTable> Costume::WornIn(
    const tables::RowList<tables::CostumeTable>& rows,
    const tables::RowRef<tables::CostumeTable>& basic) {
  const core::Database* db = core::Database::Instance();
  // No save or no current slot counts as wearing costume 0.
  const int worn = db && db->slot ? db->slot->costumeEquip : 0;
  auto row = rows.Find([worn](const tables::CostumeTable& r) { return r.id == worn; });
  return row ? row : basic;
}

bool Costume::Owned(const core::Database& db, int id) {
  // The range test keeps the lookup within the costumes' purchase ids; without it id 7 would ask
  // for purchase 507, which is no costume.
  return id >= 0 && id < kCostumes && core::Purchases::Has(db, kOwnedBase + id);
}

int Costume::OwnedCount(const core::Database& db) {
  int owned = 0;
  for (int id = 0; id < kCostumes; ++id) owned += Owned(db, id) ? 1 : 0;
  return owned;
}

std::string Costume::SetText(int owned) {
  const std::string lines[] = {core::LocTerms::Costume::costume_Set_3(),
                               core::LocTerms::Costume::costume_Set_4(),
                               core::LocTerms::Costume::costume_Set_5()};
  // Owning 3, 4 or 5 reaches one, two or three lines and any other count none, so with 4 owned the
  // first two lines are yellow.
  const int reached = owned >= 3 && owned <= 5 ? owned - 2 : 0;
  std::string text;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) text += "\n";
    const std::string& line = lines[i];
    text += i < reached ? "<color=Yellow>" + line + "</color>" : line;
  }
  return text;
}

std::string Costume::StatsText(const tables::CostumeTable& row) {
  using Terms = core::LocTerms::Costume;
  const std::pair<int, std::string> bonuses[] = {
      {row.critRate, Terms::costume_CritRate()},
      {row.critDamage, Terms::costume_CritDamage()},
      {row.exp, Terms::costume_Exp()},
      {row.drop, Terms::costume_Drop()},
      {row.normalDamage, Terms::costume_NormalDamage()},
      {row.bossDamage, Terms::costume_BossDamage()},
  };
  std::string text;
  for (const auto& [value, label] : bonuses) {
    if (value == 0) continue;
    // The break is added only when a line is already there, so skipped bonuses leave no blank
    // lines.
    if (!text.empty()) text += "\n";
    text += label + " " + std::to_string(value) + "%";
  }
  return text.empty() ? Terms::costume_Basic() : text;
}

bool Costume::WindowShown() const {
  auto* canvas = object().GetComponent<ui::Canvas>();
  return canvas && canvas->shown();
}

// The names and stats, in the language shown now.
void Costume::RefreshCells() const {
  for (int i = 0; i < cellCount; ++i) {
    engine::Object* cell = Child(content.Get(), static_cast<size_t>(i));
    // Ids start at 0 and the shown numbers at 1, so costume 1 is headed with a 2.
    Write(Child(cell, kName), core::LocTerms::Costume::costume() + " " + std::to_string(i + 1));
    auto row = Row(i);
    // A cell without a table row gets the text of a default row.
    Write(Child(cell, kStats), StatsText(row ? *row : tables::CostumeTable{}));
  }
}

void Costume::Update() {
  const core::Database* db = core::Database::Instance();
  if (!db) return;
  const bool shown = WindowShown();
  const int worn = db->slot ? db->slot->costumeEquip : 0;
  // Counted on hidden frames too, so PollLoop has a current number as soon as the window appears.
  ownedCount = OwnedCount(*db);  // as the derived stats count them
  for (int i = 0; i < cellCount; ++i) {
    engine::Object* cell = Child(content.Get(), static_cast<size_t>(i));
    engine::Object* equip = Child(cell, kEquip);
    if (shown && equip) {
      const bool wearing = i == worn;
      if (auto* b = equip->GetComponent<ui::Button>()) b->SetInteractable(!wearing);
      if (auto* image = equip->GetComponent<ui::Image>())
        image->color = wearing ? kWornTint : kWearTint;
      Write(Child(equip, 0), wearing ? core::LocTerms::Costume::costume_Equiped()
                                     : core::LocTerms::Costume::costume_Equip());
    }
    // Ownership switches the buttons even while the window is hidden. This only turns equip on and
    // buy off; a cell that is not owned keeps the state it had.
    if (!Owned(*db, i)) continue;
    Show(equip, true);
    Show(Child(cell, kBuy), false);
  }
  if (shown) RefreshCells();
}

engine::Routine Costume::PollLoop() {
  while (true) {
    if (WindowShown())
      if (ui::Text* t = effect.Get()) t->text = SetText(ownedCount);
    co_await engine::Wait(kSetPollSeconds);
  }
}

// Changes only the slot in memory and tells whether it did; the saving is left to the caller, so
// that a purchase can save once for everything.
bool Costume::Wear(int id) const {
  core::Database* db = core::Database::Instance();
  if (!db || !db->slot || !Owned(*db, id) || !Row(id)) return false;
  db->slot->costumeEquip = id;
  return true;
}

void Costume::Equip(int id) {
  // Wear answers true only when the database is there, so the instance needs no second test.
  if (Wear(id)) core::Database::Instance()->Save();
}

void Costume::ButtonSetting() {
  engine::Object* panel = buyPanel.Get();
  if (!panel) return;
  panel->SetActive(true);
  engine::Object* buy = Child(panel, 0) ? Child(panel, 0)->FindChild("Buy") : nullptr;
  if (auto* b = buy ? buy->GetComponent<ui::Button>() : nullptr) {
    // The old listeners go first, or each showing of the panel would add one more purchase call to
    // a single tap.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([self = ref<Costume>()] {
      if (self) self->OnBuyClick();
    });
  }
}

void Costume::CompletePurchase() {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  auto hidePanel = [this] {
    if (engine::Object* panel = buyPanel.Get()) panel->SetActive(false);
  };
  // A second tap, or the panel shown again once bought, must not charge twice.
  if (Owned(*db, kCashCostume)) {
    hidePanel();
    return;
  }
  if (db->cash < kCashPrice) {
    ShowMessage("notEnough_Cash");
    return;
  }
  const int64_t before = db->cash;
  db->Cash_Minus(kCashPrice);
  // Recorded before Wear, which refuses a costume that is not owned.
  core::Purchases::Record(*db, kOwnedBase + kCashCostume);
  // The result is not used: without a current slot or a table row the purchase stands and only the
  // wearing is left out.
  Wear(kCashCostume);
  db->Save();
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->SpendVirtualCurrency("cash", before, db->cash, kCashPrice,
                              "costume_" + std::to_string(kCashCostume), "costume");
  ShowMessage("success_Buy");
  hidePanel();
}

void Costume::Open() {
  ShowWindow(*this, true);
}

void Costume::Back() {
  ShowWindow(*this, false);
}

}  // namespace progression
