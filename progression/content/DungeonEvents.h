#pragma once

#include <vector>

#include "progression/content/Counters.h"

namespace progression {

// One progress event of a dungeon result: a quest or an achievement id.
struct DungeonEvent {
  enum Counter { kQuest, kAchievement };
  Counter counter = kQuest;
  int id = 0;
  friend bool operator==(const DungeonEvent&, const DungeonEvent&) = default;
};

// The events of a clear of a clear kind (none for the farming kinds, which counted
// their entry), and those of a time-out (none for the clear kinds, which failed).
std::vector<DungeonEvent> ClearEvents(int kind);
std::vector<DungeonEvent> TimeOutEvents(int kind);
void Raise(const DungeonEvent& e, const Counters& counters);

}  // namespace progression
