#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Text;
}

namespace field {

class Stat;

// The character sheet: the signed-in name, and every derived stat as two parallel
// multi-line texts, labels and values, rebuilt every 0.1 s while its window is shown.
class StatusText : public engine::Component {
 public:
  static constexpr double kPollSeconds = 0.1;

  engine::Ref<ui::Text> nickname, statName, statVal;
  // The canvas whose enabling shows the sheet (its parent's).
  engine::Ref<engine::Object> window;

  void Start() override;
  // The menu's button and the close button: the window's canvas on and off.
  void Open();
  void Back();
  void RefreshText();

  // The labels and the values as the sheet shows them.
  static std::pair<std::string, std::string> Sheet(const Stat& stat, int level, int exp, int need);

 private:
  engine::Routine PollLoop();
  bool Shown() const;
};

// The display name of the signed-in account as rich text: escaped, so a name never
// becomes markup.
std::string SignedInName(const engine::World& world);

}  // namespace field
