/*
 * Switches the icons and the two images between the open and closed states, and lights the menu's
 * dot each frame from the icons' badges.
 */
#include "core/screens/Menu.h"

#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace core {
namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void Menu::Close() {
  for (size_t i = kToggleIcon + 1; i < icon.size(); ++i) Show(icon[i], false);
  if (kToggleIcon < icon.size()) Show(icon[kToggleIcon], true);
  if (close) close->SetEnabled(true);
  if (open) open->SetEnabled(false);
}

void Menu::Open() {
  for (auto& i : icon) Show(i, true);
  // Has to follow the loop, which has just shown this icon with the others.
  if (kToggleIcon < icon.size()) Show(icon[kToggleIcon], false);
  if (close) close->SetEnabled(false);
  if (open) open->SetEnabled(true);
}

void Menu::Update() {
  if (icon.size() <= kFirstBadgeIcon) return;
  bool lit = false;
  for (size_t i = kFirstBadgeIcon; i < icon.size() && !lit; ++i) {
    const engine::Object* o = icon[i].Get();
    // activeSelf ignores hidden parents, so a badge on an icon that Close has hidden still lights
    // the dot.
    lit = o && o->children().size() >= 3 && o->children()[2]->activeSelf();
  }
  Show(red, lit);
}

}  // namespace core
