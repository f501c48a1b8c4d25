// Auto play left on for one simulated hour in a field map of region 1, headless, from
// a fixed seed: it hunts without a crash, the character gains levels, the inventory
// and the save stay consistent (the stored save is the live state), and the same seed
// comes to the same state twice.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/save/SaveCodec.h"
#include "core/save/SaveRecordCopy.h"
#include "field/controls/Controller.h"
#include "field/controls/ControllerAuto.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemStacks.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StateHash.h"

namespace {

using testing_support::GameHarness;

constexpr uint64_t kSeed = 1707;
constexpr int kMap = 108;   // a field map of region 1, its monsters of level 7 and 9
constexpr int kLevel = 10;  // the first level auto play opens at
constexpr double kHour = 3600;
constexpr int kPotions = 1000;
constexpr double kFrame = 0.2;  // headless frames; the physics keeps its 0.02 s steps

struct Soak {
  int startLevel = 0, endLevel = 0;
  bool fell = false;
  std::string hash;
};

void Seed(engine::World& world) {
  for (auto concern : {engine::RandomConcern::Field, engine::RandomConcern::Items,
                       engine::RandomConcern::Shop, engine::RandomConcern::Sound})
    world.random().Set(
        concern, std::make_unique<engine::SeededRandom>(kSeed + static_cast<uint64_t>(concern)));
}

// The record the live state would write now.
tables::SaveData LiveRecord(core::Database& db, items::ItemDatabase& store) {
  tables::SaveData live = db.saveData;
  core::SaveRecordCopy::ToRecord(db, store.equipmentInfo, store.consumeInfo, store.etcInfo, live);
  live.slots = db.slots;
  core::SaveRecordCopy::RanksToRecord(db, live);
  return live;
}

std::string JsonOf(const tables::SaveData& save, const core::SaveCipher& cipher) {
  core::SaveBuffers buffers;
  core::EncodeSave(save, cipher, buffers);
  return buffers.json;
}

void ExpectConsistentInventory(items::ItemDatabase& store) {
  std::set<std::string> uids;
  for (const auto& e : store.equipmentInfo) EXPECT_TRUE(uids.insert(e->uid).second) << e->uid;
  auto stacks = [&](const auto& list) {
    for (const auto& s : list) {
      EXPECT_TRUE(uids.insert(s->uid).second) << s->uid;
      EXPECT_GE(s->quantity, 1) << s->id;
      EXPECT_LE(s->quantity, items::ItemStacks::kStackSize) << s->id;
    }
  };
  stacks(store.consumeInfo);
  stacks(store.etcInfo);
}

Soak RunHour() {
  GameHarness g;
  Seed(g.world());
  Soak out;
  if (!g.EnterMap({.level = kLevel, .map = kMap})) {
    ADD_FAILURE() << "map " << kMap << " never came";
    return out;
  }
  // Stocked for the hour as a player sets out: its own potions, a thousand of each.
  g.items().ConsumeAdd(g.db().slot->hpPotion, kPotions);
  g.items().ConsumeAdd(g.db().slot->mpPotion, kPotions);
  g.db().Save();
  out.startLevel = g.db().slot->lv;
  auto* controls = field::Controller::Instance();
  controls->Auto();
  EXPECT_TRUE(controls->auto_);
  const int frames = static_cast<int>(kHour / kFrame);
  for (int f = 0; f < frames; ++f) {
    g.world().Tick(kFrame);
    const field::Player* hero = g.player();
    const auto* calc = hero ? hero->calc() : nullptr;
    if (calc && calc->die) {
      out.fell = true;
      break;
    }
  }
  out.endLevel = g.db().slot->lv;
  ExpectConsistentInventory(g.items());
  EXPECT_LE(g.items().UsedCells(), g.items().Capacity()) << "loot was refused past capacity";
  const auto& cipher = *g.db().storage.cipher;
  const tables::SaveData stored = core::DecodeSave(g.prefs->GetString("data"), cipher);
  EXPECT_EQ(JsonOf(stored, cipher), JsonOf(LiveRecord(g.db(), g.items()), cipher))
      << "the stored save loads back as the live state";
  out.hash = testing_support::StateHash(g.world());
  return out;
}

TEST(AutoPlaySoak, AnHourOfAutoPlayLevelsUpAndKeepsTheSaveAndTheSeedsState) {
  const Soak first = RunHour();
  EXPECT_FALSE(first.fell) << "the character fell";
  EXPECT_GT(first.endLevel, first.startLevel) << "auto play gained levels";
  const Soak second = RunHour();
  EXPECT_EQ(first.hash, second.hash) << "the same seed, the same end";
}

}  // namespace
