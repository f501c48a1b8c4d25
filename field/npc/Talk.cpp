/*
 * Hides and shows a speech bubble in an endless routine. Start launches it only when the object
 * has a canvas and its text has a term; otherwise the canvas is left untouched.
 */
#include "field/npc/Talk.h"

#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Canvas.h"

namespace field {
namespace {

// The bubble's text: the first child of the canvas's first child.
const loc::LocalizedText* BubbleText(const engine::Object& canvas) {
  if (canvas.children().empty()) return nullptr;
  const engine::Object& frame = *canvas.children()[0];
  if (frame.children().empty()) return nullptr;
  return frame.children()[0]->GetComponent<loc::LocalizedText>();
}

}  // namespace

void Talk::Start() {
  if (!object().GetComponent<ui::Canvas>()) return;
  const loc::LocalizedText* text = BubbleText(object());
  if (text && !text->term.empty()) StartRoutine(Loop());
}

void Talk::Show(bool shown) {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(shown);
}

engine::Routine Talk::Loop() {
  engine::Random& draws = world().random().Get(engine::RandomConcern::Field);
  while (true) {
    // Hiding comes first, so a bubble placed visible disappears as the loop starts.
    Show(false);
    // The draw is made anew each round, giving a hidden time of 5 to 13.1 seconds.
    co_await engine::Wait(kHiddenSeconds + draws.Range(0.0f, kHiddenExtra));
    Show(true);
    co_await engine::Wait(kShownSeconds);
  }
}

}  // namespace field
