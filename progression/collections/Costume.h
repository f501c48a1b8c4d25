#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace core {
class Database;
}
namespace ui {
class Text;
}

namespace progression {

// The five costumes: owned per account (purchase ids 500 to 504 in the save), worn per
// character (`costumeEquip` of its slot). The window marks owned and worn costumes,
// sells costume 1 for cash, equips, and shows the set lines of owning three, four or
// five. The derived stats read the worn row and the owned count from the save through
// the functions this gives the kept stat inputs.
class Costume : public engine::Singleton<Costume> {
 public:
  static constexpr int kCostumes = 5;
  static constexpr int kOwnedBase = 500;  // purchase id of costume 0
  static constexpr int kCashCostume = 1;  // the one sold here, for cash
  static constexpr int kCashPrice = 500;
  static constexpr double kSetPollSeconds = 0.1;  // game time

  tables::RowList<tables::CostumeTable> costumeDB;
  // The parent of the cells, in costume order: each holds 0 the preview, 1 the name,
  // 2 the stats text, 3 the equip button (its label its first child), 4 the buy button.
  engine::Ref<engine::Object> content;
  engine::Ref<ui::Text> effect;          // the set lines
  engine::Ref<engine::Object> buyPanel;  // its first child holds the button "Buy"
  int cellCount = 0;
  int ownedCount = 0;

  // The table is copied and the stat inputs wired on creation, so that the worn row
  // counts from the first recompute.
  void Awake() override;
  void Start() override;
  void Update() override;

  void AddTableRow();
  // Wears costume `id` for the current character and saves; only an owned id with a
  // table row.
  void Equip(int id);
  // The buy button of costume 1: shows the confirmation with its "Buy" bound to
  // OnBuyClick.
  void ButtonSetting();
  void OnBuyClick() { CompletePurchase(); }
  // Sells costume 1 for 500 cash and wears it; refused without charge once owned.
  void CompletePurchase();
  void Open();
  void Back();

  tables::RowRef<tables::CostumeTable> Row(int id) const;
  // The worn costume's row; the basic row (id 0) when the worn id has none.
  tables::RowRef<tables::CostumeTable> Worn() const;
  static bool Owned(const core::Database& db, int id);
  // Costumes 0 to 4 that the save owns.
  static int OwnedCount(const core::Database& db);
  // The three set lines, those that `owned` reaches in yellow.
  static std::string SetText(int owned);
  // One line per non-zero bonus of the row, or the basic term when it has none.
  static std::string StatsText(const tables::CostumeTable& row);

 private:
  // The row of the current character's costume among `rows`, else `basic`.
  static tables::RowRef<tables::CostumeTable> WornIn(
      const tables::RowList<tables::CostumeTable>& rows,
      const tables::RowRef<tables::CostumeTable>& basic);
  engine::Routine PollLoop();
  bool Wear(int id) const;
  void RefreshCells() const;
  bool WindowShown() const;

  tables::RowRef<tables::CostumeTable> basic_;
};

}  // namespace progression
