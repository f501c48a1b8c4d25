/*
 * Routes each progress event to the function set for it, or else to the manager's current
 * instance. With neither present the event is dropped silently, so callers such as Craft need no
 * checks of their own.
 */
#include "progression/content/Counters.h"

#include "progression/achievements/Achievement.h"
#include "progression/guide/Guide.h"
#include "progression/quests/Quest.h"

namespace progression {

void Counters::Quest(int id) const {
  if (questPlus)
    questPlus(id);
  else if (auto* quests = progression::Quest::Instance())
    quests->QuestPlus(id);
}

void Counters::Achieve(int id) const {
  if (achievePlus)
    achievePlus(id);
  else if (auto* achievements = progression::Achievement::Instance())
    achievements->AchievePlus(id);
}

void Counters::Guide(int id) const {
  if (guidePlus)
    guidePlus(id);
  else if (auto* guide = progression::Guide::Instance())
    guide->GuidePlus(id);
}

}  // namespace progression
