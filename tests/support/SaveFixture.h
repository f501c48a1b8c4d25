#pragma once

#include <memory>

#include "core/save/Database.h"
#include "core/save/SaveCipher.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/storage/MemoryPreferences.h"

namespace testing_support {

inline std::shared_ptr<const core::SaveCipher> TestSaveCipher() {
  return std::make_shared<core::SaveCipher>(
      "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
      crypto::Bytes{0x5a, 0x17, 0xc0, 0xff, 0xee, 0x42, 0xd0, 0x0d});
}

// One object carrying Database and the item store, as the kept object of the game
// carries them, wired to the given store.
struct SaveRig {
  engine::HeadlessRunner runner;
  core::Database* db = nullptr;
  items::ItemDatabase* items = nullptr;

  explicit SaveRig(
      std::shared_ptr<storage::Preferences> prefs = std::make_shared<storage::MemoryPreferences>(),
      std::filesystem::path dataFolder = {}) {
    engine::Object* o = runner.world().CreateObject("Database");
    db = o->AddComponent<core::Database>();
    items = o->AddComponent<items::ItemDatabase>();
    db->WireItemStore();
    db->storage = {std::move(prefs), std::move(dataFolder), TestSaveCipher()};
  }

  storage::Preferences& prefs() { return *db->storage.preferences; }

  // The character of `slot` at `level`, made as the game makes a new one (the starter
  // kit in the item store) and saved.
  tables::SlotList& MakeCharacter(int level, int slot = 0) {
    db->slotNum = slot;
    db->Load_Slot();
    db->slot->lv = level;
    db->Save();
    return *db->slot;
  }
};

}  // namespace testing_support
