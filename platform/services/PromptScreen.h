#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Object;
}
namespace ui {
class Text;
}

namespace services {

// The small screens the desktop stand-ins ask their questions on (the games
// platform's sign-in, the test store's confirmation): a modal canvas over everything
// but the guards, a dark panel, and two buttons that answer once and close it.
class PromptScreen {
 public:
  // Closes a question still open, answering it false; then opens a new canvas in the
  // current world and returns its panel, or null (after answering false) when there
  // is no world.
  engine::Object* Open(const std::string& name, int sortingOrder, engine::Vec2 panelSize,
                       std::function<void(bool)> answer);
  // One of the two answers: a button on the panel, named and labelled by a term.
  struct Answer {
    std::string name;
    std::string term;
  };
  // The two buttons on `panel` at height y: the first answers true, the second false.
  void AnswerButtons(engine::Object* panel, const Answer& yes, const Answer& no, float y);
  engine::Ref<engine::Object> screen() const { return screen_; }

  // Makes a text show a term in the current language, now and after a change.
  static void Localized(ui::Text* text, const std::string& term);

 private:
  engine::Ref<engine::Object> screen_;
  std::shared_ptr<std::function<void(bool)>> pending_;
};

}  // namespace services
