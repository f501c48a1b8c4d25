#pragma once

#include "platform/tables/TableSpec.h"

namespace tablestore {

// Throws AssetError naming the first table and column where the asset's layout
// differs from the expected one: a table or column missing or unknown, an id, a kind
// or a column position that differs. Table order does not matter; column order does.
void CheckLayout(const Schema& asset, const Schema& expected);

}  // namespace tablestore
