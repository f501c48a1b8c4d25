/*
 * Fills the preview cells of a panel from the drop table: it hides them all, then shows them again
 * from the first on, one for each matching row. Hiding comes before the return for a missing table
 * or monster 0, so such a panel ends up with no cell of an earlier preview.
 */
#include "progression/content/DropPreview.h"

#include "field/drops/MonsterDrop.h"
#include "items/inventory/Slot.h"
#include "platform/engine/Object.h"

namespace progression {
namespace {

constexpr size_t kPreviewChild = 4;
constexpr size_t kCells = 11;
constexpr int kMaterialKind = 3;

// The item cell of a preview cell: on it or on one of its children.
items::Slot* CellOf(engine::Object& cell) {
  if (auto* slot = cell.GetComponent<items::Slot>()) return slot;
  for (const auto& child : cell.children())
    if (auto* slot = child->GetComponent<items::Slot>()) return slot;
  return nullptr;
}

}  // namespace

void ShowDropPreview(engine::Object& panel, int monster) {
  if (panel.children().size() <= kPreviewChild) return;
  engine::Object& holder = *panel.children()[kPreviewChild];
  const size_t cells = std::min(kCells, holder.children().size());
  for (size_t i = 0; i < cells; ++i) holder.children()[i]->SetActive(false);
  const field::MonsterDrop* drops = field::MonsterDrop::Instance();
  if (!drops || monster == 0) return;
  size_t next = 0;
  for (const auto& row : drops->dropDB) {
    // The integer division keeps the leading digit of a seven-digit id: 3000123 gives 3 and is
    // shown, 2000005 gives 2 and is skipped.
    if (row.id != monster || row.itemNum / 1000000 != kMaterialKind) continue;
    if (next >= cells) break;
    engine::Object& cell = *holder.children()[next++];
    cell.SetActive(true);
    if (items::Slot* slot = CellOf(cell)) {
      slot->ShowMaterial(row.itemNum, 0);
      slot->Refresh();
    }
  }
}

}  // namespace progression
