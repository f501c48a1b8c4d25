#pragma once

#include "platform/engine/Component.h"

namespace core {

// The loading-screen tip: one of the four tip terms, drawn at random when its
// scene starts, in the text widget of its own object.
class Tip : public engine::Component {
 public:
  static constexpr int kTips = 4;
  void Start() override;
};

}  // namespace core
