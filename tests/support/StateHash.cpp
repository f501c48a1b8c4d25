#include "tests/support/StateHash.h"

#include <sstream>

#include "core/save/Database.h"
#include "core/save/SaveCodec.h"
#include "core/save/SaveRecordCopy.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/storage/Preferences.h"
#include "tables/saved/SaveJson.h"

namespace testing_support {
namespace {

void WriteClocks(engine::World& world, std::ostream& out) {
  const engine::Time& t = world.time();
  out << "frames " << t.frameCount << " fixed " << t.fixedStepCount << " time " << t.time
      << " real " << t.realtimeSinceStartup << " scale " << t.timeScale << "\nscenes";
  for (const auto& name : world.LoadedSceneNames()) out << ' ' << name;
  out << " active " << world.ActiveSceneName() << '\n';
}

void WriteRandom(engine::World& world, std::ostream& out) {
  // Relies on the concerns being numbered from 0 without gaps, with Count after the last.
  for (int i = 0; i < static_cast<int>(engine::RandomConcern::Count); ++i)
    out << "random " << i << ' '
        << world.random().Get(static_cast<engine::RandomConcern>(i)).State() << '\n';
}

// The record Save would write now, built without writing it.
void WriteLive(const core::Database& db, const items::ItemDatabase* items, std::ostream& out) {
  tables::SaveData record = db.saveData;
  core::SaveRecordCopy::ToRecord(db, items ? items->equipmentInfo : record.equipmentInfo,
                                 items ? items->consumeInfo : record.consumeInfo,
                                 items ? items->etcInfo : record.etcInfo, record);
  record.slots = db.slots;
  core::SaveRecordCopy::RanksToRecord(db, record);
  tables::SaveData current;
  // WriteSaveJson takes a whole record, so the current character is wrapped as the single slot of
  // an otherwise default one.
  current.slots = {db.slot};
  out << "live " << tables::WriteSaveJson(record) << "\ncharacter "
      << tables::WriteSaveJson(current) << "\nslot " << db.slotNum << ' ' << db.slotSelect
      << " load error " << db.errorsw << " \"" << db.loadError << "\" save error \"" << db.saveError
      << "\"\n";
}

void WriteStored(const core::Database& db, std::ostream& out) {
  const auto& prefs = db.storage.preferences;
  out << "stored ";
  if (!prefs || !db.storage.cipher || !prefs->HasKey("data")) {
    out << "none\n";
    return;
  }
  try {
    out << tables::WriteSaveJson(core::DecodeSave(prefs->GetString("data"), *db.storage.cipher))
        << '\n';
  } catch (const std::exception& e) {
    // A save that cannot be decoded becomes part of the text, so it can be compared like other
    // state instead of ending the run.
    out << "unreadable: " << e.what() << '\n';
  }
}

int Depth(const engine::Object& o) {
  // An object without a parent has depth 0, its grandchild depth 2.
  int depth = 0;
  for (const engine::Object* p = o.parent(); p; p = p->parent()) ++depth;
  return depth;
}

void WriteObjects(engine::World& world, std::ostream& out) {
  world.ForEachObject([&](engine::Object& o) {
    const engine::Vec3 p = o.position();
    out << Depth(o) << ' ' << o.name << " [" << o.tag << ' ' << o.layer << ' ' << o.activeSelf()
        << "] " << p.x << ' ' << p.y << ' ' << p.z << '\n';
    return true;
  });
}

std::string Replaced(std::string text, const StandIns& standIns) {
  for (const auto& [from, to] : standIns) {
    // An empty text is found at every position, so the loop below would never end.
    if (from.empty()) continue;
    // The search resumes behind the inserted text, so replacing "a" by "aa" in "ba" gives "baa"
    // and stops. Pairs apply in list order, and a later pair also sees what earlier ones inserted.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::string StateText(engine::World& world, const StandIns& standIns) {
  std::ostringstream out;
  // The setting stays on the stream, so it must come before the first writer; 0.5 prints as
  // 0x1p-1.
  out << std::hexfloat;
  WriteClocks(world, out);
  WriteRandom(world, out);
  if (const auto* db = world.FindObjectOfType<core::Database>(true)) {
    WriteLive(*db, db->object().GetComponent<items::ItemDatabase>(), out);
    WriteStored(*db, out);
  }
  WriteObjects(world, out);
  return Replaced(out.str(), standIns);
}

std::string StateHash(engine::World& world, const StandIns& standIns) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  // With a signed char, bytes above 127 would be sign-extended and flip the upper bits of the
  // hash.
  for (unsigned char c : StateText(world, standIns)) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  // Sixteen digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace testing_support
