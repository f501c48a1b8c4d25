/*
 * Builds the item growth windows in code and hands their components back through AddGrowthWindows.
 * Each builder makes a canvas, adds the logic component, creates the widgets, stores references to
 * them in the component's fields and binds the buttons to its methods. Window, GrowthView, Costs
 * and ResultWindow are the shared pieces. The windows made by Window start with their canvas
 * disabled, while the skill enchant box keeps its canvas and hides an inner panel instead.
 */
#include "scenes/GrowthWindows.h"

#include <string>
#include <utility>

#include "core/screens/SortOrder.h"
#include "core/terms/ScreenTerms.h"
#include "items/growth/Enchant.h"
#include "items/growth/GrowthRules.h"
#include "items/growth/Refining.h"
#include "items/growth/Reinforce.h"
#include "items/growth/SkillEnchant.h"
#include "items/growth/Transcendence.h"
#include "items/growth/Upgrade.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemIds.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/ItemCell.h"
#include "scenes/ProgressCounters.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Terms = core::ScreenTerms::Growth;

// An alpha of 0.97 lets a trace of what lies behind the window show through.
constexpr Color kPanel{0.13f, 0.15f, 0.2f, 0.97f};
constexpr Color kEdge{0.55f, 0.47f, 0.3f, 1};
constexpr Color kWell{0.2f, 0.23f, 0.3f, 1};
constexpr Color kButton{0.25f, 0.4f, 0.6f, 1};
// Serves twice: as the colour of the protection toggle's mark and as the colour given to
// Sprite::FromPath along with each icon's path.
constexpr Color kGold{1, 0.8f, 0.2f, 1};
constexpr Vec2 kWindow{760, 560};
constexpr Vec2 kResult{640, 460};

// Disables only the canvas component, not the object, so the logic component added to it later
// sits on an active object while the window is closed. Positions are measured from the window's
// centre, which puts the title 36 below the top edge: for kWindow, 560 / 2 - 36 = 244.
Object* Window(engine::World& world, Object* root, std::string name, Vec2 size, const char* title) {
  Object* canvas = ModalWindow(world, root, std::move(name));
  canvas->GetComponent<ui::Canvas>()->SetEnabled(false);
  // The edge comes before the panel and is 8 larger each way, so the panel covers its middle and
  // leaves a rim of 4 on each side.
  ui::CreateImage(canvas, "Edge", {}, {size.x + 8, size.y + 8}, kEdge);
  ui::CreateImage(canvas, "Panel", {}, size, kPanel);
  TermText(canvas, "Title", title, {0, size.y / 2 - 36}, {size.x - 200, 48}, 32);
  return canvas;
}

// Takes any callable and forwards it, so a temporary lambda is moved into the listener list rather
// than copied first.
template <class F>
ui::Button* Action(Object* parent, std::string name, const char* term, Vec2 at, Vec2 size,
                   F&& onClick) {
  ui::Button* b = TermButton(parent, std::move(name), term, at, size, kButton);
  b->onClick.AddListener(std::forward<F>(onClick));
  return b;
}

// Starts empty; the window's component writes the value later through the reference its builder
// stores.
ui::Text* Line(Object* parent, std::string name, Vec2 at, Vec2 size, float font,
               video::HAlign align = video::HAlign::Center) {
  ui::Text* t = ui::CreateText(parent, std::move(name), "", at, size, font);
  t->hAlign = align;
  return t;
}

// A growth window laid out as it reads its parts: the message line, the item cell,
// then the four columns (labels, before, arrows, after).
items::Reinforce* GrowthView(Object* parent, std::string name, Vec2 at) {
  // Creation order is part of the contract here: Message becomes child 0, Item child 1 and Columns
  // child 2. EnchantWindow reaches the item cell by those positions, so a new part belongs after
  // these, not between them.
  Object* view = ui::CreateRect(parent, std::move(name), at, {600, 250});
  Object* message = ui::CreateRect(view, "Message", {0, 100}, {600, 40});
  Line(message, "Text", {}, {600, 40}, 22)->richText = true;
  Object* cell = ui::CreateRect(view, "Item", {-220, -20}, {110, 110});
  CreateItemCell(cell, "Slot", {}, 100);
  // The well is the columns' own image, drawn beneath the texts.
  ui::Image* well = ui::CreateImage(view, "Columns", {70, -20}, {440, 170}, kWell);
  // The well is only a background, so it is kept from catching taps.
  well->raycastTarget = false;
  Object* columns = &well->object();
  // Column centres and widths, measured inside the 440 wide well. The labels run from -150 - 65 =
  // -215 to -85, and the new values from 140 - 80 = 60 to 220, which is exactly the well's right
  // edge.
  const float x[] = {-150, -30, 40, 140};
  const float w[] = {130, 110, 40, 160};
  const char* names[] = {"Label", "Old", "Arrow", "New"};
  for (size_t i = 0; i < 4; ++i) {
    ui::Text* t = Line(columns, names[i], {x[i], 0}, {w[i], 160}, 19,
                       i == 0 ? video::HAlign::Left : video::HAlign::Center);
    t->vAlign = video::VAlign::Middle;
    t->richText = true;
  }
  // Added last, when the message, the cell and the four columns already exist under the view.
  return view->AddComponent<items::Reinforce>();
}

// A result window: a growth window and its close button, closed.
Object* ResultWindow(engine::World& world, Object* root, std::string name) {
  Object* window = Window(world, root, std::move(name), kResult, Terms::growth_ResultTitle);
  // One step above kWindow, so the result is drawn over windows that stand at that order.
  window->GetComponent<ui::Canvas>()->sortingOrder = core::SortOrder::kWindow + 1;
  GrowthView(window, "Reinforce", {0, 20});
  // The listener holds a reference and tests it at the click, so a window that has gone by then is
  // simply ignored.
  Action(window, "Close", Terms::growth_Close, {0, -180}, {180, 56}, [w = window->ref()] {
    if (w) items::growth::SetOpen(*w.Get(), false);
  });
  return window;
}

// The white tint leaves the picture's own colours unchanged, and the icon takes no taps.
ui::Image* Icon(Object* parent, std::string name, int itemId, Vec2 at, float size) {
  ui::Image* icon = ui::CreateImage(parent, std::move(name), at, {size, size}, {1, 1, 1, 1});
  icon->sprite = video::Sprite::FromPath(items::IconPath(itemId), kGold);
  icon->raycastTarget = false;
  return icon;
}

// The cost line of a window: the material's icon and count, then the coins.
struct CostLine {
  ui::Image* icon;
  ui::Text* name;
  ui::Text* count;
  // Null when the line was built without its price row.
  ui::Text* coins;
};

// Lays the material row at y and the price row 46 below it, so y = -90 puts the price at -136. The
// returned pointers are for the caller to turn into references; nothing here fills in the texts.
CostLine Costs(Object* window, int materialId, float y, bool coins = true) {
  // Value-initialised, so coins is null rather than garbage on the early return below.
  CostLine line{};
  TermText(window, "StonesLabel", Terms::growth_Stones, {-300, y}, {120, 36}, 20);
  line.icon = Icon(window, "StoneIcon", materialId, {-210, y}, 40);
  line.name = Line(window, "StoneName", {-60, y}, {240, 36}, 20, video::HAlign::Left);
  line.count = Line(window, "StoneCount", {100, y}, {120, 36}, 22);
  if (!coins) return line;
  TermText(window, "CostLabel", Terms::growth_Cost, {-300, y - 46}, {120, 36}, 20);
  ui::Image* coin = ui::CreateImage(window, "Coin", {-210, y - 46}, {34, 34}, {1, 1, 1, 1});
  coin->sprite =
      video::Sprite::FromPath(tables::art::CurrencyIcon(tables::art::Currency::Coin), kGold);
  line.coins = Line(window, "Price", {-80, y - 46}, {200, 36}, 22, video::HAlign::Left);
  return line;
}

// Works for any component with a Back method. The place is worked out from kWindow, {380 - 90, 280
// - 36} = {290, 244}, level with the title, so it suits only windows of that size.
template <class C>
void BackButton(Object* window, C* component) {
  Action(window, "Back", Terms::growth_Back, {kWindow.x / 2 - 90, kWindow.y / 2 - 36}, {140, 48},
         Call(component, &C::Back));
}

// The initialiser is positional: quest, achievement, then guide. It is called once for each
// window, so no component depends on another's set.
items::growth::Counters ProgressCounters() {
  return {QuestCounter(), AchievementCounter(), GuideCounter()};
}

// The component is added before the widgets because the buttons bind to it and its fields receive
// their references.
items::Upgrade* UpgradeWindow(engine::World& world, Object* root) {
  Object* window = Window(world, root, "Upgrade", kWindow, Terms::growth_UpgradeTitle);
  auto* upgrade = window->AddComponent<items::Upgrade>();
  upgrade->preview = GrowthView(window, "Preview", {0, 80})->ref<items::Reinforce>();
  const CostLine costs = Costs(window, items::Upgrade::kStone, -90);
  // Upgrade receives no reference to the material's name, so this text stays blank beside the
  // icon.
  costs.name->text.clear();
  upgrade->upgradeCount = costs.count->ref<ui::Text>();
  upgrade->priceText = costs.coins->ref<ui::Text>();
  Action(window, "Upgrades", Terms::growth_Upgrade, {230, -220}, {200, 60},
         Call(upgrade, &items::Upgrade::Upgrades));
  BackButton(window, upgrade);
  // The result window is built under the root, not inside this one, so it can open and close apart
  // from the upgrade window.
  upgrade->enchantResult = ResultWindow(world, root, "UpgradeResult")->ref();
  upgrade->counters = ProgressCounters();
  return upgrade;
}

// Follows the upgrade window's pattern, with the material's icon and name also handed over, and
// adds the protection toggle.
items::Enchant* EnchantWindow(engine::World& world, Object* root) {
  Object* window = Window(world, root, "Enchant", kWindow, Terms::growth_EnchantTitle);
  auto* enchant = window->AddComponent<items::Enchant>();
  enchant->preview = GrowthView(window, "Preview", {0, 80})->ref<items::Reinforce>();
  // The window's cell is the preview's own.
  Object* cell = enchant->preview->object().children()[1]->children()[0].get();
  // The path above goes from the view to its child 1, Item, and from there to child 0, the cell.
  // It relies on the creation order in GrowthView and on the preview having been set first.
  enchant->slot = cell->GetComponent<items::Slot>()->ref<items::Slot>();
  const CostLine costs = Costs(window, items::Enchant::kWeaponStone, -90);
  enchant->enchantIcon = costs.icon->ref<ui::Image>();
  enchant->enchantName = costs.name->ref<ui::Text>();
  enchant->enchantCount = costs.count->ref<ui::Text>();
  enchant->priceText = costs.coins->ref<ui::Text>();
  // The cost line starts out showing the weapon stone. These three sprites give the component the
  // picture for each kind of stone, ready to be put on that icon.
  enchant->weapon = video::Sprite::FromPath(items::IconPath(items::Enchant::kWeaponStone), kGold);
  enchant->armor = video::Sprite::FromPath(items::IconPath(items::Enchant::kArmourStone), kGold);
  enchant->acc = video::Sprite::FromPath(items::IconPath(items::Enchant::kAccessoryStone), kGold);
  // The protection toggle: a box with its mark, the stones it spends beside it.
  ui::Image* box = ui::CreateImage(window, "AdvanceToggle", {-300, -190}, {40, 40}, kWell);
  Object* mark = &ui::CreateImage(&box->object(), "Mark", {}, {26, 26}, kGold)->object();
  // The box is a plain image; adding a button to its object is what makes it tappable. The mark is
  // a child of the box and is handed over separately, so it can be shown or hidden while the box
  // stays.
  box->object().AddComponent<ui::Button>()->onClick.AddListener(
      Call(enchant, &items::Enchant::ToggleAdvance));
  enchant->advanceMark = mark->ref();
  TermText(window, "ProtectLabel", Terms::growth_Protect, {-210, -190}, {120, 36}, 20);
  Icon(window, "ProtectIcon", items::Enchant::kProtectionStone, {-120, -190}, 36);
  enchant->advanceCount = Line(window, "AdvanceCount", {-20, -190}, {140, 36}, 22)->ref<ui::Text>();
  Action(window, "Enchants", Terms::growth_Enchant, {230, -220}, {200, 60},
         Call(enchant, &items::Enchant::Enchants));
  BackButton(window, enchant);
  enchant->enchantResult = ResultWindow(world, root, "EnchantResult")->ref();
  enchant->counters = ProgressCounters();
  // Runs after advanceMark and advanceCount are set, so the toggle starts off with its widgets
  // already in place.
  enchant->SetAdvance(false);
  return enchant;
}

// Like the upgrade window, but with a sprite for each tier's material and no result window.
items::Transcendence* TranscendenceWindow(engine::World& world, Object* root) {
  Object* window = Window(world, root, "Transcendence", kWindow, Terms::growth_TranscendenceTitle);
  auto* transcendence = window->AddComponent<items::Transcendence>();
  transcendence->preview = GrowthView(window, "Preview", {0, 80})->ref<items::Reinforce>();
  const CostLine costs = Costs(window, items::Transcendence::kMaterialBase, -90);
  transcendence->enchantIcon = costs.icon->ref<ui::Image>();
  transcendence->enchantName = costs.name->ref<ui::Text>();
  // The count text of the cost line serves as the experience text here.
  transcendence->expText = costs.count->ref<ui::Text>();
  transcendence->costText = costs.coins->ref<ui::Text>();
  // The bound is inclusive, giving kLastTier + 1 sprites. The index is the tier and item ids step
  // by 100, so sprites[2] pictures item kMaterialBase + 200.
  for (int tier = 0; tier <= items::Transcendence::kLastTier; ++tier)
    transcendence->sprites.push_back(video::Sprite::FromPath(
        items::IconPath(items::Transcendence::kMaterialBase + 100 * tier), kGold));
  Action(window, "LevelUp", Terms::growth_Transcend, {230, -220}, {200, 60},
         Call(transcendence, &items::Transcendence::LevelUp));
  BackButton(window, transcendence);
  transcendence->counters = ProgressCounters();
  return transcendence;
}

// This window is 560 wide, so its right edge is at 280. BackButton would put its button at x =
// 290, outside the panel, which is why Back is placed by hand beside the refine button.
items::Refining* RefiningWindow(engine::World& world, Object* root) {
  Object* window = Window(world, root, "Refining", {560, 360}, Terms::growth_RefiningTitle);
  auto* refining = window->AddComponent<items::Refining>();
  TermText(window, "StonesLabel", Terms::growth_Stones, {-150, 30}, {160, 40}, 22);
  Icon(window, "StoneIcon", items::Refining::kStone, {-30, 30}, 48);
  refining->priceText = Line(window, "Price", {80, 30}, {120, 40}, 26)->ref<ui::Text>();
  Action(window, "Refinings", Terms::growth_Refine, {-100, -110}, {180, 56},
         Call(refining, &items::Refining::Refinings));
  Action(window, "Back", Terms::growth_Back, {100, -110}, {180, 56},
         Call(refining, &items::Refining::back));
  refining->enchantResult = ResultWindow(world, root, "RefiningResult")->ref();
  refining->counters = ProgressCounters();
  return refining;
}

// The confirmation box of the skill enchant: the book picture, the books and coins
// needed, confirm and back.
items::SkillEnchant* SkillEnchantBox(engine::World& world, Object* root) {
  // The component sits on the holder, not on the box, so it stays on an active object while the
  // box is hidden.
  Object* holder = InterfaceCanvas(world, root, "SkillEnchant", core::SortOrder::kWindow + 1);
  auto* enchant = holder->AddComponent<items::SkillEnchant>();
  Object* box = ui::CreateRect(holder, "ConfirmPanel", {}, {520, 340});
  ui::CreateImage(box, "Edge", {}, {528, 348}, kEdge);
  ui::CreateImage(box, "Panel", {}, {520, 340}, kPanel);
  TermText(box, "Title", Terms::growth_SkillTitle, {0, 130}, {480, 44}, 26);
  ui::Image* book = ui::CreateImage(box, "Book", {-150, 30}, {96, 96}, {1, 1, 1, 1});
  enchant->skillBookImage = book->ref<ui::Image>();
  // Filled by position from kBooks, which must therefore have at least as many entries as the
  // sprite array.
  for (size_t i = 0; i < enchant->skillBookSprite.size(); ++i)
    enchant->skillBookSprite[i] =
        video::Sprite::FromPath(items::IconPath(items::SkillEnchant::kBooks[i]), kGold);
  book->sprite = enchant->skillBookSprite[0];
  TermText(box, "BooksLabel", Terms::growth_SkillBooks, {10, 60}, {160, 36}, 20);
  enchant->skillEnchant = Line(box, "Books", {150, 60}, {120, 36}, 24)->ref<ui::Text>();
  TermText(box, "CostLabel", Terms::growth_Cost, {10, 10}, {160, 36}, 20);
  ui::Image* coin = ui::CreateImage(box, "Coin", {90, 10}, {30, 30}, {1, 1, 1, 1});
  coin->sprite =
      video::Sprite::FromPath(tables::art::CurrencyIcon(tables::art::Currency::Coin), kGold);
  enchant->skillPrice = Line(box, "Price", {180, 10}, {140, 36}, 24)->ref<ui::Text>();
  Action(box, "Confirm", Terms::growth_SkillConfirm, {-100, -110}, {180, 56},
         Call(enchant, &items::SkillEnchant::Enchant));
  // Backing out only hides the box and does not go through the component; the reference is tested
  // in case the box has gone.
  Action(box, "Back", Terms::growth_Back, {100, -110}, {180, 56}, [b = box->ref()] {
    if (b) b->SetActive(false);
  });
  // Only the box is switched off. The component keeps a reference to it in confirmPanel, through
  // which it can be shown again.
  box->SetActive(false);
  enchant->confirmPanel = box->ref();
  enchant->counters = ProgressCounters();
  return enchant;
}

}  // namespace

// Builds the windows once under the given root. The returned pointers do not own anything: the
// components belong to their objects and must not be used after those are destroyed.
GrowthWindows AddGrowthWindows(engine::World& world, Object* root) {
  GrowthWindows g;
  g.upgrade = UpgradeWindow(world, root);
  g.enchant = EnchantWindow(world, root);
  g.transcendence = TranscendenceWindow(world, root);
  g.refining = RefiningWindow(world, root);
  g.skillEnchant = SkillEnchantBox(world, root);
  return g;
}

}  // namespace scenes
