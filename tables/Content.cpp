/*
 * Connects the generated accessors to the one main table repository and loads the content asset
 * into it. Both ways of opening content register the row factories before any load, because the
 * store needs them to make rows. A live update takes the same path through OpenContent, with a
 * different file.
 */
#include "tables/Content.h"

#include <memory>

#include "platform/engine/DebugLog.h"
#include "platform/tables/Repository.h"
#include "platform/tables/StoreErrors.h"
#include "tables/Accessors.h"
#include "tables/ContentSchema.h"
#include "tables/GameContent.h"

namespace tables {
namespace {

const tablestore::Schema& Expected() {
  static const tablestore::Schema schema = ContentSchema();
  return schema;
}

// The store makes every row through the factory instances held by the accessors.
void RegisterFactories() {
  static bool registered = false;
  if (registered) return;
  // The shared pointers below have an empty owner: they point at the static factories but never
  // delete them.
  auto& repository = tablestore::Repository::Main();
#define QUOMB_REGISTER_FACTORY(factory, table, ...)                       \
  repository.RegisterFactory(                                             \
      D_##table::kTableId, std::shared_ptr<const tablestore::RowFactory>( \
                               std::shared_ptr<void>(), &AccessorBase::_factory##factory##_PFS));
  QUOMB_TABLES(QUOMB_REGISTER_FACTORY)
#undef QUOMB_REGISTER_FACTORY
  registered = true;
}

}  // namespace

std::filesystem::path BuiltAssetPath() {
  return GameContent().Find(kContentAssetName);
}

void OpenContent(const std::filesystem::path& asset) {
  RegisterFactories();
  tablestore::Repository::Main().Load(asset, &Expected());
}

void EnsureContentOpen() {
  RegisterFactories();
  // Called without an argument, OpenContent looks up the built asset's path, so that search is
  // skipped when tables are already loaded.
  if (!tablestore::Repository::Main().loaded()) OpenContent();
}

bool LoadLiveUpdate(const std::filesystem::path& replacement) {
  if constexpr (!engine::kDevelopmentBuild) {
    return false;
  } else {
    if (replacement.empty())
      throw tablestore::AssetError(
          "the live update is switched on but no replacement content asset is configured");
    OpenContent(replacement);
    engine::DebugLog::Log("content tables reloaded from ", replacement.string());
    return true;
  }
}

}  // namespace tables
