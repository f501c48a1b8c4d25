#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace shop {

// A text of the main interface that keeps one live value up to date, chosen by the
// name of its object: "Version" (once), "Lv", "Atk", "CoinText", "CashText",
// "MileageText", "SoulText". Rewritten every 0.1 s of real time; any other name is
// left alone.
class Currency : public engine::Component {
 public:
  static constexpr double kPeriod = 0.1;  // real time
  // The app's version, shown as "V " and the version.
  std::string version = QUOMB_VERSION;

  void Start() override;
  void OnEnable() override;

  // Four blanks, then the balance grouped by thousands, or "0".
  static std::string Balance(int64_t value);
  // Rewrites the text by the object's name.
  void Refresh();

 private:
  engine::Routine Loop();
};

}  // namespace shop
