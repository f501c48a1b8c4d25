// Feeds arbitrary text to the save's readers: as a stored save (Base64 of the
// ciphertext), as the deciphered text of one, as JSON, and to Database::Load as the
// preference "data". Every input must be read or refused with an error, never crash;
// a text that reads must write back to a text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameConfig.h"
#include "core/save/Database.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveCodec.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/storage/MemoryPreferences.h"
#include "tables/saved/SaveJson.h"

namespace {

const core::SaveCipher& Cipher() {
  static const core::SaveCipher cipher =
      core::SaveCipher::FromConfig(engine::Config(core::GameConfigKeys()));
  return cipher;
}

// One Database with its item store for the whole run, as the game has one.
struct Loader {
  engine::HeadlessRunner runner;
  std::shared_ptr<storage::MemoryPreferences> prefs =
      std::make_shared<storage::MemoryPreferences>();
  core::Database* db = nullptr;

  Loader() {
    engine::Object* o = runner.world().CreateObject("Database");
    db = o->AddComponent<core::Database>();
    o->AddComponent<items::ItemDatabase>();
    db->WireItemStore();
    db->storage = {prefs, {}, std::make_shared<core::SaveCipher>(Cipher())};
  }

  void Load(std::string_view stored) {
    prefs->SetString("data", stored);
    std::string before = tables::WriteSaveJson(db->saveData);
    db->Load();
    // A failed load changes nothing.
    if (db->errorsw && tables::WriteSaveJson(db->saveData) != before) __builtin_trap();
  }
};

Loader& TheLoader() {
  static Loader loader;
  return loader;
}

void CheckRoundTrip(const tables::SaveData& read) {
  std::string once = tables::WriteSaveJson(read);
  std::string twice = tables::WriteSaveJson(tables::ReadSaveJson(once));
  if (once != twice) __builtin_trap();
}

void TryStored(std::string_view text) {
  try {
    CheckRoundTrip(core::DecodeSave(text, Cipher()));
  } catch (const core::SaveLoadError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    CheckRoundTrip(tables::ReadSaveJson(text));
  } catch (const tables::SaveFormatError&) {
  }
  TryStored(text);
  std::string enciphered = Cipher().Encrypt(text);
  TryStored(enciphered);
  TheLoader().Load(enciphered);
  TheLoader().Load(text);
  return 0;
}
