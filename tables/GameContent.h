#pragma once

#include <filesystem>
#include <vector>

#include "platform/storage/ContentLocator.h"

namespace tables {

// The game's content folder: the one place that says where the shipped files are
// looked for and what they are called. Searched once, on first use:
//  1. QUOMB_CONTENT, when set, names the one content folder;
//  2. a program inside its build tree reads content/ of the source tree, then content/
//     of the build tree (the content asset, the synthesised clips and the sheets);
//  3. any other reads the first of <executable folder>/../share/quomb-rpg and
//     <install prefix>/share/quomb-rpg that holds the content asset.
const storage::ContentLocator& GameContent();

// The content asset the content builder made from content/tables/*.csv; it marks a
// content folder.
inline constexpr const char* kContentAssetName = "content.db";

std::filesystem::path TermsFile();
std::filesystem::path MapsFolder();
// The terms and privacy pages.
std::filesystem::path LegalFolder();
// Sprites by resource path: the generated sheets with their atlas index (the build
// draws them, tools/art_synth) and any picture files; absent, sprites are placeholders.
std::filesystem::path ArtFolder();
// Every sound folder, searched in turn: recorded clips before those the build
// synthesised.
std::vector<std::filesystem::path> SoundFolders();

}  // namespace tables
