/*
 * Holds the record of a tapped cell as the selection, redraws it each frame while the panel is
 * open, and carries out the small actions on it. The selection can outlive the item, so the
 * actions that spend or merge look the stack up again in the store by uid, and locking checks that
 * the record is still owned. Using picks the action from the item's id. An action that spends an
 * item goes on to its effect only if the store gave the item up. The field is reached through
 * callbacks, each tested before its call.
 */
#include "items/inventory/ItemPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/GameManager.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/sound/SFX.h"
#include "core/terms/ScreenTerms.h"
#include "items/events/Events.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemTexts.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Object.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tables/RowRecords.h"

namespace items {
namespace {

using Buttons = core::ScreenTerms::ItemButton;

constexpr engine::Color kNameColor{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1};
constexpr int kHp = 0, kMp = 1;

void Message(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

void SetText(const engine::Ref<ui::Text>& text, std::string value) {
  if (ui::Text* t = text.Get()) t->text = std::move(value);
}

// A button's label (its first child) shows the term.
void Label(const engine::Ref<engine::Object>& button, const char* term) {
  engine::Object* b = button.Get();
  if (!b || b->children().empty()) return;
  if (auto* label = b->children()[0]->GetComponent<loc::LocalizedText>()) label->term = term;
}

// Matches by uid, so a stack is found even if the list now holds it in another object; null
// entries are passed over.
template <class Stack>
bool Holds(const std::vector<std::shared_ptr<Stack>>& list, const std::string& uid) {
  return std::any_of(list.begin(), list.end(), [&](const auto& s) { return s && s->uid == uid; });
}

// Compares addresses: the very same record must be in the list, not one that looks alike.
bool InList(const tables::EquipmentList& list, const tables::EquipmentInfo* item) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == item; });
}

// Adds up to the int range at a time, so that a damaged save's huge stacks lose nothing.
template <class Add>
void AddAll(int64_t total, Add&& add) {
  // A total of 5,000,000,000 goes in as 2,147,483,647 twice and then 705,032,706. A total of 0
  // adds nothing.
  while (total > 0) {
    const int n = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
    add(n);
    total -= n;
  }
}

}  // namespace

bool ItemPanel::IsOpen() const {
  const auto* canvas = object().GetComponent<ui::Canvas>();
  return canvas && canvas->shown();
}

void ItemPanel::Show(const Slot& cell) {
  equipmentInfo.reset();
  consumeInfo.reset();
  etcInfo.reset();
  // An id of 0 counts as no record. At most one of the three selections ends up set, which the
  // else-if chains in the rest of the class rely on.
  if (cell.equipmentInfo && cell.equipmentInfo->id != 0)
    equipmentInfo = cell.equipmentInfo;
  else if (cell.consumeInfo && cell.consumeInfo->id != 0)
    consumeInfo = cell.consumeInfo;
  else if (cell.etcInfo && cell.etcInfo->id != 0)
    etcInfo = cell.etcInfo;
  else
    return;
  // Set before Refresh, since the buttons depend on the kind of cell.
  slotNum = cell.slotNum;
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
  Refresh();
}

void ItemPanel::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

// The view points into the selected record's own uid, so it must not be kept past a change of the
// selection.
std::string_view ItemPanel::ShownStack() const {
  if (!IsOpen()) return {};
  if (consumeInfo) return consumeInfo->uid;
  if (etcInfo) return etcInfo->uid;
  return {};
}

void ItemPanel::Update() {
  if (IsOpen()) Refresh();
}

void ItemPanel::Refresh() {
  if (Slot* cell = slot.Get()) {
    cell->ClearRecords();
    cell->equipmentInfo = equipmentInfo;
    cell->consumeInfo = consumeInfo;
    cell->etcInfo = etcInfo;
    cell->Refresh();
  }
  RefreshButtons();
  RefreshTexts();
}

// ShowButtons switches only the buttons listed here, so a new button has to be added or it will
// never be shown or hidden.
std::vector<engine::Ref<engine::Object>*> ItemPanel::Buttons() {
  return {&buttonDelete,       &buttonSell,     &buttonSellAll, &buttonLock,
          &buttonEquipUnequip, &buttonEnchant,  &buttonUpgrade, &buttonTranscendence,
          &buttonExtract,      &buttonRefining, &buttonSort,    &buttonPotionEquip,
          &buttonUse};
}

void ItemPanel::ShowButtons(const std::vector<engine::Ref<engine::Object>*>& shown) {
  for (auto* button : Buttons()) {
    // Compares the addresses of the panel's own members, so the list passed in must hold pointers
    // to those and not to copies.
    const bool on = std::find(shown.begin(), shown.end(), button) != shown.end();
    if (engine::Object* b = button->Get()) b->SetActive(on);
  }
}

void ItemPanel::RefreshButtons() {
  const bool worn = slotNum == Slot::kWorn, inventory = slotNum == Slot::kInventory;
  // A cell that is only for display offers no action, so the bar goes as well as the buttons.
  if (slotNum == Slot::kDisplay) {
    ShowButtons({});
    if (engine::Object* bar = buttonBottomGroup.Get()) bar->SetActive(false);
    return;
  }
  // Another kind of cell changes nothing.
  if (!worn && !inventory) return;
  std::vector<engine::Ref<engine::Object>*> shown;
  if (equipmentInfo) {
    // A worn item cannot be sold, deleted or extracted from here; it gets those buttons only when
    // it was tapped in the inventory.
    if (inventory) shown = {&buttonSell, &buttonDelete};
    shown.push_back(&buttonLock);
    if (!IsArtifact(equipmentInfo->id))
      shown.insert(shown.end(), {&buttonEnchant, &buttonUpgrade, &buttonRefining});
    shown.push_back(&buttonEquipUnequip);
    if (inventory) shown.push_back(&buttonExtract);
    // The term class and the method Buttons() share a name. Before a double colon the language
    // looks up only types and namespaces, so this finds the class.
    Label(buttonLock,
          equipmentInfo->locks != 0 ? Buttons::itemButton_Unlock : Buttons::itemButton_Lock);
    Label(buttonEquipUnequip, worn ? Buttons::itemButton_Unequip : Buttons::itemButton_Equip);
  } else if (inventory && consumeInfo) {
    const int id = consumeInfo->id;
    shown = {&buttonSell, &buttonDelete};
    const bool potion = IsHpPotion(id) || IsMpPotion(id);
    shown.push_back(potion ? &buttonPotionEquip : &buttonUse);
    shown.push_back(&buttonSort);
    const core::Database* db = core::Database::Instance();
    // The quick slots hold an item id, not a uid, so every stack of a bound potion shows the
    // unequip label.
    const bool bound = db && db->slot && (db->slot->hpPotion == id || db->slot->mpPotion == id);
    Label(buttonPotionEquip,
          bound ? Buttons::itemButton_PotionUnequip : Buttons::itemButton_PotionEquip);
  } else if (inventory && etcInfo) {
    shown = {&buttonSell, &buttonDelete, &buttonSort};
    if (IsBulkSellMaterial(etcInfo->id)) shown.push_back(&buttonSellAll);
  }
  ShowButtons(shown);
  if (engine::Object* bar = buttonBottomGroup.Get()) bar->SetActive(true);
}

void ItemPanel::RefreshTexts() {
  // All four start empty, so whatever the selection lacks clears the text of the one before; a
  // stack, for example, leaves the stats blank.
  std::string name, type, stats, cost;
  int enchant = 0;
  if (equipmentInfo) {
    enchant = equipmentInfo->enchant;
    name = ItemTexts::Name(equipmentInfo->id, enchant);
    type = ItemTexts::Type(*equipmentInfo);
    stats = ItemTexts::Stats(*equipmentInfo);
    cost = ItemTexts::Price(*equipmentInfo);
  } else if (consumeInfo) {
    name = ItemTexts::Name(consumeInfo->id);
    type = ItemTexts::Type(*consumeInfo);
    cost = ItemTexts::Price(*consumeInfo);
  } else if (etcInfo) {
    name = ItemTexts::Name(etcInfo->id);
    type = ItemTexts::Type(*etcInfo);
    cost = ItemTexts::Price(*etcInfo);
  }
  if (ui::Text* n = names.Get()) n->color = kNameColor;
  SetText(names, std::move(name));
  SetText(info_0, std::move(type));
  SetText(info_1, std::move(stats));
  // Tested before the next statement moves the price text away.
  if (engine::Object* icon = priceIcon.Get()) icon->SetActive(!cost.empty());
  SetText(price, std::move(cost));
}

void ItemPanel::EquipPotion() {
  core::Database* db = core::Database::Instance();
  if (!consumeInfo || !db || !db->slot) return;
  const int id = consumeInfo->id;
  // Points at the saved field itself, so the toggle below serves both quick slots. Choosing the
  // bound potion again writes 0, which means none; choosing another replaces it.
  int32_t* bound = IsHpPotion(id)   ? &db->slot->hpPotion
                   : IsMpPotion(id) ? &db->slot->mpPotion
                                    : nullptr;
  if (bound) {
    const bool unbind = *bound == id;
    *bound = unbind ? 0 : id;
    Message(unbind ? "etc_UnequipPotion" : "etc_EquipPotion");
  }
  db->Save();
}

void ItemPanel::LockUnLock() {
  core::Database* db = core::Database::Instance();
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!equipmentInfo || !db || !store) return;
  // Only an item the player still owns: in the inventory or worn.
  const bool owned = InList(store->equipmentInfo, equipmentInfo.get()) ||
                     (db->slot && InList(db->slot->equipInfo, equipmentInfo.get()));
  if (!owned) return;
  // Any value other than 0 counts as locked and goes back to 0.
  equipmentInfo->locks = equipmentInfo->locks == 0 ? 1 : 0;
  db->Save();
}

void ItemPanel::Sort() {
  ItemDatabase* store = ItemDatabase::Instance();
  core::Database* db = core::Database::Instance();
  // The panel closes whether or not anything is merged.
  Back();
  if (!store || !db) return;
  // The stacks of the selected id leave the list and come back merged at its end.
  auto merge = [](auto& list, const std::string& uid, int id, auto&& add) {
    // A selection that has left the list merges nothing, and the false result also spares the
    // save.
    if (!Holds(list, uid)) return false;
    int64_t total = 0;
    // The test also does the summing, which works because each entry is tested exactly once.
    // Stacks of 30, 0 and 45 give 75; a negative quantity counts as 0, and null entries stay in
    // the list.
    std::erase_if(list, [&](const auto& s) {
      if (!s || s->id != id) return false;
      total += std::max(0, s->quantity);
      return true;
    });
    // Adding waits until the erase is over: the new stacks carry the same id and would be erased
    // too. The uid and id stay readable because the selection still shares ownership of its
    // record.
    AddAll(total, add);
    return true;
  };
  bool merged = false;
  if (consumeInfo)
    merged = merge(store->consumeInfo, consumeInfo->uid, consumeInfo->id,
                   [&](int n) { store->ConsumeAdd(consumeInfo->id, n); });
  else if (etcInfo)
    merged = merge(store->etcInfo, etcInfo->uid, etcInfo->id,
                   [&](int n) { store->EtcAdd(etcInfo->id, n); });
  if (merged) db->Save();
}

// Returns the store's own record, not the selected pointer, and treats a stack with nothing left
// as gone.
std::shared_ptr<tables::ConsumeInfo> ItemPanel::HeldStack() const {
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!consumeInfo || !store) return nullptr;
  for (const auto& s : store->consumeInfo)
    if (s && s->uid == consumeInfo->uid && s->quantity > 0) return s;
  return nullptr;
}

void ItemPanel::CloseWithInventory() {
  Back();
  if (ui::Canvas* window = inventory.Get()) window->SetEnabled(false);
}

// While some of the stack is left the panel stays open, so the next one can be used without
// another tap.
void ItemPanel::CloseWhenGone(const std::string& uid) {
  const ItemDatabase* store = ItemDatabase::Instance();
  if (!store || !Holds(store->consumeInfo, uid)) Back();
}

void ItemPanel::Using() {
  // Death blocks every use, before the kind of item is even looked at. An id that fits no branch
  // below does nothing.
  if (field.playerDead && field.playerDead()) return;
  if (!consumeInfo) return;
  const int id = consumeInfo->id;
  if (IsHpPotion(id))
    UsePotion(kHp);
  else if (IsMpPotion(id))
    UsePotion(kMp);
  else if (id == kTeleportScroll)
    UseTeleportScroll();
  else if (id == kReturnScroll)
    UseReturnScroll();
  else if (IsBox(id))
    UseBox();
}

// Taken first, then drunk: nothing is restored when the stack could not give one.
void ItemPanel::UsePotion(int kind) {
  // A cooling potion is refused before the store is touched, so nothing is spent.
  if (field.potionCooling && field.potionCooling(kind)) return;
  const std::shared_ptr<tables::ConsumeInfo> stack = HeldStack();
  ItemDatabase* store = ItemDatabase::Instance();
  core::Database* db = core::Database::Instance();
  if (!stack || !store || !db || !db->slot) return;
  // The link is made before itemDB is read, as the amount comes from that row.
  store->LinkTable(*stack);
  // A potion without its row restores nothing, so it is not used up either.
  if (!stack->itemDB) return;
  const int64_t amount = stack->itemDB->amount;
  const std::string uid = stack->uid;
  if (!store->ConsumeRemove(uid, 1)) return;
  int32_t& current = kind == kMp ? db->slot->mp : db->slot->hp;
  // Added in 64 bits: 2,147,483,600 + 100 stops at 2,147,483,647 instead of wrapping to a negative
  // value.
  current = static_cast<int32_t>(std::clamp<int64_t>(current + amount, INT32_MIN, INT32_MAX));
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Potion();
  CloseWhenGone(uid);
  // Saved after both changes, so the spent potion and the restored points are written together.
  db->Save();
}

// The scroll is spent by the world map when a destination is chosen.
void ItemPanel::UseTeleportScroll() {
  if (field.eventMap && field.eventMap()) {
    Message("etc_CantUse");
    return;
  }
  // Only checks that a scroll is there; none is taken here.
  if (!HeldStack()) return;
  CloseWithInventory();
  if (field.openWorldMap) field.openWorldMap();
  if (core::GameManager* game = core::GameManager::Instance()) game->scrollTeleport = true;
}

void ItemPanel::UseReturnScroll() {
  const int map = field.currentMap ? field.currentMap() : 0;
  // A map number divisible by 100 is where the scroll would lead, so using it there is refused. An
  // unset currentMap gives 0 and is refused in the same way.
  if ((field.eventMap && field.eventMap()) || map % 100 == 0) {
    Message("etc_CantUse");
    return;
  }
  const std::shared_ptr<tables::ConsumeInfo> stack = HeldStack();
  ItemDatabase* store = ItemDatabase::Instance();
  core::Database* db = core::Database::Instance();
  if (!stack || !store || !db || !db->slot) return;
  if (!store->ConsumeRemove(stack->uid, 1)) return;
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Potion();
  CloseWithInventory();
  if (field.autoOff) field.autoOff();
  // The spent scroll is saved before the journey starts.
  db->Save();
  // Integer division drops the last two digits: from map 237 the scroll leads to 200.
  if (field.travel) field.travel(db->slot->map / 100 * 100);
}

// The box leaves the inventory only once its opening has settled that it grants, so a
// refusal (a full inventory, the soul cap, a box without rows) keeps it and changes
// nothing; it leaves before the reward comes, so that no save holds both.
void ItemPanel::UseBox() {
  // This local hides the member of the same name, which is the window's canvas. A missing
  // inventory is answered like a full one.
  Inventory* inventory = Inventory::Instance();
  if (!inventory || inventory->RefreshFull()) {
    Message("max_Inventory");
    return;
  }
  const std::shared_ptr<tables::ConsumeInfo> stack = HeldStack();
  ItemDatabase* store = ItemDatabase::Instance();
  Events* events = Events::Instance();
  if (!stack || !store || !events) return;
  const std::string uid = stack->uid;
  // The opening settles its reward before it changes anything, takes the box, then adds
  // the reward and saves both.
  if (!events->ItemOpen(stack->id, [&] { return store->ConsumeRemove(uid, 1); })) return;
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Box();
  CloseWhenGone(uid);
}

}  // namespace items
