/*
 * Makes the functions that pass an id on to the quest, achievement, guide or story manager.
 */
#include "scenes/ProgressCounters.h"

#include "progression/achievements/Achievement.h"
#include "progression/guide/Guide.h"
#include "progression/quests/Quest.h"
#include "progression/story/Story_Main.h"

namespace scenes {

// The lambda holds no manager, so it outlives any scene. An id raised while there is no manager is
// dropped, not kept for later.
std::function<void(int)> QuestCounter() {
  return [](int id) {
    if (auto* quests = progression::Quest::Instance()) quests->QuestPlus(id);
  };
}

std::function<void(int)> AchievementCounter() {
  return [](int id) {
    if (auto* achievements = progression::Achievement::Instance()) achievements->AchievePlus(id);
  };
}

std::function<void(int)> GuideCounter() {
  return [](int id) {
    if (auto* guide = progression::Guide::Instance()) guide->GuidePlus(id);
  };
}

std::function<void(int)> StoryMonsterCounter() {
  return [](int monsterId) {
    if (auto* story = progression::Story_Main::Instance()) story->MonsterCalc(monsterId);
  };
}

}  // namespace scenes
