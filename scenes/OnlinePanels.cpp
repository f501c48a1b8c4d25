/*
 * Builds message panels on canvases of their own under one shared group object. The constructor
 * makes the group, and each call to Make then adds one hidden panel and returns a reference with
 * which the caller shows it later.
 */
#include "scenes/OnlinePanels.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

constexpr engine::Color kShade{0, 0, 0, 0.35f};
constexpr engine::Color kPanelColor{0.1f, 0.11f, 0.14f, 0.95f};
constexpr engine::Color kButtonColor{0.95f, 0.75f, 0.25f, 1};
constexpr engine::Vec2 kPanelSize{820, 320};
constexpr float kButtonWidth = 240, kButtonGap = 20;

}  // namespace

OnlinePanels::OnlinePanels(engine::Object& parent, const std::string& groupName, int sortingOrder)
    : group_(parent.world().CreateObject(groupName, &parent)), sortingOrder_(sortingOrder) {}

engine::Ref<engine::Object> OnlinePanels::Make(const std::string& name, const char* message,
                                               const Buttons& buttons) {
  engine::Object* p = InterfaceCanvas(group_->world(), group_, name, sortingOrder_);
  p->GetComponent<ui::Canvas>()->modal = true;
  ui::CreateImage(p, "Shade", {}, {ui::Canvas::kReferenceWidth, ui::Canvas::kReferenceHeight},
                  kShade);
  ui::CreateImage(p, "Frame", {}, kPanelSize, kPanelColor);
  ui::Text* text = ui::CreateText(p, "Message", "", {0, 60}, {760, 150}, 26);
  text->wrap = true;
  if (message) ShowTerm(*text, message);
  float count = static_cast<float>(buttons.size());
  // Centres the row of buttons on the panel. Two buttons make a row 500 wide, so their centres lie
  // at -130 and 130; three make 760, with centres at -260, 0 and 260. A fourth would widen the row
  // to 1020, past the 820 of the frame.
  float left = -(count * (kButtonWidth + kButtonGap) - kButtonGap) / 2 + kButtonWidth / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    ui::Button* b = TermButton(p, buttons[i].name, buttons[i].term,
                               {left + static_cast<float>(i) * (kButtonWidth + kButtonGap), -95},
                               {kButtonWidth, 60}, kButtonColor);
    std::function<void()> action = buttons[i].action;
    // The default action holds a reference to the panel, not a bare pointer, and tests it at the
    // click in case the panel is gone.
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
