#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace field {

// One bar of the HUD: HP, MP or experience, chosen by its object's name ("Hp", "Mp",
// anything else the experience). Child 0 is its slider, child 1 its text.
class StatusBar : public engine::Component {
 public:
  void Update() override;

  void RefreshHpBar();
  void RefreshMpBar();
  void RefreshExpBar();

  // "value/maximum"; an HP above the maximum shows the maximum, as the full bar does.
  static std::string PoolText(int value, int maximum);
  // "EXP 25.00%", or "EXP 0.00 %" when the level has no need.
  static std::string ExpText(int exp, int need);

 private:
  void Show(float maximum, float value, const std::string& text);
};

}  // namespace field
