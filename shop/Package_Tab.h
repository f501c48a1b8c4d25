#pragma once

#include "core/screens/Tab.h"

namespace shop {

// The package window's strip: each button's child 0 is the package's name and child 1
// its offer's time left, and a chosen tab shows both white, the others both grey.
class Package_Tab : public core::Tab {
 public:
  Package_Tab() { paintedTexts_ = 2; }
};

}  // namespace shop
