/*
 * Builds a modal question and makes sure its answer is delivered once. Open stores the callback
 * and creates the canvas, then AnswerButtons adds the two buttons to the returned panel, so it has
 * to follow Open. Both sides share one callback slot, and whichever empties it first gives the
 * answer.
 */
#include "platform/services/PromptScreen.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace services {

void PromptScreen::Localized(ui::Text* text, const std::string& term) {
  text->SetText(loc::Localization::Translate(term));
  text->object().AddComponent<loc::LocalizedText>()->term = term;
}

engine::Object* PromptScreen::Open(const std::string& name, int sortingOrder,
                                   engine::Vec2 panelSize, std::function<void(bool)> answer) {
  // Only the newest question is on screen.
  if (pending_ && *pending_) std::exchange(*pending_, {})(false);
  if (engine::Object* old = screen_.Get()) old->world().Destroy(old);
  engine::World* world = engine::World::Current();
  if (!world) {
    answer(false);
    return nullptr;
  }
  // Shared with the button listeners, so an answer given by either side empties the slot for both.
  pending_ = std::make_shared<std::function<void(bool)>>(std::move(answer));
  engine::Object* canvas =
      ui::CreateCanvas(*world, name, ui::RenderMode::ScreenOverlay, sortingOrder);
  canvas->GetComponent<ui::Canvas>()->modal = true;
  screen_ = canvas->ref();
  return &ui::CreateImage(canvas, "Panel", {}, panelSize, engine::Color{0.1f, 0.11f, 0.14f, 0.96f})
              ->object();
}

void PromptScreen::AnswerButtons(engine::Object* panel, const Answer& yesAnswer,
                                 const Answer& noAnswer, float y) {
  // Captures its own slot and screen reference instead of the object, so a click closes only the
  // screen it belongs to, even after a later Open has replaced the members.
  auto reply = [pending = pending_, screenRef = screen_](bool yes) {
    if (engine::Object* s = screenRef.Get()) s->world().Destroy(s);
    // The slot is emptied before the callback runs, so a callback that opens another prompt does
    // not get answered a second time.
    if (pending && *pending) std::exchange(*pending, {})(yes);
  };
  ui::Button* yes = ui::CreateButton(panel, yesAnswer.name, "", {-140, y}, {250, 60},
                                     engine::Color{0.95f, 0.75f, 0.25f, 1});
  Localized(yes->object().GetComponentInChildren<ui::Text>(), yesAnswer.term);
  yes->onClick.AddListener([reply] { reply(true); });
  ui::Button* no = ui::CreateButton(panel, noAnswer.name, "", {140, y}, {250, 60},
                                    engine::Color{0.45f, 0.47f, 0.52f, 1});
  Localized(no->object().GetComponentInChildren<ui::Text>(), noAnswer.term);
  no->onClick.AddListener([reply] { reply(false); });
}

}  // namespace services
