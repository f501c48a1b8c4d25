#pragma once

#include "platform/engine/Component.h"

namespace core {

// The community lounge's home banner, as the first fade-in of a map asks for it.
// The lounge component under SystemManager fills this in.
class LoungeBanner : public engine::Component {
 public:
  virtual void OpenHomeBanner() = 0;
};

}  // namespace core
