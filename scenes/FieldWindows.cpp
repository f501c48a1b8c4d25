/*
 * Builds three field windows and the HUD's bars as trees of widgets made in code. Each window
 * builder makes the window with its component, adds widgets to the component's own object, and
 * stores references to those whose content changes later; button clicks lead back into that
 * component. Captions with a term key localise themselves, while texts created empty are left for
 * the component to fill. Creation order matters: later children cover earlier ones, and some
 * children are found by position instead of by name.
 */
#include "scenes/FieldWindows.h"

#include <string>

#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "field/controls/Controller.h"
#include "field/pet/Pet.h"
#include "field/pet/Pet_Potion.h"
#include "field/skills/SkillButtonManager.h"
#include "field/status/StatusBar.h"
#include "field/status/StatusText.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/FigureLooks.h"
#include "scenes/ProgressCounters.h"
#include "scenes/WindowParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Terms = core::ScreenTerms::FieldWindow;
using MenuTerm = core::ScreenTerms::Menu;

constexpr Color kRow{0.16f, 0.2f, 0.28f, 1};
constexpr Color kLockShade{0, 0, 0, 0.72f};
constexpr Color kSlot{0.15f, 0.2f, 0.3f, 1};
constexpr Vec2 kRowSize{860, 120};
// Slots 70 wide at a step of 90 leave gaps of 20; eight of them span 7 * 90 + 70 = 700.
constexpr float kSlotSize = 70, kSlotStep = 90;

// The text takes no raycasts, so it never catches a press meant for what lies beneath it.
ui::Text* LeftText(Object* parent, std::string name, Vec2 at, Vec2 size, float fontSize) {
  ui::Text* t = ui::CreateText(parent, std::move(name), "", at, size, fontSize);
  t->hAlign = video::HAlign::Left;
  t->raycastTarget = false;
  return t;
}

// The button is made with an empty caption, and a LocalizedText on its text supplies the words
// from the term. This relies on ui::CreateButton making the caption the button's first child.
ui::Button* CaptionButton(Object* parent, std::string name, const char* term, Vec2 at, Vec2 size) {
  ui::Button* b = ui::CreateButton(parent, std::move(name), "", at, size, kWindowButton);
  b->object().children()[0]->AddComponent<loc::LocalizedText>()->term = term;
  b->object().children()[0]->GetComponent<ui::Text>()->fontSize = 22;
  return b;
}

// The row's children by index: the select button, the icon frame (its child the icon),
// the title, a rule, the detail, the enchant button and the lock overlay (its child
// the lock text).
void SkillRow(Object* content, field::SkillButtonManager& panel, int index) {
  // The background is the row itself, so the parts below are its children and their positions are
  // measured from its centre.
  ui::Image* back = ui::CreateImage(content, "Skill" + std::to_string(index), {}, kRowSize, kRow);
  Object* row = &back->object();
  // The click listeners hold this reference and test it before use, so a click that comes after
  // the panel is gone does nothing.
  auto p = panel.ref<field::SkillButtonManager>();
  CaptionButton(row, "Select", Terms::fieldWindow_Select, {340, 26}, {130, 46})
      ->onClick.AddListener([p, index] {
        if (p) p->Pick(index);
      });
  ui::Image* frame = ui::CreateImage(row, "Frame", {-380, 0}, {92, 92}, {1, 1, 1, 1});
  frame->sprite = video::Sprite::FromPath(tables::art::kSkillButton, kSlot);
  frame->raycastTarget = false;
  // The icon is 76 wide in a frame of 92, which leaves a rim of 8 on each side.
  ui::CreateImage(&frame->object(), "Icon", {}, {76, 76}, {1, 1, 1, 1})->raycastTarget = false;
  LeftText(row, "Title", {-25, 22}, {570, 60}, 18)->wrap = true;
  ui::CreateImage(row, "Rule", {-30, -10}, {560, 2}, {1, 1, 1, 0.15f})->raycastTarget = false;
  LeftText(row, "Detail", {-30, -36}, {560, 50}, 17)->wrap = true;
  CaptionButton(row, "Enchant", core::ScreenTerms::ItemButton::itemButton_Enchant, {340, -28},
                {130, 46})
      ->onClick.AddListener([p, index] {
        if (p) p->EnchantSelect(index);
      });
  // Created last and as large as the row, so it covers everything in it. Unlike its text, the
  // overlay stays a raycast target: while it shows, it takes the presses meant for Select and
  // Enchant.
  ui::Image* lock = ui::CreateImage(row, "Lock", {}, kRowSize, kLockShade);
  ui::CreateText(&lock->object(), "Text", "", {}, kRowSize, 30)->raycastTarget = false;
}

// Makes the quick slots along the top, the hidden hint below them and a list with one skill row
// per index. Slots and rows both report plain indices to the panel, through Click and Pick, so
// both loops must run in index order.
field::SkillButtonManager* AddSkillPanel(engine::World& world, Object* root) {
  auto* panel = Window<field::SkillButtonManager>(world, root, "Skill", MenuTerm::menu_Skill);
  Object* canvas = &panel->object();
  auto p = panel->ref<field::SkillButtonManager>();
  for (int i = 0; i < field::Controller::kQuickSlots; ++i) {
    // Subtracting 3.5 centres eight slots: index 0 lands at 90 * -3.5 = -315 and index 7 at 315.
    // Another slot count needs another offset.
    const Vec2 at{kSlotStep * (static_cast<float>(i) - 3.5f), 200};
    ui::Image* slot = ui::CreateImage(canvas, "QuickSlot" + std::to_string(i), at,
                                      {kSlotSize, kSlotSize}, {1, 1, 1, 1});
    slot->sprite = video::Sprite::FromPath(tables::art::kSkillButton, kSlot);
    // Alpha 0 keeps an empty slot's icon invisible. With its raycast off, a press on the icon
    // reaches the slot's button.
    ui::CreateImage(&slot->object(), "Icon", {}, {kSlotSize - 12, kSlotSize - 12}, {1, 1, 1, 0})
        ->raycastTarget = false;
    auto* button = slot->object().AddComponent<ui::Button>();
    button->targetGraphic = slot->ref<ui::Graphic>();
    button->onClick.AddListener([p, i] {
      if (p) p->Click(i);
    });
    // Appended in loop order, so skillButton[i] is the slot whose click calls Click(i).
    panel->skillButton.push_back(slot->object().ref());
  }
  ui::Text* select =
      Label(canvas, "SkillSelect", Terms::fieldWindow_SkillSelect, {0, 148}, {700, 40}, 24);
  select->color = {1, 0.85f, 0.3f, 1};
  select->object().SetActive(false);
  panel->skillSelect = select->object().ref();
  Object* content = RowList(canvas, {0, -100}, {kWindowSize.x - 40, 380});
  // The number of rows is tied to the number of quick slots, so changing kQuickSlots changes both.
  for (int i = 0; i < field::Controller::kQuickSlots; ++i) SkillRow(content, *panel, i);
  panel->content = content->ref();
  return panel;
}

field::StatusText* AddStatusWindow(engine::World& world, Object* root) {
  auto* sheet = Window<field::StatusText>(world, root, "Status", MenuTerm::menu_Status, {640, 620});
  Object* canvas = &sheet->object();
  sheet->window = canvas->ref();
  sheet->nickname =
      ui::CreateText(canvas, "Nickname", "", {0, 205}, {560, 44}, 30)->ref<ui::Text>();
  // Names and values are two separate texts that read as one table. They share the top edge,
  // height, font size and top alignment, so that line n of one stands beside line n of the other;
  // change these in both together.
  ui::Text* names = LeftText(canvas, "StatName", {-120, -50}, {300, 470}, 19);
  names->vAlign = video::VAlign::Top;
  ui::Text* values = ui::CreateText(canvas, "StatVal", "", {130, -50}, {260, 470}, 19);
  values->hAlign = video::HAlign::Right;
  values->vAlign = video::VAlign::Top;
  sheet->statName = names->ref<ui::Text>();
  sheet->statVal = values->ref<ui::Text>();
  return sheet;
}

ui::Text* PetText(Object* canvas, std::string name, Vec2 at) {
  return ui::CreateText(canvas, std::move(name), "", at, {220, 40}, 24);
}

// Labels, fills and potion.slider share one index: 0 is HP, at y -200, and 1 is MP, at -200 - 50 =
// -250. Reordering one array alone would put a label on the wrong slider.
void PetSliders(Object* canvas, field::Pet_Potion& potion) {
  const char* labels[2] = {Terms::fieldWindow_PetAutoHp, Terms::fieldWindow_PetAutoMp};
  const Color fills[2] = {{0.85f, 0.2f, 0.25f, 1}, {0.25f, 0.45f, 0.95f, 1}};
  for (size_t i = 0; i < 2; ++i) {
    const float y = -200 - 50 * static_cast<float>(i);
    Label(canvas, std::string("SliderLabel") + std::to_string(i), labels[i], {-230, y}, {340, 36},
          22);
    ui::Slider* s = ui::CreateSlider(canvas, std::string("Slider") + std::to_string(i), {150, y},
                                     {360, 22}, {0.1f, 0.1f, 0.12f, 1}, fills[i]);
    potion.slider[i] = s->ref<ui::Slider>();
  }
}

field::Pet* AddPetPanel(engine::World& world, Object* root) {
  auto* pet = Window<field::Pet>(world, root, "Pet", MenuTerm::menu_Pet);
  Object* canvas = &pet->object();
  pet->achievePlus = AchievementCounter();
  const Looks looks = PetLooks();
  // Stops at the shorter of the two lists; animators beyond the last look keep their initial
  // value.
  for (size_t i = 0; i < pet->animators.size() && i < looks.size(); ++i)
    pet->animators[i] = looks[i];
  AnimatedFigure(canvas, "Picture", {-250, 60}, {200, 200}, tables::art::PetFigure(0));
  // AnimatedFigure returns nothing, so its animator is taken from the canvas's newest child.
  // Nothing else may be added to the canvas between these two statements.
  pet->animator = canvas->children().back()->GetComponent<anim::Animator>()->ref<anim::Animator>();
  pet->lv = ui::CreateText(canvas, "Lv", "", {-250, -80}, {300, 50}, 34)->ref<ui::Text>();
  Label(canvas, "Damage", Terms::fieldWindow_PetDamage, {40, 170}, {220, 40}, 22);
  pet->optionOld = PetText(canvas, "OptionOld", {40, 125})->ref<ui::Text>();
  pet->optionNew = PetText(canvas, "OptionNew", {270, 125})->ref<ui::Text>();
  // The food and evolution labels use the items' own name terms, so they read the same as the
  // items do elsewhere.
  Label(canvas, "Food", core::TermKeys::ItemName(field::Pet::kFood), {40, 60}, {220, 40}, 22);
  pet->foodCount = PetText(canvas, "FoodCount", {270, 60})->ref<ui::Text>();
  Label(canvas, "Evo", core::TermKeys::ItemName(field::Pet::kEvolution), {40, 10}, {220, 40}, 22);
  pet->evoCount = PetText(canvas, "EvoCount", {270, 10})->ref<ui::Text>();
  Label(canvas, "Price", Terms::fieldWindow_PetPrice, {40, -40}, {220, 40}, 22);
  pet->priceText = PetText(canvas, "PriceText", {270, -40})->ref<ui::Text>();
  ui::Button* grow = ui::CreateButton(canvas, "Growth", "", {160, -115}, {240, 60}, kWindowButton);
  grow->onClick.AddListener(Call(pet, &field::Pet::PetExpEvo));
  pet->button = grow->object().ref();
  // This caption has no term of its own; the pet receives the text and sets the wording.
  pet->buttonText = grow->object().children()[0]->GetComponent<ui::Text>()->ref<ui::Text>();
  // The potion component sits on the same object as the pet component, and its sliders are stored
  // right after it is added.
  PetSliders(canvas, *canvas->AddComponent<field::Pet_Potion>());
  // Last, so that it covers the rest while no pet is owned.
  ui::Image* cover = ui::CreateImage(canvas, "Panel", {0, -30}, {900, 520}, kWindowPanel);
  Label(&cover->object(), "Text", Terms::fieldWindow_PetNone, {}, {800, 60}, 32);
  // Starts hidden; the pet holds the reference with which to show it.
  cover->object().SetActive(false);
  pet->panel = cover->object().ref();
  return pet;
}

}  // namespace

FieldWindows AddFieldWindows(engine::World& world, Object* root) {
  FieldWindows w;
  w.status = AddStatusWindow(world, root);
  w.skills = AddSkillPanel(world, root);
  w.pet = AddPetPanel(world, root);
  return w;
}

void AddStatusBars(Object* hud) {
  struct Bar {
    const char* name;
    Color fill;
  } bars[] = {{"Hp", {0.85f, 0.2f, 0.25f, 1}},
              {"Mp", {0.25f, 0.45f, 0.95f, 1}},
              {"Exp", {0.95f, 0.8f, 0.25f, 1}}};
  float y = 30;  // beneath the main story line, above the stick
  for (const Bar& b : bars) {
    Object* bar = ui::CreateRect(hud, b.name, {-480, y}, {300, 22});
    ui::Slider* slider =
        ui::CreateSlider(bar, "Slider", {}, {300, 22}, {0.05f, 0.05f, 0.08f, 0.8f}, b.fill);
    // The slider serves as a gauge only: the player cannot drag it, and its handle, if it has one,
    // is hidden.
    slider->interactable = false;
    if (ui::RectTransform* handle = slider->handleRect.Get()) handle->object().SetActive(false);
    ui::CreateText(bar, "Text", "", {}, {300, 22}, 16)->raycastTarget = false;
    // Added once the bar's Slider and Text exist. It gets no reference or setting here, so the
    // three bars differ only in object name, height and fill.
    bar->AddComponent<field::StatusBar>();
    // Bars 22 high at a step of 26 leave gaps of 4: y runs 30, 4, -22.
    y -= 26;
  }
}

}  // namespace scenes
