/*
 * Reads the game tables that the art is drawn from into one Content value, copying the rows into
 * plain vectors.
 */
#include "tools/art_synth/Content.h"

#include <algorithm>

#include "tables/ArtPaths.h"
#include "tables/Content.h"
#include "tables/CopyTable.h"

namespace art_synth {
namespace {

template <class Record>
std::vector<Record> Rows() {
  std::vector<Record> rows;
  for (const Record& row : tables::CopyTable<Record>()) rows.push_back(row);
  return rows;
}

}  // namespace

// The pointer leads into `monsters`, so it holds only while that vector is alive and unchanged; an
// unknown id gives null.
const tables::MonsterTable* Content::Monster(int id) const {
  for (const auto& m : monsters)
    if (m.id == id) return &m;
  return nullptr;
}

Content ReadContent(const std::filesystem::path& asset) {
  tables::OpenContent(asset);
  Content c;
  c.equipment = Rows<tables::EquipmentTable>();
  c.consume = Rows<tables::ConsumeTable>();
  c.etc = Rows<tables::EtcTable>();
  c.monsters = Rows<tables::MonsterTable>();
  c.skills = Rows<tables::SkillTable>();
  c.costumes = Rows<tables::CostumeTable>();
  c.pets = Rows<tables::PetTable>();
  for (const auto& map : Rows<tables::MapTable>()) c.themes.push_back(tables::art::Theme(map.id));
  // Several maps can share a theme. std::unique drops only neighbouring repeats, so the sort has
  // to come first.
  std::sort(c.themes.begin(), c.themes.end());
  c.themes.erase(std::unique(c.themes.begin(), c.themes.end()), c.themes.end());
  return c;
}

}  // namespace art_synth
