#pragma once

#include "platform/engine/Singleton.h"

namespace progression {

// The achievements. AchievePlus, the counter other rooms raise by event id, does
// nothing until the achievements come; like the other counters it never saves.
class Achievement : public engine::Singleton<Achievement> {
 public:
  void AchievePlus(int eventId) { (void)eventId; }
};

}  // namespace progression
