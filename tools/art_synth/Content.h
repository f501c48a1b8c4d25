#pragma once

// What the content tables ask the art for: every item, monster, skill, costume, pet
// level and map theme, read from the content asset the game reads.
#include <filesystem>
#include <string>
#include <vector>

#include "tables/RowRecords.h"

namespace art_synth {

struct Content {
  std::vector<tables::EquipmentTable> equipment;
  std::vector<tables::ConsumeTable> consume;
  std::vector<tables::EtcTable> etc;
  std::vector<tables::MonsterTable> monsters;
  std::vector<tables::SkillTable> skills;
  std::vector<tables::CostumeTable> costumes;
  std::vector<tables::PetTable> pets;
  std::vector<std::string> themes;  // of every map of the map table, sorted

  const tables::MonsterTable* Monster(int id) const;
};

// Throws tablestore::AssetError when the asset cannot be read.
Content ReadContent(const std::filesystem::path& asset);

}  // namespace art_synth
