// The loot a monster drops: a small body on the loot layer that leaps, falls and lands
// on its foot, with its picture (a turning coin until an item shows its own) and a
// glow behind it that goes at the pick-up.
#include "field/maps/MapManager.h"
#include "items/loot/Item.h"
#include "items/loot/Item_Foot.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/AnimatedParts.h"
#include "scenes/FieldTemplates.h"
#include "scenes/GameScenes.h"
#include "scenes/ProgressCounters.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
namespace art = tables::art;

constexpr Color kCoin{1, 0.82f, 0.25f, 1};
constexpr engine::Vec2 kPicture{0.35f, 0.35f};

// Fills both walls from the map manager. Without a manager it returns false and leaves left and
// right untouched, so the caller must test the result before reading them.
bool MapWalls(float& left, float& right) {
  const field::MapManager* maps = field::MapManager::Instance();
  if (!maps) return false;
  left = maps->Wall_Left();
  right = maps->Wall_Right();
  return true;
}

// The root's origin serves as the loot's ground point: the picture stands on it and the foot's box
// spans 0 to 0.1 above it. The trigger box, 0.45 high and centred at 0.2, reaches from -0.025 to
// 0.425.
Object* MakeLoot(engine::World& world) {
  Object* o = world.CreateObject("Item");
  o->layer = items::Item::kLayer;
  o->tag = "Item";
  auto* body = o->AddComponent<physics::Rigidbody>();
  body->fixedRotation = true;
  auto* reach = o->AddComponent<physics::BoxCollider>();
  reach->isTrigger = true;
  reach->size = {0.45f, 0.45f};
  reach->offset = {0, 0.2f};
  auto* item = o->AddComponent<items::Item>();
  item->mapWalls = MapWalls;
  item->achievePlus = AchievementCounter();
  Object* picture = world.CreateObject("Picture", o);
  auto* sprite = PlaceholderSprite(picture, art::Frame(art::kCoin.name, 0), kCoin, kPicture, 15,
                                   video::PlaceholderShape::Circle);
  sprite->sprite.label = " ";
  // The pivot at the bottom centre keeps the picture standing on the origin whatever its height.
  sprite->pivot = {0.5f, 0};
  Animate(picture, OneClip(ArtClip(art::kCoin, std::string(art::kCoin.name))), kCoin,
          video::PlaceholderShape::Circle);
  Object* glow = world.CreateObject("Glow", o);
  // Order 14 puts the glow just behind the picture, which is drawn at 15.
  PlaceholderSprite(glow, art::LootGlow(), {1, 1, 0.8f, 0.35f}, {0.6f, 0.6f}, 14,
                    video::PlaceholderShape::Circle)
      ->sprite.label = " ";
  glow->localPosition = {0, 0.18f, 0};
  Object* foot = world.CreateObject("Foot", o);
  // The foot needs a layer apart from the root's: the map set-up lets this one touch only the
  // ground, and the loot layer only the player and the pet.
  foot->layer = kLootFootLayer;
  auto* feet = foot->AddComponent<physics::BoxCollider>();
  feet->size = {0.3f, 0.1f};
  feet->offset = {0, 0.05f};
  foot->AddComponent<items::Item_Foot>();
  return o;
}

}  // namespace

void RegisterLootTemplate(engine::World& world) {
  world.RegisterTemplate(items::Item::kTemplate, MakeLoot);
}

}  // namespace scenes
