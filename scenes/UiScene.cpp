/*
 * Builds the whole interface under one "UI" object that outlives map loads. BuildUi runs the steps
 * in order: managers on the root, then the HUD canvas and its panels, then the windows, and only
 * then the menu, because the menu's icons take pointers to finished windows. The helpers create
 * objects and hand references to the manager components that show, hide or fill them later. Click
 * handlers written here capture an engine::Ref and test it before use, so a click after a window
 * is gone does nothing. Several lookups go by child index, so the order in which children are
 * created matters throughout.
 */
#include <memory>
#include <string>

#include "core/Always.h"
#include "core/screens/FadeInOut.h"
#include "core/screens/InfoText.h"
#include "core/screens/Menu.h"
#include "core/screens/PanelManager.h"
#include "core/screens/SortOrder.h"
#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "field/drops/MonsterDrop.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapName.h"
#include "field/maps/Recall.h"
#include "field/maps/Teleport.h"
#include "field/maps/WorldMap.h"
#include "field/monsters/BossHp.h"
#include "field/monsters/MonsterDatabase.h"
#include "field/npc/Npc.h"
#include "field/pet/Pet.h"
#include "field/skills/SkillButtonManager.h"
#include "field/skills/SkillManager.h"
#include "field/stats/StatInputs.h"
#include "field/status/StatusText.h"
#include "items/growth/SkillEnchant.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/Slot.h"
#include "items/trade/EquipmentRandom.h"
#include "online/Setting.h"
#include "online/rank/Online_Rank.h"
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
#include "progression/achievements/Achievement.h"
#include "progression/collections/Artifact.h"
#include "progression/collections/Card.h"
#include "progression/collections/Costume.h"
#include "progression/community/Cafe.h"
#include "progression/content/Content.h"
#include "progression/content/ContentAds.h"
#include "progression/content/Content_Count.h"
#include "progression/content/Craft.h"
#include "progression/content/Mining.h"
#include "progression/guide/Guide.h"
#include "progression/quests/Quest.h"
#include "progression/rewards/Daily.h"
#include "progression/story/Story_Main.h"
#include "scenes/CommunityButton.h"
#include "scenes/ContentWindows.h"
#include "scenes/FieldScreens.h"
#include "scenes/FieldTemplates.h"
#include "scenes/FieldWindows.h"
#include "scenes/GameScenes.h"
#include "scenes/InventoryWindows.h"
#include "scenes/ItemCell.h"
#include "scenes/ProgressWindows.h"
#include "scenes/RankWindow.h"
#include "scenes/RewardWindows.h"
#include "scenes/SceneParts.h"
#include "scenes/ShopWindows.h"
#include "scenes/StoryWindows.h"
#include "scenes/TradeWindows.h"
#include "scenes/UiControls.h"
#include "scenes/WorldMapWindow.h"
#include "shop/Shop.h"
#include "shop/ads/Ads.h"
#include "shop/purchase/FirstPurchase.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

using MenuTerm = core::ScreenTerms::Menu;

constexpr Color kPanel{0.07f, 0.09f, 0.14f, 0.85f};
constexpr Color kButton{0.25f, 0.4f, 0.6f, 1};
// The close button's mark: a sign, the same in every language.
constexpr const char* kCloseMark = "\u00d7";

// A message panel: its first child's first child is the text.
Object* MessagePanel(Object* canvas, std::string name, Vec2 at, Vec2 size) {
  // The tree is panel, then Frame, then Text. Callers reach the text by position, so nothing may
  // be created under the panel before the frame, or under the frame before the text.
  Object* panel = ui::CreateRect(canvas, std::move(name), at, size);
  ui::Image* frame = ui::CreateImage(panel, "Frame", {}, size, kPanel);
  // The frame is only a backdrop, so it must not catch presses meant for the controls under it.
  frame->raycastTarget = false;
  ui::Text* text = ui::CreateText(&frame->object(), "Text", "", {}, size, 28);
  text->wrap = true;
  // The panel starts hidden, but the reference a manager keeps to it stays usable for showing it
  // later.
  panel->SetActive(false);
  return panel;
}

// A button with fixed text rather than a term, for marks and numbers that need no translation. The
// handler may be any callable and is forwarded, so a lambda's captures are moved into the
// listener.
template <class F>
ui::Button* Button(Object* parent, std::string name, std::string label, Vec2 at, Vec2 size,
                   F&& onClick) {
  ui::Button* b = ui::CreateButton(parent, std::move(name), std::move(label), at, size, kButton);
  b->onClick.AddListener(std::forward<F>(onClick));
  return b;
}

// Makes a controller in code with a single layer holding a single state. The result is shared as
// const, so it cannot be changed through the returned pointer.
std::shared_ptr<const anim::AnimatorController> EffectController() {
  auto controller = std::make_shared<anim::AnimatorController>();
  anim::AnimatorState effect;
  effect.name = "Effect";
  effect.clip.name = "Effect";
  effect.clip.length = 1.2f;
  // Without looping, the clip runs through its 1.2 seconds once for each start.
  effect.clip.loop = false;
  anim::AnimatorLayer layer;
  layer.name = "Base";
  layer.states.push_back(std::move(effect));
  controller->layers.push_back(std::move(layer));
  return controller;
}

// The PanelManager sits on the root while the panels it refers to are children of the HUD, so it
// does not depend on any of them being active.
void AddPanels(Object* root, Object* hud) {
  auto* pm = root->AddComponent<core::PanelManager>();
  pm->Panel_Message = MessagePanel(hud, "Panel_Message", {0, 250}, {700, 70})->ref();
  pm->Panel_MessageIngame = MessagePanel(hud, "Panel_MessageIngame", {0, 120}, {700, 70})->ref();
  pm->Panel_Effect = MessagePanel(hud, "Panel_Effect", {0, 0}, {600, 120})->ref();
  // Its children as the growth effects read them: 0 the item cell a make or a growth
  // shows, 1 the glow of a draw, 2 the animated effect.
  ui::Image* enchantBack = ui::CreateImage(hud, "Panel_EnchantEffect", {}, {400, 400}, kPanel);
  enchantBack->raycastTarget = false;
  Object* enchant = &enchantBack->object();
  // Created first to become child 0, with Glow and Effect following as 1 and 2; another child
  // added among them would shift the indices. The cell is also hidden by itself, so activating the
  // panel alone does not show it.
  CreateItemCell(enchant, "Slot", {}, 160)->object().SetActive(false);
  ui::CreateRect(enchant, "Glow", {}, {300, 300});
  Object* effect = ui::CreateRect(enchant, "Effect", {}, {300, 300});
  // The animator is placed on the child at index 2, not on the panel, so the cell and the glow are
  // not part of its object.
  effect->AddComponent<anim::Animator>()->SetController(EffectController());
  enchant->SetActive(false);
  pm->Panel_EnchantEffect = enchant->ref();
  Object* gameOver = MessagePanel(hud, "Panel_GameOver", {0, 0}, {600, 300});
  // The path is Frame, then Text. The recall button is added afterwards as the panel's second
  // child, which leaves this path intact.
  gameOver->children()[0]->children()[0]->AddComponent<loc::LocalizedText>()->term =
      "GameOver/gameOver_Text";
  // Recall lives on the game-over panel itself, and the button reaches it through a reference
  // rather than a raw pointer.
  auto* recall = gameOver->AddComponent<field::Recall>();
  TermButton(gameOver, "Recall", "GameOver/gameOver_Recall", {0, -90}, {260, 60}, kButton)
      ->onClick.AddListener([r = recall->ref<field::Recall>()] {
        if (r) r->Recalls();
      });
  pm->Panel_GameOver = gameOver->ref();
}

// Builds the running log at the left of the HUD. The 290 by 112 text inside the 300 by 120 frame
// leaves a margin of 5 at the sides and 4 above and below.
void AddInfoLog(Object* hud) {
  Object* log = ui::CreateRect(hud, "InfoText", {-480, 290}, {300, 120});
  ui::Image* frame = ui::CreateImage(log, "Frame", {}, {300, 120}, {0, 0, 0, 0.3f});
  frame->raycastTarget = false;
  ui::Text* text = ui::CreateText(&frame->object(), "Text", "", {}, {290, 112}, 16);
  text->hAlign = video::HAlign::Left;
  // Bottom alignment makes a short log rest on the lower edge and grow upwards.
  text->vAlign = video::VAlign::Bottom;
  log->AddComponent<core::InfoText>();
}

// A menu icon that opens a window.
template <class Window>
Object* MenuIcon(Object* menuObject, std::string name, std::string term, Vec2 at, Window* window) {
  // The button is made with an empty caption because the LocalizedText added to its first child
  // supplies the words. This relies on CreateButton making the caption child 0, as do the font
  // size changes elsewhere in this file.
  ui::Button* icon = ui::CreateButton(menuObject, std::move(name), "", at, {150, 70}, kButton);
  auto* label = icon->object().children()[0]->GetComponent<ui::Text>();
  label->fontSize = 17;
  label->object().AddComponent<loc::LocalizedText>()->term = std::move(term);
  // Window is a template parameter, so the call to ref needs the template keyword to parse. Any
  // type with an Open that takes no arguments can be passed.
  icon->onClick.AddListener([w = window->template ref<Window>()] {
    if (w) w->Open();
  });
  return &icon->object();
}

// A menu icon that also carries the window's red dot (its field `red`) as its third
// child, which lights the menu's own dot.
template <class Window>
Object* BadgeIcon(Object* menuObject, std::string name, std::string term, Vec2 at, Window* window,
                  engine::Ref<Object> Window::*red = &Window::red) {
  Object* icon = MenuIcon(menuObject, std::move(name), std::move(term), at, window);
  // This empty rect only holds a place: the caption is child 0, this is child 1, and so the dot
  // becomes child 2, where the menu looks for it. Removing it would move the dot to index 1.
  ui::CreateRect(icon, "Icon", {}, {150, 70});
  // The pointer to member picks which field of the window receives the dot. Most windows use the
  // default, and a window whose field has another name passes its own, as the daily rewards do.
  window->*red =
      ui::CreateImage(icon, "Red", {48, 28}, {16, 16}, {1, 0.2f, 0.2f, 1})->object().ref();
  (window->*red)->SetActive(false);
  return icon;
}

// The ranking and the community buttons end the second column.
void AddCommunityIcons(core::Menu* menu, Object* menuObject, online::Online_Rank* rank, Vec2 rankAt,
                       Vec2 communityAt) {
  // Adds two entries to the menu's list, the ranking first and the community button second, so the
  // call's place in AddMenu decides their indices.
  ui::Button* ranking =
      TermButton(menuObject, "Icon11", MenuTerm::menu_Rank, rankAt, {150, 70}, kButton);
  ranking->object().children()[0]->GetComponent<ui::Text>()->fontSize = 22;
  ranking->onClick.AddListener(Call(rank, &online::Online_Rank::Open));
  menu->icon.push_back(ranking->object().ref());
  menu->icon.push_back(
      AddCommunityButton(menuObject, "Icon12", communityAt.x, communityAt.y)->object().ref());
}

// The dungeons, the mines and crafting: a third column. The dungeon icon carries the
// dungeons' red dot and opens the window on its first tab.
void AddContentIcons(core::Menu* menu, Object* menuObject, const ContentWindows& windows) {
  // Rows count downwards in steps of 90, so row 1 is at -90 and row 2 at -180. AddMenu puts two
  // more icons in this column at -270 and -360, which are rows 3 and 4.
  auto third = [](int row) { return Vec2{-320, -90.0f * static_cast<float>(row)}; };
  ui::Button* dungeons =
      TermButton(menuObject, "Icon14", MenuTerm::menu_Content, third(1), {150, 70}, kButton);
  dungeons->object().children()[0]->GetComponent<ui::Text>()->fontSize = 22;
  // The tabs are looked up on the same object as the content window and used without a check, so
  // AddContentWindows has to put both components there.
  progression::Content_Tab* tabs =
      windows.content->object().GetComponent<progression::Content_Tab>();
  dungeons->onClick.AddListener([c = windows.content->ref<progression::Content>(),
                                 t = tabs->ref<progression::Content_Tab>()] {
    if (!c) return;
    // The window opens first, then the panels are reset, then tab 0 is chosen, so the choice is
    // made after the reset and is not undone by it. If only the tabs are gone, the window still
    // opens.
    c->Open();
    if (t) {
      t->PanelReset();
      t->TabClick(0);
    }
  });
  // The same placeholder as in BadgeIcon, keeping the dot at child index 2.
  ui::CreateRect(&dungeons->object(), "Icon", {}, {150, 70});
  Object* red = &ui::CreateImage(&dungeons->object(), "Red", {48, 28}, {16, 16}, {1, 0.2f, 0.2f, 1})
                     ->object();
  red->SetActive(false);
  // The dot is handed to the count component, not to the content window, which is why BadgeIcon is
  // not used for this icon.
  windows.count->red = red->ref();
  menu->icon.push_back(dungeons->object().ref());
  ui::Button* mines =
      TermButton(menuObject, "Icon15", MenuTerm::menu_Mine, third(2), {150, 70}, kButton);
  mines->object().children()[0]->GetComponent<ui::Text>()->fontSize = 22;
  mines->onClick.AddListener(Call(windows.mining, &progression::Mining::Open));
  menu->icon.push_back(mines->object().ref());
}

// Icons 0 to 2, which the menu leaves shown when it closes: the character sheet, the
// skill panel with its new-skill marker, and the pet, in a row at the left, under the bars.
void AddFieldIcons(core::Menu* menu, Object* menuObject, const FieldWindows& field) {
  // Positions are relative to the menu, which stands at {550, 300} on the HUD. Icon 0 therefore
  // lands at x -555 and y -75, and a step of 160 leaves a gap of 10 between icons 150 wide.
  auto at = [](int i) { return Vec2{-1105.0f + 160.0f * static_cast<float>(i), -375}; };
  menu->icon.push_back(
      MenuIcon(menuObject, "Icon0", MenuTerm::menu_Status, at(0), field.status)->ref());
  Object* skills = MenuIcon(menuObject, "Icon1", MenuTerm::menu_Skill, at(1), field.skills);
  // This marker is the icon's second child, since no placeholder comes before it, so it does not
  // take the third place that BadgeIcon gives its dots.
  field.skills->red =
      ui::CreateImage(skills, "Red", {60, 25}, {16, 16}, {1, 0.2f, 0.2f, 1})->object().ref();
  field.skills->red->SetActive(false);
  menu->icon.push_back(skills->ref());
  menu->icon.push_back(MenuIcon(menuObject, "Icon2", MenuTerm::menu_Pet, at(2), field.pet)->ref());
  // MenuIcon sets captions to size 17, and these three are raised to 24. The loop takes the first
  // three entries of the list, so this function must run while the list is still empty.
  for (int i = 0; i < 3; ++i)
    menu->icon[static_cast<size_t>(i)]->children()[0]->GetComponent<ui::Text>()->fontSize = 24;
}

// A skill row's enchant button opens the skill enchant on that row's skill; the enchant
// reads the skill manager's levels and reopens the panel after a level.
void WireSkillEnchant(engine::World& world, const FieldWindows& field) {
  // The enchant is searched for in the world, so the windows must have been built before this
  // call. If it or the skill panel is missing, none of the hooks below are set.
  auto* enchant = world.FindObjectOfType<items::SkillEnchant>(true);
  if (!enchant || !field.skills) return;
  auto e = enchant->ref<items::SkillEnchant>();
  // The enchant takes its target by name, so row 3 selects "Skill3".
  field.skills->enchant = [e](int row) {
    if (e) e->Select("Skill" + std::to_string(row));
  };
  // The skill manager is looked up at each call instead of being captured, so the hook does
  // nothing while there is no manager.
  enchant->panel.refreshSkill = [](int index) {
    if (auto* skills = field::SkillManager::Instance()) skills->Stat(index);
  };
  enchant->panel.shownLevel = [](int index) {
    auto* skills = field::SkillManager::Instance();
    // A negative index turns into a huge unsigned value and fails the size test below, so it gives
    // level 1, as does an index past the end or a missing manager.
    const auto i = static_cast<size_t>(index);
    return skills && i < skills->level.size() ? skills->level[i] : 1;
  };
  enchant->panel.reopen = [p = field.skills->ref<field::SkillButtonManager>()] {
    if (p) p->Open();
  };
}

// The dungeons' second entry of a day asks the shop's advertisements for a view; the
// view's reward enters the dungeon.
class DungeonAds final : public progression::ContentAds {
 public:
  // Keeps a reference, not a pointer, because the content window holds this object through a
  // shared pointer and may outlive the advertisements.
  explicit DungeonAds(shop::Ads* ads) : ads_(ads->ref<shop::Ads>()) {}
  bool ShowRewardedAd(int placement, std::function<void()> onReward) override {
    shop::Ads* ads = ads_.Get();
    // On false here the reward callback is dropped without being called, so the caller must not
    // wait for it.
    if (!ads) return false;
    // The callback is stored before the view is requested, so it is in place however soon the
    // reward arrives. It replaces any callback still stored there from an earlier request.
    ads->contentEnter = std::move(onReward);
    ads->ShowRewardedAd(placement);
    return ads->Asked(placement);  // asked only when a view could start
  }

 private:
  engine::Ref<shop::Ads> ads_;
};

// Fills menu->icon strictly by push order: 0 to 2 come from AddFieldIcons, 3 to 5 are open, close
// and settings, and the windows follow. Code that uses these indices breaks if a push is inserted
// or moved. The window pointers must not be null, since their references are taken at once.
void AddMenu(Object* hud, online::Setting* settings, const ProgressWindows& windows,
             const RewardWindows& rewards, online::Online_Rank* rank, items::Inventory* inventory,
             field::WorldMap* worldMap, shop::Shop* shop, const ContentWindows& content,
             const FieldWindows& field) {
  Object* menuObject = ui::CreateRect(hud, "Menu", {550, 300}, {150, 80});
  auto* menu = menuObject->AddComponent<core::Menu>();
  auto setting = settings->ref<online::Setting>();
  auto m = menu->ref<core::Menu>();
  AddFieldIcons(menu, menuObject, field);
  const char* labels[] = {MenuTerm::menu_Open, MenuTerm::menu_Close, MenuTerm::menu_Settings};
  // Places the first column from index 3 on: 3 gives 0, 4 gives -90, 6 gives -270 and 8 gives
  // -450.
  auto place = [](int i) { return Vec2{0, -90.0f * static_cast<float>(i - 3)}; };
  for (int i = 3; i < 6; ++i) {
    const Vec2 at = place(i);
    const std::string name = "Icon" + std::to_string(i);
    // The label array starts at icon 3, so i - 3 turns 3, 4 and 5 into its entries 0, 1 and 2.
    ui::Button* icon = TermButton(menuObject, name, labels[i - 3], at, {150, 70}, kButton);
    icon->object().children()[0]->GetComponent<ui::Text>()->fontSize = 26;
    if (i == 3)
      icon->onClick.AddListener([m] {
        if (m) m->Open();
      });
    if (i == 4)
      icon->onClick.AddListener([m] {
        if (m) m->Close();
      });
    if (i == 5)
      icon->onClick.AddListener([setting] {
        if (setting) setting->Open();
      });
    menu->icon.push_back(icon->object().ref());
  }
  menu->icon.push_back(
      BadgeIcon(menuObject, "Icon6", "Quest/quest_Title", place(6), windows.quest)->ref());
  menu->icon.push_back(
      BadgeIcon(menuObject, "Icon7", "Achieve/achieve_Title", place(7), windows.achievement)
          ->ref());
  // A second column beside the first.
  auto beside = [](int row) { return Vec2{-160, -90.0f * static_cast<float>(row)}; };
  // Daily calls its dot field rewardRed, so the field is named here in place of the default.
  menu->icon.push_back(BadgeIcon(menuObject, "Icon8", MenuTerm::menu_Daily, beside(1),
                                 rewards.daily, &progression::Daily::rewardRed)
                           ->ref());
  menu->icon.push_back(
      MenuIcon(menuObject, "Icon9", MenuTerm::menu_Costume, beside(2), rewards.costume)->ref());
  menu->icon.push_back(
      MenuIcon(menuObject, "Icon10", MenuTerm::menu_Card, beside(3), rewards.card)->ref());
  // From here on the number in an icon's name is no longer its place in the list: Icon16 is pushed
  // at index 11, and Icon11 follows at index 12.
  menu->icon.push_back(
      MenuIcon(menuObject, "Icon16", MenuTerm::menu_Artifact, {-320, -270}, rewards.artifact)
          ->ref());
  AddCommunityIcons(menu, menuObject, rank, beside(4), beside(5));
  AddContentIcons(menu, menuObject, content);
  menu->icon.push_back(
      MenuIcon(menuObject, "Icon17", MenuTerm::menu_WorldMap, {-320, -360}, worldMap)->ref());
  // The shop, whose tab holds the random box.
  menu->icon.push_back(
      MenuIcon(menuObject, "IconShop", "Store/store_ShopTitle", beside(6), shop)->ref());
  // The full badge lights while the inventory is full, the window open or not; its icon
  // is the last.
  menu->icon.push_back(BadgeIcon(menuObject, "Icon13",
                                 core::ScreenTerms::Inventory::inventory_Title, place(8), inventory)
                           ->ref());
  // Both images are taken by list position, so the buttons pushed as icons 3 and 4 have to stay
  // there.
  menu->close = menu->icon[3]->GetComponent<ui::Image>()->ref<ui::Image>();
  menu->open = menu->icon[4]->GetComponent<ui::Image>()->ref<ui::Image>();
  menu->red =
      ui::CreateImage(menuObject, "Red", {50, 30}, {16, 16}, {1, 0.2f, 0.2f, 1})->object().ref();
}

// The first-purchase window's icon, with its red dot, while the bonus waits.
void AddFirstPurchaseIcon(Object* hud, shop::FirstPurchase* first) {
  // The icon hangs on the HUD, not in the menu's list, so opening or closing the menu does not
  // reach it through that list. FirstPurchase receives both the icon and the dot, and neither is
  // hidden here.
  ui::Button* icon =
      TermButton(hud, "FirstPurchaseIcon", core::ScreenTerms::Store::store_FirstTitle, {-540, 170},
                 {190, 56}, kButton);
  icon->object().children()[0]->GetComponent<ui::Text>()->fontSize = 15;
  icon->onClick.AddListener(Call(first, &shop::FirstPurchase::Open));
  first->firstIcon = icon->object().ref();
  first->red = ui::CreateImage(&icon->object(), "Red", {65, 20}, {16, 16}, {1, 0.2f, 0.2f, 1})
                   ->object()
                   .ref();
}

void AddMapName(engine::World& world, Object* root) {
  // The banner has its own canvas so that its sort order is independent of the HUD's.
  Object* banner = InterfaceCanvas(world, root, "MapName", core::SortOrder::kBanner);
  // The white tint has zero alpha, so the image starts fully transparent although its object is
  // active.
  ui::Image* image = ui::CreateImage(banner, "Banner", {0, 200}, {640, 90}, {1, 1, 1, 0});
  image->sprite = video::Sprite::FromPath(tables::art::kMapNameBanner, {0.1f, 0.1f, 0.15f, 1});
  image->sprite.label = " ";
  image->raycastTarget = false;
  ui::CreateText(&image->object(), "Name", "", {}, {620, 80}, 44);
  banner->AddComponent<field::MapName>();
}

// Builds the town window: a grid of six towns, a close button and a confirmation panel. A town
// button passes its map to TeleportClick, while the confirm button calls TeleportMap without one,
// so the choice has to be kept in Teleport between the two presses.
void AddTeleport(engine::World& world, Object* root) {
  Object* panel = ModalWindow(world, root, "Teleport");
  ui::CreateImage(panel, "Back", {}, {900, 460}, kPanel);
  auto* teleport = panel->AddComponent<field::Teleport>();
  auto t = teleport->ref<field::Teleport>();
  for (int region = 1; region <= 6; ++region) {
    // Towns are the maps with round hundreds: region 1 is map 100 and region 6 is map 600.
    const int map = region * 100;
    // Three columns, two rows. Region 3 falls in column 2 at {300, 80}, and region 4 wraps to
    // column 0 at {-300, -40}.
    const float x = -300.0f + 300.0f * static_cast<float>((region - 1) % 3);
    const float y = region <= 3 ? 80.0f : -40.0f;
    ui::Button* b = Button(panel, "Town" + std::to_string(map), "", {x, y}, {260, 90}, [t, map] {
      if (t) t->TeleportClick(map);
    });
    ui::Text* label = b->object().children()[0]->GetComponent<ui::Text>();
    label->fontSize = 30;
    // The town's name comes from a term built from the map number, so the button is created
    // without text.
    label->object().AddComponent<loc::LocalizedText>()->term = core::TermKeys::Map(map);
  }
  Button(panel, "Back", kCloseMark, {420, 200}, {60, 60}, [t] {
    if (t) t->Back();
  });
  Object* ask = MessagePanel(panel, "TeleportAsk", {0, -170}, {520, 100});
  // The price on the button is fixed text and is not read from Teleport, so a change of cost has
  // to be made here too. As a child of the panel, the button appears and disappears with it.
  Button(ask, "Confirm", "5,000", {160, 0}, {160, 60}, [t] {
    if (t) t->TeleportMap();
  });
  teleport->teleportAsk = ask->ref();
  // The window is closed by disabling its canvas, while its object stays active.
  panel->GetComponent<ui::Canvas>()->SetEnabled(false);
}

// The big bar of a boss, across the top: closed until a boss binds it.
void AddBossBar(engine::World& world, Object* root) {
  Object* canvas = InterfaceCanvas(world, root, "BossHp", core::SortOrder::kHud);
  // The bar has a canvas of its own, so pointer input can be turned off for all of it without
  // touching the HUD.
  canvas->GetComponent<ui::Canvas>()->pointerInput = false;
  ui::CreateImage(canvas, "Back", {0, 250}, {620, 34}, {0, 0, 0, 0.55f})->raycastTarget = false;
  // The three layers share one centre and shrink from 620 by 34 to 612 by 26 to 600 by 18, so each
  // outer one shows as a border.
  ui::CreateImage(canvas, "Frame", {0, 250}, {612, 26}, {0.35f, 0.1f, 0.1f, 1})->raycastTarget =
      false;
  ui::Slider* bar = ui::CreateSlider(canvas, "Slider", {0, 250}, {600, 18}, {0.2f, 0.05f, 0.05f, 1},
                                     {0.85f, 0.15f, 0.2f, 1});
  // The slider serves as a gauge, so its handle is hidden and it is made non-interactable below;
  // only code moves it.
  if (ui::RectTransform* handle = bar->handleRect.Get()) handle->object().SetActive(false);
  bar->interactable = false;
  canvas->AddComponent<field::BossHp>();
  canvas->GetComponent<ui::Canvas>()->SetEnabled(false);
}

// The managers of the field's fights, kept with the interface for the character's run.
void AddFieldManagers(Object* root) {
  root->AddComponent<field::MonsterDatabase>();
  root->AddComponent<field::MonsterDrop>();
  // The skill manager gets its templates, icons and reaches here, before any window is built, so
  // code that finds it through Instance later sees them filled.
  auto* skills = root->AddComponent<field::SkillManager>();
  skills->skill = SkillTemplates();
  skills->icon = SkillIcons();
  skills->reach = SkillReaches();
}

// Lays a black, fully transparent image over the screen on a canvas with its own sort order.
// FadeInOut sits on the image's object, not on the canvas.
void AddFade(engine::World& world, Object* root) {
  Object* fade = InterfaceCanvas(world, root, "Fade", core::SortOrder::kFade);
  ui::Image* image = ui::CreateImage(fade, "Image", {}, {1280, 720}, {0, 0, 0, 0});
  // Stretching makes the image follow its canvas, so the 1280 by 720 given at creation is not what
  // it covers on other screen shapes.
  image->object().GetComponent<ui::RectTransform>()->Stretch();
  // The image is there even when nothing is fading, so it must let every press through.
  image->raycastTarget = false;
  image->object().AddComponent<core::FadeInOut>();
}

}  // namespace

// The order of calls carries the dependencies: each group of windows is returned as a struct of
// pointers that later calls use. A step may be moved only if everything it takes has already been
// built.
void BuildUi(engine::World& world) {
  // The interface loaded beside the first map and kept across every map load.
  Object* root = world.CreateObject("UI");
  root->AddComponent<core::Always>();
  root->AddComponent<field::MapManager>();
  // Kept in a variable because the inventory windows below are built with a reference to it.
  auto* inputs = root->AddComponent<field::StatInputs>();
  AddFieldManagers(root);
  Object* hud = InterfaceCanvas(world, root, "HUD", core::SortOrder::kHud);
  AddPanels(root, hud);
  AddInfoLog(hud);
  // The shop sets the potion service.
  auto* npcServices = root->AddComponent<field::NpcServices>();
  online::Setting* settings = AddSettingsWindow(world, root);
  ProgressWindows progress = AddProgressWindows(world, root);
  RewardWindows rewards = AddRewardWindows(world, root);
  const TradeWindows trade = AddTradeWindows(world, root);
  // The artifact window needs the reward from the trade windows, so its field is filled in after
  // them. It must be set before AddMenu, which makes an icon for it.
  rewards.artifact = AddArtifactWindow(world, root, trade.reward);
  const InventoryWindows inventory = AddInventoryWindows(world, root, *inputs, trade);
  const ContentWindows content = AddContentWindows(world, root);
  // The character's craft service opens the crafting window with argument 0, and does nothing once
  // that window is gone.
  npcServices->craft = [c = content.craft->ref<progression::Craft>()] {
    if (c) c->Open(0);
  };
  const FieldWindows field = AddFieldWindows(world, root);
  // Runs after both the skill panel and the windows that may hold the enchant are built, because
  // it searches for one and needs the other.
  WireSkillEnchant(world, field);
  AddStatusBars(hud);
  const ShopWindows shops = AddShopWindows(world, root, hud, trade.box);
  // The rank window and the world map are built while the arguments are evaluated. C++ does not
  // fix the order between arguments, so neither of them may rely on the other existing.
  AddMenu(hud, settings, progress, rewards, AddRankWindow(world, root), inventory.inventory,
          AddWorldMap(world, root, hud), shops.shop, content, field);
  AddFirstPurchaseIcon(hud, shops.first);
  // The adapter is attached only when the shop has advertisements; otherwise this function leaves
  // the content window's ads as they were.
  if (shops.ads) content.content->ads = std::make_shared<DungeonAds>(shops.ads);
  AddGuideWindow(world, root, hud);
  AddCurrencyBar(hud);
  AddControls(world, root);
  AddBossBar(world, root);
  AddFieldScreens(world, root, hud);
  AddMapName(world, root);
  AddTeleport(world, root);
  AddLinkAddressPanel(world, root);
  AddFade(world, root);
}

}  // namespace scenes
