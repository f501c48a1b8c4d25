#pragma once

#include <string>
#include <utility>

#include "core/screens/SortOrder.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/SceneParts.h"

// The frame every window opened from the interface shares: its canvas, back panel,
// title and close button.
namespace scenes {

inline constexpr engine::Color kWindowPanel{0.07f, 0.09f, 0.14f, 1};
inline constexpr engine::Color kWindowButton{0.25f, 0.4f, 0.6f, 1};
inline constexpr engine::Vec2 kWindowSize{940, 620};

// A text that shows a term, and shows it again when the language changes.
inline ui::Text* Label(engine::Object* parent, std::string name, std::string term, engine::Vec2 at,
                       engine::Vec2 size, float fontSize) {
  ui::Text* text = ui::CreateText(parent, std::move(name), "", at, size, fontSize);
  text->object().AddComponent<loc::LocalizedText>()->term = std::move(term);
  return text;
}

// A closed window under `root`: its canvas with the manager on it, the back panel, the
// title and the close button, which calls the manager's Back. A modal window takes
// every touch and key meant for what lies beneath it while it is open.
template <class Manager>
Manager* Window(engine::World& world, engine::Object* root, std::string name, std::string titleTerm,
                engine::Vec2 size = kWindowSize, int order = core::SortOrder::kWindow,
                bool modal = true) {
  engine::Object* canvas = InterfaceCanvas(world, root, std::move(name), order);
  canvas->GetComponent<ui::Canvas>()->modal = modal;
  canvas->GetComponent<ui::Canvas>()->SetEnabled(false);
  auto* manager = canvas->AddComponent<Manager>();
  ui::CreateImage(canvas, "Back", {}, size, kWindowPanel);
  const float top = size.y / 2 - 40;
  Label(canvas, "Title", std::move(titleTerm), {0, top}, {600, 64}, 40);
  ui::Button* close =
      ui::CreateButton(canvas, "Close", "", {size.x / 2 - 90, top}, {140, 56}, kWindowButton);
  close->object().children()[0]->AddComponent<loc::LocalizedText>()->term = "Quest/quest_Back";
  close->onClick.AddListener([m = manager->template ref<Manager>()] {
    if (m) m->Back();
  });
  return manager;
}

// The claim button of a reward row ("Button", captioned "Quest/quest_Reward", white:
// the row greys it itself) and the Clear mark that covers it once claimed ("Clear",
// hidden, in the row's colour).
ui::Button* ClaimButton(engine::Object* row, engine::Vec2 at, engine::Color rowColor);

// A scrolling list of rows under a window; the rows go under the returned object.
engine::Object* RowList(engine::Object* window, engine::Vec2 at, engine::Vec2 size);

}  // namespace scenes
