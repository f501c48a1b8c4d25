#include "core/screens/GameAssets.h"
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

namespace scenes {
namespace {

using engine::Object;

Object* MakePlayer(engine::World& world) {
  Object* o = world.CreateObject("Player");
  o->layer = kPlayerLayer;
  o->tag = "Player";
  auto* player = o->AddComponent<field::Player>();
  auto* body = o->AddComponent<physics::Rigidbody>();
  body->fixedRotation = true;
  body->neverSleep = true;
  o->AddComponent<physics::BoxCollider>()->size = {0.6f, 1.0f};
  PlaceholderSprite(o, "Character/Player", {0.95f, 0.8f, 0.3f, 1}, {0.6f, 1.0f}, 20,
                    video::PlaceholderShape::Box);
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
  PlaceholderSprite(o, "Pet/Pet", {0.6f, 0.85f, 1, 1}, {0.35f, 0.35f}, 19,
                    video::PlaceholderShape::Circle);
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

Object* MakeBackground(engine::World& world) {
  Object* o = world.CreateObject("Background");
  PlaceholderSprite(o, "Background/Sky", {0.55f, 0.75f, 0.95f, 1}, {20, 8}, -100,
                    video::PlaceholderShape::Box)
      ->sprite.label = " ";  // a plain sky until the background has its art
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
