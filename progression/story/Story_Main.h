#pragma once

#include "platform/engine/Singleton.h"

namespace progression {

// The main story's progress. It hears of every dead monster already; the hunting
// steps that count them come later: until then MonsterCalc counts nothing.
class Story_Main : public engine::Singleton<Story_Main> {
 public:
  void MonsterCalc(int monsterId) { (void)monsterId; }
};

}  // namespace progression
