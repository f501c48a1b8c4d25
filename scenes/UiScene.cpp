#include <string>

#include "core/Always.h"
#include "core/save/Database.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/InfoText.h"
#include "core/screens/Menu.h"
#include "core/screens/PanelManager.h"
#include "core/sound/BGM_Slider.h"
#include "core/sound/SFX_Slider.h"
#include "core/terms/TermKeys.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapName.h"
#include "field/maps/Recall.h"
#include "field/maps/Teleport.h"
#include "field/player/Controller.h"
#include "field/player/JoyStick.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/World.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/GameScenes.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Color kPanel{0.07f, 0.09f, 0.14f, 0.85f};
constexpr Color kButton{0.25f, 0.4f, 0.6f, 1};

Object* Canvas(engine::World& world, Object* root, std::string name, int order) {
  Object* canvas = ui::CreateCanvas(world, std::move(name), ui::RenderMode::ScreenOverlay, order);
  canvas->SetParent(root, false);
  return canvas;
}

// A message panel: its first child's first child is the text.
Object* MessagePanel(Object* canvas, std::string name, Vec2 at, Vec2 size) {
  Object* panel = ui::CreateRect(canvas, std::move(name), at, size);
  ui::Image* frame = ui::CreateImage(panel, "Frame", {}, size, kPanel);
  frame->raycastTarget = false;
  ui::Text* text = ui::CreateText(&frame->object(), "Text", "", {}, size, 28);
  text->wrap = true;
  panel->SetActive(false);
  return panel;
}

template <class F>
ui::Button* Button(Object* parent, std::string name, std::string label, Vec2 at, Vec2 size,
                   F&& onClick) {
  ui::Button* b = ui::CreateButton(parent, std::move(name), std::move(label), at, size, kButton);
  b->onClick.AddListener(std::forward<F>(onClick));
  return b;
}

std::shared_ptr<const anim::AnimatorController> EffectController() {
  auto controller = std::make_shared<anim::AnimatorController>();
  anim::AnimatorState effect;
  effect.name = "Effect";
  effect.clip.name = "Effect";
  effect.clip.length = 1.2f;
  effect.clip.loop = false;
  anim::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back(std::move(effect));
  controller->layers.push_back(std::move(layer));
  return controller;
}

void AddPanels(Object* root, Object* hud) {
  auto* pm = root->AddComponent<core::PanelManager>();
  pm->Panel_Message = MessagePanel(hud, "Panel_Message", {0, 250}, {700, 70})->ref();
  pm->Panel_MessageIngame = MessagePanel(hud, "Panel_MessageIngame", {0, 120}, {700, 70})->ref();
  pm->Panel_Effect = MessagePanel(hud, "Panel_Effect", {0, 0}, {600, 120})->ref();
  Object* enchant = ui::CreateRect(hud, "Panel_EnchantEffect", {}, {400, 400});
  ui::CreateImage(enchant, "Back", {}, {400, 400}, kPanel)->raycastTarget = false;
  ui::CreateRect(enchant, "Glow", {}, {300, 300});
  Object* effect = ui::CreateRect(enchant, "Effect", {}, {300, 300});
  effect->AddComponent<anim::Animator>()->SetController(EffectController());
  enchant->SetActive(false);
  pm->Panel_EnchantEffect = enchant->ref();
  Object* gameOver = MessagePanel(hud, "Panel_GameOver", {0, 0}, {600, 300});
  auto* recall = gameOver->AddComponent<field::Recall>();
  Button(gameOver, "Recall", "OK", {0, -90}, {200, 60}, [r = recall->ref<field::Recall>()] {
    if (r) r->Recalls();
  });
  pm->Panel_GameOver = gameOver->ref();
}

void AddInfoLog(Object* hud) {
  Object* log = ui::CreateRect(hud, "InfoText", {-480, 290}, {300, 120});
  ui::Image* frame = ui::CreateImage(log, "Frame", {}, {300, 120}, {0, 0, 0, 0.3f});
  frame->raycastTarget = false;
  ui::Text* text = ui::CreateText(&frame->object(), "Text", "", {}, {290, 112}, 16);
  text->hAlign = video::HAlign::Left;
  text->vAlign = video::VAlign::Bottom;
  log->AddComponent<core::InfoText>();
}

Object* SettingsWindow(engine::World& world, Object* root) {
  Object* settings = Canvas(world, root, "Settings", 30);
  ui::CreateImage(settings, "Back", {}, {640, 320}, kPanel);
  ui::CreateText(settings, "Music", "BGM", {-220, 60}, {120, 40}, 28);
  ui::Slider* music = ui::CreateSlider(settings, "BGM_Slider", {60, 60}, {360, 24},
                                       {0.2f, 0.2f, 0.25f, 1}, {0.4f, 0.8f, 1, 1});
  const core::Database* db = core::Database::Instance();
  auto prefs = db ? db->storage.preferences : nullptr;
  music->object().AddComponent<core::BGM_Slider>()->preferences = prefs;
  ui::CreateText(settings, "Effects", "SFX", {-220, -20}, {120, 40}, 28);
  ui::Slider* effects = ui::CreateSlider(settings, "SFX_Slider", {60, -20}, {360, 24},
                                         {0.2f, 0.2f, 0.25f, 1}, {0.4f, 0.8f, 1, 1});
  effects->object().AddComponent<core::SFX_Slider>()->preferences = prefs;
  auto canvas = settings->GetComponent<ui::Canvas>()->ref<ui::Canvas>();
  Button(settings, "Close", "X", {280, 120}, {60, 60}, [canvas] {
    if (canvas) canvas->SetEnabled(false);
  });
  settings->GetComponent<ui::Canvas>()->SetEnabled(false);
  return settings;
}

void AddMenu(Object* hud, Object* settings) {
  Object* menuObject = ui::CreateRect(hud, "Menu", {560, 300}, {120, 80});
  auto* menu = menuObject->AddComponent<core::Menu>();
  auto settingsCanvas = settings->GetComponent<ui::Canvas>()->ref<ui::Canvas>();
  auto m = menu->ref<core::Menu>();
  const char* labels[] = {"", "", "", "Menu", "Close", "Settings"};
  for (int i = 0; i < 6; ++i) {
    ui::Button* icon = ui::CreateButton(menuObject, "Icon" + std::to_string(i), labels[i],
                                        {0, -90.0f * (i - 3)}, {110, 70}, kButton);
    if (i < 3) icon->object().SetActive(false);  // for the features of later issues
    if (i == 3)
      icon->onClick.AddListener([m] {
        if (m) m->Open();
      });
    if (i == 4)
      icon->onClick.AddListener([m] {
        if (m) m->Close();
      });
    if (i == 5)
      icon->onClick.AddListener([settingsCanvas] {
        if (settingsCanvas) settingsCanvas->SetEnabled(true);
      });
    menu->icon.push_back(icon->object().ref());
  }
  menu->close = menu->icon[3]->GetComponent<ui::Image>()->ref<ui::Image>();
  menu->open = menu->icon[4]->GetComponent<ui::Image>()->ref<ui::Image>();
  menu->red =
      ui::CreateImage(menuObject, "Red", {50, 30}, {16, 16}, {1, 0.2f, 0.2f, 1})->object().ref();
}

void AddMapName(engine::World& world, Object* root) {
  Object* banner = Canvas(world, root, "MapName", 20);
  ui::Image* image = ui::CreateImage(banner, "Banner", {0, 200}, {640, 90}, {1, 1, 1, 0});
  image->sprite = video::Sprite::FromPath(tables::art::kMapNameBanner, {0.1f, 0.1f, 0.15f, 1});
  image->sprite.label = " ";
  image->raycastTarget = false;
  ui::CreateText(&image->object(), "Name", "", {}, {620, 80}, 44);
  banner->AddComponent<field::MapName>();
}

void AddTeleport(engine::World& world, Object* root) {
  Object* panel = Canvas(world, root, "Teleport", 30);
  ui::CreateImage(panel, "Back", {}, {900, 460}, kPanel);
  auto* teleport = panel->AddComponent<field::Teleport>();
  auto t = teleport->ref<field::Teleport>();
  for (int region = 1; region <= 6; ++region) {
    const int map = region * 100;
    const float x = -300.0f + 300.0f * static_cast<float>((region - 1) % 3);
    const float y = region <= 3 ? 80.0f : -40.0f;
    ui::Button* b = Button(panel, "Town" + std::to_string(map), "", {x, y}, {260, 90}, [t, map] {
      if (t) t->TeleportClick(map);
    });
    b->object().children()[0]->AddComponent<loc::LocalizedText>()->term = core::TermKeys::Map(map);
  }
  Button(panel, "Back", "X", {420, 200}, {60, 60}, [t] {
    if (t) t->Back();
  });
  Object* ask = MessagePanel(panel, "TeleportAsk", {0, -170}, {520, 100});
  Button(ask, "Confirm", "5,000", {160, 0}, {160, 60}, [t] {
    if (t) t->TeleportMap();
  });
  teleport->teleportAsk = ask->ref();
  panel->GetComponent<ui::Canvas>()->SetEnabled(false);
}

void AddFade(engine::World& world, Object* root) {
  Object* fade = Canvas(world, root, "Fade", 100);
  ui::Image* image = ui::CreateImage(fade, "Image", {}, {1280, 720}, {0, 0, 0, 0});
  image->object().GetComponent<ui::RectTransform>()->Stretch();
  image->raycastTarget = false;
  image->object().AddComponent<core::FadeInOut>();
}

}  // namespace

void BuildUi(engine::World& world) {
  // The interface loaded beside the first map and kept across every map load.
  Object* root = world.CreateObject("UI");
  root->AddComponent<core::Always>();
  root->AddComponent<field::MapManager>();
  root->AddComponent<field::JoyStick>();
  root->AddComponent<field::Controller>();
  Object* hud = Canvas(world, root, "HUD", 10);
  AddPanels(root, hud);
  AddInfoLog(hud);
  AddMenu(hud, SettingsWindow(world, root));
  AddMapName(world, root);
  AddTeleport(world, root);
  AddFade(world, root);
}

}  // namespace scenes
