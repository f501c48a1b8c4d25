#include "core/save/Database.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/ProblemLog.h"
#include "core/save/LegacySaveFile.h"
#include "core/save/SaveCodec.h"
#include "core/save/SaveRecordCopy.h"
#include "items/store/InventoryCapacity.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/DebugLog.h"

namespace core {
namespace {

constexpr int kStarterConsumables[] = {2010000, 2020000, 2030000};
constexpr int kStarterEquipment[] = {1011000, 1021000, 1031000, 1041000, 1051000,
                                     1061000, 1070000, 1080000, 1090000, 1100000};

}  // namespace

int64_t Database::Add(int64_t balance, int64_t n) {
  int64_t out = 0;
  if (!__builtin_add_overflow(balance, n, &out)) return out;
  return n > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

void Database::Load_Slot() {
  auto found = std::find_if(slots.begin(), slots.end(),
                            [&](const auto& s) { return s && s->id == slotNum; });
  if (found != slots.end()) {
    slot = *found;
    return;
  }
  CreateCharacter();
  slots.push_back(slot);
  Save();
}

// A new character is a fresh record, never the one `slot` held before: that one may be
// another character's entry in `slots`.
void Database::WireItemStore() {
  auto* items = object().GetComponent<items::ItemDatabase>();
  if (!items) return;
  items->capacity = [self = ref<Database>(), store = items->ref<items::ItemDatabase>()] {
    const Database* db = self.Get();
    const items::ItemDatabase* s = store.Get();
    if (!s) return 0;
    return items::InventoryCapacity(s->slotTable(), db ? db->slotExpand : 0,
                                    db ? db->slotPackage : 0);
  };
}

void Database::CreateCharacter() {
  slot = std::make_shared<tables::SlotList>(tables::SlotList::Blank());
  slot->id = slotNum;
  slot->lv = 1;
  slot->hp = 99999;
  slot->mp = 999;
  slot->map = 113;
  slot->skillButton[0] = 1;
  auto* items = object().GetComponent<items::ItemDatabase>();
  if (!items) {
    engine::DebugLog::LogError("Database: no item store on its object; the starter kit is lost");
    return;
  }
  for (int id : kStarterConsumables) items->ConsumeAdd(id, 100);
  slot->hpPotion = 2010000;
  slot->mpPotion = 2020000;
  for (int id : kStarterEquipment)
    slot->equipInfo.push_back(std::make_shared<tables::EquipmentInfo>(
        id, items->NewUid(), 0, 0, 0, 0, 0, std::vector<tables::EquipmentOption>{}));
  items->LinkAll(std::vector<std::shared_ptr<tables::SlotList>>{slot});
}

bool Database::SaveLocked() const {
  return dontSave && dontSave() && !(apkMode && apkMode());
}

bool Database::ReleaseSaves() {
  if (holds_ > 0) --holds_;
  return holds_ == 0 && Save();
}

bool Database::Save() {
  if (holds_ > 0 || SaveLocked()) return false;
  // Without an item store the record keeps the item lists it holds, so nothing is lost.
  auto* items = object().GetComponent<items::ItemDatabase>();
  SaveRecordCopy::ToRecord(*this, items ? items->equipmentInfo : saveData.equipmentInfo,
                           items ? items->consumeInfo : saveData.consumeInfo,
                           items ? items->etcInfo : saveData.etcInfo, saveData);
  if (slotSelect) {
    CopySlotIntoList();
    saveData.slots = slots;
  }
  SaveRecordCopy::RanksToRecord(*this, saveData);
  if (!storage.preferences || !storage.cipher) {
    SaveFailed("no save storage is set");
    return false;
  }
  // A stored save that could not be read is the player's progress all the same:
  // nothing is written over it.
  if (errorsw) {
    SaveFailed("the stored save could not be read, so it is not written over (" + loadError + ")");
    return false;
  }
  EncodeSave(saveData, *storage.cipher, buffers_);
  if (!WriteStored(buffers_.stored)) return false;
  LegacySaveFile legacy(storage.dataFolder);
  if (legacy.Exists() && !legacy.Delete())
    LogProblem("save", "cannot delete the legacy save " + legacy.path().string());
  return true;
}

// The entry of `slotNum` is normally `slot` itself; a missing one is added.
void Database::CopySlotIntoList() {
  auto entry = std::find_if(slots.begin(), slots.end(),
                            [&](const auto& s) { return s && s->id == slotNum; });
  if (entry == slots.end()) {
    slots.push_back(slot);
    return;
  }
  SaveRecordCopy::CopySlot(*slot, **entry);
}

// The legacy file is deleted only after "data" holds the new save: a write that
// failed must not take the only copy with it.
bool Database::WriteStored(std::string_view stored) {
  auto& prefs = *storage.preferences;
  if (!prefs.SetString(SaveStorage::kDataKey, stored) || !prefs.Flush()) {
    SaveFailed(prefs.lastError());
    return false;
  }
  saveError.clear();
  saveFailing_ = false;
  return true;
}

void Database::SaveFailed(std::string reason) {
  // Every change is saved: a disk that stays full would log the same at each one.
  bool toldAlready = saveFailing_ && reason == saveError;
  saveError = std::move(reason);
  if (!toldAlready) LogProblem("save", "the save was not written: " + saveError);
  if (std::exchange(saveFailing_, true)) return;
  if (onSaveFailed) onSaveFailed();
}

// Only a save that is truly absent is a new player: a read that fails is a save that
// cannot be loaded, and the legacy file is not taken in its place.
void Database::Load() {
  if (!storage.preferences || !storage.cipher) {
    LoadFailed("no save storage is set");
    return;
  }
  storage::TextRead stored = storage.preferences->ReadString(SaveStorage::kDataKey);
  if (stored.status == storage::TextRead::Status::Failed) {
    LoadFailed("saved data: " + stored.error);
    return;
  }
  LegacySaveFile legacy(storage.dataFolder);
  if (!stored.value.empty()) {
    LoadFrom(stored.value, false);
  } else if (legacy.Exists()) {
    try {
      LoadFrom(legacy.Read(), true);
    } catch (const std::runtime_error& e) {
      LoadFailed(e.what());
    }
  }
}

void Database::LoadFailed(std::string reason) {
  errorsw = true;
  loadError = std::move(reason);
  LogProblem("save", "the save could not be loaded; it is kept as it is: " + loadError);
}

// Reads the whole record first and changes the live state only once it has been read.
bool Database::LoadFrom(const std::string& text, bool fromLegacyFile) {
  tables::SaveData record;
  try {
    record = DecodeSave(text, *storage.cipher);
  } catch (const SaveLoadError& e) {
    LoadFailed(std::string(fromLegacyFile ? "legacy save file: " : "saved data: ") + e.what());
    return false;
  }
  if (auto* items = object().GetComponent<items::ItemDatabase>()) {
    items->equipmentInfo = record.equipmentInfo;
    items->consumeInfo = record.consumeInfo;
    items->etcInfo = record.etcInfo;
    items->LinkAll(record.slots);
  }
  SaveRecordCopy::FromRecord(record, *this);
  saveData = std::move(record);
  errorsw = false;
  loadError.clear();
  return true;
}

}  // namespace core
