#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/tables/RowFactory.h"
#include "platform/tables/RowTable.h"
#include "platform/tables/StoreObject.h"
#include "platform/tables/TableSpec.h"

namespace tablestore {

// The store's single repository: the tables of the loaded content asset and their
// columns, found by their 128-bit ids.
class Repository {
 public:
  // The one repository of the process. Main thread only, like everything in the store.
  static Repository& Main();

  // Replaces the data with the asset's. With an expected schema the asset must match
  // it. On any error the data held so far stays as it was; on success every table and
  // column object of the replaced data carries the deleted mark.
  void Load(const std::filesystem::path& asset, const Schema* expected = nullptr);
  // Drops the data; the dropped objects carry the deleted mark.
  void Clear();

  bool loaded() const { return loaded_; }
  const std::filesystem::path& source() const { return source_; }
  const std::vector<std::shared_ptr<RowTable>>& tables() const { return tables_; }

  // A table or a column; empty when the id is unknown.
  std::shared_ptr<StoreObject> Find(Id128 id) const;
  // Empty when the id is unknown; an InvalidCastError when it names something that is
  // not a row table.
  std::shared_ptr<RowTable> FindTable(Id128 id) const;

  // The factory that makes the rows of a table, kept across loads.
  void RegisterFactory(Id128 tableId, std::shared_ptr<const RowFactory> factory);

 private:
  using Index = std::unordered_map<Id128, std::shared_ptr<StoreObject>, Id128Hash>;
  static Index IndexOf(const std::vector<std::shared_ptr<RowTable>>& tables);
  void MarkAllDeleted();

  std::vector<std::shared_ptr<RowTable>> tables_;
  Index objects_;
  std::unordered_map<Id128, std::shared_ptr<const RowFactory>, Id128Hash> factories_;
  std::filesystem::path source_;
  bool loaded_ = false;
};

}  // namespace tablestore
