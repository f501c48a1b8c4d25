#pragma once

#include <functional>
#include <string>

#include "core/SystemManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/video/SpriteRenderer.h"

namespace engine {
class World;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

// Small pieces that several scene builders assemble from.
namespace scenes {

// A button's action: the component's operation, while the component lives.
template <class C>
std::function<void()> Call(C* component, void (C::*method)()) {
  return [self = component->template ref<C>(), method] {
    if (C* c = self.Get()) (c->*method)();
  };
}

// The start-up step object the manager holds in `member`, or a new hidden one under it.
engine::Object& StepObject(core::SystemManager& system,
                           engine::Ref<engine::Object> core::SystemManager::*member,
                           const char* name);

// A sprite drawn from the art folder, or as a tinted placeholder shape when the file is absent.
video::SpriteRenderer* PlaceholderSprite(
    engine::Object* o, std::string path, engine::Color tint, engine::Vec2 size, int order,
    video::PlaceholderShape shape = video::PlaceholderShape::Box);

// A text that shows a term of content/terms.csv in the current language, and shows it
// again when the language changes.
ui::Text* TermText(engine::Object* parent, std::string name, const char* term,
                   engine::Vec2 position, engine::Vec2 size, float fontSize);
// A button whose label is a term, shown as TermText shows it.
ui::Button* TermButton(engine::Object* parent, std::string name, const char* term,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color);
// Makes a text show a term (see TermText).
void ShowTerm(ui::Text& text, const char* term);

// An interface canvas under `root` in a sort order of core/screens/SortOrder.h.
engine::Object* InterfaceCanvas(engine::World& world, engine::Object* root, std::string name,
                                int order);
// A window or dialog that must be answered: a modal canvas of the windows' order, which
// takes every touch and key meant for the field while it is open.
engine::Object* ModalWindow(engine::World& world, engine::Object* root, std::string name);

// A guard's cover: a modal canvas over the whole screen, hidden until its guard shows
// it, that takes every touch and key while shown, with its message (a term) on a shade.
engine::Object* GuardCover(engine::Object& parent, std::string name, int sortingOrder,
                           const char* term);

}  // namespace scenes
