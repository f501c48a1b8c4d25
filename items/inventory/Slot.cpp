/*
 * Draws one item record into a cell and its child images and texts. ShowMaterial and ShowReward
 * replace the records and redraw; other callers set a record themselves and call Refresh, which
 * picks the drawing method. Drawing first links the record to its table row, because the icon and
 * an equipment item's frame colour depend on that row. A missing child or component is passed
 * over.
 */
#include "items/inventory/Slot.h"

#include <string>
#include <utility>
#include <vector>

#include "core/screens/GameColor.h"
#include "items/inventory/ItemPanel.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/RowRecords.h"

namespace items {
namespace {

enum Child : size_t { kInner = 0, kIcon = 1, kLevel = 2, kEnchant = 3, kLock = 4 };

// The rows never change once the store has copied them, so a linked row stays right.
template <class Record>
void Link(Record& record) {
  // The search is skipped while the linked row has the record's id; a record given another id, or
  // one still without a row, is looked up when it is drawn.
  if (record.itemDB && record.itemDB->id == record.id) return;
  if (const ItemDatabase* store = ItemDatabase::Instance()) store->LinkTable(record);
}

engine::Object* ChildAt(const engine::Object& cell, size_t index) {
  const auto& children = cell.children();
  return index < children.size() ? children[index].get() : nullptr;
}

template <class C>
C* ChildComponent(const engine::Object& cell, size_t index) {
  engine::Object* child = ChildAt(cell, index);
  return child ? child->GetComponent<C>() : nullptr;
}

}  // namespace

void Slot::ShowMaterial(int id, int quantity) {
  // Refresh prefers equipment to consumables and consumables to materials, so an old record left
  // in place would be drawn instead of the new stack.
  ClearRecords();
  etcInfo = std::make_shared<tables::EtcInfo>(id, std::string(), quantity);
  Refresh();
}

void Slot::ShowReward(int id, int quantity) {
  ClearRecords();
  switch (KindOf(id)) {
    case ItemKind::Equipment:
      // `quantity` has no place in an equipment record: a reward of 3 draws the same cell as a
      // reward of 1.
      equipmentInfo = std::make_shared<tables::EquipmentInfo>(
          id, std::string(), 0, 0, 0, 0, 0, std::vector<tables::EquipmentOption>{});
      break;
    case ItemKind::Consumable:
      consumeInfo = std::make_shared<tables::ConsumeInfo>(id, std::string(), quantity);
      break;
    case ItemKind::Material:
      etcInfo = std::make_shared<tables::EtcInfo>(id, std::string(), quantity);
      break;
    // With all three records cleared, Refresh falls through to DrawEmpty; id 4000000, for example,
    // ends here.
    case ItemKind::None:
      break;
  }
  Refresh();
}

void Slot::ClearRecords() {
  equipmentInfo.reset();
  consumeInfo.reset();
  etcInfo.reset();
}

void Slot::Refresh() {
  if (equipmentInfo)
    DrawEquipment(*equipmentInfo);
  else if (consumeInfo)
    DrawStack(*consumeInfo);
  else if (etcInfo)
    DrawStack(*etcInfo);
  else
    DrawEmpty();
}

void Slot::SlotClick() {
  if (ItemPanel* panel = ItemPanel::Instance()) panel->Show(*this);
}

void Slot::DrawEquipment(tables::EquipmentInfo& item) {
  Link(item);
  if (item.itemDB)
    SetColours(item.itemDB->tier, item.upgrade);
  else
    SetColours(0, 0);
  SetIcon(item.id, item.itemDB != nullptr);
  // Level 3 reads "Lv.3"; level 0 gives an empty text, which also wipes the quantity of a stack
  // drawn here before.
  SetText(kLevel, item.transcendence != 0 ? "Lv." + std::to_string(item.transcendence) : "");
  SetText(kEnchant, item.enchant != 0 ? "+" + std::to_string(item.enchant) : "");
  ShowLock(item.locks != 0);
}

template <class Stack>
void Slot::DrawStack(Stack& stack) {
  Link(stack);
  SetColours(0, 0);
  SetIcon(stack.id, stack.itemDB != nullptr);
  // A display cell shows a count only from 2 on, an inventory cell every count but 0; a
  // worn-item cell never shows a stack and leaves the text as it was.
  if (slotNum == kDisplay)
    SetText(kLevel, stack.quantity >= 2 ? std::to_string(stack.quantity) : "");
  else if (slotNum == kInventory)
    SetText(kLevel, stack.quantity != 0 ? std::to_string(stack.quantity) : "");
  // The cell may have shown equipment before: without these two calls its enchant level and lock
  // mark would stay on the stack.
  SetText(kEnchant, "");
  ShowLock(false);
}

void Slot::DrawEmpty() {
  SetColours(0, 0);
  SetIcon(0, false);
  SetText(kLevel, "");
  SetText(kEnchant, "");
  ShowLock(false);
}

void Slot::SetColours(int tier, int grade) {
  if (auto* frame = object().GetComponent<ui::Image>())
    frame->color = core::GameColor::LevelColor_Slot(tier).ToColor();
  if (auto* inner = ChildComponent<ui::Image>(object(), kInner))
    inner->color = core::GameColor::UpgradeColor_Slot(grade).ToColor();
}

void Slot::SetIcon(int id, bool hasRow) {
  auto* icon = ChildComponent<ui::Image>(object(), kIcon);
  if (!icon) return;
  if (!hasRow) {
    icon->sprite = {};
    icon->color = {0, 0, 0, 0};
    return;
  }
  // The grid redraws every cell each frame: the sprite is made again only when it changes.
  std::string path = IconPath(id);
  if (icon->sprite.path != path) icon->sprite = video::Sprite::FromPath(std::move(path));
  // Undoes the zero alpha that an earlier draw without a row may have left.
  icon->color = {1, 1, 1, 1};
}

void Slot::SetText(size_t child, std::string text) {
  if (auto* t = ChildComponent<ui::Text>(object(), child)) t->text = std::move(text);
}

void Slot::ShowLock(bool shown) {
  if (engine::Object* lock = ChildAt(object(), kLock)) lock->SetActive(shown);
}

}  // namespace items
