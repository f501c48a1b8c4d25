/*
 * Holds the tables of the loaded asset, one id index over tables and columns together, and the row
 * factories by table id. Load builds and checks the new tables and index in locals, then marks the
 * old objects deleted and moves the new ones in. Find and FindTable only read the index. Factories
 * are kept apart from the data, so Load and Clear leave them registered.
 */
#include "platform/tables/Repository.h"

#include <utility>

#include "platform/tables/AssetReader.h"
#include "platform/tables/StoreErrors.h"

namespace tablestore {

Repository& Repository::Main() {
  static Repository repository;
  return repository;
}

Repository::Index Repository::IndexOf(const std::vector<std::shared_ptr<RowTable>>& tables) {
  Index index;
  auto add = [&](const std::shared_ptr<StoreObject>& object, const std::string& what) {
    // emplace refuses an id that is already present, so a column may not share an id with a table
    // either.
    if (!index.emplace(object->id(), object).second)
      throw AssetError(what + " has the id " + object->id().ToHex() +
                       ", which another table or column has too");
  };
  for (auto& table : tables) {
    add(table, "table '" + table->name() + "'");
    for (auto& column : table->columns())
      add(column, "table '" + table->name() + "' column '" + column->name() + "'");
  }
  return index;
}

void Repository::Load(const std::filesystem::path& asset, const Schema* expected) {
  auto tables = ReadAsset(asset, expected);
  Index index;
  try {
    index = IndexOf(tables);
  } catch (const AssetError& e) {
    throw AssetError("content asset '" + asset.string() + "': " + e.what());
  }
  for (auto& table : tables) {
    auto factory = factories_.find(table->id());
    if (factory != factories_.end()) table->SetFactory(factory->second);
  }
  // This walks tables_, so it must run before the move below replaces them.
  MarkAllDeleted();
  tables_ = std::move(tables);
  objects_ = std::move(index);
  source_ = asset;
  loaded_ = true;
}

void Repository::Clear() {
  MarkAllDeleted();
  tables_.clear();
  objects_.clear();
  source_.clear();
  loaded_ = false;
}

void Repository::MarkAllDeleted() {
  for (auto& table : tables_) table->MarkDeletedWithColumns();
}

std::shared_ptr<StoreObject> Repository::Find(Id128 id) const {
  auto found = objects_.find(id);
  return found == objects_.end() ? nullptr : found->second;
}

std::shared_ptr<RowTable> Repository::FindTable(Id128 id) const {
  auto object = Find(id);
  if (!object) return nullptr;
  // The index also holds columns: a column's id is found but fails this cast, while an unknown id
  // has already returned empty.
  auto table = std::dynamic_pointer_cast<RowTable>(object);
  if (!table)
    throw InvalidCastError("id " + id.ToHex() + " names '" + object->name() +
                           "', which is not a row table");
  return table;
}

void Repository::RegisterFactory(Id128 tableId, std::shared_ptr<const RowFactory> factory) {
  // Serves a table that is already loaded; the map entry below serves later loads. The pointer is
  // copied here and moved only afterwards.
  for (auto& table : tables_)
    if (table->id() == tableId) table->SetFactory(factory);
  factories_[tableId] = std::move(factory);
}

}  // namespace tablestore
