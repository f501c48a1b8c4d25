#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "field/maps/Map.h"
#include "field/maps/MapCatalog.h"
#include "field/maps/MapFile.h"
#include "field/maps/MapRules.h"
#include "field/maps/Portal.h"
#include "field/monsters/Monster.h"
#include "field/npc/Npc.h"
#include "field/npc/Talk.h"
#include "field/player/PlayerExp.h"
#include "field/stats/Stat.h"
#include "items/loot/Item.h"
#include "platform/engine/World.h"
#include "platform/loc/LocalizedText.h"
#include "platform/logging/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "platform/video/SpriteRenderer.h"
#include "progression/content/Content_Checker.h"
#include "scenes/FieldTemplates.h"
#include "scenes/GameScenes.h"
#include "scenes/RewardWindows.h"
#include "scenes/SceneParts.h"
#include "scenes/StoryWindows.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;

constexpr int kGroundLayer = 8;
constexpr int kMonsterLayer = field::Monster::kLayer;
// Dungeon d lives in map 10000 + d.
constexpr int kDungeonMaps = 10000;
// A ground or platform strip, and how far its top stands above the walked line.
constexpr float kStripHeight = 0.375f;
constexpr float kEdgeAbove = 0.08f;
namespace art = tables::art;

// The walking surfaces: each segment's edge as a strip whose top stands a little above
// the line (grass over the edge), and under ground segments the earth down to the
// map's bottom.
void AddSegments(engine::World& world, Object* map, const field::MapFile& file) {
  const std::string theme = art::Theme(file.mapId);
  const float bottom = file.boundsCentre.y - file.boundsSize.y / 2;
  Object* group = world.CreateObject("Ground", map);
  for (const auto& seg : file.segments) {
    Object* o = world.CreateObject(seg.platform ? "Platform" : "Ground", group);
    o->layer = kGroundLayer;
    o->AddComponent<physics::EdgeCollider>()->points = seg.points;
    for (size_t i = 1; i < seg.points.size(); ++i) {
      const engine::Vec2 a = seg.points[i - 1], b = seg.points[i];
      const float width = std::max(0.1f, std::abs(b.x - a.x)), y = (a.y + b.y) / 2;
      Object* strip = world.CreateObject("Surface", o);
      strip->localPosition = {(a.x + b.x) / 2, y + kEdgeAbove - kStripHeight / 2, 0};
      PlaceholderSprite(strip, seg.platform ? art::PlatformTile(theme) : art::GroundTop(theme),
                        seg.platform ? Color{0.55f, 0.4f, 0.25f, 1} : Color{0.3f, 0.55f, 0.25f, 1},
                        {width, kStripHeight}, -10);
      const float depth = y + kEdgeAbove - kStripHeight - bottom;
      if (seg.platform || depth <= 0) continue;
      Object* earth = world.CreateObject("Earth", o);
      earth->localPosition = {(a.x + b.x) / 2, bottom + depth / 2, 0};
      // No stand-in without art: the sky shows below the strip, as it always did.
      PlaceholderSprite(earth, art::GroundFill(theme), {0.35f, 0.25f, 0.15f, 0}, {width, depth},
                        -11)
          ->sprite.label = " ";
    }
  }
}

void AddPortals(engine::World& world, Object* map, const field::MapFile& file) {
  Object* group = world.CreateObject("Portal", map);
  Object* spawn = world.CreateObject("Spawn", group);
  spawn->SetPosition(file.spawn);
  for (const auto& p : file.portals) {
    Object* o = world.CreateObject(p.object.name, group);
    o->layer = kPortalLayer;
    o->SetPosition(p.position);
    auto* portal = o->AddComponent<field::Portal>();
    portal->id = p.id;
    portal->targetMap = p.targetMap;
    portal->targetPortal = p.targetPortal;
    portal->level = p.level;
    auto* trigger = o->AddComponent<physics::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {1.0f, 1.6f};
    PlaceholderSprite(o, art::PortalFigure(), {0.55f, 0.35f, 0.95f, 0.85f}, {1.0f, 1.6f}, -5,
                      video::PlaceholderShape::Diamond)
        ->flipX = p.flip;
  }
}

void AddMonsters(engine::World& world, Object* map, const field::MapFile& file) {
  Object* group = world.CreateObject("Monster", map);
  // The name carries the monster id in its digits, as the game finds monsters.
  for (const auto& m : file.monsters)
    BuildMonster(world, group, "Monster_" + std::to_string(m.monster), m.position, m.respawn);
}

// A daily dungeon's clear test, which the map set-up also takes as the sign to start the
// dungeon's timer.
void AddDungeon(engine::World& world, const field::MapFile& file) {
  if (!file.dungeon) return;
  Object* checker = world.CreateObject(progression::Content_Checker::kObjectName);
  checker->AddComponent<progression::Content_Checker>()->dungeonId = file.mapId - kDungeonMaps;
}

// What touches what in the field: monsters meet the player and the pet alone, loot
// the player and the pet, and the loot's foot only the ground it lands on.
void SetTouches(engine::World& world) {
  physics::PhysicsWorld* physics = physics::PhysicsWorld::Of(world);
  if (!physics) return;
  for (int layer = 0; layer < physics::kLayerCount; ++layer) {
    const bool character = layer == kPlayerLayer || layer == kPetLayer;
    physics->SetLayerCollision(kMonsterLayer, layer, character);
    physics->SetLayerCollision(items::Item::kLayer, layer, character);
    physics->SetLayerCollision(kLootFootLayer, layer, layer == kGroundLayer);
  }
}

void AddNpcs(engine::World& world, Object* map, const field::MapFile& file) {
  Object* group = world.CreateObject("NPCs", map);
  for (const auto& n : file.npcs) {
    Object* o = world.CreateObject(n.object.name, group);
    o->layer = field::Npc::kLayer;
    o->SetPosition(n.position);
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->isTrigger = true;
    box->size = {0.8f, 1.2f};
    PlaceholderSprite(o, art::NpcFigure(n.object.name), {0.35f, 0.7f, 0.9f, 1}, {0.8f, 1.2f}, 5);
    o->AddComponent<field::Npc>();
    if (n.talk.empty()) continue;
    Object* bubble = ui::CreateCanvas(world, "Talk", ui::RenderMode::WorldSpace);
    bubble->SetParent(o, false);
    bubble->localPosition = {0, 1.1f, 0};
    bubble->localScale = {0.01f, 0.01f, 1};
    bubble->GetComponent<ui::RectTransform>()->sizeDelta = {400, 70};
    Object* frame = ui::CreateRect(bubble, "Frame", {}, {400, 70});
    ui::Text* text = ui::CreateText(frame, "Text", "", {}, {400, 70}, 22);
    text->wrap = true;
    text->raycastTarget = false;  // a tap on the bubble is a tap on its NPC
    text->object().AddComponent<loc::LocalizedText>()->term = n.talk;
    bubble->AddComponent<field::Talk>();
  }
}

}  // namespace

void BuildMapScene(engine::World& world, const field::MapFile& file) {
  for (const auto& e : file.errors) logging::Error("map", e);
  SetTouches(world);
  // The managers of the map's character: its derived stats and the experience table.
  Object* managers = world.CreateObject("Field");
  managers->AddComponent<field::Stat>();
  managers->AddComponent<field::PlayerExp>();
  // Made with each map, so that its minute counting starts again with it.
  AddPlaytime(world);
  // Each map selects the story's step again: an offer not accepted opens at every start.
  AddStory(world);
  Object* map = world.CreateObject("Map");
  auto* bounds = map->AddComponent<physics::BoxCollider>();
  bounds->offset = file.boundsCentre;
  bounds->size = file.boundsSize;
  bounds->isTrigger = true;
  bounds->SetEnabled(false);  // read for the walls only; never in the simulation
  AddSegments(world, map, file);
  AddPortals(world, map, file);
  AddMonsters(world, map, file);
  AddNpcs(world, map, file);
  AddDungeon(world, file);
  auto* component = map->AddComponent<field::Map>();
  component->mapsize = bounds->ref<physics::BoxCollider>();
  component->skyImage = file.sky;
  component->backgroundImage = file.background;
  component->bgm = file.music;
}

field::MapCatalog& MapCatalogOf(engine::World& world) {
  if (auto* catalog = world.FindObjectOfType<field::MapCatalog>(true)) return *catalog;
  Object* o = world.CreateObject("MapCatalog");
  world.KeepAcrossLoads(o);
  return *o->AddComponent<field::MapCatalog>();
}

void RegisterMapScene(engine::World& world, int mapId, field::MapCatalog::Reader read) {
  world.RegisterScene(field::MapRules::SceneName(mapId),
                      [read](engine::World& w) { BuildMapScene(w, read()); });
  MapCatalogOf(world).Add(mapId, std::move(read));
}

int RegisterMapScenes(engine::World& world, const std::filesystem::path& folder) {
  int count = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    int id = 0;
    const std::string name = entry.path().filename().string();
    if (std::sscanf(name.c_str(), "Map%d.tmj", &id) != 1 ||
        field::MapFile::PathOf(id, folder).filename() != name)
      continue;
    RegisterMapScene(world, id, [file = entry.path()] { return field::MapFile::Read(file); });
    ++count;
  }
  if (ec) logging::Error("map", "{}: {}", folder.string(), ec.message());
  return count;
}

}  // namespace scenes
