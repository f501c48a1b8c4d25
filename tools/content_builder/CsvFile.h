#pragma once

// The CSV splitter lives with the table store so that the game's own readers (the
// term table) share it; the content holds numbers only, so the builder splits
// without quoting.
#include "platform/tables/CsvText.h"

namespace content_builder {

using tablestore::CsvCell;
using tablestore::CsvLine;
using tablestore::SplitCsv;

}  // namespace content_builder
