/*
 * TabClick first puts the whole strip in its unselected look through PanelReset and then lights
 * the one chosen index, so no earlier choice has to be remembered.
 */
#include "core/screens/Tab.h"

#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace core {
namespace {

constexpr engine::Color Rgba(int r, int g, int b, int a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace

void Tab::ShowPanel(engine::Object& panel, bool shown) {
  // A panel with a canvas only has that canvas switched, so its object keeps its active state.
  if (auto* canvas = panel.GetComponent<ui::Canvas>())
    canvas->SetEnabled(shown);
  else
    panel.SetActive(shown);
}

void Tab::Paint(engine::Object& t, engine::Color image, engine::Color label) const {
  if (auto* img = t.GetComponent<ui::Image>()) img->SetColor(image);
  for (size_t i = 0; i < paintedTexts_ && i < t.children().size(); ++i)
    if (auto* text = t.children()[i]->GetComponent<ui::Text>()) text->SetColor(label);
}

void Tab::PanelReset() {
  for (auto& panel : tabPanel)
    if (panel) ShowPanel(*panel, false);
  for (auto& t : tab)
    if (t) Paint(*t, Rgba(255, 255, 255, 0), Rgba(81, 95, 105, 255));
}

void Tab::TabClick(int index) {
  PanelReset();
  const size_t i = static_cast<size_t>(index);
  // A negative index is a way to leave everything reset, with no panel shown.
  if (index < 0) return;
  // The lists are checked separately: a tab without a panel is still lit.
  if (i < tab.size() && tab[i]) Paint(*tab[i], Rgba(255, 255, 255, 255), Rgba(255, 255, 255, 255));
  if (i < tabPanel.size() && tabPanel[i]) ShowPanel(*tabPanel[i], true);
}

void Tab::First() {
  for (size_t i = 0; i < tab.size(); ++i)
    if (tab[i] && tab[i]->activeSelf()) {
      TabClick(static_cast<int>(i));
      return;
    }
}

}  // namespace core
