#pragma once

#include <map>
#include <string>

#include "platform/services/RewardedAds.h"

namespace testing_support {

// An advertisement service whose answers the test gives: each placement's handlers
// are kept, every advertisement loads at once, and a shown one waits for the test to
// call its handlers (from any thread it likes).
class ScriptedAds : public services::RewardedAds {
 public:
  void Initialize(std::function<void()> done) override { done(); }
  void Load(int placement, const std::string&, Handlers h) override {
    handlers[placement] = std::move(h);
    loaded[placement] = true;
    ++loads[placement];
  }
  bool Loaded(int placement) const override {
    auto found = loaded.find(placement);
    return found != loaded.end() && found->second;
  }
  void Show(int placement) override {
    loaded[placement] = false;
    ++shows[placement];
  }

  std::map<int, Handlers> handlers;
  std::map<int, bool> loaded;
  std::map<int, int> loads;
  std::map<int, int> shows;
};

}  // namespace testing_support
