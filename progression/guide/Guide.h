#pragma once

#include "platform/engine/Singleton.h"

namespace progression {

// The guide missions. Their counter is heard from already (a kill raises mission
// event 0); the missions themselves, which save on every count, come later: until
// then GuidePlus counts nothing.
class Guide : public engine::Singleton<Guide> {
 public:
  void GuidePlus(int id) { (void)id; }
};

}  // namespace progression
