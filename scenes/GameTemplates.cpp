#include "core/screens/GameAssets.h"
#include "field/maps/MapManager.h"
#include "platform/engine/World.h"
#include "scenes/FieldTemplates.h"
#include "scenes/GameScenes.h"
#include "scenes/RankWindow.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Object;

// The pet's stand-in: its behaviour comes with the pet.
Object* MakePet(engine::World& world) {
  Object* o = world.CreateObject("Pet");
  o->layer = kPetLayer;
  PlaceholderSprite(o, tables::art::PetFigure(0), {0.6f, 0.85f, 1, 1}, {0.35f, 0.35f}, 19,
                    video::PlaceholderShape::Circle)
      ->sprite.label = "Pet";
  return o;
}

Object* MakeGameAssets(engine::World& world) {
  Object* o = world.CreateObject("GameAssets");
  o->AddComponent<core::GameAssets>();
  return o;
}

}  // namespace

void RegisterGameTemplates(engine::World& world) {
  RegisterPlayerTemplates(world);
  RegisterCameraTemplates(world);
  RegisterRankTemplates(world);
  world.RegisterTemplate(field::MapManager::kPetTemplate, MakePet);
  world.RegisterTemplate(core::GameAssets::kTemplate, MakeGameAssets);
}

}  // namespace scenes
