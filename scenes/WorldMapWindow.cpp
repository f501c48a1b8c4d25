/*
 * Builds the world map window out of UI objects and hands the parts that change later to the
 * WorldMap component as refs. The table's map ids are first grouped by region; each region then
 * gets a tab and a panel, and each of its maps a button whose click goes to WorldMap::Click. Tabs
 * and panels are matched only by their position in parallel lists, so they are appended together,
 * and the first tab is clicked only after those lists are filled. The status bar's map name hangs
 * under a different parent from the window.
 */
#include "scenes/WorldMapWindow.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "field/maps/MapRules.h"
#include "field/maps/WorldMap.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneParts.h"
#include "scenes/WindowParts.h"
#include "tables/ArtPaths.h"
#include "tables/CopyTable.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Terms = core::ScreenTerms::WorldMap;

// Bounds both the table filter in MapsByRegion and the loop that builds the tabs, so a row kept by
// the first has a panel in the second.
constexpr int kRegions = 6;
constexpr Color kMarker{0.35f, 0.4f, 0.5f, 1};
constexpr Color kNow{0.95f, 0.75f, 0.2f, 1};
constexpr Vec2 kMapButton{196, 56};

// The field maps of each region in the order of table map.
std::map<int, std::vector<int>> MapsByRegion() {
  std::map<int, std::vector<int>> regions;
  for (const auto& row : tables::CopyTable<tables::MapTable>()) {
    const int region = field::MapRules::Region(row.id);
    // A region outside 1 to kRegions would have no panel to stand on, so its row is dropped here
    // together with the event maps.
    if (field::MapRules::IsEventMap(row.id) || region < 1 || region > kRegions) continue;
    auto& maps = regions[region];
    // An id that occurs twice in the table gets one button, at the place of its first row.
    if (std::find(maps.begin(), maps.end(), row.id) == maps.end()) maps.push_back(row.id);
  }
  return regions;
}

// A map's button: its name, and its marker (child "Marker") on its left.
void MapButton(Object* region, int mapId, int index, field::WorldMap* worldMap) {
  // Four buttons to a row, filled left to right and then downwards. Index 5 is column 1 of row 1,
  // so x = -300 + 200 = -100 and y = 130 - 66 = 64. The steps exceed kMapButton by 4 across and 10
  // down, which leaves the gaps.
  const Vec2 at{-300.0f + 200.0f * static_cast<float>(index % 4),
                130.0f - 66.0f * static_cast<float>(index / 4)};
  ui::Button* b =
      ui::CreateButton(region, std::to_string(mapId), "", at, kMapButton, kWindowButton);
  ui::Text* label = b->object().children()[0]->GetComponent<ui::Text>();
  label->fontSize = 17;
  // Moves the name right to make room for the marker at the button's left end.
  label->object().GetComponent<ui::RectTransform>()->SetAnchoredPosition({12, 0});
  label->object().AddComponent<loc::LocalizedText>()->term = core::TermKeys::Map(mapId);
  ui::Image* marker = ui::CreateImage(&b->object(), "Marker", {-84, 0}, {20, 20}, {1, 1, 1, 1});
  marker->sprite = video::Sprite::FromPath(tables::art::WorldMapMarker(), kMarker);
  marker->sprite.label = " ";
  // The marker lies over the button, so it must not take the taps meant for it.
  marker->raycastTarget = false;
  // The listener keeps a ref and tests it on each click, so a click does nothing once the window's
  // component is gone.
  b->onClick.AddListener([w = worldMap->ref<field::WorldMap>(), mapId] {
    if (w) w->Click(mapId);
  });
}

// The region tabs along the top and a panel per region beneath them.
void Regions(Object* window, field::WorldMap* worldMap, field::WorldMap_Tab* tab) {
  const auto regions = MapsByRegion();
  for (int region = 1; region <= kRegions; ++region) {
    // Steps of 150 under tabs 140 wide: region 1 stands at -375 and region 6 at 375, symmetrical
    // about the centre.
    const Vec2 at{-375.0f + 150.0f * static_cast<float>(region - 1), 200};
    ui::Button* t =
        ui::CreateButton(window, "Tab" + std::to_string(region), "", at, {140, 50}, {1, 1, 1, 0});
    // The strip's own look: the chosen tab's image, tinted clear on the others.
    auto* look = t->object().GetComponent<ui::Image>();
    look->sprite = video::Sprite::FromPath(tables::art::kTabActive, kWindowButton);
    look->sprite.label = " ";
    t->object().children()[0]->AddComponent<loc::LocalizedText>()->term =
        core::TermKeys::Map(region * 100);
    t->object().children()[0]->GetComponent<ui::Text>()->fontSize = 18;
    // Regions count from 1, the lists and TabClick from 0.
    const int index = region - 1;
    t->onClick.AddListener([tb = tab->ref<field::WorldMap_Tab>(), index] {
      if (tb) tb->TabClick(index);
    });
    Object* panel = ui::CreateRect(window, "Region" + std::to_string(region), {0, -10}, {900, 360});
    auto found = regions.find(region);
    // A region without maps still gets its tab and an empty panel; skipping it would shift the
    // indexes of the regions after it.
    if (found != regions.end())
      for (size_t i = 0; i < found->second.size(); ++i)
        MapButton(panel, found->second[i], static_cast<int>(i), worldMap);
    tab->tab.push_back(t->object().ref());
    tab->tabPanel.push_back(panel->ref());
    worldMap->map.push_back(panel->ref());
  }
}

// The info box of a tapped map: its name, its monsters and the two teleports.
void InfoBox(Object* window, field::WorldMap* worldMap) {
  auto w = worldMap->ref<field::WorldMap>();
  ui::Image* back = ui::CreateImage(window, "MapInfo", {0, -225}, {880, 130}, {0, 0, 0, 0.4f});
  Object* info = &back->object();
  ui::Text* name = ui::CreateText(info, "Name", "", {-220, 35}, {400, 40}, 28);
  // The text spans x from -420 to 220, which ends 10 short of the buttons' left edge at 230.
  ui::Text* monsters = ui::CreateText(info, "Monsters", "", {-100, -25}, {640, 60}, 18);
  monsters->wrap = true;
  monsters->hAlign = video::HAlign::Left;
  ui::Button* paid =
      TermButton(info, "Teleport", Terms::worldMap_Teleport, {330, 30}, {200, 50}, kWindowButton);
  paid->object().children()[0]->GetComponent<ui::Text>()->fontSize = 16;
  // Both teleport listeners share the ref taken above and do nothing when it no longer holds.
  paid->onClick.AddListener([w] {
    if (w) w->NPCTeleport();
  });
  ui::Button* scroll = TermButton(info, "ScrollTeleport", Terms::worldMap_Scroll, {330, -30},
                                  {200, 50}, kWindowButton);
  scroll->object().children()[0]->GetComponent<ui::Text>()->fontSize = 16;
  scroll->onClick.AddListener([w] {
    if (w) w->ScrollTeleport();
  });
  worldMap->mapInfo = info->ref();
  worldMap->mapName = name->ref<ui::Text>();
  worldMap->mapMonster = monsters->ref<ui::Text>();
  worldMap->scrollTeleportButton = scroll->object().ref();
}

// The status bar's map name, at the top of the interface's screen.
void StatusMapName(Object* hud, field::WorldMap* worldMap) {
  ui::Image* back = ui::CreateImage(hud, "StatusMapName", {0, 335}, {360, 40}, {0, 0, 0, 0.35f});
  // Neither the backing nor the text takes taps, so they pass to whatever lies beneath on the
  // screen.
  back->raycastTarget = false;
  ui::Text* text = ui::CreateText(&back->object(), "Text", "", {}, {350, 36}, 22);
  text->raycastTarget = false;
  worldMap->statusMapNameUI = back->object().ref();
  worldMap->statusMapName = text->ref<ui::Text>();
}

}  // namespace

field::WorldMap* AddWorldMap(engine::World& world, Object* root, Object* hud) {
  auto* worldMap = Window<field::WorldMap>(world, root, "WorldMap", Terms::worldMap_Title);
  Object* window = &worldMap->object();
  auto* tab = window->AddComponent<field::WorldMap_Tab>();
  worldMap->tab = tab->ref<field::WorldMap_Tab>();
  worldMap->now = video::Sprite::FromPath(tables::art::WorldMapNow(), kNow);
  worldMap->now.label = " ";
  // Fills the lists of tabs and panels, so it has to run before TabClick below.
  Regions(window, worldMap, tab);
  InfoBox(window, worldMap);
  StatusMapName(hud, worldMap);
  tab->TabClick(0);  // one region at a time from the start
  return worldMap;
}

}  // namespace scenes
