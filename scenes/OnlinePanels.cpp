#include "scenes/OnlinePanels.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace scenes {
namespace {

constexpr engine::Color kPanelColor{0.1f, 0.11f, 0.14f, 0.95f};
constexpr engine::Color kButtonColor{0.95f, 0.75f, 0.25f, 1};

}  // namespace

OnlinePanels::OnlinePanels(engine::Object& parent, const std::string& canvasName,
                           int sortingOrder) {
  canvas_ =
      ui::CreateCanvas(parent.world(), canvasName, ui::RenderMode::ScreenOverlay, sortingOrder);
  canvas_->SetParent(&parent, false);
}

engine::Ref<engine::Object> OnlinePanels::Make(const std::string& name, const std::string& message,
                                               const Buttons& buttons) {
  ui::Image* panel = ui::CreateImage(canvas_, name, {}, {760, 300}, kPanelColor);
  engine::Object* p = &panel->object();
  ui::Text* text = ui::CreateText(p, "Message", message, {0, 60}, {700, 120}, 26);
  text->wrap = true;
  float width = 220, gap = 20;
  float left = -(static_cast<float>(buttons.size()) * (width + gap) - gap) / 2 + width / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ui::Button* b = ui::CreateButton(p, buttons[i].first, buttons[i].first,
                                     {left + static_cast<float>(i) * (width + gap), -80},
                                     {width, 60}, kButtonColor);
    std::function<void()> action = buttons[i].second;
    if (!action)
      action = [self = p->ref()] {
        if (engine::Object* o = self.Get()) o->SetActive(false);
      };
    b->onClick.AddListener(action);
  }
  p->SetActive(false);
  return p->ref();
}

}  // namespace scenes
