#include "platform/services/SignInScreen.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace services {
namespace {

void Localized(ui::Text* text, const std::string& term) {
  text->SetText(loc::Localization::Translate(term));
  text->object().AddComponent<loc::LocalizedText>()->term = term;
}

}  // namespace

void SignInScreen::Ask(const std::string& displayName, std::function<void(bool)> answer) {
  // A question still open is declined: only the newest one is on screen.
  if (pending_ && *pending_) std::exchange(*pending_, {})(false);
  if (engine::Object* old = screen_.Get()) old->world().Destroy(old);
  engine::World* world = engine::World::Current();
  if (!world) {
    answer(false);
    return;
  }
  auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
  pending_ = pending;
  engine::Object* canvas =
      ui::CreateCanvas(*world, "SignInScreen", ui::RenderMode::ScreenOverlay, kSortingOrder);
  canvas->GetComponent<ui::Canvas>()->modal = true;
  screen_ = canvas->ref();
  ui::Image* panel =
      ui::CreateImage(canvas, "Panel", {}, {640, 260}, engine::Color{0.1f, 0.11f, 0.14f, 0.96f});
  engine::Object* p = &panel->object();
  Localized(ui::CreateText(p, "Question", "", {0, 85}, {600, 40}, 26), texts_.question);
  // The name comes from outside the game: shown exactly as it is, never as markup.
  ui::CreateText(p, "Name", ui::EscapeRichText(displayName), {0, 30}, {600, 50}, 34);
  engine::Ref<engine::Object> screenRef = screen_;
  auto reply = [pending, screenRef](bool accepted) {
    if (engine::Object* s = screenRef.Get()) s->world().Destroy(s);
    if (*pending) std::exchange(*pending, {})(accepted);
  };
  ui::Button* signIn = ui::CreateButton(p, "SignIn", "", {-140, -70}, {250, 60},
                                        engine::Color{0.95f, 0.75f, 0.25f, 1});
  Localized(signIn->object().GetComponentInChildren<ui::Text>(), texts_.signIn);
  signIn->onClick.AddListener([reply] { reply(true); });
  ui::Button* cancel = ui::CreateButton(p, "Cancel", "", {140, -70}, {250, 60},
                                        engine::Color{0.45f, 0.47f, 0.52f, 1});
  Localized(cancel->object().GetComponentInChildren<ui::Text>(), texts_.cancel);
  cancel->onClick.AddListener([reply] { reply(false); });
}

}  // namespace services
