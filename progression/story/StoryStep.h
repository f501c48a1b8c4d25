#pragma once

#include <string>

#include "tables/RowRecords.h"

namespace progression {

// The kinds of main story steps. Step ids are chapter c (1 to 6) x 100 + step s (0 to
// 13), and the kind follows from s alone.
enum class StepKind {
  None,         // an id outside the six chapters of fourteen steps
  Arrival,      // s 0: reach the chapter's town
  Collection,   // s 1, 3, ... 11: hold material 3900000 + c x 100 + (s - 1) / 2
  Hunt,         // s 2, 4, ... 12: defeat monster c x 100 + (s - 2) / 2
  BossDungeon,  // s 13: clear boss dungeon c - 1 today
};

// The rules of the story's steps and the texts built from a step's row.
struct StoryStep {
  static constexpr int kChapters = 6;
  static constexpr int kSteps = 14;
  static constexpr int kMaterials = 3900000;  // + c x 100 + k: chapter c's k-th material
  // A step's `need` above this is a material to collect; another non-zero one a monster.
  static constexpr int kLastMonsterNeed = 3900099;

  static int Chapter(int step) { return step / 100; }
  static StepKind Kind(int step);
  // What the step counts, by its kind: the town, the material, the monster or the boss
  // dungeon's id; 0 for no kind.
  static int Target(int step);
  // The hunt step a death of the monster counts for: monster c x 100 + k (k 0 to 5)
  // counts for step c x 100 + 2k + 2; 0 for any other monster.
  static int HuntStep(int monsterId);

  // "_2" of the step, then for a step with a target its map in green and the target in
  // orange with the count to reach: what the objective pages show.
  static std::string ObjectiveText(const tables::Story_MainTable& row);
  // The tracker's name of a step: the target with its count and the collect or hunt
  // word, or "_0" of a step without a target.
  static std::string TrackerName(const tables::Story_MainTable& row);
  // The tracker line: the name, the count against the require and, for a step with a
  // map, the hint that a tap travels there.
  static std::string TrackerText(const tables::Story_MainTable& row, int count);
};

}  // namespace progression
