#include "platform/services/PurchaseConfirmScreen.h"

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

void PurchaseConfirmScreen::Ask(const std::string& productId, const std::string& price,
                                std::function<void(bool)> answer) {
  // A question still open is cancelled: only the newest one is on screen.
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
      ui::CreateCanvas(*world, "TestStoreScreen", ui::RenderMode::ScreenOverlay, kSortingOrder);
  canvas->GetComponent<ui::Canvas>()->modal = true;
  screen_ = canvas->ref();
  ui::Image* panel =
      ui::CreateImage(canvas, "Panel", {}, {680, 360}, engine::Color{0.1f, 0.11f, 0.14f, 0.96f});
  engine::Object* p = &panel->object();
  Localized(ui::CreateText(p, "Title", "", {0, 130}, {640, 44}, 30), texts_.title);
  Localized(ui::CreateText(p, "Product", "", {0, 70}, {640, 44}, 30),
            texts_.productPrefix + productId);
  // The price comes from the store: shown as it is, never as markup.
  ui::CreateText(p, "Price", ui::EscapeRichText(price), {0, 20}, {640, 44}, 30);
  Localized(ui::CreateText(p, "Note", "", {0, -35}, {640, 40}, 22), texts_.note);
  engine::Ref<engine::Object> screenRef = screen_;
  auto reply = [pending, screenRef](bool approved) {
    if (engine::Object* s = screenRef.Get()) s->world().Destroy(s);
    if (*pending) std::exchange(*pending, {})(approved);
  };
  ui::Button* approve = ui::CreateButton(p, "Approve", "", {-150, -120}, {260, 60},
                                         engine::Color{0.95f, 0.75f, 0.25f, 1});
  Localized(approve->object().GetComponentInChildren<ui::Text>(), texts_.approve);
  approve->onClick.AddListener([reply] { reply(true); });
  ui::Button* cancel = ui::CreateButton(p, "Cancel", "", {150, -120}, {260, 60},
                                        engine::Color{0.45f, 0.47f, 0.52f, 1});
  Localized(cancel->object().GetComponentInChildren<ui::Text>(), texts_.cancel);
  cancel->onClick.AddListener([reply] { reply(false); });
}

}  // namespace services
