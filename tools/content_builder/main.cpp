/*
 * Passes the two paths from the command line and the content schema to BuildAssetFile. The exit
 * code is 1 when that fails, so a calling script can stop on it.
 */
#include <string>

#include "platform/engine/CommandLine.h"
#include "tables/ContentSchema.h"
#include "tools/content_builder/ContentBuilder.h"

// content_builder TABLES_FOLDER ASSET: builds the content asset from one CSV per table.
int main(int argc, char** argv) {
  engine::CommandLine cli("content_builder",
                          "Builds the content asset (SQLite) from one CSV per table.");
  std::string tables, asset;
  cli.add_option("TABLES_FOLDER", tables, "the folder of the tables' CSV files")
      ->type_name("")
      ->required();
  cli.add_option("ASSET", asset, "the content asset to write")->type_name("")->required();
  // Returns before BuildAssetFile runs, so the existing asset stays untouched.
  if (auto end = cli.Read(argc, argv, "content_builder: ")) return engine::Finish(*end);
  return content_builder::BuildAssetFile(tables::ContentSchema(), tables, asset) ? 0 : 1;
}
