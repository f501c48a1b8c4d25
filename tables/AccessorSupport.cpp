/*
 * Finds content tables by id and raises the errors of the typed accessors, with messages that name
 * the table or column concerned. The header's templates call the throwing functions when a cast or
 * an argument fails.
 */
#include "tables/AccessorSupport.h"

#include <string>

#include "platform/tables/Repository.h"
#include "tables/Content.h"

namespace tables::detail {

std::shared_ptr<tablestore::RowTable> LookUpTable(tablestore::Id128 id, const char* name) {
  EnsureContentOpen();
  const auto& repository = tablestore::Repository::Main();
  auto table = repository.FindTable(id);
  // Callers such as CachedTable keep the result unchecked, so a null table must not get past here.
  if (!table)
    throw tablestore::NotFoundError("content table '" + std::string(name) + "' (id " + id.ToHex() +
                                    ") is missing from the content asset '" +
                                    repository.source().string() + "'");
  return table;
}

void ThrowWrongColumnKind(const tablestore::Column& column, tablestore::ColumnKind expected) {
  throw tablestore::InvalidCastError(
      "table '" + column.tableName() + "' column '" + column.name() + "' holds " +
      std::string(tablestore::KindName(column.kind())) + " values where " +
      std::string(tablestore::KindName(expected)) + " values are expected");
}

void ThrowWrongRowClass(const tablestore::Row& row, const char* expectedTable) {
  throw tablestore::InvalidCastError("a row of table '" + row.table().name() +
                                     "' is not a row of table '" + expectedTable + "'");
}

// Visit calls this before it touches the table, so an empty action fails even when the table has
// no rows.
void ThrowNoAction(const char* table) {
  throw tablestore::StoreError("a visit of table '" + std::string(table) + "' needs an action");
}

}  // namespace tables::detail
