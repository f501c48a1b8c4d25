/*
 * Supplies the shared building blocks of the scene builders: step objects, placeholder sprites,
 * translated labels and canvases. The larger pieces rest on the smaller ones: TermText and
 * TermButton create an empty text and pass it to ShowTerm, while ModalWindow adds the modal flag
 * to an InterfaceCanvas. Each function attaches what it makes to the given parent or object and
 * returns it for further setup.
 */
#include "scenes/SceneParts.h"

#include <utility>

#include "core/screens/SortOrder.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace scenes {

engine::Object& StepObject(core::SystemManager& system,
                           engine::Ref<engine::Object> core::SystemManager::*member,
                           const char* name) {
  // An object already held is returned as it is, active or not. A new one is deactivated and
  // stored in the member, so the next call for that member finds it.
  if (engine::Object* o = (system.*member).Get()) return *o;
  engine::Object* o = system.world().CreateObject(name, &system.object());
  o->SetActive(false);
  system.*member = o->ref();
  return *o;
}

video::SpriteRenderer* PlaceholderSprite(engine::Object* o, std::string path, engine::Color tint,
                                         engine::Vec2 size, int order,
                                         video::PlaceholderShape shape) {
  auto* s = o->AddComponent<video::SpriteRenderer>();
  s->sprite = video::Sprite::FromPath(std::move(path), tint);
  s->sprite.shape = shape;
  s->size = size;
  s->sortingOrder = order;
  return s;
}

void ShowTerm(ui::Text& text, const char* term) {
  // Shown at once, and again by the localised text whenever the language changes.
  text.SetText(loc::Localization::Translate(term));
  // An existing localised text is reused, so showing a second term replaces the first instead of
  // leaving two components to write to one text.
  auto* localized = text.object().GetComponent<loc::LocalizedText>();
  if (!localized) localized = text.object().AddComponent<loc::LocalizedText>();
  localized->term = term;
}

ui::Text* TermText(engine::Object* parent, std::string name, const char* term,
                   engine::Vec2 position, engine::Vec2 size, float fontSize) {
  ui::Text* text = ui::CreateText(parent, std::move(name), "", position, size, fontSize);
  ShowTerm(*text, term);
  return text;
}

ui::Button* TermButton(engine::Object* parent, std::string name, const char* term,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color) {
  ui::Button* button = ui::CreateButton(parent, std::move(name), "", position, size, color);
  // Relies on the label being the first child of the button that CreateButton returns.
  ShowTerm(*button->object().children()[0]->GetComponent<ui::Text>(), term);
  return button;
}

engine::Object* InterfaceCanvas(engine::World& world, engine::Object* root, std::string name,
                                int order) {
  engine::Object* canvas =
      ui::CreateCanvas(world, std::move(name), ui::RenderMode::ScreenOverlay, order);
  canvas->SetParent(root, false);
  return canvas;
}

engine::Object* ModalWindow(engine::World& world, engine::Object* root, std::string name) {
  // The window is not closed here; that is left to the caller, as AddRankWindow does by disabling
  // the canvas.
  engine::Object* window = InterfaceCanvas(world, root, std::move(name), core::SortOrder::kWindow);
  window->GetComponent<ui::Canvas>()->modal = true;
  return window;
}

engine::Object* GuardCover(engine::Object& parent, std::string name, int sortingOrder,
                           const char* term) {
  // Unlike ModalWindow, the cover takes its sort order from the caller, so that each guard can
  // choose what it stands above, and it is hidden before it is returned.
  engine::Object* cover = ui::CreateCanvas(parent.world(), std::move(name),
                                           ui::RenderMode::ScreenOverlay, sortingOrder);
  cover->SetParent(&parent, false);
  cover->GetComponent<ui::Canvas>()->modal = true;
  ui::Image* shade = ui::CreateImage(cover, "Shade", {},
                                     {ui::Canvas::kReferenceWidth, ui::Canvas::kReferenceHeight},
                                     engine::Color{0.05f, 0.05f, 0.07f, 0.92f});
  TermText(&shade->object(), "Message", term, {}, {1000, 240}, 32)->wrap = true;
  cover->SetActive(false);
  return cover;
}

}  // namespace scenes
