/*
 * Compares an asset's layout with the expected one and throws at the first difference. CheckLayout
 * pairs tables by name and passes each pair to CheckTable, which has CheckColumn pair the columns
 * the same way. Both levels walk the expected side first, to find what is missing or changed, and
 * then the asset side, to find what is unknown. Unique keys are not compared.
 */
#include "platform/tables/SchemaCheck.h"

#include <string>

#include "platform/tables/StoreErrors.h"

namespace tablestore {
namespace {

// Returns a pointer into the caller's vector, or null; CheckColumn uses that address to work out
// the column's position. With repeated names the first one is found.
template <class Spec>
const Spec* FindByName(const std::vector<Spec>& specs, const std::string& name) {
  for (const Spec& spec : specs)
    if (spec.name == name) return &spec;
  return nullptr;
}

// It never returns, so callers may dereference a lookup result right after reporting a null one.
[[noreturn]] void Mismatch(const std::string& what) {
  throw AssetError(what);
}

std::string ColumnText(const TableSpec& table, const std::string& column) {
  return "table '" + table.name + "' column '" + column + "'";
}

void CheckColumn(const TableSpec& asset, const TableSpec& expected, size_t position) {
  const ColumnSpec& want = expected.columns[position];
  const ColumnSpec* have = FindByName(asset.columns, want.name);
  if (!have) Mismatch(ColumnText(expected, want.name) + " is missing");
  if (have->id != want.id)
    Mismatch(ColumnText(expected, want.name) + ": the asset's column id " + have->id.ToHex() +
             " differs from the game's " + want.id.ToHex());
  if (have->kind != want.kind)
    Mismatch(ColumnText(expected, want.name) + ": the game expects " +
             std::string(KindName(want.kind)) + " values, the asset has " +
             std::string(KindName(have->kind)) + " values");
  // The pointer points into asset.columns, so the difference is the column's index. If the game
  // expects A, B and the asset has B, A, then A is wanted at 0 and found at 1, reported as column
  // 1 against column 2.
  const size_t at = static_cast<size_t>(have - asset.columns.data());
  if (at != position)
    Mismatch(ColumnText(expected, want.name) + ": the game expects it as column " +
             std::to_string(position + 1) + ", the asset has it as column " +
             std::to_string(at + 1));
}

void CheckTable(const TableSpec& asset, const TableSpec& expected) {
  if (asset.id != expected.id)
    Mismatch("table '" + expected.name + "': the asset's table id " + asset.id.ToHex() +
             " differs from the game's " + expected.id.ToHex());
  for (size_t c = 0; c < expected.columns.size(); ++c) CheckColumn(asset, expected, c);
  // An extra column at the end moves no other column, so only this loop finds it. One placed
  // earlier shifts a known column and is reported above as a position error.
  for (const ColumnSpec& column : asset.columns)
    if (!FindByName(expected.columns, column.name))
      Mismatch(ColumnText(expected, column.name) + " is not a column the game knows");
}

}  // namespace

void CheckLayout(const Schema& asset, const Schema& expected) {
  for (const TableSpec& want : expected) {
    const TableSpec* have = FindByName(asset, want.name);
    if (!have) Mismatch("table '" + want.name + "' is missing");
    CheckTable(*have, want);
  }
  for (const TableSpec& table : asset)
    if (!FindByName(expected, table.name))
      Mismatch("table '" + table.name + "' is not a table the game knows");
}

}  // namespace tablestore
