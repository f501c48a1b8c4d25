/*
 * Builds the settings window and the screens that lie over the field, from the review prompt to
 * the frame meter. The dialogs share one pattern: a modal window whose canvas is turned off, a
 * component added to it, and widgets whose presses call that component's methods. The component
 * gets references to the parts it works with. The volume sliders and the sound test look up
 * core::Database and core::SFX while being built, so those have to exist beforehand for their
 * settings and output to be used.
 */
#include "scenes/FieldScreens.h"

#include <string>

#include "core/dev/Test.h"
#include "core/save/Database.h"
#include "core/screens/Exit.h"
#include "core/screens/FpsMeter.h"
#include "core/screens/SleepMode.h"
#include "core/screens/SortOrder.h"
#include "core/sound/AudioSource.h"
#include "core/sound/BGM_Slider.h"
#include "core/sound/SFX.h"
#include "core/sound/SFX_Slider.h"
#include "core/terms/ScreenTerms.h"
#include "items/events/Events.h"
#include "online/Setting.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "progression/rewards/Review.h"
#include "scenes/SceneParts.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Button = core::ScreenTerms::Button;
using Menu = core::ScreenTerms::Menu;
using SettingTerm = core::ScreenTerms::Setting;

constexpr Color kOpaque{0.07f, 0.09f, 0.14f, 1};
constexpr Color kButton{0.25f, 0.4f, 0.6f, 1};
constexpr Color kSliderBack{0.2f, 0.2f, 0.25f, 1};
constexpr Color kSliderFill{0.4f, 0.8f, 1, 1};
// The close button's mark and the clock's colon: signs, the same in every language.
constexpr const char* kCloseMark = "\u00d7";
constexpr const char* kColon = ":";

// A button that runs onClick, with its caption size set afterwards: child 0 is the caption that
// TermButton makes, and changing what that helper creates first would break the lookup.
ui::Button* Act(Object* parent, std::string name, const char* term, Vec2 at, Vec2 size,
                std::function<void()> onClick, float fontSize = 26) {
  ui::Button* b = TermButton(parent, std::move(name), term, at, size, kButton);
  b->object().children()[0]->GetComponent<ui::Text>()->fontSize = fontSize;
  b->onClick.AddListener(std::move(onClick));
  return b;
}

ui::Text* Wrapped(Object* parent, std::string name, const char* term, Vec2 at, Vec2 size,
                  float fontSize) {
  ui::Text* text = TermText(parent, std::move(name), term, at, size, fontSize);
  text->wrap = true;
  return text;
}

void AddVolumes(Object* settings) {
  const core::Database* db = core::Database::Instance();
  // Without a database both sliders are still made, with null preferences.
  auto prefs = db ? db->storage.preferences : nullptr;
  TermText(settings, "Music", Menu::menu_Music, {-260, 190}, {180, 48}, 28);
  ui::Slider* music =
      ui::CreateSlider(settings, "BGM_Slider", {60, 190}, {400, 24}, kSliderBack, kSliderFill);
  music->object().AddComponent<core::BGM_Slider>()->preferences = prefs;
  TermText(settings, "Effects", Menu::menu_Effects, {-260, 120}, {180, 48}, 28);
  ui::Slider* effects =
      ui::CreateSlider(settings, "SFX_Slider", {60, 120}, {400, 24}, kSliderBack, kSliderFill);
  effects->object().AddComponent<core::SFX_Slider>()->preferences = prefs;
}

// Shows the account id with a copy button, and below it the offer to link the account. The id text
// is left empty here; Setting gets references to it and to the offer, which starts hidden.
void AddAccount(Object* settings, online::Setting* setting) {
  TermText(settings, "AccountId", SettingTerm::setting_AccountId, {-260, 50}, {180, 48}, 24);
  ui::Text* uid = ui::CreateText(settings, "Uid", "", {30, 50}, {380, 48}, 18);
  uid->hAlign = video::HAlign::Left;
  setting->uid = uid->ref<ui::Text>();
  Act(settings, "UidCopy", SettingTerm::setting_Copy, {280, 50}, {120, 52},
      Call(setting, &online::Setting::UidCopy), 24);
  Object* offer = ui::CreateRect(settings, "AccountConnect", {0, -50}, {700, 120});
  ui::CreateImage(offer, "Back", {}, {700, 120}, {0.12f, 0.16f, 0.24f, 1})->raycastTarget = false;
  Wrapped(offer, "Offer", SettingTerm::setting_LinkOffer, {-110, 0}, {460, 110}, 20);
  Act(offer, "Link", SettingTerm::setting_Link, {240, 0}, {200, 60},
      Call(setting, &online::Setting::AccountConnect), 24);
  offer->SetActive(false);
  setting->accountConnectPanel = offer->ref();
}

// Two buttons at the foot of the window, and the question that comes before an upload. The
// CloudSave button only calls CloudSaveOpen; it is Upload, in the question, that calls
// Setting::CloudSave.
void AddCloudSave(Object* settings, online::Setting* setting) {
  Act(settings, "CloudSave", SettingTerm::setting_CloudSave, {-170, -180}, {280, 64},
      Call(setting, &online::Setting::CloudSaveOpen));
  ui::Button* lounge = Act(settings, "Lounge", SettingTerm::setting_Lounge, {170, -180}, {280, 64},
                           Call(setting, &online::Setting::Lounge));
  setting->lounge = lounge->object().ref();
  // Over the rest of the window, which it keeps from being pressed.
  Object* ask = ui::CreateRect(settings, "CloudSaveAsk", {}, {720, 420});
  // Unlike the link offer's backing, this one stays a press target, as it has to catch presses
  // meant for what lies beneath.
  ui::CreateImage(ask, "Back", {}, {720, 420}, kOpaque);
  Wrapped(ask, "Message", SettingTerm::setting_CloudSaveAsk, {0, 60}, {660, 220}, 24);
  Act(ask, "Upload", SettingTerm::setting_Upload, {-150, -130}, {240, 64},
      Call(setting, &online::Setting::CloudSave));
  Act(ask, "Cancel", Button::button_Cancel, {150, -130}, {240, 64},
      Call(setting, &online::Setting::CloudSaveClose));
  ask->SetActive(false);
  setting->cloudSave = ask->ref();
}

// Review prompt: it opens itself from level 17 on.
void AddReview(engine::World& world, Object* root) {
  using Term = core::ScreenTerms::Review;
  Object* prompt = ModalWindow(world, root, "Review");
  // Only the canvas is off; the object stays active, so the Review component is not switched off
  // along with it.
  prompt->GetComponent<ui::Canvas>()->SetEnabled(false);
  auto* review = prompt->AddComponent<progression::Review>();
  ui::CreateImage(prompt, "Back", {}, {680, 380}, kOpaque);
  Wrapped(prompt, "Ask", Term::review_Ask, {0, 100}, {620, 110}, 28);
  Object* reward = ui::CreateRect(prompt, "Reward", {0, 0}, {440, 64});
  ui::CreateImage(reward, "Back", {}, {440, 64}, {0.3f, 0.22f, 0.08f, 1})->raycastTarget = false;
  TermText(reward, "Text", Term::review_Reward, {}, {420, 56}, 26);
  review->reward = reward->ref();
  Act(prompt, "ReviewClick", Term::review_Go, {0, -110}, {300, 64},
      Call(review, &progression::Review::ReviewClick));
  // Development runs only, aside.
  review->cancelButton = Act(prompt, "Cancel", Button::button_Cancel, {250, -150}, {140, 48},
                             Call(review, &progression::Review::Cancel), 22)
                             ->object()
                             .ref();
}

// One part of the clock, showing "00" until another text is set. SleepMode gets the hours and
// minutes; AddSleepMode sets the colon itself.
ui::Text* Clock(Object* parent, std::string name, Vec2 at) {
  ui::Text* text = ui::CreateText(parent, std::move(name), "00", at, {150, 130}, 100);
  text->color = {0.85f, 0.9f, 1, 1};
  return text;
}

// The battery saver covers the whole screen; the HUD's button opens it.
void AddSleepMode(engine::World& world, Object* root, Object* hud) {
  using Term = core::ScreenTerms::Sleep;
  Object* overlay = ModalWindow(world, root, "SleepMode");
  overlay->GetComponent<ui::Canvas>()->SetEnabled(false);
  auto* sleep = overlay->AddComponent<core::SleepMode>();
  ui::CreateImage(overlay, "Shade", {}, {ui::Canvas::kReferenceWidth, ui::Canvas::kReferenceHeight},
                  {0, 0, 0, 1});
  TermText(overlay, "Title", Term::sleep_Title, {0, 220}, {600, 60}, 36);
  // The digit boxes are 150 wide: centred at -95 and 95 they end at -20 and start at 20, which
  // leaves 40 for the colon.
  sleep->timeH = Clock(overlay, "TimeH", {-95, 50})->ref<ui::Text>();
  Clock(overlay, "Colon", {0, 58})->SetText(kColon);
  sleep->timeM = Clock(overlay, "TimeM", {95, 50})->ref<ui::Text>();
  TermText(overlay, "BatteryLabel", Term::sleep_Battery, {-80, -80}, {200, 48}, 28)->hAlign =
      video::HAlign::Right;
  ui::Text* battery = ui::CreateText(overlay, "Battery", "", {90, -80}, {120, 48}, 28);
  battery->hAlign = video::HAlign::Left;
  sleep->battery = battery->ref<ui::Text>();
  Act(overlay, "Close", Term::sleep_Close, {0, -220}, {360, 64},
      Call(sleep, &core::SleepMode::Close));
  // The opening button belongs to the HUD, since the overlay's own widgets cannot be seen or
  // pressed while its canvas is off.
  Act(hud, "Sleep", Menu::menu_Sleep, {390, 300}, {150, 70}, Call(sleep, &core::SleepMode::Open));
}

// The exit dialog answers the back key; it opens itself.
void AddExit(engine::World& world, Object* root) {
  // As with the review prompt, the Exit component stays on an active object while the canvas is
  // off, so that it can open the dialog itself.
  Object* dialog = ModalWindow(world, root, "Exit");
  dialog->GetComponent<ui::Canvas>()->SetEnabled(false);
  auto* exit = dialog->AddComponent<core::Exit>();
  ui::CreateImage(dialog, "Frame", {}, {600, 280}, kOpaque);
  TermText(dialog, "Ask", core::ScreenTerms::Exit::exit_Ask, {0, 55}, {540, 80}, 32);
  Act(dialog, "ExitClick", Button::button_Quit, {-140, -65}, {220, 64},
      Call(exit, &core::Exit::ExitClick));
  Act(dialog, "Back", Button::button_Cancel, {140, -65}, {220, 64}, Call(exit, &core::Exit::Back));
}

// The event banner: shown while an event runs, and never in the way of a touch.
void AddEventBanner(engine::World& world, Object* root) {
  Object* banner = InterfaceCanvas(world, root, "EventBanner", core::SortOrder::kBanner);
  banner->GetComponent<ui::Canvas>()->pointerInput = false;
  banner->GetComponent<ui::Canvas>()->SetEnabled(false);
  banner->AddComponent<items::Events>();
  ui::Image* back =
      ui::CreateImage(banner, "Banner", {0, 325}, {340, 52}, {0.55f, 0.2f, 0.45f, 0.9f});
  back->raycastTarget = false;
  TermText(&back->object(), "Text", core::ScreenTerms::Event::event_Banner, {}, {320, 46}, 26);
}

// The frame meter's box begins at 1200 / 1280 of the screen's width and is 520 wide, so
// most of it lies past the right edge; its text starts at the box's left edge to stay
// in sight.
void AddFpsMeter(engine::World& world, Object* root) {
  Object* canvas = InterfaceCanvas(world, root, "FpsMeter", core::SortOrder::kMeter);
  canvas->GetComponent<ui::Canvas>()->pointerInput = false;
  constexpr Vec2 kSize{520, 120};
  // Positions are measured from the screen's centre, so half the reference size is taken off. At a
  // width of 1280, x = 1200 + 260 - 640 = 820, which puts the box's left edge at 560, 80 short of
  // the screen's edge at 640. The y lines up the tops of box and screen.
  const Vec2 centre{1200 + kSize.x / 2 - ui::Canvas::kReferenceWidth / 2,
                    ui::Canvas::kReferenceHeight / 2 - kSize.y / 2};
  ui::Text* text = ui::CreateText(canvas, "Text", "", centre, kSize, 22);
  text->hAlign = video::HAlign::Left;
  text->vAlign = video::VAlign::Top;
  text->outlineColor = Color{0, 0, 0, 1};
  text->outlineWidth = 2;
  text->object().AddComponent<core::FpsMeter>();
  canvas->SetActive(engine::kDevelopmentBuild);
}

// The voice-pool test of development builds, on the effects' sound output.
void AddSoundTest(engine::World& world, Object* root) {
  // The condition is known at compile time, so other builds make no Test object at all, unlike the
  // frame meter, which they make and leave inactive.
  if constexpr (engine::kDevelopmentBuild) {
    Object* o = world.CreateObject("Test", root);
    auto* source = o->AddComponent<core::AudioSource>();
    const core::SFX* sfx = core::SFX::Instance();
    // Either step may come up empty: no SFX instance, or no AudioSource on it. The test's source
    // then keeps its default output.
    const auto* effects = sfx ? sfx->object().GetComponent<core::AudioSource>() : nullptr;
    if (effects) source->output = effects->output;
    o->AddComponent<core::Test>();
  }
}

}  // namespace

// Puts the window together hidden and returns its Setting component. Setting is added before the
// sections because their buttons call it and they fill in its references.
online::Setting* AddSettingsWindow(engine::World& world, Object* root) {
  Object* settings = ModalWindow(world, root, "Settings");
  settings->GetComponent<ui::Canvas>()->SetEnabled(false);
  auto* setting = settings->AddComponent<online::Setting>();
  ui::CreateImage(settings, "Back", {}, {780, 540}, kOpaque);
  AddVolumes(settings);
  AddAccount(settings, setting);
  AddCloudSave(settings, setting);
  // Made after the sections, so it lies over the cloud-save question, whose top edge at y = 210
  // reaches 10 into this button's 200 to 260; the window can be closed while the question is up.
  ui::CreateButton(settings, "Close", kCloseMark, {350, 230}, {60, 60}, kButton)
      ->onClick.AddListener(Call(setting, &online::Setting::Close));
  return setting;
}

// The parts do not depend on one another; hud is needed for the battery saver's button alone.
void AddFieldScreens(engine::World& world, Object* root, Object* hud) {
  AddReview(world, root);
  AddSleepMode(world, root, hud);
  AddExit(world, root);
  AddEventBanner(world, root);
  AddFpsMeter(world, root);
  AddSoundTest(world, root);
}

}  // namespace scenes
