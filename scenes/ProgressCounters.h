#pragma once

#include <functional>

// The counters of the progression rooms that the field raises, as the functions the
// field's parts hold: each finds its manager when it is called, and does nothing when
// the scene has none.
namespace scenes {

std::function<void(int)> QuestCounter();         // Quest::QuestPlus
std::function<void(int)> AchievementCounter();   // Achievement::AchievePlus
std::function<void(int)> GuideCounter();         // Guide::GuidePlus
std::function<void(int)> StoryMonsterCounter();  // Story_Main::MonsterCalc

}  // namespace scenes
