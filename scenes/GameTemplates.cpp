#include "core/save/Database.h"
#include "core/screens/GameAssets.h"
#include "field/maps/Map.h"
#include "field/maps/MapManager.h"
#include "field/player/Player.h"
#include "field/player/PlayerFoot.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/video/Camera.h"
#include "platform/video/SpriteRenderer.h"
#include "scenes/FollowPlayer.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Object;
namespace art = tables::art;

// The worn costume of the character being played; the first without one.
int WornCostume() {
  const core::Database* db = core::Database::Instance();
  return db && db->slot ? db->slot->costumeEquip : 0;
}

Object* MakePlayer(engine::World& world) {
  Object* o = world.CreateObject("Player");
  o->layer = kPlayerLayer;
  o->tag = "Player";
  auto* player = o->AddComponent<field::Player>();
  auto* body = o->AddComponent<physics::Rigidbody>();
  body->fixedRotation = true;
  body->neverSleep = true;
  o->AddComponent<physics::BoxCollider>()->size = {0.6f, 1.0f};
  PlaceholderSprite(o, art::CharacterFrame(WornCostume(), art::Pose::Idle, art::Facing::Right, 0),
                    {0.95f, 0.8f, 0.3f, 1}, {0.6f, 1.0f}, 20, video::PlaceholderShape::Box)
      ->sprite.label = "Player";
  Object* foot = world.CreateObject("Foot", o);
  foot->layer = kPlayerLayer;
  auto* trigger = foot->AddComponent<physics::BoxCollider>();
  trigger->isTrigger = true;
  trigger->offset = {0, -0.5f};
  trigger->size = {0.4f, 0.1f};
  foot->AddComponent<field::PlayerFoot>()->player = player->ref<field::Player>();
  return o;
}

// The pet, camera and background stand-ins: their behaviour comes with their issues.
Object* MakePet(engine::World& world) {
  Object* o = world.CreateObject("Pet");
  o->layer = kPetLayer;
  PlaceholderSprite(o, art::PetFigure(0), {0.6f, 0.85f, 1, 1}, {0.35f, 0.35f}, 19,
                    video::PlaceholderShape::Circle)
      ->sprite.label = "Pet";
  return o;
}

Object* MakeCamera(engine::World& world) {
  Object* o = world.CreateObject("Main Camera");
  o->tag = "MainCamera";
  o->localPosition = {0, 0, -10};
  o->AddComponent<video::Camera>()->backgroundColor = {0.42f, 0.66f, 0.9f, 1};
  o->AddComponent<FollowPlayer>();
  return o;
}

// The map's sky, its backdrop and the near layer of its theme, far to near, held
// round the view; their parallax comes with the background's own issue.
Object* MakeBackground(engine::World& world) {
  Object* o = world.CreateObject("Background");
  const field::Map* map = world.FindObjectOfType<field::Map>();
  const field::MapManager* maps = field::MapManager::Instance();
  const std::string theme = art::Theme(maps ? maps->Target_Map() : 0);
  struct Layer {
    std::string path;
    engine::Color tint;
    engine::Vec2 size;
    float y;
  };
  const Layer layers[] = {
      {map && !map->skyImage.empty() ? map->skyImage : art::Sky(theme),
       {0.55f, 0.75f, 0.95f, 1},
       {24, 9},
       0},
      {map && !map->backgroundImage.empty() ? map->backgroundImage : art::Backdrop(theme),
       {0.5f, 0.7f, 0.55f, 0},
       {24, 3.2f},
       -0.2f},
      {art::Foreground(theme), {0.3f, 0.5f, 0.35f, 0}, {24, 2}, -0.9f},
  };
  int order = -100;
  for (const Layer& l : layers) {
    Object* layer = world.CreateObject("Layer", o);
    layer->localPosition = {0, l.y, 0};
    // Without art only the sky shows, as a plain colour.
    PlaceholderSprite(layer, l.path, l.tint, l.size, order++, video::PlaceholderShape::Box)
        ->sprite.label = " ";
  }
  o->AddComponent<FollowPlayer>();
  return o;
}

Object* MakeGameAssets(engine::World& world) {
  Object* o = world.CreateObject("GameAssets");
  o->AddComponent<core::GameAssets>();
  return o;
}

}  // namespace

void RegisterGameTemplates(engine::World& world) {
  world.RegisterTemplate(field::MapManager::kPlayerTemplate, MakePlayer);
  world.RegisterTemplate(field::MapManager::kPetTemplate, MakePet);
  world.RegisterTemplate(field::MapManager::kCameraTemplate, MakeCamera);
  world.RegisterTemplate(field::MapManager::kBackgroundTemplate, MakeBackground);
  world.RegisterTemplate(core::GameAssets::kTemplate, MakeGameAssets);
}

}  // namespace scenes
