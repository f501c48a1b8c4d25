#include <cstdio>

#include "tables/ContentSchema.h"
#include "tools/content_builder/ContentBuilder.h"

// content_builder TABLES_FOLDER ASSET: builds the content asset from one CSV per table.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: content_builder TABLES_FOLDER ASSET\n");
    return 2;
  }
  return content_builder::BuildAssetFile(tables::ContentSchema(), argv[1], argv[2]) ? 0 : 1;
}
