/*
 * Checks that a live update replaces the item tables early enough during start-up, and that a
 * failing one does no harm. Both tests build a configuration over a temporary data folder, derive
 * the boot options from it, open the storage and call StartGame with the update's loader. They
 * then read the equipment rows that the item store copied. The first test goes on into the boot
 * scene, to see that the start-up manager does not load the update a second time.
 */
#include "app/GameRuntime.h"

#include <gtest/gtest.h>

#include "app/StartupChecks.h"
#include "core/GameConfig.h"
#include "core/SystemManager.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Config.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/logging/Log.h"
#include "platform/services/Device.h"
#include "scenes/BootScene.h"
#include "scenes/SceneNames.h"
#include "tables/Accessors.h"
#include "tables/Content.h"
#include "tests/support/FixtureAsset.h"
#include "tests/support/TempDir.h"

namespace {

// The data folder's storage as the app opens it, its log file closed again after.
struct StorageOf {
  app::GameStorage storage;
  explicit StorageOf(const engine::Config& config) : storage(app::OpenStorage(config)) {}
  // Runs before the temporary folder goes, because each test declares its TempDir first and locals
  // are destroyed in reverse order.
  ~StorageOf() { logging::CloseFile(); }
};

// The app's own order: the boot options from the configuration, the kept services,
// then the boot scene with its start-up manager.
TEST(GameRuntimeTest, TheLiveUpdateReachesTheItemStoreBeforeItCopiesItsTables) {
  if constexpr (!engine::kDevelopmentBuild) GTEST_SKIP() << "development builds only";
  testing_support::TempDir data;
  testing_support::FixtureAsset replacement;
  // A single row, so a store of size 1 proves the whole table was replaced; the fifth column, 777,
  // is read back as attack.
  replacement.Rows("equipment", "1011000,0,0,4,777,0,6,0,0,0,0,0,0,0,0,0,0,100\n");
  engine::Config config(core::GameConfigKeys(), true);
  config.Set("dataFolder", data.path().string());
  config.Set("sheet_LiveUpdate", true);
  config.Set("liveUpdateAsset", replacement.Build().string());

  engine::HeadlessRunner runner;
  scenes::BootOptions boot = scenes::BootOptions::FromConfig(config);
  StorageOf storage(config);
  app::GameRuntime game = app::StartGame(runner.world(), config, storage.storage, nullptr, false,
                                         services::Device::Null(), false,
                                         boot.sheet_LiveUpdate ? boot.loadLiveUpdate : nullptr);
  const auto& items = game.root->GetComponent<items::ItemDatabase>()->equipmentDB;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].attack, 777) << "the replaced row, not the built asset's";

  // Taken after the update but before the boot scene: opening the content again would mark this
  // table as deleted.
  const auto table = tables::D_equipment::MetaDefault();
  scenes::RegisterBootScene(runner.world(), boot);
  ASSERT_TRUE(runner.Load(scenes::kBootScene));
  EXPECT_NE(core::SystemManager::Instance(), nullptr);
  EXPECT_FALSE(table->deleted()) << "the manager's own request found the update done";
  tables::OpenContent();
}

TEST(GameRuntimeTest, ALiveUpdateThatFailsLeavesTheContentAndTheStartGoesOn) {
  if constexpr (!engine::kDevelopmentBuild) GTEST_SKIP() << "development builds only";
  testing_support::TempDir data;
  engine::Config config(core::GameConfigKeys(), true);
  config.Set("dataFolder", data.path().string());
  config.Set("sheet_LiveUpdate", true);
  // Nothing creates this file in the fresh folder, so the update has no asset to open.
  config.Set("liveUpdateAsset", (data.path() / "missing.db").string());
  engine::HeadlessRunner runner;
  scenes::BootOptions boot = scenes::BootOptions::FromConfig(config);
  StorageOf storage(config);
  // Declared outside the assertion so that the runtime outlives the macro's block and can be
  // inspected below.
  app::GameRuntime game;
  ASSERT_NO_THROW(game = app::StartGame(runner.world(), config, storage.storage, nullptr, false,
                                        services::Device::Null(), false, boot.loadLiveUpdate));
  // More than one row rules out a table like the single-row replacement of the test above.
  EXPECT_GT(game.root->GetComponent<items::ItemDatabase>()->equipmentDB.size(), 1u)
      << "the built asset's rows";
}

}  // namespace
