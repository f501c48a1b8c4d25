#pragma once

#include "platform/engine/Component.h"

namespace field {

// A hit or boss effect: it goes when its animation has played once. On the "Effect"
// sorting layer each new one draws over the ones before it.
class Effect : public engine::Component {
 public:
  static constexpr const char* kSortingLayer = "Effect";
  static constexpr int kOrderWrap = 29999;
  // The one effect that turns with the object it hangs under.
  static constexpr const char* kFollowsParent = "Effect_11(Clone)";

  void Start() override;
  void Update() override;
};

}  // namespace field
