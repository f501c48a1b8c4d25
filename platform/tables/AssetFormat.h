#pragma once

// The content asset is an SQLite file:
//   asset_info(key, value)                       key 'format' = kAssetFormat
//   asset_tables(position, name, id, rows)        one row per table, position from 0
//   asset_columns(table_position, position, name, id, kind)   kind 'int' or 'float'
//   one SQL table per content table, named as the table:
//     row_index INTEGER PRIMARY KEY (0, 1, ... in row order), row_id TEXT, then one
//     column per content column, named as the column, in column order.
// Ids are written as 32 hexadecimal digits.
namespace tablestore {

inline constexpr const char* kAssetFormat = "quomb-content-1";

}  // namespace tablestore
