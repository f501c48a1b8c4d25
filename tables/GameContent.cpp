/*
 * Finds the game's content files and folders through one shared locator, built from the search
 * settings on the first call and kept until the program ends. Most functions ask it for a single
 * path with Find, while SoundFolders uses Each and returns a list.
 */
#include "tables/GameContent.h"

namespace tables {

const storage::ContentLocator& GameContent() {
  static const storage::ContentLocator locator(storage::ContentSearch{
      .overrideVariable = "QUOMB_CONTENT",
      .buildTree = QUOMB_BUILD_TREE,
      .buildRoots = {std::filesystem::path(QUOMB_SOURCE_DIR) / "content", QUOMB_BUILT_CONTENT},
      .installedRoots = {QUOMB_SHARE_FROM_EXECUTABLE, QUOMB_SHARE_INSTALLED},
      .marker = kContentAssetName,
  });
  return locator;
}

std::filesystem::path TermsFile() {
  return GameContent().Find("terms.csv");
}

std::filesystem::path MapsFolder() {
  return GameContent().Find("maps");
}

std::filesystem::path LegalFolder() {
  return GameContent().Find("legal");
}

std::filesystem::path ArtFolder() {
  return GameContent().Find("art");
}

std::vector<std::filesystem::path> SoundFolders() {
  return GameContent().Each("sound");
}

}  // namespace tables
