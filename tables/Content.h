#pragma once

#include <filesystem>

namespace tables {

// The content asset in the game's content folder (tables/GameContent.h).
std::filesystem::path BuiltAssetPath();

// Loads the content asset into the table store, checked against the game's tables
// first. A mismatch throws tablestore::AssetError naming the table and column, and the
// store keeps what it held.
void OpenContent(const std::filesystem::path& asset = BuiltAssetPath());

// Opens the built asset when the store holds nothing yet; otherwise does nothing.
void EnsureContentOpen();

// The live update at start (switched by SystemManager.sheet_LiveUpdate): the store
// reloads from the replacement asset, checked like any asset. It runs to its end
// before it returns, so calling it before the first owner copies a table means every
// owner sees the replaced content. Development builds only: a release build does
// nothing and returns false. An empty path or a bad asset throws
// tablestore::AssetError and leaves the store as it was.
bool LoadLiveUpdate(const std::filesystem::path& replacement);

}  // namespace tables
