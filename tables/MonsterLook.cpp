/*
 * Derives a monster's look from its row alone, keeping no state. LookOf splits the id into region
 * and index, which FamilyOf needs to choose the body family; then type, level and speed give one
 * size s, and Proportions stretches it by family into width and height.
 */
#include "tables/MonsterLook.h"

#include <algorithm>
#include <array>

namespace tables {
namespace {

using F = BodyFamily;

// Region monsters r * 100 + k, k 0 to 5 (5 is the region's boss).
constexpr std::array<std::array<BodyFamily, 6>, 6> kRegionFamilies = {{
    {F::Slime, F::Flyer, F::Beast, F::Beast, F::Golem, F::Golem},
    {F::Beast, F::Flyer, F::Flyer, F::Slime, F::Beast, F::Humanoid},
    {F::Humanoid, F::Beast, F::Beast, F::Flyer, F::Humanoid, F::Golem},
    {F::Beast, F::Flyer, F::Humanoid, F::Flyer, F::Humanoid, F::Beast},
    {F::Beast, F::Golem, F::Flyer, F::Humanoid, F::Beast, F::Humanoid},
    {F::Flyer, F::Flyer, F::Golem, F::Beast, F::Humanoid, F::Flyer},
}};

// Event-map monsters 10000 + 100g + k, by their group g.
constexpr std::array<BodyFamily, 8> kEventFamilies = {F::Beast, F::Golem, F::Humanoid, F::Humanoid,
                                                      F::Beast, F::Slime, F::Humanoid, F::Beast};

constexpr int kRegionBossType = 2;
constexpr int kDungeonBossType = 1;

BodyFamily FamilyOf(int id, int region, int index) {
  // An index of 6 or more misses the region table: id 107 ends at 107 % 5 = 2, a Flyer.
  if (region >= 1 && region <= 6 && index < 6)
    return kRegionFamilies[static_cast<size_t>(region - 1)][static_cast<size_t>(index)];
  if (id < 100) return F::Golem;  // the mines' rocks
  const int group = (id / 100) % 100;
  // Id 10312 gives group 103 % 100 = 3, a Humanoid; groups from 8 up fall through to id % 5.
  if (id >= 10000 && group < static_cast<int>(kEventFamilies.size()))
    return kEventFamilies[static_cast<size_t>(group)];
  // The 5 must stay equal to the number of BodyFamily values.
  return static_cast<BodyFamily>(id % 5);
}

// Width and height of a family's body for a size s.
void Proportions(BodyFamily family, float s, float& w, float& h) {
  switch (family) {
    case F::Slime:
      w = 1.15f * s, h = 0.8f * s;
      break;
    case F::Beast:
      w = 1.25f * s, h = 0.85f * s;
      break;
    case F::Flyer:
      w = 1.0f * s, h = 0.75f * s;
      break;
    case F::Humanoid:
      w = 0.7f * s, h = 1.2f * s;
      break;
    case F::Golem:
      w = 1.0f * s, h = 1.15f * s;
      break;
  }
}

}  // namespace

MonsterLook LookOf(const MonsterTable& row) {
  MonsterLook look;
  look.region = row.id >= 100 && row.id < 700 ? row.id / 100 : 0;
  look.index = row.id % 100;
  look.family = FamilyOf(row.id, look.region, look.index);
  look.boss = row.type == kRegionBossType || row.type == kDungeonBossType;
  const float level = static_cast<float>(std::clamp(row.lv, 1, 60)) / 60;
  float s = 0;
  if (row.type == kDungeonBossType) {
    s = 1.7f + 0.2f * level;
  } else if (row.type == kRegionBossType) {
    s = 1.5f + 0.1f * level;
  } else {
    // Zero or negative speed counts as the slowest. Speed 1.0 at level 30 gives s = 0.62 + 0.05 +
    // 0.05 = 0.72.
    const float speed = row.speed > 0 ? std::clamp(row.speed, 0.6f, 1.4f) : 0.6f;
    s = 0.62f + 0.25f * (1.2f - speed) + 0.1f * level;
  }
  Proportions(look.family, s, look.width, look.height);
  return look;
}

}  // namespace tables
