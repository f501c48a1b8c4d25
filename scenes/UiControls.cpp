/*
 * Builds the on-screen controls of the field: the stick, the jump, teleport, potion and skill
 * buttons, and the auto play button with its banner. AddControls puts the field controller
 * components on one canvas, then creates the widgets, whose listeners hold a ref to a component
 * and pass the input on without any game logic of their own. Controller takes the button presses,
 * while JoyStick takes the drags. The potion and skill buttons are also handed back to Controller
 * as lists, where position decides which button is which. The auto button lives on a second
 * canvas, and the positions come from the constants at the top.
 */
#include "scenes/UiControls.h"

#include <string>

#include "field/controls/Controller.h"
#include "field/controls/ControllerAuto.h"
#include "field/controls/ControllerImage.h"
#include "field/controls/ControllerKeys.h"
#include "field/controls/ControllerPotion.h"
#include "field/controls/ControllerSkill.h"
#include "field/controls/ControllerTeleport.h"
#include "field/controls/JoyStick.h"
#include "platform/engine/World.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr int kControlsOrder = 11;  // over the HUD, under the windows
constexpr Color kButton{0.15f, 0.2f, 0.3f, 0.6f};
constexpr Color kJump{0.3f, 0.5f, 0.75f, 0.75f};
constexpr Color kCooldown{0, 0, 0, 0.55f};
constexpr Color kSkillTint{0.95f, 0.75f, 0.35f, 1};

// Along the bottom edge, under the ground the character stands on, so that the view
// of the field stays clear: the stick on the left, the quick slots in the middle, the
// potions, the teleports and the jump on the right.
constexpr Vec2 kStickAt{-500, -220};
constexpr float kStickSize = 200, kKnobSize = 90;
constexpr Vec2 kJumpAt{565, -285};
constexpr float kJumpSize = 120;
// The centres are 68 apart and the buttons 58 high, which leaves 10 between the two.
constexpr Vec2 kTeleportUpAt{455, -250}, kTeleportDownAt{455, -318};
constexpr Vec2 kTeleportSize{76, 58};
constexpr Vec2 kHpPotionAt{300, -318}, kMpPotionAt{370, -318};
constexpr float kPotionSize = 62;
// The step leaves a gap of 8 between slots. From the first centre at -240, eight slots end at 236;
// a ninth would end at 300 and run into the HP potion, whose left edge is at 269.
constexpr float kSkillSize = 56, kSkillStep = 64;
constexpr Vec2 kFirstSkillAt{-240, -318};
constexpr float kLabelSize = 22;
// Straight above the jump button: this button's lower edge is at -200 and the jump's upper edge at
// -225.
constexpr Vec2 kAutoAt{565, -160};
constexpr float kAutoSize = 80;
constexpr Vec2 kBannerAt{0, 110}, kBannerSize{420, 50};
constexpr Color kBanner{0.6f, 0.1f, 0.1f, 0.55f};

video::Sprite Round(std::string path, Color tint) {
  video::Sprite s = video::Sprite::FromPath(std::move(path), tint);
  s.shape = video::PlaceholderShape::Circle;
  s.label = " ";
  return s;
}

template <class F>
ui::Button* LabelledButton(Object* parent, std::string name, const char* term, Vec2 at, Vec2 size,
                           Color color, F&& onClick) {
  ui::Button* b = ui::CreateButton(parent, std::move(name), "", at, size, color);
  // Relies on CreateButton making its text as the first child. The caption is left empty there
  // because the LocalizedText added here supplies it from the term.
  engine::Object* label = b->object().children()[0].get();
  label->AddComponent<loc::LocalizedText>()->term = term;
  label->GetComponent<ui::Text>()->fontSize = kLabelSize;
  b->onClick.AddListener(std::forward<F>(onClick));
  return b;
}

// A button whose children are laid out by index: nothing made here goes first. Its
// round frame is the art's; the stand-in for it is the plain square.
ui::Button* PlainButton(Object* parent, std::string name, Vec2 at, float size) {
  // Built from a bare image because CreateButton would put its own text child at index 0 and shift
  // the children that callers add.
  ui::Image* back = ui::CreateImage(parent, std::move(name), at, {size, size}, {1, 1, 1, 1});
  back->sprite = video::Sprite::FromPath(tables::art::kSkillButton, kButton);
  back->sprite.label = " ";
  auto* button = back->object().AddComponent<ui::Button>();
  // CreateButton is not used here, so the button has to be told by hand which graphic is its own.
  button->targetGraphic = back->ref<ui::Graphic>();
  return button;
}

void AddStick(Object* canvas) {
  // The art is drawn translucent; a missing picture's stand-in is made as faint.
  ui::Image* base =
      ui::CreateImage(canvas, "JoyStick", kStickAt, {kStickSize, kStickSize}, {1, 1, 1, 0.8f});
  base->sprite = Round(tables::art::kStickBase, {1, 1, 1, 0.25f});
  ui::Image* knob =
      ui::CreateImage(&base->object(), "Knob", {}, {kKnobSize, kKnobSize}, {1, 1, 1, 0.9f});
  knob->sprite = Round(tables::art::kStickKnob, {1, 1, 1, 0.6f});
  // The knob lies over the middle of the base. Without this it would catch the pointer there,
  // though the drag handlers sit on the base.
  knob->raycastTarget = false;
  Object* o = &base->object();
  auto* stick = o->AddComponent<field::JoyStick>();
  stick->stick = knob->object().ref();
  auto* events = o->AddComponent<ui::PointerEvents>();
  // The stick gets a ref to the same PointerEvents whose drag callbacks are set below, so both
  // must stay on the base object.
  stick->receiver = events->ref<ui::PointerEvents>();
  auto s = stick->ref<field::JoyStick>();
  // The raw pointer position is passed on; turning it into a direction is left to JoyStick. The
  // end of the drag is reported separately, so the stick knows when it is let go.
  events->onDrag = [s](const ui::PointerEventData& e) {
    if (s) s->Drag(e.position);
  };
  events->onEndDrag = [s](const ui::PointerEventData&) {
    if (s) s->DragEnd();
  };
}

// The children are made in a fixed order, icon, cooldown fill, count, and are laid out by index,
// so a new child belongs after them. The caller attaches the click, as the two potions differ in
// that alone besides name and place.
Object* PotionButton(Object* canvas, std::string name, Vec2 at) {
  ui::Button* button = PlainButton(canvas, std::move(name), at, kPotionSize);
  Object* o = &button->object();
  // Alpha 0 keeps the icon invisible until its colour is changed.
  ui::Image* icon =
      ui::CreateImage(o, "Icon", {}, {kPotionSize - 16, kPotionSize - 16}, {1, 1, 1, 0});
  icon->raycastTarget = false;
  ui::Image* fill = ui::CreateImage(o, "Cool", {}, {kPotionSize, kPotionSize}, kCooldown);
  fill->raycastTarget = false;
  fill->type = ui::ImageType::Filled;
  fill->fillMethod = ui::FillMethod::Vertical;
  // Starts with nothing covered, so a fresh button doesn't look as if it were cooling down.
  fill->SetFillAmount(0);
  ui::Text* count = ui::CreateText(o, "Count", "", {6, -20}, {kPotionSize - 10, 22}, 18);
  count->hAlign = video::HAlign::Right;
  return o;
}

void AddSkillButtons(Object* canvas, field::Controller& controls) {
  auto c = controls.ref<field::Controller>();
  for (int i = 0; i < field::Controller::kQuickSlots; ++i) {
    // Slot i is centred at -240 + 64 * i, so slot 3 sits at -48.
    const Vec2 at{kFirstSkillAt.x + kSkillStep * static_cast<float>(i), kFirstSkillAt.y};
    ui::Button* b = PlainButton(canvas, "Skill" + std::to_string(i), at, kSkillSize);
    ui::Image* icon =
        ui::CreateImage(&b->object(), "Icon", {}, {kSkillSize - 12, kSkillSize - 12}, {1, 1, 1, 0});
    icon->raycastTarget = false;
    icon->sprite = Round("", kSkillTint);
    icon->sprite.shape = video::PlaceholderShape::Diamond;
    // The cooldown: a fill that empties downwards and the seconds left.
    ui::Image* fill =
        ui::CreateImage(&b->object(), "Cool", {}, {kSkillSize, kSkillSize}, kCooldown);
    fill->raycastTarget = false;
    fill->type = ui::ImageType::Filled;
    fill->fillMethod = ui::FillMethod::Vertical;
    fill->fillOrigin = 1;
    fill->SetFillAmount(0);
    // Third child, after the icon and the fill, and drawn over both. Like them it ignores the
    // pointer, so a tap on the digits still reaches the button.
    ui::CreateText(&b->object(), "Time", "", {}, {kSkillSize, kSkillSize}, 22)->raycastTarget =
        false;
    // The index is captured by value; a reference to the loop variable would be dangling by the
    // time of the first click.
    b->onClick.AddListener([c, i] {
      if (c) c->ButtonClick(i);
    });
    // Appended in slot order, so skillButton[i] is the button that reports i. This holds only if
    // the list is empty beforehand, so the function must run once per controller.
    controls.skillButton.push_back(b->object().ref());
  }
}

// The auto button and its banner on a canvas of their own: auto play switches the
// control canvas's pointer input off, and the button must still turn it off again.
void AddAutoButton(engine::World& world, Object* root, field::Controller& controls,
                   field::ControllerAuto& autoPlay) {
  Object* canvas = ui::CreateCanvas(world, "Auto", ui::RenderMode::ScreenOverlay, kControlsOrder);
  canvas->SetParent(root, false);
  auto c = controls.ref<field::Controller>();
  ui::Button* button = LabelledButton(canvas, "AutoButton", "Control/control_Auto", kAutoAt,
                                      {kAutoSize, kAutoSize}, kButton, [c] {
                                        if (c) c->Auto();
                                      });
  ui::Image* image = button->object().GetComponent<ui::Image>();
  image->sprite = Round(tables::art::kAutoButton, kButton);
  // About half opaque, 125 of 255. This also replaces the button colour set at creation, which
  // would otherwise darken the art.
  image->color = {1, 1, 1, 125.0f / 255};
  // Despite its name the field takes the button's image, which lets the auto play component change
  // how the button looks.
  autoPlay.buttons = image->ref<ui::Image>();
  ui::Image* banner = ui::CreateImage(canvas, "AutoText", kBannerAt, kBannerSize, kBanner);
  banner->raycastTarget = false;
  ui::Text* text = ui::CreateText(&banner->object(), "Text", "", {}, kBannerSize, 26);
  text->raycastTarget = false;
  // The whole banner object is handed over, not its text, which is the child beneath it.
  autoPlay.autoText = banner->object().ref();
}

}  // namespace

void AddControls(engine::World& world, Object* root) {
  Object* canvas =
      ui::CreateCanvas(world, "Controller", ui::RenderMode::ScreenOverlay, kControlsOrder);
  canvas->SetParent(root, false);
  // Created before the widgets because their listeners and the button lists need it. The other
  // controller components join it on the same object.
  auto* controls = canvas->AddComponent<field::Controller>();
  canvas->AddComponent<field::ControllerImage>();
  canvas->AddComponent<field::ControllerPotion>();
  canvas->AddComponent<field::ControllerTeleport>();
  canvas->AddComponent<field::ControllerSkill>();
  canvas->AddComponent<field::ControllerKeys>();
  auto* autoPlay = canvas->AddComponent<field::ControllerAuto>();
  // Auto play gets this canvas alone, so what it does to the pointer input here leaves the auto
  // button's canvas untouched.
  autoPlay->controlCanvas = canvas->GetComponent<ui::Canvas>()->ref<ui::Canvas>();
  auto c = controls->ref<field::Controller>();
  AddStick(canvas);
  ui::Button* jump = LabelledButton(canvas, "Jump", "Control/control_Jump", kJumpAt,
                                    {kJumpSize, kJumpSize}, kJump, [c] {
                                      if (c) c->JumpButton();
                                    });
  // The drawn button in its own colours; its stand-in keeps the jump's blue.
  ui::Image* jumpImage = jump->object().GetComponent<ui::Image>();
  jumpImage->sprite = Round(tables::art::kJumpButton, kJump);
  jumpImage->color = {1, 1, 1, 1};
  LabelledButton(canvas, "TeleportUp", "Control/control_TeleportUp", kTeleportUpAt, kTeleportSize,
                 kButton, [c] {
                   if (c) c->TeleportUp();
                 });
  LabelledButton(canvas, "TeleportDown", "Control/control_TeleportDown", kTeleportDownAt,
                 kTeleportSize, kButton, [c] {
                   if (c) c->TeleportDown();
                 });
  Object* hp = PotionButton(canvas, "HpPotion", kHpPotionAt);
  hp->GetComponent<ui::Button>()->onClick.AddListener([c] {
    if (c) c->HpPotionUse();
  });
  Object* mp = PotionButton(canvas, "MpPotion", kMpPotionAt);
  mp->GetComponent<ui::Button>()->onClick.AddListener([c] {
    if (c) c->MpPotionUse();
  });
  // The order matters: index 0 is the HP potion and index 1 the MP potion.
  controls->potionButton = {hp->ref(), mp->ref()};
  AddSkillButtons(canvas, *controls);
  AddAutoButton(world, root, *controls, *autoPlay);
}

}  // namespace scenes
