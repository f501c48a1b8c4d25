#pragma once

#include "tables/RowRecords.h"

namespace tables {

// The body plans the monsters are drawn from.
enum class BodyFamily { Slime, Beast, Flyer, Humanoid, Golem };

// How a monster row looks: its body plan, the region whose colours it wears and the
// size of its body. The art generator draws the body to this size with its foot on
// the sprite's pivot, so a monster's collider is width x height standing on that foot.
struct MonsterLook {
  BodyFamily family = BodyFamily::Slime;
  float width = 0.8f, height = 0.8f;  // world units
  bool boss = false;                  // a region or dungeon boss: larger, with an aura
  int region = 0;                     // 1 to 6; 0 for the event maps' monsters
  int index = 0;                      // its place among the region's monsters (id % 100)
};

// From the row alone: the id gives the region and the body plan, the type makes a
// boss, and speed and level give the size (slow monsters are bulkier).
MonsterLook LookOf(const MonsterTable& row);

}  // namespace tables
