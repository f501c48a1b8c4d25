/*
 * Builds a menu button whose press goes to the Cafe component on it, and a hidden panel that shows
 * a link as plain text. The panel is opened through a callback stored in core::OutsideLinks, so
 * that instance has to exist by the time AddLinkAddressPanel runs; without it nothing here opens
 * the panel.
 */
#include "scenes/CommunityButton.h"

#include <string>

#include "core/OutsideLinks.h"
#include "core/terms/ScreenTerms.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "progression/community/Cafe.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Object;

constexpr engine::Color kPanel{0.07f, 0.09f, 0.14f, 1};
constexpr engine::Color kButton{0.25f, 0.4f, 0.6f, 1};

}  // namespace

progression::Cafe* AddCommunityButton(Object* menu, const char* name, float x, float y) {
  ui::Image* frame = ui::CreateImage(menu, name, {x, y}, {150, 70}, kButton);
  Object* button = &frame->object();
  ui::Image* icon = ui::CreateImage(button, "Icon", {-48, 0}, {44, 44}, {1, 1, 1, 1});
  // The icon lies over the frame and must not take the press meant for it.
  icon->raycastTarget = false;
  ui::CreateText(button, "Caption", "", {24, 0}, {96, 60}, 17)->wrap = true;
  button->AddComponent<ui::Button>()->targetGraphic = frame->ref<ui::Graphic>();
  auto* cafe = button->AddComponent<progression::Cafe>();
  cafe->cafe = video::Sprite::FromPath(tables::art::kLoungeIcon, {0.35f, 0.75f, 0.4f, 1});
  cafe->cafe.label = " ";
  cafe->chatServer = video::Sprite::FromPath(tables::art::kChatServerIcon, {0.5f, 0.5f, 0.95f, 1});
  cafe->chatServer.label = " ";
  button->GetComponent<ui::Button>()->onClick.AddListener(Call(cafe, &progression::Cafe::Open));
  return cafe;
}

void AddLinkAddressPanel(engine::World& world, Object* root) {
  using Button = core::ScreenTerms::Button;
  Object* panel = ModalWindow(world, root, "LinkAddress");
  auto* canvas = panel->GetComponent<ui::Canvas>();
  canvas->SetEnabled(false);
  ui::CreateImage(panel, "Back", {}, {820, 330}, kPanel);
  TermText(panel, "Message", core::ScreenTerms::Online::online_LegalByHand, {0, 100}, {760, 90}, 24)
      ->wrap = true;
  ui::Text* address = ui::CreateText(panel, "Address", "", {0, 10}, {760, 80}, 22);
  address->wrap = true;
  // An address is shown character for character; anything in it that looks like a markup tag stays
  // visible.
  address->richText = false;
  ui::Button* ok = TermButton(panel, "OK", Button::button_OK, {0, -110}, {200, 60}, kButton);
  // Holds a reference that is checked on use, so a press after the canvas is gone does nothing.
  ok->onClick.AddListener([c = canvas->ref<ui::Canvas>()] {
    if (ui::Canvas* shown = c.Get()) shown->SetEnabled(false);
  });
  if (core::OutsideLinks* links = core::OutsideLinks::Instance())
    links->showAddress = [c = canvas->ref<ui::Canvas>(),
                          t = address->ref<ui::Text>()](const std::string& text) {
      // Each target is checked on its own, as the callback may outlive the panel.
      if (ui::Text* shown = t.Get()) shown->SetText(text);
      if (ui::Canvas* shown = c.Get()) shown->SetEnabled(true);
    };
}

}  // namespace scenes
