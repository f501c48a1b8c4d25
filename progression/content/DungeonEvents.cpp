/*
 * Maps the kind of a finished dungeon to the quest and achievement ids it advances, and hands one
 * such event to the matching counter. A kind that a list function does not name gives an empty
 * list, so its result can be walked without testing the kind first.
 */
#include "progression/content/DungeonEvents.h"

#include "progression/content/ContentRules.h"

namespace progression {
namespace {

using R = ContentRules;
constexpr auto kQuest = DungeonEvent::kQuest;
constexpr auto kAchievement = DungeonEvent::kAchievement;

}  // namespace

std::vector<DungeonEvent> ClearEvents(int kind) {
  switch (kind) {
    case R::kBoss:
      return {{kQuest, 102}, {kQuest, 202}, {kAchievement, 111}};
    case R::kStone:
      return {{kQuest, 103}, {kAchievement, 102}};
    case R::kExp:
      return {{kQuest, 105}, {kAchievement, 104}};
    case R::kMaterial:
      return {{kQuest, 109}, {kAchievement, 120}};
    default:
      return {};
  }
}

std::vector<DungeonEvent> TimeOutEvents(int kind) {
  switch (kind) {
    case R::kCoin:
      return {{kQuest, 104}, {kAchievement, 103}};
    case R::kPet:
      return {{kQuest, 106}, {kAchievement, 105}};
    case R::kSkillBook:
      return {{kQuest, 107}, {kAchievement, 112}};
    case R::kArtifact:
      return {{kQuest, 108}, {kAchievement, 116}};
    default:
      return {};
  }
}

void Raise(const DungeonEvent& e, const Counters& counters) {
  // The id alone is ambiguous: 102 is a quest for a boss clear but an achievement for a stone
  // clear, so the counter field decides.
  if (e.counter == DungeonEvent::kQuest)
    counters.Quest(e.id);
  else
    counters.Achieve(e.id);
}

}  // namespace progression
